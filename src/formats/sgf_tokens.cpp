// First stage of the SGF reader: the text cut into tokens.
#include "formats/sgf_tokens.h"

#include <algorithm>

namespace dolmira {
namespace {

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsLineBreak(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

// Each call returns the next token and moves pos_ past it. Any byte that is not a parenthesis,
// semicolon, "[" or letter is skipped, and End comes at the text's size once nothing is left.
SgfToken SgfTokenizer::Next() {
  while (pos_ < text_.size()) {
    const std::size_t start = pos_;
    const char c = text_[pos_];
    switch (c) {
      case '(':
      case ')':
      case ';':
        ++pos_;
        return {c == '('   ? SgfTokenKind::Open
                : c == ')' ? SgfTokenKind::Close
                           : SgfTokenKind::Node,
                text_.substr(start, 1), start};
      case '[': {
        std::size_t end = start + 1;
        // A backslash skips the byte after it, so "\]" does not end the value. For the text "[a\"
        // end steps from 2 to 4, past the size of 3, so the next line clamps it back.
        while (end < text_.size() && text_[end] != ']')
          end += text_[end] == '\\' ? 2 : 1;
        end = std::min(end, text_.size());
        // Moves past the "]" unless the value ran to the end of the text.
        pos_ = std::min(end + 1, text_.size());
        // The offset is that of the "[", which SgfTreeDamage adds to the text's size to find a
        // value left without "]".
        return {SgfTokenKind::Value, text_.substr(start + 1, end - start - 1), start};
      }
      default:
        if (IsLetter(c)) {
          while (pos_ < text_.size() && IsLetter(text_[pos_]))
            ++pos_;
          return {SgfTokenKind::Name, text_.substr(start, pos_ - start), start};
        }
        ++pos_;
        break;
    }
  }
  return {SgfTokenKind::End, {}, text_.size()};
}

std::string SgfValueText(std::string_view raw) {
  std::string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') {
      text.push_back(raw[i]);
      continue;
    }
    // A lone backslash at the end is dropped.
    if (++i == raw.size()) break;
    if (!IsLineBreak(raw[i])) {
      text.push_back(raw[i]);
      continue;
    }
    // A soft line break: CR LF, LF CR, CR or LF.
    if (i + 1 < raw.size() && IsLineBreak(raw[i + 1]) && raw[i + 1] != raw[i]) ++i;
  }
  return text;
}

std::string SgfCompactValue(std::string_view raw) {
  std::string text = SgfValueText(raw);
  // The cast keeps bytes above 127, so only spaces, tabs, line breaks and other control bytes go:
  // "d d" becomes "dd".
  std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) <= 32; });
  return text;
}

}  // namespace dolmira
