#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace dolmira::fuzz {

// A folder of this process's own under the system's temporary folder, made on first use and
// removed with everything in it when the process ends normally.
class ScratchFolder {
 public:
  static const std::filesystem::path& Path() {
    static const ScratchFolder folder;
    return folder.path_;
  }

  // Writes `bytes` to the file `name` in the folder and returns its full name.
  static std::string Write(const std::string& name, std::string_view bytes) {
    const std::filesystem::path file = Path() / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
  }

 private:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dolmira_fuzz_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  std::filesystem::path path_;
};

// The extensions a record file is given, chosen by the digits "0" to "8" (any other byte picks
// one as well): each reader, a numbered part of a game, and one no reader takes.
inline const char* RecordExtension(unsigned char choice) {
  static const char* const kExtensions[] = {".bdl", ".bdt", ".b05", ".bdx", ".bdw",
                                            ".sgf", ".mgt", ".eps", ".zzz"};
  return kExtensions[static_cast<unsigned char>(choice - '0') % 9];
}

}  // namespace dolmira::fuzz
