#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli_options.h"

namespace dolmira::cli {

// One record to process: a file, the bytes of standard input, or the record text of --data.
struct RecordSource {
  std::string name;                  // as shown in messages (UTF-8)
  std::string path;                  // the file to read; empty for the other two
  std::optional<std::string> bytes;  // standard input's bytes, read by the reader of `format`
  std::optional<std::string> data;   // a UTF-8 record text
};

// What became of one record. Nothing of it has been written anywhere yet.
struct RecordResult {
  std::string text;                // for standard output (text and info)
  std::string bytes;               // the picture or record file (render and convert)
  std::vector<std::string> notes;  // remarks for standard error, without the record's name
  std::string error;               // why the record failed; empty when it did not
};

// Loads the record and does the command's work with it; `format` is what convert and render
// produce. Never throws: every failure comes back in the result. Rendering needs the glyph
// rasterizer, the JPEG decoder and the built-in pictures installed; the other commands need
// none of them.
RecordResult ProcessRecord(const Options& options, const RecordSource& source, OutputFormat format);

}  // namespace dolmira::cli
