#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Byte-string helpers every text format rests on. Texts are code page 949 byte strings, but
// nothing here looks at double-byte characters: every match is byte by byte. A blank is any
// byte from 0 to 32.
namespace dolmira {

// True when `text` is not empty and every byte is '+', '-' or a digit. Only the characters are
// tested: "+" and "1-2" pass.
bool IsIntText(std::string_view text);

// True when `text` is not empty and every byte is '+', '-', '.', a digit or a capital 'E'.
bool IsFloatText(std::string_view text);

// The decimal value of `text` ('.' as the point, an optional exponent after 'E'); `def` when
// the text fails IsFloatText, is no well-formed number, or overflows a double.
double FloatDef(std::string_view text, double def);

// e raised to (exponent * ln base), rounded to double: exact where the power is a double (base
// 16 with whole exponents from 0 to 15, for one); NaN for a negative base.
double PowerOf(double base, double exponent);

// `text` read as hexadecimal: each byte a digit (0-9, A-F, a-f; any other byte counts 0 but
// keeps its place), the sum kept in 32 bits and read as signed. Only the last eight bytes
// matter. `def` for an empty text.
std::int32_t HexToInt(std::string_view text, std::int32_t def);

// Cuts the bytes before the first `separator` off `source` into `token`, and the separator
// with them. Without a separator (or with an empty one) `token` takes all of `source` and
// `source` becomes empty. Nothing is trimmed.
void TakeToken(std::string& source, std::string_view separator, std::string& token);

// Trims `source`, then TakeToken, then trims `token`. What remains in `source` is left as is.
void TakeTrimmedToken(std::string& source, std::string_view separator, std::string& token);

// TakeToken and TakeTrimmedToken on a view: the token is returned and `source` moves past it,
// so that cutting a whole text into tokens takes time in proportion to its length.
std::string_view TakeTokenView(std::string_view& source, std::string_view separator);
std::string_view TakeTrimmedTokenView(std::string_view& source, std::string_view separator);

// `source` with every occurrence of `search` replaced by `replacement`, scanning left to right
// without overlap; the replacement is never searched again. An empty `search` changes nothing.
std::string ReplaceAll(std::string_view source, std::string_view search,
                       std::string_view replacement);

// `text` as a signed 32-bit integer: leading spaces (byte 32 only), an optional sign and
// decimal digits to the end; or, without a sign, hexadecimal digits after "$", "x", "X", "0x"
// or "0X" whose 32-bit pattern is the value. `def` for anything else or an overflow.
std::int32_t TextToIntDef(std::string_view text, std::int32_t def);

// `text` without blanks at either end.
std::string Trim(std::string_view text);
std::string_view TrimView(std::string_view text);

// The bytes of a whole text file as the readers take it: the bytes before the first zero byte,
// every line end (CR LF, CR or LF) made CR LF, and a CR LF after the last line too.
std::string WholeFileText(std::string_view bytes);

}  // namespace dolmira
