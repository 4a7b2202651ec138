// dolmira: renders record files to pictures, prints their record and info texts, converts them.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <vector>

#include "cli_options.h"
#include "native/freetype_glyphs.h"
#include "native/jpeg_decoder.h"
#include "platform/glyph_rasterizer.h"
#include "platform/image_decoder.h"
#include "record_job.h"
#include "render/builtin_pictures.h"

namespace fs = std::filesystem;
using namespace dolmira;

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

struct Job {
  cli::RecordSource source;
  std::string outputPath;
};

// Where the output of one record goes: -o as given for a single record, else a file named after
// the record in the -o folder (or the current folder).
std::string OutputPath(const cli::Options& options, const std::string& input, bool many) {
  const char* extension = options.command == cli::Command::Convert ? ".bdw" : ".png";
  if (!many && options.output) return *options.output;
  const fs::path folder = options.output ? fs::path(*options.output) : fs::path(".");
  return (folder / fs::path(input).stem()).string() + extension;
}

// The records the inputs name: files as given, folders by their record files, sorted.
std::vector<Job> CollectJobs(const cli::Options& options) {
  if (options.data) return {{{"", *options.data}, options.output.value_or("")}};
  std::vector<std::string> files;
  bool many = options.inputs.size() > 1;
  for (const std::string& input : options.inputs) {
    std::error_code error;
    if (!fs::is_directory(input, error)) {
      files.push_back(input);
      continue;
    }
    many = true;
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(input, error)) {
      if (entry.is_regular_file() && cli::IsRecordFileName(entry.path().string())) {
        found.push_back(entry.path().string());
      }
    }
    if (error) throw cli::UsageError("cannot read folder " + input + ": " + error.message());
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
  }
  if (many && options.output && options.command != cli::Command::Text &&
      options.command != cli::Command::Info) {
    fs::create_directories(*options.output);
  }
  std::vector<Job> jobs;
  for (const std::string& file : files)
    jobs.push_back({{file, ""}, OutputPath(options, file, many)});
  return jobs;
}

int Run(const cli::Options& options) {
  const std::vector<Job> jobs = CollectJobs(options);
  const bool progress = jobs.size() > 1 && isatty(STDERR_FILENO);
  std::vector<std::pair<std::string, std::string>> failures;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const Job& job = jobs[i];
    const std::string name = job.source.fileName.empty() ? "record text" : job.source.fileName;
    if (progress) std::cerr << "\r[" << i + 1 << "/" << jobs.size() << "] " << name << "\x1b[K";
    const cli::RecordResult result = cli::ProcessRecord(options, job.source, job.outputPath);
    if (!result.error.empty()) {
      failures.emplace_back(name, result.error);
      if (progress) std::cerr << "\n";
      std::cerr << "dolmira: " << name << ": " << result.error << "\n";
      continue;
    }
    if (jobs.size() > 1 && !result.output.empty()) std::cout << name << ": ";
    std::cout << result.output;
    if (jobs.size() == 1 && result.output.empty()) std::cerr << "wrote " << job.outputPath << "\n";
  }
  if (progress) std::cerr << "\n";
  if (jobs.size() > 1) {
    std::cerr << jobs.size() - failures.size() << " loaded, " << failures.size() << " failed\n";
    for (const auto& [name, reason] : failures)
      std::cerr << "  failed: " << name << ": " << reason << "\n";
  }
  if (jobs.empty()) std::cerr << "dolmira: no record files found\n";
  return failures.empty() && !jobs.empty() ? 0 : kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << cli::UsageText();
    return 0;
  }
  cli::Options options;
  try {
    options = cli::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const cli::UsageError& error) {
    std::cerr << "dolmira: " << error.what() << "\n" << cli::UsageText();
    return kExitUsage;
  }
  native::LibJpegDecoder jpeg;
  platform::InstallJpegDecoder(&jpeg);
  render::LoadBuiltinPictures();
  native::FreeTypeGlyphRasterizer glyphs;
  platform::InstallGlyphRasterizer(&glyphs);
  try {
    return Run(options);
  } catch (const cli::UsageError& error) {
    std::cerr << "dolmira: " << error.what() << "\n";
    return kExitUsage;
  } catch (const std::exception& error) {
    std::cerr << "dolmira: " << error.what() << "\n";
    return kExitFailed;
  }
}
