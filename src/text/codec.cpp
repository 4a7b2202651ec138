#include "text/codec.h"

#include <array>
#include <cstdint>
#include <memory>

#include "text/cp949_table.h"

namespace dolmira::text {
namespace {

using detail::kCp949LeadFirst;
using detail::kCp949LeadLast;
using detail::kCp949ToUnicode;
using detail::kCp949TrailCount;
using detail::kCp949TrailFirst;

constexpr char32_t kReplacement = U'?';

bool IsLead(unsigned char b) {
  return b >= kCp949LeadFirst && b <= kCp949LeadLast;
}

bool IsTrail(unsigned char b) {
  return (b >= 0x41 && b <= 0x5A) || (b >= 0x61 && b <= 0x7A) || (b >= 0x81 && b <= 0xFE);
}

// The code (lead byte << 8 | trail byte) of every character of the Basic Multilingual Plane,
// 0 for characters without one. Built once from the decoding table.
const std::array<std::uint16_t, 0x10000>& UnicodeToCp949() {
  static const auto table = [] {
    auto t = std::make_unique<std::array<std::uint16_t, 0x10000>>();
    t->fill(0);
    for (unsigned i = 0; i < detail::kCp949PairCount; ++i) {
      if (kCp949ToUnicode[i] == 0) continue;
      const unsigned lead = kCp949LeadFirst + i / kCp949TrailCount;
      const unsigned trail = kCp949TrailFirst + i % kCp949TrailCount;
      (*t)[kCp949ToUnicode[i]] = static_cast<std::uint16_t>(lead << 8 | trail);
    }
    return t;
  }();
  return *table;
}

// Calls `emit` with each character of `cp949` in order.
template <typename Emit>
void DecodeCp949(std::string_view cp949, Emit emit) {
  const std::size_t n = cp949.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto b = static_cast<unsigned char>(cp949[i]);
    if (b < 0x80) {
      emit(static_cast<char32_t>(b));
    } else if (!IsLead(b) || i + 1 == n || !IsTrail(static_cast<unsigned char>(cp949[i + 1]))) {
      emit(kReplacement);
    } else {
      const auto trail = static_cast<unsigned char>(cp949[++i]);
      const char32_t c =
          kCp949ToUnicode[(b - kCp949LeadFirst) * kCp949TrailCount + (trail - kCp949TrailFirst)];
      emit(c == 0 ? kReplacement : c);
    }
  }
}

void AppendCp949(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
    return;
  }
  const std::uint16_t code = c <= 0xFFFF ? UnicodeToCp949()[c] : 0;
  if (code == 0) {
    out.push_back(static_cast<char>(kReplacement));
    return;
  }
  out.push_back(static_cast<char>(code >> 8));
  out.push_back(static_cast<char>(code & 0xFF));
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | c >> 6));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | c >> 12));
    out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | c >> 18));
    out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Calls `emit` with each character of `utf16`: a surrogate pair as the one character it names, an
// unpaired surrogate as '?'.
template <typename Emit>
void DecodeUtf16(std::u16string_view utf16, Emit emit) {
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t u = utf16[i];
    if (u < 0xD800 || u > 0xDFFF) {
      emit(u);
      continue;
    }
    const bool pair =
        u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF;
    if (!pair) {
      emit(kReplacement);
      continue;
    }
    emit(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (utf16[++i] - 0xDC00));
  }
}

// The well-formed UTF-8 sequence that starts at utf8[i]: its character, and how many bytes it
// takes. For an ill-formed one the character is kReplacement and the length is that of the
// maximal ill-formed subsequence (at least 1).
std::pair<char32_t, std::size_t> DecodeUtf8At(std::string_view utf8, std::size_t i) {
  const auto b = static_cast<unsigned char>(utf8[i]);
  std::size_t length;
  char32_t c;
  unsigned char low = 0x80;  // bounds of the second byte
  unsigned char high = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
    c = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    c = b & 0x0F;
    if (b == 0xE0) low = 0xA0;   // no overlong forms
    if (b == 0xED) high = 0x9F;  // no surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    c = b & 0x07;
    if (b == 0xF0) low = 0x90;   // no overlong forms
    if (b == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return {kReplacement, 1};
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (i + k == utf8.size()) return {kReplacement, k};
    const auto next = static_cast<unsigned char>(utf8[i + k]);
    const bool fits = k == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
    if (!fits) return {kReplacement, k};
    c = c << 6 | (next & 0x3F);
  }
  return {c, length};
}

// Calls `emit` with each character of `utf8` in order, kReplacement for each maximal ill-formed
// subsequence.
template <typename Emit>
void DecodeUtf8(std::string_view utf8, Emit emit) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      emit(static_cast<char32_t>(utf8[i++]));
      continue;
    }
    const auto [c, length] = DecodeUtf8At(utf8, i);
    emit(c);
    i += length;
  }
}

}  // namespace

std::string Cp949ToUtf8(std::string_view cp949) {
  std::string out;
  out.reserve(cp949.size());
  DecodeCp949(cp949, [&out](char32_t c) { AppendUtf8(out, c); });
  return out;
}

std::u16string Cp949ToUtf16(std::string_view cp949) {
  std::u16string out;
  out.reserve(cp949.size());
  DecodeCp949(cp949, [&out](char32_t c) { out.push_back(static_cast<char16_t>(c)); });
  return out;
}

std::string Utf8ToCp949(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  DecodeUtf8(utf8, [&out](char32_t c) { AppendCp949(out, c); });
  return out;
}

std::string Utf16ToCp949(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size() * 2);
  // A character beyond the Basic Multilingual Plane, where code page 949 has none, becomes one
  // '?' like an unpaired surrogate.
  DecodeUtf16(utf16, [&out](char32_t c) { AppendCp949(out, c); });
  return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  DecodeUtf8(utf8, [&out](char32_t c) {
    if (c < 0x10000) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  });
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size() * 3);
  DecodeUtf16(utf16, [&out](char32_t c) { AppendUtf8(out, c); });
  return out;
}

bool IsUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const auto [c, length] = DecodeUtf8At(bytes, i);
    if (c == kReplacement) return false;
    i += length;
  }
  return true;
}

std::string WellFormedUtf8(std::string_view utf8) {
  if (IsUtf8(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  DecodeUtf8(utf8, [&out](char32_t c) { AppendUtf8(out, c); });
  return out;
}

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size() * 2);
  for (const char b : latin1)
    AppendUtf8(out, static_cast<unsigned char>(b));
  return out;
}

}  // namespace dolmira::text
