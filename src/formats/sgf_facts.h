#pragma once

#include <array>
#include <string>
#include <string_view>

#include "formats/game_facts.h"
#include "formats/sgf_charset.h"

namespace dolmira {

// Gathers the facts of the root node as its properties come: the first value of EV, RO, PB, BR,
// PW, WR, DT, PC, RE, KM, HA and TM (a later property of the same name replaces an earlier one).
class SgfFactsReader {
 public:
  // The first raw value of the property `name`; values of other properties are let go.
  void FirstValue(std::string_view name, std::string_view raw);

  // The facts decoded from `charset`; then the lines "흑: name" and "백: name" of the node's
  // text `source` after its first line name the players over the properties.
  GameFacts Facts(std::string_view source, SgfCharset charset) const;

 private:
  std::array<std::string_view, 12> raw_;  // in the order of GameFacts
};

// The info text of the facts and of the main line's `moves`: ";EV;RO;PB BR;;PW WR;;MOVES;DT;PC;RE"
// (MOVES empty for a line without moves; the other facts have no place in it). A ";" inside a
// fact would end its field early and shift every later one, so it becomes ",".
std::string SgfInfoText(const GameFacts& facts, int moves);

}  // namespace dolmira
