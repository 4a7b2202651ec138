#pragma once

#include <string>
#include <string_view>

#include "board/go_board.h"
#include "formats/game_facts.h"
#include "formats/game_tree.h"

namespace dolmira {

// The board's record as an SGF file (FF[4], CA[UTF-8]) of one game without variations. The
// root holds SZ, AP (`application`, such as "Dolmira:1.1.0"), the facts that are not empty, the
// stones that stood before the first move as AB and AW, and the marks and labels of the preset
// cells as CR, TR, MA, SQ and LB (a plus mark has no SGF property and is left out). Then one
// node per move of the move list, B or W in the colour the move was played in (a pass has an
// empty value), the first one with MN when the record does not start at move 1. Captures are
// not written: readers take them by the rules. Values are escaped so that none ends early.
// The board is read as it stands; the shown move does not change.
std::string WriteSgf(const ZBadukTable& table, const GameFacts& facts,
                     std::string_view application);

// A game tree as an SGF file (CA[UTF-8]): every node and every property in the tree's order,
// values escaped. The root begins with FF[4], CA[UTF-8] and AP (`application`) in place of its
// own FF, CA and AP; the rest is the tree's. A node with one child continues its sequence; the
// children of a node with more stand each in its own parentheses. Written without recursion.
std::string WriteSgfTree(const GameTree& tree, std::string_view application);

}  // namespace dolmira
