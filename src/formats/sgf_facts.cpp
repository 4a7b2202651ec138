// The game facts of an SGF root node, for the info text.
#include "formats/sgf_facts.h"

#include "formats/sgf_tokens.h"
#include "text/codec.h"
#include "text/gen_utils.h"

namespace dolmira {
namespace {

std::string* FactOf(SgfFacts& facts, std::string_view name) {
  if (name == "EV") return &facts.event;
  if (name == "PB") return &facts.black;
  if (name == "BR") return &facts.blackRank;
  if (name == "PW") return &facts.white;
  if (name == "WR") return &facts.whiteRank;
  if (name == "DT") return &facts.date;
  return nullptr;
}

// Lines "흑: name" and "백: name" in the node's text after its first line, as some Korean
// files write the players. A key runs to the next ":", its value to the end of that line.
void ReadPlayerLines(std::string text, SgfFacts& facts) {
  static const std::string black = text::Utf8ToCp949("흑");
  static const std::string white = text::Utf8ToCp949("백");
  std::string key;
  std::string value;
  TakeTrimmedToken(text, "\n", value);
  while (!text.empty()) {
    TakeTrimmedToken(text, ":", key);
    TakeTrimmedToken(text, "\n", value);
    if (key == black) facts.black = value;
    if (key == white) facts.white = value;
  }
}

}  // namespace

bool SgfNamesUtf8(const SgfNode& root) {
  const SgfProperty* charset = root.Find("CA");
  if (!charset || charset->values.empty()) return false;
  std::string name = SgfCompactValue(charset->values.front());
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name == "UTF-8" || name == "UTF8";
}

SgfFacts ReadSgfFacts(const SgfNode& root) {
  const bool utf8 = SgfNamesUtf8(root);
  const auto local = [utf8](std::string_view text) {
    return utf8 ? text::Utf8ToCp949(text) : std::string(text);
  };
  SgfFacts facts;
  for (const SgfProperty& property : root.properties) {
    std::string* fact = FactOf(facts, property.name);
    if (fact && !property.values.empty()) {
      *fact = local(SgfValueText(property.values.front()));
    }
  }
  ReadPlayerLines(local(root.source), facts);
  return facts;
}

std::string SgfInfoText(const SgfFacts& facts) {
  return ";" + facts.event + ";;" + facts.black + " " + facts.blackRank + ";;" + facts.white + " " +
         facts.whiteRank + ";;;" + facts.date + ";;;";
}

}  // namespace dolmira
