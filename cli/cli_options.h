#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dolmira::cli {

// A command line the tool cannot act on; the message says what is wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Command { Render, Text, Info, Convert };

// What the command line asks for. Texts are as given (UTF-8).
struct Options {
  Command command = Command::Render;
  std::vector<std::string> inputs;  // files or folders
  std::optional<std::string> data;  // a record text instead of a file (render, text, convert)
  std::optional<int> move;          // --move N; the last move when absent
  std::optional<std::pair<int, int>> size;  // --size WxH
  std::optional<std::string> options;       // --options TEXT
  std::optional<std::string> output;        // -o OUT
  bool userBoard = false;                   // --user-board
};

// Reads the arguments after the program name; throws UsageError.
Options ParseOptions(const std::vector<std::string>& arguments);

// The usage text printed for --help and after a usage error.
const char* UsageText();

}  // namespace dolmira::cli
