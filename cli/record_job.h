#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli_options.h"

namespace dolmira::cli {

// One record to process: a game of a file or of standard input, or the record text of --data.
struct RecordSource {
  std::string name;                 // as shown in messages (UTF-8), with the game's number
                                    // when its file holds several
  std::optional<std::string> file;  // the file's name as given; none for standard input and
                                    // for a record text
  int game = 1;                     // its number in its file, 1 the first
  std::string readName;             // the name its reader goes by: the file's own, or the
                                    // format's extension (".sgf") for standard input
  std::string_view bytes;           // the game's bytes
  std::optional<std::string> data;  // a UTF-8 record text instead of bytes
};

// What became of one record. Nothing of it has been written anywhere yet.
struct RecordResult {
  std::string text;                // for standard output (text and info)
  std::string bytes;               // the picture or record file (render and convert)
  std::vector<std::string> notes;  // remarks for standard error, without the record's name
  std::string error;               // why the record failed; empty when it did not
  bool skipped = false;            // its output was not wanted, so none was made
};

// Asked once the record is loaded and the command's arguments are checked against it, before
// the output is made: whether it is wanted.
using OutputWanted = std::function<bool()>;

// Loads the record and does the command's work with it; `format` is what convert and render
// produce. A record cut short fails unless --partial reads it as far as it goes. Never throws:
// every failure comes back in the result. Rendering needs the glyph rasterizer, the JPEG
// decoder and the built-in pictures installed; the other commands need none of them.
RecordResult ProcessRecord(const Options& options, const RecordSource& source, OutputFormat format,
                           const OutputWanted& wanted);

// The games a record file's bytes hold, read under `readName`: each game tree of an SGF
// collection as the piece of the bytes that reads as that game alone, and the bytes whole, one
// game, for every other format.
std::vector<std::string_view> GamesOf(const std::string& readName, std::string_view bytes);

}  // namespace dolmira::cli
