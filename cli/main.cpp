// dolmira: renders record files to pictures, prints their record texts and game facts, converts
// them to SGF and BDW.
#include <csignal>
#include <iostream>

#include "cli_options.h"
#include "console.h"
#include "native/freetype_glyphs.h"
#include "native/jpeg_decoder.h"
#include "platform/glyph_rasterizer.h"
#include "platform/image_decoder.h"
#include "render/builtin_pictures.h"
#include "run.h"
#include "shown_name.h"

using namespace dolmira;

namespace {

// Pictures need the built-in pictures, a JPEG decoder for the wood and glyphs for the numbers;
// the other commands draw nothing and set none of it up.
int RenderRun(const cli::Options& options) {
  native::LibJpegDecoder jpeg;
  platform::InstallJpegDecoder(&jpeg);
  render::LoadBuiltinPictures();
  native::FreeTypeGlyphRasterizer glyphs;
  platform::InstallGlyphRasterizer(&glyphs);
  return cli::Run(options);
}

}  // namespace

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
    return options.command == cli::Command::Render ? RenderRun(options) : cli::Run(options);
  } catch (const cli::UsageError& error) {
    std::cerr << "dolmira: " << cli::ShownName(error.what()) << "\n";
    return cli::kExitUsage;
  } catch (const std::exception& error) {
    std::cerr << "dolmira: " << cli::ShownName(error.what()) << "\n";
    return cli::kExitFailed;
  }
}
