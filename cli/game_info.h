#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/go_board.h"
#include "formats/game_facts.h"
#include "formats/game_tree.h"

namespace dolmira::cli {

// What a record's game tree holds: its nodes (the root included), the nodes with a comment,
// and its lines beyond the main line. A record without a tree (every format but SGF and MGT)
// is one line of a root and one node per move, as it is written as SGF.
struct TreeCounts {
  std::size_t nodes = 0;
  std::size_t comments = 0;
  std::size_t variations = 0;
};
TreeCounts CountTree(const GameTree& tree, const ZBadukTable& table);

// The facts of one record as labelled lines ("black: ..."), facts the record lacks left out;
// board size, number of moves and what its tree holds always. A line break inside a fact
// becomes a blank, so that every fact stays on its line.
std::string InfoLines(const GameFacts& facts, const ZBadukTable& table, const TreeCounts& tree);

// Where a record came from and what was noted of it, for its JSON line.
struct JsonRecord {
  const std::optional<std::string>& file;  // none for standard input and a record text
  int game;                                // its number in its file, 1 the first
  const std::vector<std::string>& notes;
};

// The same as one JSON object on one line: "file" (null for standard input and a record text)
// and "game", then the facts, each on one line as SGF's simple texts are (a line break becomes
// a blank), komi and handicap as numbers, a fact the record lacks (or a number it does not
// give as one) as null, then the board size, moves, tree counts and "notes".
std::string InfoJson(const JsonRecord& record, const GameFacts& facts, const ZBadukTable& table,
                     const TreeCounts& tree);

// Notes for komi and handicap given, but not as numbers: JSON has null for them.
std::vector<std::string> NumberFactNotes(const GameFacts& facts);

// Whether any fact is given.
bool HoldsFacts(const GameFacts& facts);

// How many moves the record holds.
int MoveCount(const ZBadukTable& table);

}  // namespace dolmira::cli
