#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dolmira/format.h"
#include "dolmira/types.h"
#include "formats/game_tree.h"
#include "table_host.h"

namespace dolmira::library {

// What reading a record gave besides the board.
struct ReadOutcome {
  GameInfo info;
  std::vector<Note> notes;
  GameTree tree;                   // the record's game tree (SGF and MGT only)
  std::vector<int> mainLineMoves;  // the moves the board played per node of its main line
};

// Resets the host's board and reads the bytes of a file of `format` onto it; `source` names the
// bytes in error messages. Throws Error: UnknownFormat, BadRecord, BoardTooLarge, MoveLimit.
ReadOutcome ReadRecordBytes(TableHost& host, std::string_view bytes, Format format,
                            const std::string& source);

// Resets the host's board and reads a record text (UTF-8) onto it. Throws Error: BadRecord for
// a non-empty text without one record, MoveLimit.
ReadOutcome ReadRecordText(TableHost& host, std::string_view utf8);

}  // namespace dolmira::library
