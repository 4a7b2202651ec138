#include "console.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace dolmira::cli {
namespace {

// Why the first write to standard output that failed did: a flush that fails loses what it
// held, so a later one succeeds, and only the stream's error flag would be left to tell.
int outputFailure = 0;

[[noreturn]] void FailOutput(int error) {
  throw OutputError(std::string("standard output: ") +
                    (error != 0 ? std::strerror(error) : "cannot write"));
}

void FlushOutput() {
  errno = 0;
  if (std::fflush(stdout) != 0 && outputFailure == 0) outputFailure = errno;
}

void WriteTo(std::FILE* stream, std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

// Cuts `text` to at most `bytes` bytes without splitting a UTF-8 character. A UTF-8 text never
// takes more terminal columns than it has bytes, so the cut text fits as many columns.
void CutUtf8(std::string& text, std::size_t bytes) {
  if (text.size() <= bytes) return;
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
    --bytes;
  text.resize(bytes);
}

}  // namespace

Console::Console(bool progressWanted)
    : progress_(progressWanted && isatty(STDERR_FILENO)),
      stdoutIsTerminal_(isatty(STDOUT_FILENO)) {}

Console::~Console() {
  ClearProgress();
}

int Console::TerminalWidth() const {
  winsize size{};
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

void Console::Progress(std::size_t done, std::size_t total, std::string_view name) {
  if (!progress_ || total == 0) return;
  // The last column stays free: a line that fills it makes some terminals wrap.
  const std::size_t width = static_cast<std::size_t>(TerminalWidth()) - 1;
  const std::string count = " " + std::to_string(done) + "/" + std::to_string(total) + " ";
  constexpr std::size_t kBarWidth = 20;
  std::string line;
  if (width >= kBarWidth + 2 + count.size()) {
    const std::size_t filled = done * kBarWidth / total;
    line = "[" + std::string(filled, '#') + std::string(kBarWidth - filled, '-') + "]" + count;
  } else {
    line = count.substr(1);
  }
  line += name;
  CutUtf8(line, width);
  WriteTo(stderr, "\r" + line + "\x1b[K");
  std::fflush(stderr);
  barShown_ = true;
}

void Console::ClearProgress() {
  if (!barShown_) return;
  WriteTo(stderr, "\r\x1b[K");
  std::fflush(stderr);
  barShown_ = false;
}

void FinishStandardOutput() {
  // std::cout writes through to stdout's buffer (it is synchronised with C's streams).
  FlushOutput();
  if (std::ferror(stdout) || !std::cout) FailOutput(outputFailure);
}

void Console::Output(std::string_view bytes) {
  if (stdoutIsTerminal_) ClearProgress();
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) FailOutput(errno);
  if (stdoutIsTerminal_) FinishStandardOutput();
}

void Console::Message(std::string_view line) {
  ClearProgress();
  FlushOutput();
  WriteTo(stderr, std::string(line) + "\n");
}

}  // namespace dolmira::cli
