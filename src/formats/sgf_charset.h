#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dolmira {

// The character set the texts of an SGF file are written in.
enum class SgfCharset : std::uint8_t { Utf8, Cp949, Latin1 };

// The charset the root's CA property names (its first raw value `ca`): UTF-8; EUC-KR, CP949 or
// KS_C_5601-1987 (code page 949 is their common superset); ISO-8859-1 or Latin-1. Names compare
// without regard to case. Without a CA, or with one naming another charset, the file's own bytes
// decide: UTF-8 when `text` is well-formed UTF-8 throughout, else code page 949, the charset of
// older Korean files.
SgfCharset SgfTextCharset(std::optional<std::string_view> ca, std::string_view text);

// `text` of that charset in UTF-8; what the charset cannot decode becomes '?'.
std::string SgfTextToUtf8(std::string_view text, SgfCharset charset);

}  // namespace dolmira
