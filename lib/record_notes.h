#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/go_board.h"
#include "dolmira/types.h"

namespace dolmira::library {

// Listens to a board while a reader plays a record onto it and notes each move the rules refuse
// (ko, suicide). Detaches itself when it goes.
class RefusedMoves {
 public:
  explicit RefusedMoves(ZBadukTable& table);
  ~RefusedMoves();
  RefusedMoves(const RefusedMoves&) = delete;
  RefusedMoves& operator=(const RefusedMoves&) = delete;

  std::vector<Note> Take() { return std::move(notes_); }

 private:
  ZBadukTable& table_;
  Point lastTakenBack_;
  std::vector<Note> notes_;
};

// The moves a record text put onto points that already held a stone, as the board lists them.
std::vector<Note> TakenPointNotes(const ZBadukTable& table);

// The moves a reader playing under the rules (SGF, BDL, BDX) could not play because their point
// already held a stone, as the board kept them, from its `from`th on.
std::vector<Note> RefusedTakenPointNotes(const ZBadukTable& table, std::size_t from = 0);

// Puts `more` into `notes` by move number, keeping the order of notes on the same move.
void MergeByMove(std::vector<Note>& notes, std::vector<Note> more);

// The records of a record text (code page 949) that its reader did not know and skipped.
std::vector<Note> SkippedRecordNotes(const std::vector<std::string>& skipped);

}  // namespace dolmira::library
