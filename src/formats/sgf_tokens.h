#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dolmira {

enum class SgfTokenKind : std::uint8_t {
  Open,   // "(": a game tree or variation begins
  Close,  // ")": it ends
  Node,   // ";": a node begins
  Name,   // a property name: a run of letters
  Value,  // a property value: the raw bytes between "[" and its "]", escapes still in
  End     // the text is used up
};

struct SgfToken {
  SgfTokenKind kind = SgfTokenKind::End;
  std::string_view text;   // the name, the raw value, or the one character
  std::size_t offset = 0;  // where the token starts in the text ("[" for a value)
};

// Cuts an SGF text into tokens, one per call. Blanks and every byte that starts no token
// outside a value are skipped. A value runs to the first "]" that no backslash escapes, or to the
// end of the text.
class SgfTokenizer {
 public:
  explicit SgfTokenizer(std::string_view text) : text_(text) {}

  // The next token; End once the text is used up, and on every call after that.
  SgfToken Next();

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The text of a raw value: a backslash stands for the byte after it, and a backslash before a
// line break removes both (a soft line break).
std::string SgfValueText(std::string_view raw);

// SgfValueText without any blanks (bytes 0 to 32): the form of a point or a number.
std::string SgfCompactValue(std::string_view raw);

}  // namespace dolmira
