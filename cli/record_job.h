#pragma once

#include <string>

#include "cli_options.h"

namespace dolmira::cli {

// One record to process: a file, or the record text of --data (fileName empty).
struct RecordSource {
  std::string fileName;  // as given on the command line (UTF-8)
  std::string data;      // UTF-8 record text when fileName is empty
};

// What became of one record. `output` is what goes to standard output (UTF-8); `error` says why
// the record failed (empty when it did not).
struct RecordResult {
  std::string output;
  std::string error;
};

// Loads the record and does the command's work with it; `outputPath` is where a picture or a
// .bdw file goes. Never throws: every failure comes back in the result.
RecordResult ProcessRecord(const Options& options, const RecordSource& source,
                           const std::string& outputPath);

// Whether the tool takes files with this name as records (by extension).
bool IsRecordFileName(const std::string& fileName);

}  // namespace dolmira::cli
