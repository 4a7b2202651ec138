#include "input_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/file_stream.h"

namespace dolmira::cli {
namespace {

constexpr std::size_t kMaxBytes = static_cast<std::size_t>(platform::kMaxReadFileSize);

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Fd() const { return fd_; }

 private:
  int fd_;
};

std::runtime_error Failure(const std::string& what, int error) {
  return std::runtime_error(what + ": " + std::strerror(error));
}

// Reads from `fd` until its end or until more than kMaxBytes were read, whichever comes first:
// what is read never exceeds kMaxBytes + 1 bytes.
std::string ReadCapped(int fd, std::size_t expected) {
  std::string bytes(std::min(expected, kMaxBytes) + 1, '\0');
  std::size_t size = 0;
  for (;;) {
    if (size == bytes.size()) {
      if (size > kMaxBytes) break;
      bytes.resize(std::min(std::max(size * 2, std::size_t{1} << 16), kMaxBytes + 1));
    }
    const ssize_t got = read(fd, bytes.data() + size, bytes.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw Failure("cannot read", errno);
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace

std::string ReadInputFile(const std::string& path) {
  // One open, and every later question is asked of this descriptor, never of the name again:
  // the file cannot be swapped for a pipe or a device between a check and the read. That race
  // is closed by construction and has no test of its own; the tests give the tool a pipe and a
  // device by name.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Fd() < 0) throw Failure("cannot open", errno);
  struct stat info;
  if (fstat(file.Fd(), &info) != 0) throw Failure("cannot open", errno);
  if (!S_ISREG(info.st_mode)) throw std::runtime_error("not a regular file; not read");
  platform::RefuseOversizedFile(path, info.st_size);
  std::string bytes = ReadCapped(file.Fd(), static_cast<std::size_t>(info.st_size));
  // The file grew while it was read.
  platform::RefuseOversizedFile(path, static_cast<std::int64_t>(bytes.size()));
  return bytes;
}

std::string ReadStandardInput() {
  std::string bytes = ReadCapped(STDIN_FILENO, 0);
  if (bytes.size() > kMaxBytes) {
    throw std::runtime_error("holds more than 64 MB; records above 64 MB are not read");
  }
  return bytes;
}

}  // namespace dolmira::cli
