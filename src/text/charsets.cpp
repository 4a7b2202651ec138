// Conversion of the servers' character sets to UTF-8 through the system's converter.
#include "text/charsets.h"

#include <array>
#include <utility>

#include "text/codec.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace dolmira::text {
namespace {

std::string Upper(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

bool Between(unsigned char b, unsigned char low, unsigned char high) {
  return b >= low && b <= high;
}

// Whether every byte above ASCII stands where the charset allows it: alone (Shift_JIS's
// half-width katakana) or as a lead byte followed by a trail byte of the charset's ranges. Some
// systems' converters take a code with a trail byte outside those ranges as some character; the
// framing is checked first so that every system refuses the same bytes.
bool WellFramed(std::string_view bytes, Charset charset) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) continue;
    if (charset == Charset::ShiftJis && Between(b, 0xA1, 0xDF)) continue;
    const bool lead = charset == Charset::ShiftJis
                          ? Between(b, 0x81, 0x9F) || Between(b, 0xE0, 0xFC)
                          : Between(b, 0x81, 0xFE);
    if (!lead || i + 1 == bytes.size()) return false;
    const auto t = static_cast<unsigned char>(bytes[++i]);
    bool trail = false;
    switch (charset) {
      case Charset::Cp949:
        trail = Between(t, 0x41, 0x5A) || Between(t, 0x61, 0x7A) || Between(t, 0x81, 0xFE);
        break;
      case Charset::Gbk:
        trail = Between(t, 0x40, 0x7E) || Between(t, 0x80, 0xFE);
        break;
      case Charset::ShiftJis:
        trail = Between(t, 0x40, 0x7E) || Between(t, 0x80, 0xFC);
        break;
      case Charset::Utf8:
        break;
    }
    if (!trail) return false;
  }
  return true;
}

#ifdef _WIN32

unsigned CodePage(Charset charset) {
  switch (charset) {
    case Charset::Cp949:
      return 949;
    case Charset::Gbk:
      return 936;
    case Charset::ShiftJis:
      return 932;
    case Charset::Utf8:
      break;
  }
  return CP_UTF8;
}

std::optional<std::string> SystemDecode(std::string_view bytes, Charset charset) {
  const int length = static_cast<int>(bytes.size());
  const int units = MultiByteToWideChar(CodePage(charset), MB_ERR_INVALID_CHARS, bytes.data(),
                                        length, nullptr, 0);
  if (units <= 0) return std::nullopt;
  std::u16string utf16(static_cast<std::size_t>(units), u'\0');
  MultiByteToWideChar(CodePage(charset), MB_ERR_INVALID_CHARS, bytes.data(), length,
                      reinterpret_cast<wchar_t*>(utf16.data()), units);
  // Windows gives the codes its charsets leave to their users characters of the private use
  // area; iconv refuses them, and so do we.
  for (const char16_t unit : utf16) {
    if (unit >= 0xE000 && unit <= 0xF8FF) return std::nullopt;
  }
  return Utf16ToUtf8(utf16);
}

#else

// iconv's name of the charset; these names are known to glibc and to musl alike.
const char* IconvName(Charset charset) {
  switch (charset) {
    case Charset::Cp949:
      return "CP949";
    case Charset::Gbk:
      return "GBK";
    case Charset::ShiftJis:
      return "SHIFT_JIS";
    case Charset::Utf8:
      break;
  }
  return "UTF-8";
}

std::optional<std::string> SystemDecode(std::string_view bytes, Charset charset) {
  const iconv_t cd = iconv_open("UTF-8", IconvName(charset));
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // A character of these charsets takes one or two bytes and at most three in UTF-8.
  std::string out(bytes.size() * 3 + 4, '\0');
  std::string in(bytes);
  char* inPtr = in.data();
  std::size_t inLeft = in.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const bool whole =
      iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0;
  iconv_close(cd);
  if (!whole) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

#endif

}  // namespace

std::string_view CharsetName(Charset charset) {
  switch (charset) {
    case Charset::Utf8:
      return "UTF-8";
    case Charset::Cp949:
      return "CP949";
    case Charset::Gbk:
      return "GBK";
    case Charset::ShiftJis:
      return "Shift_JIS";
  }
  return "";
}

std::optional<Charset> CharsetNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Charset>, 15> kNames = {{
      {"UTF-8", Charset::Utf8},
      {"UTF8", Charset::Utf8},
      {"EUC-KR", Charset::Cp949},
      {"EUCKR", Charset::Cp949},
      {"CP949", Charset::Cp949},
      {"UHC", Charset::Cp949},
      {"KS_C_5601-1987", Charset::Cp949},
      {"GB2312", Charset::Gbk},
      {"GBK", Charset::Gbk},
      {"CP936", Charset::Gbk},
      {"SHIFT_JIS", Charset::ShiftJis},
      {"SHIFT-JIS", Charset::ShiftJis},
      {"SJIS", Charset::ShiftJis},
      {"CP932", Charset::ShiftJis},
      {"MS932", Charset::ShiftJis},
  }};
  const std::string upper = Upper(name);
  for (const auto& [known, charset] : kNames) {
    if (upper == known) return charset;
  }
  return std::nullopt;
}

std::optional<std::string> DecodeToUtf8(std::string_view bytes, Charset charset) {
  bool ascii = true;
  for (const char c : bytes)
    ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return std::string(bytes);
  if (charset == Charset::Utf8) {
    if (!IsUtf8(bytes)) return std::nullopt;
    return std::string(bytes);
  }
  if (!WellFramed(bytes, charset)) return std::nullopt;
  return SystemDecode(bytes, charset);
}

}  // namespace dolmira::text
