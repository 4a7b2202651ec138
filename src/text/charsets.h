#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The character sets of the game records that Go servers write, and their conversion to UTF-8.
// The conversion is the system's: iconv (glibc natively, musl's in the WebAssembly build) or,
// on Windows, the system's code pages.
namespace dolmira::text {

enum class Charset : std::uint8_t {
  Utf8,
  Cp949,     // Korean: EUC-KR and its superset, code page 949
  Gbk,       // Chinese: GB2312 and its superset GBK
  ShiftJis,  // Japanese
};

// How the charset is called in messages ("UTF-8", "CP949", "GBK", "Shift_JIS").
std::string_view CharsetName(Charset charset);

// The charset a name stands for, compared without regard to case: UTF-8 (UTF8); EUC-KR, CP949,
// UHC, KS_C_5601-1987 (code page 949 is their superset); GB2312, GBK, CP936; Shift_JIS, SJIS,
// CP932. Nothing for another name.
std::optional<Charset> CharsetNamed(std::string_view name);

// `bytes` of that charset as UTF-8, or nothing when any part of them is no character of it.
std::optional<std::string> DecodeToUtf8(std::string_view bytes, Charset charset);

}  // namespace dolmira::text
