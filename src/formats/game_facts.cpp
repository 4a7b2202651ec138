// The game facts of an info text.
#include "formats/game_facts.h"

#include <array>
#include <cstddef>

#include "text/codec.h"

namespace dolmira {
namespace {

constexpr std::size_t kInfoFields = 11;

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

std::string Trimmed(std::string_view field) {
  while (!field.empty() && IsBlank(field.front()))
    field.remove_prefix(1);
  while (!field.empty() && IsBlank(field.back()))
    field.remove_suffix(1);
  return text::Cp949ToUtf8(field);
}

}  // namespace

GameFacts FactsFromInfoText(std::string_view infoCp949) {
  // The fields as the viewer's panel takes them: each runs to the next ";", the last one to the
  // end of the text; fields beyond the text are empty.
  std::array<std::string_view, kInfoFields + 1> fields{};  // fields[1] is field 1
  for (std::size_t n = 1; n <= kInfoFields && !infoCp949.empty(); ++n) {
    const std::size_t end = infoCp949.find(';');
    fields[n] = infoCp949.substr(0, end);
    infoCp949 = end == std::string_view::npos ? std::string_view() : infoCp949.substr(end + 1);
  }
  GameFacts facts;
  facts.event = Trimmed(fields[2]);
  facts.round = Trimmed(fields[3]);
  facts.black = Trimmed(fields[4]);
  facts.white = Trimmed(fields[6]);
  facts.date = Trimmed(fields[9]);
  facts.place = Trimmed(fields[10]);
  facts.result = Trimmed(fields[11]);
  return facts;
}

}  // namespace dolmira
