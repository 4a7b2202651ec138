#include "text/byte_strings.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace dolmira {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

// The value of a hexadecimal digit, or -1.
int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// How many bytes at the front of `text` are digits.
std::size_t DigitRun(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n]))
    ++n;
  return n;
}

// True when `text` is a decimal number: an optional sign, digits with an optional point (at
// least one digit in all), and an optional exponent of 'E', an optional sign and digits.
bool IsWellFormedFloat(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  std::size_t digits = DigitRun(text);
  text.remove_prefix(digits);
  if (!text.empty() && text[0] == '.') {
    text.remove_prefix(1);
    const std::size_t fraction = DigitRun(text);
    text.remove_prefix(fraction);
    digits += fraction;
  }
  if (digits == 0) return false;
  if (text.empty()) return true;
  if (text[0] != 'E') return false;
  text.remove_prefix(1);
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  const std::size_t exponent = DigitRun(text);
  return exponent > 0 && exponent == text.size();
}

// The 32-bit value of the hexadecimal digits `digits`, when they are all digits (at least one)
// and the value fits 32 bits.
bool ParseHex(std::string_view digits, std::uint32_t& value) {
  if (digits.empty()) return false;
  std::uint64_t v = 0;
  for (char c : digits) {
    const int d = HexDigit(c);
    if (d < 0) return false;
    v = v * 16 + static_cast<unsigned>(d);
    if (v > 0xFFFFFFFFu) return false;
  }
  value = static_cast<std::uint32_t>(v);
  return true;
}

// The decimal number `digits` (all digits, at least one) with the sign applied, when it fits
// 32 bits.
bool ParseDecimal(std::string_view digits, bool negative, std::int32_t& value) {
  if (digits.empty() || DigitRun(digits) != digits.size()) return false;
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t v = 0;
  for (char c : digits) {
    v = v * 10 + (c - '0');
    if (v > limit) return false;
  }
  value = static_cast<std::int32_t>(negative ? -v : v);
  return true;
}

}  // namespace

bool IsIntText(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsDigit(c) && c != '+' && c != '-') return false;
  }
  return true;
}

bool IsFloatText(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsDigit(c) && c != '+' && c != '-' && c != '.' && c != 'E') return false;
  }
  return true;
}

double FloatDef(std::string_view text, double def) {
  if (!IsFloatText(text) || !IsWellFormedFloat(text)) return def;
  // strtod reads the point of the current locale; give it that one.
  const std::string_view point = std::localeconv()->decimal_point;
  std::string number;
  for (char c : text) {
    if (c == '.') {
      number += point;
    } else {
      number += c;
    }
  }
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  if (end != number.c_str() + number.size() || std::isinf(value)) return def;
  return value;
}

double PowerOf(double base, double exponent) {
  // For a positive base, pow delivers e^(exponent * ln base) rounded to double on every target;
  // an extended-precision exp and log are not available everywhere (WebAssembly has none).
  if (base > 0 && std::isfinite(base)) return std::pow(base, exponent);
  return std::exp(exponent * std::log(base));
}

std::int32_t HexToInt(std::string_view text, std::int32_t def) {
  if (text.empty()) return def;
  std::uint32_t sum = 0;
  for (char c : text) {
    const int d = HexDigit(c);
    sum = sum * 16 + static_cast<std::uint32_t>(d < 0 ? 0 : d);
  }
  return static_cast<std::int32_t>(sum);
}

void TakeToken(std::string& source, std::string_view separator, std::string& token) {
  const std::size_t p = separator.empty() ? std::string::npos : source.find(separator);
  if (p == std::string::npos) {
    token = source;
    source.clear();
    return;
  }
  token.assign(source, 0, p);
  source.erase(0, p + separator.size());
}

void TakeTrimmedToken(std::string& source, std::string_view separator, std::string& token) {
  source = Trim(source);
  TakeToken(source, separator, token);
  token = Trim(token);
}

std::string_view TakeTokenView(std::string_view& source, std::string_view separator) {
  const std::size_t p = separator.empty() ? std::string_view::npos : source.find(separator);
  const std::string_view token = source.substr(0, p);
  source = p == std::string_view::npos ? std::string_view() : source.substr(p + separator.size());
  return token;
}

std::string_view TakeTrimmedTokenView(std::string_view& source, std::string_view separator) {
  source = TrimView(source);
  return TrimView(TakeTokenView(source, separator));
}

std::string ReplaceAll(std::string_view source, std::string_view search,
                       std::string_view replacement) {
  if (search.empty()) return std::string(source);
  std::string result;
  result.reserve(source.size());
  std::size_t from = 0;
  for (std::size_t p = source.find(search); p != std::string_view::npos;
       p = source.find(search, from)) {
    result.append(source, from, p - from);
    result.append(replacement);
    from = p + search.size();
  }
  result.append(source, from);
  return result;
}

std::int32_t TextToIntDef(std::string_view text, std::int32_t def) {
  while (!text.empty() && text[0] == ' ')
    text.remove_prefix(1);
  if (text.empty()) return def;
  std::int32_t value = def;
  if (text[0] == '+' || text[0] == '-') {
    return ParseDecimal(text.substr(1), text[0] == '-', value) ? value : def;
  }
  std::size_t prefix = 0;
  if (text[0] == '$' || text[0] == 'x' || text[0] == 'X') {
    prefix = 1;
  } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    prefix = 2;
  }
  if (prefix == 0) return ParseDecimal(text, false, value) ? value : def;
  std::uint32_t pattern = 0;
  if (!ParseHex(text.substr(prefix), pattern)) return def;
  return static_cast<std::int32_t>(pattern);
}

std::string Trim(std::string_view text) {
  return std::string(TrimView(text));
}

std::string_view TrimView(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

std::string WholeFileText(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  // The exact length first: a text that outgrew a guess would be copied into twice its room.
  std::size_t length = bytes.size() + 2;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) ++length;
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) ++length;
  }
  std::string text;
  text.reserve(length);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') {
      text.push_back(c);
      continue;
    }
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    text += "\r\n";
  }
  if (!bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n') text += "\r\n";
  return text;
}

}  // namespace dolmira
