/*
 * Opens a file for reading after a stat confirms it is a regular file and gives its size, then
 * serves reads and clamped seeks through C stdio. ReadWholeFile refuses an oversized file by that
 * size before allocating its buffer. Open failures carry the file name and the system's reason.
 */
#include "platform/file_stream.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "text/codec.h"

namespace dolmira::platform {

FileOpenError::FileOpenError(const std::string& fileName, const std::string& reason)
    : std::runtime_error("cannot open \"" + fileName + "\": " + reason), fileName_(fileName) {}

// The limit is shown in megabytes: 64 << 20, shifted right by 20, prints 64.
FileTooLargeError::FileTooLargeError(const std::string& fileName, std::int64_t size)
    : std::runtime_error("\"" + fileName + "\" holds " + std::to_string(size) +
                         " bytes; files above " + std::to_string(kMaxReadFileSize >> 20) +
                         " MB are not read"),
      fileName_(fileName) {}

void RefuseOversizedFile(const std::string& fileName, std::int64_t size) {
  if (size > kMaxReadFileSize) throw FileTooLargeError(fileName, size);
}

FileStream::FileStream(const std::string& fileName) {
#ifdef _WIN32
  // Windows names files in UTF-16; its narrow calls would read the UTF-8 name in the machine's
  // ANSI code page and miss every file whose name is not ASCII.
  const std::u16string wide = text::Utf8ToUtf16(fileName);
  const auto* name = reinterpret_cast<const wchar_t*>(wide.c_str());
  struct _stat64 info {};
  if (_wstat64(name, &info) != 0) throw FileOpenError(fileName, std::strerror(errno));
  // Directories and devices are refused here, before any open is tried.
  if (!S_ISREG(info.st_mode)) throw FileOpenError(fileName, "not a regular file");
  file_ = _wfopen(name, L"rb");
#else
  struct stat info {};
  if (stat(fileName.c_str(), &info) != 0) throw FileOpenError(fileName, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) throw FileOpenError(fileName, "not a regular file");
  file_ = std::fopen(fileName.c_str(), "rb");
#endif
  if (!file_) throw FileOpenError(fileName, std::strerror(errno));
  // The size is fixed at open; Size and Seek do not see later growth.
  size_ = static_cast<std::int64_t>(info.st_size);
}

FileStream::~FileStream() {
  std::fclose(file_);
}

std::size_t FileStream::Read(void* dst, std::size_t n) {
  const std::size_t got = std::fread(dst, 1, n, file_);
  // Only bytes actually read advance the position, so a short read at the end leaves it at Size.
  position_ += static_cast<std::int64_t>(got);
  return got;
}

void FileStream::Seek(std::int64_t position) {
  position_ = std::clamp<std::int64_t>(position, 0, size_);
  std::fseek(file_, static_cast<long>(position_), SEEK_SET);
}

std::string ReadWholeFile(const std::string& fileName) {
  FileStream stream(fileName);
  RefuseOversizedFile(fileName, stream.Size());
  std::string bytes(static_cast<std::size_t>(stream.Size()), '\0');
  // Trimmed to what was read, so a file that shrank since the stat gives a shorter string, not
  // trailing zeros.
  bytes.resize(stream.Read(bytes.data(), bytes.size()));
  return bytes;
}

}  // namespace dolmira::platform
