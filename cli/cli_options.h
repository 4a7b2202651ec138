#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/rect.h"

namespace dolmira::cli {

// A command line the tool cannot act on; the message says what is wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Command { Render, Text, Info, Convert };

// What a record is written as: a picture of one of three formats, or a record file of one of two.
enum class OutputFormat { Png, Jpeg, Webp, Sgf, Bdw };

// Where the "K at J" notes of a diagram go.
enum class NotesPlace { Picture, StandardError, None };

// The display switches of render. Absent values keep what the picture's board shows by itself.
struct DisplayFlags {
  std::optional<bool> numbers;            // move numbers on stones
  std::optional<bool> coordinates;        // the coordinates
  bool rulerCoordinates = false;          // as the board's own ruler draws them
  std::optional<bool> marker;             // the last-move marker
  std::optional<bool> woodBoard;          // wood board, or a plain one
  std::optional<bool> stoneImages;        // stone pictures, or flat stones
  std::optional<int> numbersFrom;         // numbers only from this move on
  std::optional<platform::Rect> view;     // columns and rows shown: left, top, right, bottom
  std::optional<std::string> rawOptions;  // option string, before the switches
};

// What the command line asks for. Texts are as given (UTF-8).
struct Options {
  Command command = Command::Render;
  std::vector<std::string> inputs;  // files or folders; "-" is standard input
  std::optional<std::string> data;  // a record text instead of a file
  std::string format;       // the reader of standard input, as an extension (".sgf"); empty: told
                            // by its first bytes
  std::optional<int> move;  // the move shown; the last when absent
  std::optional<std::pair<int, int>> size;  // picture size in pixels
  bool viewer = false;                      // the viewer panel's picture
  bool userBoard = false;                   // the user board window's picture
  DisplayFlags display;
  std::optional<std::string> output;     // -o: a file, a folder, or "-" for standard output
  std::optional<OutputFormat> outputTo;  // --to
  NotesPlace notes = NotesPlace::Picture;
  std::optional<int> game;  // --game: only this game of each file (1 the first)
  bool stemNames = false;   // --name stem: outputs named without the input's
                            // extension where that collides with nothing
  bool recursive = false;
  bool force = false;
  bool update = false;   // replace outputs older than their input
  bool partial = false;  // read records cut short as far as they go
  bool quiet = false;
  bool json = false;
  unsigned jobs = 1;  // records worked on at once
};

// The outcome of reading the command line: options to run, or a text already printed for
// --help or --version (exit 0), or a usage error already reported (exit 2).
struct ParsedCommandLine {
  std::optional<Options> options;
  int exitCode = 0;
};

// Reads the command line (arguments after the program name included in argv as given to main).
// Help, version and usage errors are printed here.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

// The format a file name's extension names for output of `command`; throws UsageError for an
// extension the tool cannot write.
OutputFormat OutputFormatOf(Command command, const std::string& fileName);

}  // namespace dolmira::cli
