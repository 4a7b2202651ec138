#pragma once

#include <string>

#include "formats/sgf_charset.h"
#include "formats/sgf_tree.h"

namespace dolmira {

// The game facts an SGF root node gives the info text, in UTF-8.
struct SgfFacts {
  std::string event;      // EV
  std::string black;      // PB, or a line "흑: name"
  std::string blackRank;  // BR
  std::string white;      // PW, or a line "백: name"
  std::string whiteRank;  // WR
  std::string date;       // DT
};

// The facts of the root node: the first value of EV, PB, BR, PW, WR and DT (a later property
// of the same name replaces an earlier one); then the lines "흑: name" and "백: name" of the
// node's text after its first line name the players over the properties. The texts are
// decoded from `charset`.
SgfFacts ReadSgfFacts(const SgfNode& root, SgfCharset charset);

// The info text of the facts: ";EV;;PB BR;;PW WR;;;DT;;;". A ";" inside a fact would end its
// field early and shift every later one, so it becomes ",".
std::string SgfInfoText(const SgfFacts& facts);

}  // namespace dolmira
