// The game facts of an SGF root node, for the info text.
#include "formats/sgf_facts.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "formats/sgf_tokens.h"

namespace dolmira {
namespace {

// In the order of GameFacts.
constexpr std::array<std::string_view, 12> kFactNames = {"EV", "RO", "PB", "BR", "PW", "WR",
                                                         "DT", "PC", "RE", "KM", "HA", "TM"};

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

std::string_view TrimmedView(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

// Cuts the trimmed text before the first `separator` off the trimmed `rest`, the separator
// with it (all of `rest` when there is none). Works on views, so that cutting a long text
// token by token takes time in proportion to its length.
std::string_view TakeTrimmed(std::string_view& rest, char separator) {
  rest = TrimmedView(rest);
  const std::size_t at = rest.find(separator);
  const std::string_view token = rest.substr(0, at);
  rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
  return TrimmedView(token);
}

// Lines "흑: name" and "백: name" in the node's text after its first line, as some Korean
// files write the players. A key runs to the next ":", its value to the end of that line.
void ReadPlayerLines(std::string_view text, GameFacts& facts) {
  TakeTrimmed(text, '\n');
  while (!text.empty()) {
    const std::string_view key = TakeTrimmed(text, ':');
    const std::string_view value = TakeTrimmed(text, '\n');
    if (key == "흑") facts.black = value;
    if (key == "백") facts.white = value;
  }
}

// The fact as one field of the info text.
std::string Field(std::string fact) {
  std::replace(fact.begin(), fact.end(), ';', ',');
  return fact;
}

}  // namespace

void SgfFactsReader::FirstValue(std::string_view name, std::string_view raw) {
  const auto fact = std::find(kFactNames.begin(), kFactNames.end(), name);
  if (fact != kFactNames.end()) raw_[static_cast<std::size_t>(fact - kFactNames.begin())] = raw;
}

GameFacts SgfFactsReader::Facts(std::string_view source, SgfCharset charset) const {
  const auto text = [&](std::size_t i) { return SgfTextToUtf8(SgfValueText(raw_[i]), charset); };
  GameFacts facts{text(0), text(1), text(2), text(3), text(4),  text(5),
                  text(6), text(7), text(8), text(9), text(10), text(11)};
  ReadPlayerLines(SgfTextToUtf8(source, charset), facts);
  return facts;
}

std::string SgfInfoText(const GameFacts& facts, int moves) {
  const std::string count = moves > 0 ? std::to_string(moves) : std::string();
  return ";" + Field(facts.event) + ";" + Field(facts.round) + ";" + Field(facts.black) + " " +
         Field(facts.blackRank) + ";;" + Field(facts.white) + " " + Field(facts.whiteRank) + ";;" +
         count + ";" + Field(facts.date) + ";" + Field(facts.place) + ";" + Field(facts.result) +
         ";";
}

}  // namespace dolmira
