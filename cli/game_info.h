#pragma once

#include <string>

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

// The same as one JSON object on one line (absent facts are empty strings), with the record's
// name under "file".
std::string InfoJson(const std::string& name, const GameFacts& facts, const ZBadukTable& table,
                     const TreeCounts& tree);

// Whether any fact is given.
bool HoldsFacts(const GameFacts& facts);

// How many moves the record holds.
int MoveCount(const ZBadukTable& table);

}  // namespace dolmira::cli
