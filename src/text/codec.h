#pragma once

#include <string>
#include <string_view>

// Conversion between code page 949, the byte strings every text of the system is kept in, and
// Unicode at the edges (UTF-8 and UTF-16).
//
// Code page 949: bytes 0x00..0x7F are ASCII. A lead byte 0x81..0xFE followed by a trail byte
// (0x41..0x5A, 0x61..0x7A or 0x81..0xFE) is one two-byte code.
//
// Nothing here fails or throws; what cannot be converted becomes '?':
// - decoding: a byte 0x80 or 0xFF, a two-byte code that names no character, and a lead byte
//   that is not followed by a trail byte (also at the end of the text) each become one '?'. In
//   the last case the byte after the lead byte is decoded by itself, so ASCII digits,
//   punctuation and line ends after a stray lead byte survive.
// - encoding: a character without a code in code page 949 becomes '?'. Ill-formed input (in
//   UTF-8 each maximal ill-formed subsequence, in UTF-16 each unpaired surrogate) becomes one
//   '?' as well.
namespace dolmira::text {

// `cp949` as UTF-8.
std::string Cp949ToUtf8(std::string_view cp949);

// `utf8` as code page 949.
std::string Utf8ToCp949(std::string_view utf8);

// `cp949` as UTF-16.
std::u16string Cp949ToUtf16(std::string_view cp949);

// `utf16` as code page 949.
std::string Utf16ToCp949(std::u16string_view utf16);

// `utf8` as UTF-16: every character kept (beyond the Basic Multilingual Plane as surrogate
// pairs); each ill-formed sequence becomes '?'.
std::u16string Utf8ToUtf16(std::string_view utf8);

// `utf16` as UTF-8: every character kept, also those beyond the Basic Multilingual Plane.
std::string Utf16ToUtf8(std::u16string_view utf16);

// True when `bytes` is well-formed UTF-8 throughout (pure ASCII included).
bool IsUtf8(std::string_view bytes);

// `utf8` with each ill-formed subsequence made '?'; well-formed text comes back unchanged.
std::string WellFormedUtf8(std::string_view utf8);

// `latin1` (ISO-8859-1, every byte the character of that number) as UTF-8.
std::string Latin1ToUtf8(std::string_view latin1);

}  // namespace dolmira::text
