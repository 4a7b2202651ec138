#pragma once

#include <string>

#include "board/go_board.h"
#include "formats/game_facts.h"

namespace dolmira::cli {

// The facts of one record as labelled lines ("black: ..."), facts the record lacks left out;
// board size and number of moves always. A line break inside a fact becomes a blank, so that
// every fact stays on its line.
std::string InfoLines(const GameFacts& facts, const ZBadukTable& table);

// The same as one JSON object on one line (absent facts are empty strings), with the record's
// name under "file".
std::string InfoJson(const std::string& name, const GameFacts& facts, const ZBadukTable& table);

// Whether any fact is given.
bool HoldsFacts(const GameFacts& facts);

// How many moves the record holds.
int MoveCount(const ZBadukTable& table);

}  // namespace dolmira::cli
