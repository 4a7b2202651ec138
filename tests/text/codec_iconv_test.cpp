// Checks the generated table against the system's iconv, where one exists.
#ifndef __EMSCRIPTEN__

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

#include "text/codec.h"

namespace dolmira::text {
namespace {

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (Valid()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The whole of `input` converted, or nothing when iconv refuses any part of it.
  std::optional<std::string> Convert(std::string input) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char out[16];
    char* in_ptr = input.data();
    std::size_t in_left = input.size();
    char* out_ptr = out;
    std::size_t out_left = sizeof out;
    if (iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) {
      return std::nullopt;
    }
    return std::string(out, out_ptr);
  }

 private:
  iconv_t cd_;
};

TEST(CodecAgainstIconv, DecodesEveryTwoByteCodeAsIconvDoes) {
  Iconv decode("UTF-8", "CP949");
  ASSERT_TRUE(decode.Valid());
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
    for (unsigned trail = 0x41; trail <= 0xFE; ++trail) {
      const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
      const std::string ours = Cp949ToUtf8(code);
      const auto theirs = decode.Convert(code);
      // Where iconv refuses the code, ours starts with a '?' (the byte after a lead byte that is
      // no trail byte is decoded by itself).
      if (theirs) {
        ASSERT_EQ(ours, *theirs) << std::hex << lead << ' ' << trail;
      } else {
        ASSERT_EQ(ours[0], '?') << std::hex << lead << ' ' << trail;
      }
    }
  }
}

TEST(CodecAgainstIconv, EncodesEveryBmpCharacterAsIconvDoes) {
  Iconv encode("CP949", "UTF-16LE");
  ASSERT_TRUE(encode.Valid());
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string utf16le{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    const auto theirs = encode.Convert(utf16le);
    ASSERT_EQ(Utf16ToCp949(std::u16string(1, static_cast<char16_t>(c))), theirs.value_or("?"))
        << std::hex << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace dolmira::text

#endif
