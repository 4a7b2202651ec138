/*
 * Copies a name while escaping anything that could disturb a terminal line. Single bytes are
 * escaped by kind. A multi-byte lead takes its whole sequence, which text::IsUtf8 checks before
 * the sequence is copied. Otherwise only the lead becomes \xHH, and the scan goes on at the next
 * byte.
 */
#include "shown_name.h"

#include "text/codec.h"

namespace dolmira::cli {
namespace {

// The length of the UTF-8 sequence `lead` starts, or 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0, C1 and F5 to FF start no sequence: the first two only begin overlong forms, and the last
  // would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

void AppendHex(std::string& out, const char* prefix, unsigned value, int digits) {
  static const char kDigits[] = "0123456789abcdef";
  out += prefix;
  // For digits 2 and value 0x1B, the shifts are 4 and then 0, giving "1b".
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
    out += kDigits[(value >> shift) & 0xF];
}

}  // namespace

std::string ShownName(std::string_view name) {
  std::string shown;
  shown.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    const unsigned char byte = static_cast<unsigned char>(name[i]);
    const std::size_t length = SequenceLength(byte);
    if (length == 1) {
      if (byte == '\\') {
        shown += "\\\\";
      } else if (byte == '\n') {
        shown += "\\n";
      } else if (byte == '\r') {
        shown += "\\r";
      } else if (byte == '\t') {
        shown += "\\t";
      } else if (byte < 0x20 || byte == 0x7F) {
        AppendHex(shown, "\\x", byte, 2);
      } else {
        shown += name[i];
      }
      ++i;
      continue;
    }
    const std::string_view sequence = name.substr(i, length);
    // A truncated tail such as E2 82 at the end gives a two-byte substring, so it becomes \xe2 and
    // then \x82.
    if (length == 0 || sequence.size() < length || !text::IsUtf8(sequence)) {
      AppendHex(shown, "\\x", byte, 2);
      ++i;
      continue;
    }
    // U+0080 to U+009F are C2 80 to C2 9F.
    const unsigned char second = static_cast<unsigned char>(sequence[1]);
    if (byte == 0xC2 && second < 0xA0) {
      AppendHex(shown, "\\u00", second, 2);
    } else {
      shown += sequence;
    }
    i += length;
  }
  return shown;
}

}  // namespace dolmira::cli
