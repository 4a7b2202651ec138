#pragma once

#include <array>
#include <string>
#include <string_view>

#include "formats/sgf_charset.h"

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

// Gathers the facts of the root node as its properties come: the first value of EV, PB, BR, PW,
// WR and DT (a later property of the same name replaces an earlier one).
class SgfFactsReader {
 public:
  // The first raw value of the property `name`; values of other properties are let go.
  void FirstValue(std::string_view name, std::string_view raw);

  // The facts decoded from `charset`; then the lines "흑: name" and "백: name" of the node's
  // text `source` after its first line name the players over the properties.
  SgfFacts Facts(std::string_view source, SgfCharset charset) const;

 private:
  std::array<std::string_view, 6> raw_;  // in the order of SgfFacts
};

// The info text of the facts: ";EV;;PB BR;;PW WR;;;DT;;;". A ";" inside a fact would end its
// field early and shift every later one, so it becomes ",".
std::string SgfInfoText(const SgfFacts& facts);

}  // namespace dolmira
