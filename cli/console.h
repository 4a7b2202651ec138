#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dolmira::cli {

// Standard output took not all that was written to it (a full disk, a pipe closed early); the
// message names it and says why. Nothing more is worth writing there.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Flushes standard output; throws OutputError when any write to it failed.
void FinishStandardOutput();

// The tool's two output streams and its progress bar. The bar is drawn on standard error only
// when that is a terminal and a bar was asked for; it is cleared before any line goes to the same
// terminal and never drawn wider than the terminal.
class Console {
 public:
  explicit Console(bool progressWanted);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Shows that record `done` of `total` is being worked on.
  void Progress(std::size_t done, std::size_t total, std::string_view name);
  // Writes to standard output: results, pictures and records sent there. Throws OutputError
  // when standard output fails.
  void Output(std::string_view bytes);
  // Writes one line to standard error (the line break is added).
  void Message(std::string_view line);
  // Takes the bar off the terminal.
  void ClearProgress();

 private:
  int TerminalWidth() const;

  bool progress_ = false;
  bool barShown_ = false;
  bool stdoutIsTerminal_ = false;
};

}  // namespace dolmira::cli
