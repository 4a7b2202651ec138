// Guessing the charset of a record's texts from their bytes.
#include "text/charset_detect.h"

#include <array>

#include "text/codec.h"

namespace dolmira::text {
namespace {

bool Between(unsigned char b, unsigned char low, unsigned char high) {
  return b >= low && b <= high;
}

// Calls `pair(lead, trail)` for each two-byte code of `text`, as a charset whose lead bytes
// `isLead` tells frames it; every other byte stands alone.
template <typename IsLead, typename Pair>
void ForEachPair(std::string_view text, IsLead isLead, Pair pair) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (!isLead(lead) || i + 1 == text.size()) continue;
    pair(lead, static_cast<unsigned char>(text[++i]));
  }
}

// How many characters of `text` are common ones of the charset's language.
int CommonCharacters(std::string_view text, Charset charset) {
  int count = 0;
  switch (charset) {
    case Charset::Cp949:
      ForEachPair(
          text, [](unsigned char b) { return Between(b, 0x81, 0xFE); },
          [&](unsigned char lead, unsigned char trail) {
            count += Between(lead, 0xB0, 0xC8) && Between(trail, 0xA1, 0xFE);
          });
      break;
    case Charset::Gbk:
      ForEachPair(
          text, [](unsigned char b) { return Between(b, 0x81, 0xFE); },
          [&](unsigned char lead, unsigned char trail) {
            count += Between(lead, 0xB0, 0xF7) && Between(trail, 0xA1, 0xFE);
          });
      break;
    case Charset::ShiftJis:
      ForEachPair(
          text, [](unsigned char b) { return Between(b, 0x81, 0x9F) || Between(b, 0xE0, 0xFC); },
          [&](unsigned char lead, unsigned char trail) {
            const bool hiragana = lead == 0x82 && Between(trail, 0x9F, 0xF1);
            const bool katakana = lead == 0x83 && Between(trail, 0x40, 0x96);
            const bool kanji = Between(lead, 0x88, 0x9F) || Between(lead, 0xE0, 0xEA);
            count += hiragana || katakana || kanji;
          });
      break;
    case Charset::Utf8:
      break;
  }
  return count;
}

}  // namespace

Charset DetectCharset(std::string_view text, Charset home) {
  bool ascii = true;
  for (const char c : text)
    ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return home;
  if (IsUtf8(text)) return Charset::Utf8;
  const std::array<Charset, 4> order = {home, Charset::Cp949, Charset::Gbk, Charset::ShiftJis};
  Charset best = home;
  int bestCount = -1;
  for (const Charset charset : order) {
    if (charset == Charset::Utf8) continue;
    const int count = CommonCharacters(text, charset);
    if (count <= bestCount || !DecodeToUtf8(text, charset)) continue;
    best = charset;
    bestCount = count;
  }
  return best;
}

}  // namespace dolmira::text
