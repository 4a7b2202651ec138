#pragma once

#include <string>
#include <vector>

namespace dolmira::cli {

// One record file to read.
struct InputFile {
  std::string path;      // as it is opened ("-" is standard input)
  std::string relative;  // its path below the folder given, or its file name when given itself
};

// An entry that could not be looked at (a symbolic-link loop, an unreadable folder); the rest of
// the walk goes on without it.
struct InputProblem {
  std::string path;
  std::string reason;
};

struct Inputs {
  std::vector<InputFile> files;
  std::vector<InputProblem> problems;
  bool fromFolder = false;  // some input was a folder
};

// The record files the command line names: files as given, and in each folder its files whose
// extension names a record format, sorted by name, with `recursive` those of its subfolders too.
// Symbolic links are followed; a folder reached a second time (a link loop) is reported once.
Inputs CollectInputs(const std::vector<std::string>& names, bool recursive);

// Whether the tool takes files with this name as records (by extension).
bool IsRecordFileName(const std::string& fileName);

}  // namespace dolmira::cli
