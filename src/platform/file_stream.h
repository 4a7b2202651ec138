#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/byte_stream.h"

namespace dolmira::platform {

// A file could not be opened: which file, and why.
class FileOpenError : public std::runtime_error {
 public:
  FileOpenError(const std::string& fileName, const std::string& reason);
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
};

// The largest file the readers take. Record files are a few kilobytes; refusing larger ones
// before reading keeps a stray huge file from taking its size in memory.
inline constexpr std::int64_t kMaxReadFileSize = std::int64_t{64} << 20;

// A file larger than kMaxReadFileSize was refused before it was read.
class FileTooLargeError : public std::runtime_error {
 public:
  FileTooLargeError(const std::string& fileName, std::int64_t size);
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
};

// Throws FileTooLargeError when `size` is above kMaxReadFileSize.
void RefuseOversizedFile(const std::string& fileName, std::int64_t size);

// A byte stream over a file opened for reading. The name is passed to the system as it is.
class FileStream : public ByteStream {
 public:
  // Opens `fileName`; throws FileOpenError when it cannot be opened or is no regular file.
  explicit FileStream(const std::string& fileName);
  ~FileStream() override;
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  std::size_t Read(void* dst, std::size_t n) override;
  std::int64_t Position() const override { return position_; }
  void Seek(std::int64_t position) override;
  std::int64_t Size() const override { return size_; }

 private:
  std::FILE* file_ = nullptr;
  std::int64_t position_ = 0;
  std::int64_t size_ = 0;
};

// The whole content of a file; throws FileOpenError when it cannot be opened and
// FileTooLargeError, before reading, when it is larger than kMaxReadFileSize.
std::string ReadWholeFile(const std::string& fileName);

}  // namespace dolmira::platform
