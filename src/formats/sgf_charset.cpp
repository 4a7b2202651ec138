// The character set of an SGF file's texts.
#include "formats/sgf_charset.h"

#include "formats/sgf_tokens.h"
#include "text/codec.h"

namespace dolmira {
namespace {

// Only ASCII letters are upper-cased, on a copy of the name. A name in none of the lists gives
// nothing.
std::optional<SgfCharset> NamedCharset(std::string name) {
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  for (const char* utf8 : {"UTF-8", "UTF8"}) {
    if (name == utf8) return SgfCharset::Utf8;
  }
  for (const char* korean :
       {"EUC-KR", "EUCKR", "CP949", "WINDOWS-949", "UHC", "KS_C_5601-1987", "KSC5601"}) {
    if (name == korean) return SgfCharset::Cp949;
  }
  for (const char* latin1 : {"ISO-8859-1", "ISO8859-1", "ISO_8859-1", "LATIN1", "LATIN-1"}) {
    if (name == latin1) return SgfCharset::Latin1;
  }
  return std::nullopt;
}

}  // namespace

SgfCharset SgfTextCharset(std::optional<std::string_view> ca, std::string_view text) {
  if (ca) {
    // A CA naming an unknown charset falls through to the byte test rather than failing.
    if (const auto named = NamedCharset(SgfCompactValue(*ca))) return *named;
  }
  return text::IsUtf8(text) ? SgfCharset::Utf8 : SgfCharset::Cp949;
}

std::string SgfTextToUtf8(std::string_view text, SgfCharset charset) {
  switch (charset) {
    case SgfCharset::Utf8:
      return text::WellFormedUtf8(text);
    case SgfCharset::Cp949:
      return text::Cp949ToUtf8(text);
    case SgfCharset::Latin1:
      return text::Latin1ToUtf8(text);
  }
  // This is reached only by a value outside the three enumerators, whose text is returned
  // unchanged.
  return std::string(text);
}

}  // namespace dolmira
