/*
 * Checks the file reading helpers: FileStream reads, clamps seeks and reports its size; opening a
 * missing file or a directory throws a FileOpenError that names the path; and files above 64 MB
 * are refused by size before any of their bytes are read.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/file_stream.h"

namespace dolmira::platform {
namespace {

std::string TempPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

TEST(FileStream, ReadsSeeksAndClamps) {
  const std::string path = TempPath("dolmira_file_stream_test.bin");
  // The length argument keeps the embedded zero byte, so the file holds all seven bytes.
  std::ofstream(path, std::ios::binary) << std::string("abc\0def", 7);
  FileStream stream(path);
  EXPECT_EQ(stream.Size(), 7);
  char buffer[8] = {};
  EXPECT_EQ(stream.Read(buffer, 3), 3u);
  EXPECT_EQ(std::string(buffer, 3), "abc");
  // A seek past the end clamps to the size of 7, and a read from there returns 0.
  stream.Seek(100);
  EXPECT_EQ(stream.Position(), 7);
  EXPECT_EQ(stream.Read(buffer, 8), 0u);
  stream.Seek(4);
  // Asked for 8 bytes at position 4, Read returns the 3 that remain.
  EXPECT_EQ(stream.Read(buffer, 8), 3u);
  EXPECT_EQ(std::string(buffer, 3), "def");
  EXPECT_EQ(ReadWholeFile(path), std::string("abc\0def", 7));
  std::remove(path.c_str());
}

TEST(FileStream, OpenErrorsNameTheFileAndTheReason) {
  const std::string missing = TempPath("dolmira_no_such_file.bdl");
  try {
    FileStream stream(missing);
    FAIL() << "opened a missing file";
  } catch (const FileOpenError& error) {
    EXPECT_EQ(error.FileName(), missing);
    EXPECT_NE(std::string(error.what()).find(missing), std::string::npos);
  }
  // A directory exists but cannot be read as a file, and it is reported with the same error type.
  EXPECT_THROW(ReadWholeFile(std::filesystem::temp_directory_path().string()), FileOpenError);
}

TEST(FileStream, FilesAbove64MbAreRefusedBeforeTheyAreRead) {
  // 64 << 20 = 67108864 bytes is still accepted; one byte more is refused.
  EXPECT_NO_THROW(RefuseOversizedFile("x", std::int64_t{64} << 20));
  EXPECT_THROW(RefuseOversizedFile("x", (std::int64_t{64} << 20) + 1), FileTooLargeError);
  // A sparse file takes no room on disk; reading it whole would take its size in memory.
  const std::string path = TempPath("dolmira_file_stream_huge.sgf");
  std::ofstream(path, std::ios::binary).close();
  // 1 << 30 = 1073741824 bytes, the size the error message is expected to print.
  std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
  try {
    ReadWholeFile(path);
    ADD_FAILURE() << "read a 1 GB file";
  } catch (const FileTooLargeError& error) {
    EXPECT_EQ(error.FileName(), path);
    EXPECT_EQ(std::string(error.what()),
              "\"" + path + "\" holds 1073741824 bytes; files above 64 MB are not read");
  }
  std::remove(path.c_str());
}

}  // namespace
}  // namespace dolmira::platform
