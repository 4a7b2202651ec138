#include "input_walk.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

#include "formats/record_formats.h"

namespace fs = std::filesystem;

namespace dolmira::cli {
namespace {

class Walker {
 public:
  Walker(Inputs& inputs, bool recursive) : inputs_(inputs), recursive_(recursive) {}

  // Walks the folder at `path`, whose identity is `info`; `relative` is its path below the
  // folder named on the command line.
  void Folder(const fs::path& path, const struct stat& info, const fs::path& relative) {
    if (!visited_.insert({info.st_dev, info.st_ino}).second) {
      Problem(path, "folder already read (symbolic link loop); skipped");
      return;
    }
    std::error_code error;
    fs::directory_iterator entries(path, error);
    if (error) {
      Problem(path, "cannot read folder: " + error.message());
      return;
    }
    std::vector<fs::path> names;
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
      names.push_back(entries->path().filename());
    }
    if (error) Problem(path, "cannot read folder: " + error.message());
    std::sort(names.begin(), names.end());
    for (const fs::path& name : names)
      Entry(path / name, relative / name);
  }

 private:
  void Entry(const fs::path& path, const fs::path& relative) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
      const int reason = errno;
      // A dangling link is not a record; only entries that may hold one are reported.
      if (reason == ENOENT) return;
      Problem(path, reason == ELOOP ? "symbolic link loop; skipped" : std::strerror(reason));
      return;
    }
    if (S_ISDIR(info.st_mode)) {
      if (recursive_) Folder(path, info, relative);
      return;
    }
    if (S_ISREG(info.st_mode) && IsRecordFileName(path.filename().string())) {
      inputs_.files.push_back({path.string(), relative.string()});
    }
  }

  void Problem(const fs::path& path, const std::string& reason) {
    inputs_.problems.push_back({path.string(), reason});
  }

  Inputs& inputs_;
  bool recursive_;
  std::set<std::pair<dev_t, ino_t>> visited_;
};

}  // namespace

bool IsRecordFileName(const std::string& fileName) {
  return FindRecordFormat(FileExtension(fileName)) != nullptr;
}

Inputs CollectInputs(const std::vector<std::string>& names, bool recursive) {
  Inputs inputs;
  Walker walker(inputs, recursive);
  for (const std::string& name : names) {
    struct stat info;
    if (name != "-" && stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
      inputs.fromFolder = true;
      walker.Folder(name, info, {});
    } else {
      // Files are read as named; one that cannot be opened fails when it is read.
      inputs.files.push_back({name, fs::path(name).filename().string()});
    }
  }
  return inputs;
}

}  // namespace dolmira::cli
