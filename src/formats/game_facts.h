#pragma once

#include <string>
#include <string_view>

namespace dolmira {

// The facts of a game beside its moves, in UTF-8. An empty field is a fact the record does not
// give.
struct GameFacts {
  std::string event;
  std::string round;
  std::string black;
  std::string blackRank;
  std::string white;
  std::string whiteRank;
  std::string date;
  std::string place;
  std::string result;
  std::string komi;
  std::string handicap;
  std::string timeLimit;

  bool operator==(const GameFacts&) const = default;
};

// The facts an info text (code page 949, fields ended by ";") holds: field 2 the event, 3 the
// round, 4 black, 6 white, 9 the date, 10 the place and 11 the result, each without the blanks
// around it (an SGF file's info text pads the players with a space). The info text has no
// fields of their own for the ranks, komi, handicap and time limit.
GameFacts FactsFromInfoText(std::string_view infoCp949);

}  // namespace dolmira
