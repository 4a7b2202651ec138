// dolmira: renders record files to pictures, prints their record texts and game facts, converts
// them to SGF and BDW.
#include <csignal>
#include <iostream>

#include "cli_options.h"
#include "console.h"
#include "run.h"
#include "shown_name.h"

using namespace dolmira;

int main(int argc, char** argv) {
  // A pipe closed early is a failed write like any other, reported and ending the run with 1,
  // not a signal that ends it without a word.
  std::signal(SIGPIPE, SIG_IGN);
  const cli::ParsedCommandLine parsed = cli::ParseCommandLine(argc, argv);
  try {
    if (!parsed.options) {
      cli::FinishStandardOutput();  // the help and the version went there
      return parsed.exitCode;
    }
    const cli::Options& options = *parsed.options;
    return cli::Run(options);
  } catch (const cli::UsageError& error) {
    std::cerr << "dolmira: " << cli::ShownName(error.what()) << "\n";
    return cli::kExitUsage;
  } catch (const std::exception& error) {
    std::cerr << "dolmira: " << cli::ShownName(error.what()) << "\n";
    return cli::kExitFailed;
  }
}
