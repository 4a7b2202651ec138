/*
 * Tells a record format from how standard input's bytes begin: the fixed signatures first, then
 * the text formats after a byte order mark and blanks.
 */
#include "input_format.h"

namespace dolmira::cli {
namespace {

bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A record text's first record: capital letters, digits, then "=" ("P=B,1;", "O1=B,16,4;").
bool BeginsRecordText(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && IsUpper(text[at]))
    ++at;
  // At least one capital letter is needed. "P=B,1;" passes with one letter, and "O1=" passes with
  // a digit after it; "=x" fails, and so does "AB" with no '='.
  if (at == 0) return false;
  while (at < text.size() && IsDigit(text[at]))
    ++at;
  return at < text.size() && text[at] == '=';
}

}  // namespace

std::optional<std::string> FormatOfBytes(std::string_view bytes) {
  // These signatures are matched on the raw bytes, before any byte order mark is skipped.
  if (bytes.starts_with("%%BADUK")) return ".bdl";
  if (bytes.starts_with("%%!PS-Adobe")) return ".eps";
  std::string_view text = bytes;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32)
    text.remove_prefix(1);
  if (text.starts_with("(") || text.starts_with(";")) return ".sgf";
  if (text.starts_with("[")) return ".bdx";
  if (BeginsRecordText(text)) return ".bdw";
  return std::nullopt;
}

}  // namespace dolmira::cli
