#include "text/codec.h"

#include <gtest/gtest.h>

#include <string>

namespace dolmira::text {
namespace {

bool IsTrailByte(unsigned b) {
  return (b >= 0x41 && b <= 0x5A) || (b >= 0x61 && b <= 0x7A) || (b >= 0x81 && b <= 0xFE);
}

std::string Bytes(unsigned lead, unsigned trail) {
  return {static_cast<char>(lead), static_cast<char>(trail)};
}

TEST(Codec, EveryMappedCodeRoundTripsThroughUtf8AndUtf16) {
  int mapped = 0;
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
    for (unsigned trail = 0x41; trail <= 0xFE; ++trail) {
      if (!IsTrailByte(trail)) continue;
      const std::string code = Bytes(lead, trail);
      const std::string utf8 = Cp949ToUtf8(code);
      const std::u16string utf16 = Cp949ToUtf16(code);
      ASSERT_EQ(utf16.size(), 1u) << std::hex << lead << ' ' << trail;
      if (utf8 == "?") continue;
      ++mapped;
      ASSERT_GE(utf16[0], 0x80) << std::hex << lead << ' ' << trail;
      ASSERT_EQ(Utf8ToCp949(utf8), code) << std::hex << lead << ' ' << trail;
      ASSERT_EQ(Utf16ToCp949(utf16), code) << std::hex << lead << ' ' << trail;
    }
  }
  // 2350 + 8822 syllables in all, 4888 hanja and the symbols, letters and jamo of the rows
  // 0xA1 to 0xAC.
  EXPECT_EQ(mapped, 17048);
}

TEST(Codec, AsciiPassesThroughUnchanged) {
  std::string ascii;
  std::u16string ascii16;
  for (int b = 0; b < 0x80; ++b) {
    ascii.push_back(static_cast<char>(b));
    ascii16.push_back(static_cast<char16_t>(b));
  }
  EXPECT_EQ(Cp949ToUtf8(ascii), ascii);
  EXPECT_EQ(Utf8ToCp949(ascii), ascii);
  EXPECT_EQ(Cp949ToUtf16(ascii), ascii16);
  EXPECT_EQ(Utf16ToCp949(ascii16), ascii);
}

TEST(Codec, KnownCharacters) {
  struct Case {
    const char* utf8;
    const char* cp949;
  };
  const Case cases[] = {
      {"●", "\xA1\xDC"},
      {"○", "\xA1\xDB"},
      {"가", "\xB0\xA1"},
      {"굴림", "\xB1\xBC\xB8\xB2"},
      {"초 자동보기", "\xC3\xCA \xC0\xDA\xB5\xBF\xBA\xB8\xB1\xE2"},
      {"똠", "\x8C\x63"},  // a syllable of the extension area, trail byte is a letter
      {"漢", "\xF9\xD3"},
      {"Ω", "\xA5\xD8"},
      {"€", "\xA2\xE6"},
      {"1수 B[3,4]", "1\xBC\xF6 B[3,4]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToCp949(c.utf8), c.cp949) << c.utf8;
    EXPECT_EQ(Cp949ToUtf8(c.cp949), c.utf8) << c.utf8;
    EXPECT_EQ(Utf16ToCp949(Cp949ToUtf16(c.cp949)), c.cp949) << c.utf8;
  }
  EXPECT_EQ(Cp949ToUtf16("\xB0\xA1\xA1\xDC"), u"가●");
}

TEST(Codec, InvalidCodePage949BecomesQuestionMarks) {
  struct Case {
    std::string cp949;
    std::string utf8;
  };
  const Case cases[] = {
      {"\x80", "?"},  // not a lead byte
      {"a\xFF"
       "b",
       "a?b"},                  // not a lead byte
      {"\xB0", "?"},            // lead byte at the end
      {"\xB0\xA1\xB0", "가?"},  // lead byte at the end after a character
      {"\xB0"
       "1",
       "?1"},                        // digit after a lead byte survives
      {"\xB0\r\n", "?\r\n"},         // line end after a lead byte survives
      {"\xB0[", "?["},               // 0x5B is no trail byte
      {"\xB0\x80\xB0\xA1", "??가"},  // 0x80 is no trail byte, nor a lead byte
      {"\xC6\x53", "?"},             // well-formed code without a character
      {"\xC9\xA1x", "?x"},           // user-defined area
      {std::string("\xB0\0", 2), std::string("?\0", 2)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp949ToUtf8(c.cp949), c.utf8) << testing::PrintToString(c.cp949);
  }
  EXPECT_EQ(Cp949ToUtf16("\xB0"
                         "1\xC6\x53\xFF"),
            u"?1??");
}

TEST(Codec, IllFormedOrUnmappableUtf8BecomesQuestionMarks) {
  struct Case {
    std::string utf8;
    std::string cp949;
  };
  const Case cases[] = {
      {"\xEA\xB0", "?"},  // truncated at the end
      {"\xEA\xB0"
       "A",
       "?A"},  // truncated before ASCII
      {"\xEA"
       "\xEA\xB0\x80",
       "?\xB0\xA1"},                 // truncated before a character
      {"\xC0\x80", "??"},            // overlong: 0xC0 never starts a sequence
      {"\xE0\x80\x80", "???"},       // overlong three-byte form
      {"\xED\xA0\x80", "???"},       // surrogate
      {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
      {"\x80"
       "a\xBF",
       "?a?"},                    // stray continuation bytes
      {"\xF0\x9F\x98\x80", "?"},  // well-formed, beyond the BMP
      {"\xE0\xB8\x81", "?"},      // Thai: no code in code page 949
      {"\xC3\xB1", "?"},          // n with tilde: no code either
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToCp949(c.utf8), c.cp949) << testing::PrintToString(c.utf8);
  }
}

TEST(Codec, UnpairedSurrogatesAndUnmappableUtf16BecomeQuestionMarks) {
  struct Case {
    std::u16string utf16;
    std::string cp949;
  };
  const Case cases[] = {
      {u"\xD800", "?"},  // high surrogate at the end
      {u"\xD800"
       "A",
       "?A"},                          // high surrogate before ASCII
      {u"\xDC00\xD800", "??"},         // low before high is no pair
      {u"\xD83D\xDE00", "?"},          // a pair: one character beyond the BMP
      {u"\xD800\xAC00", "?\xB0\xA1"},  // high surrogate before a syllable
      {u"\x0E01", "?"},                // Thai
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16ToCp949(c.utf16), c.cp949) << c.cp949;
  }
}

// File names and the facts of records keep every character: these conversions never go through
// code page 949.
TEST(Codec, Utf16ToUtf8KeepsEveryCharacter) {
  EXPECT_EQ(Utf16ToUtf8(u"기보 é 中 \xD83D\xDE00.bdw"), "기보 é 中 \xF0\x9F\x98\x80.bdw");
  EXPECT_EQ(Utf16ToUtf8(u"a\xD800"
                        "b\xDC00"),
            "a?b?");  // unpaired surrogates
}

TEST(Codec, Utf8ToUtf16KeepsEveryCharacter) {
  EXPECT_EQ(Utf8ToUtf16("기보 é 中 \xF0\x9F\x98\x80.bdw"), u"기보 é 中 \xD83D\xDE00.bdw");
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("\xF0\x9F\x98\x80똠")), "\xF0\x9F\x98\x80똠");
  EXPECT_EQ(Utf8ToUtf16("a\xFF"
                        "b"),
            u"a?b");  // an ill-formed byte
}

TEST(Codec, Utf8ValidityAndRepair) {
  for (const char* good : {"", "plain", "기보", "\xF0\x9F\x98\x80", "caf\xC3\xA9"}) {
    EXPECT_TRUE(IsUtf8(good)) << good;
    EXPECT_EQ(WellFormedUtf8(good), good);
  }
  // Code page 949 text is no UTF-8: "기보" in code page 949.
  EXPECT_FALSE(IsUtf8("\xB1\xE2\xBA\xB8"));
  EXPECT_FALSE(IsUtf8("ok\xEA\xB0"));    // cut short at the end
  EXPECT_FALSE(IsUtf8("\xED\xA0\x80"));  // a surrogate
  EXPECT_EQ(WellFormedUtf8("a\xEA\xB0"
                           "b\xC0\x80"),
            "a?b??");
}

TEST(Codec, Latin1ToUtf8) {
  EXPECT_EQ(Latin1ToUtf8("Jos\xE9 M\xFCller \xA9"), "José Müller ©");
}

}  // namespace
}  // namespace dolmira::text
