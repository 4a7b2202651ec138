/*
 * Tests the byte-string helpers: character checks for numbers, float, hex and integer parsing,
 * token cutting, replacement, trimming and whole-file line ends. Most tests run a table of cases
 * through one helper and print the input on failure. The cases pin down edge behaviour: empty
 * input, signs, prefixes, overflow, case sensitivity and embedded NUL bytes. These edges matter as
 * much as the normal inputs.
 */
#include "text/byte_strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace dolmira {
namespace {

// Both checks look only at which characters appear, not at their order: "+" and "1-2" pass as
// integers, and "1.2.3E" passes as a float. Empty text, lowercase 'e', commas, blanks, '$' and a
// NUL byte all fail.
TEST(GenUtils, CharacterTestsLookAtCharactersOnly) {
  struct Case {
    std::string text;
    bool is_int;
    bool is_float;
  };
  const Case cases[] = {
      {"", false, false},     {"0", true, true},       {"+", true, true},
      {"1-2", true, true},    {"-17", true, true},     {"6.50", false, true},
      {"6,50", false, false}, {"1.2.3E", false, true}, {"1.5e2", false, false},
      {"1 2", false, false},  {" 1", false, false},    {"12\n", false, false},
      {"$1F", false, false},  {"E", false, true},      {std::string("1\0", 2), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsIntText(c.text), c.is_int) << testing::PrintToString(c.text);
    EXPECT_EQ(IsFloatText(c.text), c.is_float) << testing::PrintToString(c.text);
  }
}

TEST(GenUtils, FloatDefConvertsWellFormedNumbers) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"7.00", 7.0},   {"6.50", 6.5}, {"1.5E2", 150.0}, {"-0.25", -0.25},
      {"+3", 3.0},     {".5", 0.5},   {"5.", 5.0},      {"2E-3", 0.002},
      {"1E+2", 100.0}, {"0.1", 0.1},  {"-0", -0.0},     {"1E-400", 0.0},
  };
  // The comparison is exact, so "0.1" must round to the same double as the literal. Since -0.0 ==
  // 0.0, the sign of "-0" is not checked.
  for (const Case& c : cases)
    EXPECT_EQ(FloatDef(c.text, -99.0), c.value) << c.text;
}

// The default comes back for a lone sign or point, an exponent without digits, a lowercase 'e', a
// blank at either end, a doubled or trailing sign, a fractional exponent and the overflowing
// "1E400".
TEST(GenUtils, FloatDefGivesTheDefaultForAnythingElse) {
  const char* const cases[] = {"",     "+",     "-",     ".",   "E",     "1E",   "1E+",
                               "E5",   "1.2.3", "1-2",   "+-1", "1.5e2", "6,50", " 1.5",
                               "1.5 ", "1E400", "1E2.5", "--1", "1+"};
  for (const char* text : cases)
    EXPECT_EQ(FloatDef(text, -99.0), -99.0) << text;
}

TEST(GenUtils, PowerOf) {
  double place = 1.0;
  for (int k = 0; k <= 15; ++k) {
    // Integer powers of 16 up to 16^15 must come out exact; for example k = 2 gives 256.
    EXPECT_EQ(PowerOf(16.0, k), place) << k;
    place *= 16.0;
  }
  EXPECT_DOUBLE_EQ(PowerOf(2.0, 0.5), std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(PowerOf(10.0, -2.0), 0.01);
  EXPECT_TRUE(std::isnan(PowerOf(-2.0, 2.0)));  // the logarithm of a negative base
  // A zero base with a positive exponent gives exactly 0.
  EXPECT_EQ(PowerOf(0.0, 3.0), 0.0);
}

TEST(GenUtils, HexToInt) {
  struct Case {
    std::string text;
    std::int32_t value;
  };
  // A character that is not a hex digit counts as zero rather than failing: "1G" is 0x10 = 16.
  // Eight F's wrap to -1 in 32 bits.
  const Case cases[] = {
      {"", 77},  // the default
      {"$FFFFFF", 16777215},
      {"$FFFFFFFF", -1},
      {"FFFFFFFF", -1},
      {"$7fffffff", 2147483647},
      {"80000000", INT32_MIN},
      {"zz", 0},
      {"G1", 1},
      {"1G", 16},
      {"aBc", 0xABC},
      {"123456789", 0x23456789},                  // only the last eight bytes count
      {"FFFFFFFF00000001", 1},                    // sixteen bytes
      {"123456789ABCDEF0123456789", 0x23456789},  // more than sixteen
      {std::string(40, 'F'), -1},
  };
  // The default 77 keeps the empty-text case apart from the result 0 of "zz".
  for (const Case& c : cases)
    EXPECT_EQ(HexToInt(c.text, 77), c.value) << c.text;
}

TEST(GenUtils, TakeTokenCutsAtTheFirstSeparator) {
  struct Case {
    std::string source;
    std::string separator;
    std::string token;
    std::string rest;
  };
  // The token is the text before the first match of the separator, which is found
  // case-sensitively. With no match, or an empty separator, the whole source becomes the token and
  // the rest is empty. Non-ASCII bytes before the separator are kept unchanged.
  const Case cases[] = {
      {"O12=B,4,4", "=", "O12", "B,4,4"},
      {"abc", ",", "abc", ""},
      {"a, b ,c", ",", "a", " b ,c"},
      {",a", ",", "", "a"},
      {"a,", ",", "a", ""},
      {"a<br>b<BR>c", "<BR>", "a<br>b", "c"},  // case matters
      {"a::b", "::", "a", "b"},
      {"abc", "", "abc", ""},
      {"", ",", "", ""},
      {"\xBC\xF6;x", ";", "\xBC\xF6", "x"},
  };
  for (const Case& c : cases) {
    std::string source = c.source;
    // Starting from "old" shows that the token is overwritten, not appended to.
    std::string token = "old";
    TakeToken(source, c.separator, token);
    EXPECT_EQ(token, c.token) << c.source;
    EXPECT_EQ(source, c.rest) << c.source;
    std::string_view view = c.source;
    // The view form must cut every case exactly as the string form does.
    EXPECT_EQ(TakeTokenView(view, c.separator), c.token) << c.source;
    EXPECT_EQ(view, c.rest) << c.source;
  }
}

TEST(GenUtils, TakeTokenRepeatedYieldsEveryToken) {
  std::string source = "1,,3,";
  std::string token;
  std::vector<std::string> tokens;
  while (!source.empty()) {
    TakeToken(source, ",", token);
    tokens.push_back(token);
  }
  // The trailing separator yields no last empty token, because the loop stops once the source is
  // empty.
  EXPECT_EQ(tokens, (std::vector<std::string>{"1", "", "3"}));
}

TEST(GenUtils, TakeTrimmedTokenTrimsSourceAndToken) {
  std::string source = "\t O1=B,3,4 ; ;S2=W,1,1";
  std::string token;
  // The source is trimmed before the cut and the token after it, so " O1=B,3,4 " comes back bare.
  TakeTrimmedToken(source, ";", token);
  EXPECT_EQ(token, "O1=B,3,4");
  EXPECT_EQ(source, " ;S2=W,1,1");  // the rest stays untrimmed until the next call
  TakeTrimmedToken(source, ";", token);
  EXPECT_EQ(token, "");
  EXPECT_EQ(source, "S2=W,1,1");
  TakeTrimmedToken(source, ";", token);
  EXPECT_EQ(token, "S2=W,1,1");
  EXPECT_EQ(source, "");

  // An all-blank source, CR and LF included, leaves both token and source empty.
  source = "  \r\n ";
  TakeTrimmedToken(source, ";", token);
  EXPECT_EQ(token, "");
  EXPECT_EQ(source, "");
}

TEST(GenUtils, TakeTrimmedTokenViewCutsAsTheStringForm) {
  std::string_view source = "\t O1=B,3,4 ; ;S2=W,1,1 \r\n";
  EXPECT_EQ(TakeTrimmedTokenView(source, ";"), "O1=B,3,4");
  EXPECT_EQ(source, " ;S2=W,1,1");  // trimmed at its end by the first call, not yet at its front
  EXPECT_EQ(TakeTrimmedTokenView(source, ";"), "");
  EXPECT_EQ(TakeTrimmedTokenView(source, ";"), "S2=W,1,1");
  EXPECT_EQ(source, "");
}

TEST(GenUtils, ReplaceAll) {
  struct Case {
    std::string source;
    std::string search;
    std::string replacement;
    std::string result;
  };
  // Matches are replaced left to right without overlap, and the inserted text is not searched
  // again. An empty search text, or one longer than the source, leaves the source unchanged.
  const Case cases[] = {
      {"a\r\nb\r\n", "\r\n", "", "ab"},
      {"a\\nb", "\\n", "\r\n", "a\r\nb"},
      {"a\r\nb", "\r\n", "\\n", "a\\nb"},
      {"aaa", "aa", "b", "ba"},  // no overlap
      {"ab", "a", "aa", "aab"},  // the replacement is not searched again
      {"abab", "ab", "abab", "abababab"},
      {"abc", "", "x", "abc"},
      {"", "a", "x", ""},
      {"abc", "abcd", "x", "abc"},
      {"abc", "abc", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceAll(c.source, c.search, c.replacement), c.result) << c.source;
  }
}

TEST(GenUtils, ReplaceAllHasNoLengthLimit) {
  std::string source;
  std::string expected;
  // 20001 replacements in a source of about 100 KB.
  for (int i = 0; i < 20000; ++i) {
    source += "xyz\r\n";
    expected += "xyz";
  }
  source += "end\r\n";
  expected += "end";
  EXPECT_EQ(ReplaceAll(source, "\r\n", ""), expected);
}

TEST(GenUtils, TextToIntDef) {
  struct Case {
    std::string text;
    std::int32_t value;
  };
  // Leading spaces are accepted, but trailing spaces and a leading tab are not. Hex may start with
  // $, 0x, 0X, x or X, but not after a sign. Hex wider than 32 bits fails, though leading zeros
  // are allowed ($00000000FF is 255). Decimal values must fit in int32.
  const Case cases[] = {
      {" 12", 12},
      {"12 ", -7},
      {"$1F", 31},
      {"-0x10", -7},
      {"+$10", -7},
      {"0x10", 16},
      {"0X1f", 31},
      {"x1F", 31},
      {"X1f", 31},
      {"$FFFFFFFF", -1},
      {"$00000000FF", 255},
      {"$100000000", -7},
      {"$", -7},
      {"0x", -7},
      {"$1G", -7},
      {"0", 0},
      {"007", 7},
      {"-12", -12},
      {"+12", 12},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", -7},
      {"-2147483649", -7},
      {"99999999999999999999", -7},
      {"", -7},
      {"   ", -7},
      {"-", -7},
      {"+-1", -7},
      {"\t12", -7},
      {"12\r\n", -7},
      {"1.5", -7},
      {"1,2", -7},
      {"- 1", -7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextToIntDef(c.text, -7), c.value) << c.text;
}

TEST(GenUtils, TrimRemovesBlanksFromBothEnds) {
  // Every byte up to 0x20 counts as blank, NUL and controls such as 0x1F and 0x01 included.
  EXPECT_EQ(Trim(" \t\r\n a b \x1F "), "a b");
  EXPECT_EQ(Trim(std::string("\0 x\0", 4)), "x");
  EXPECT_EQ(Trim("\x01\x20"), "");
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(Trim("\xA1\xA1"), "\xA1\xA1");  // a code page 949 blank is no blank here
}

TEST(GenUtils, WholeFileTextEndsEveryLineWithCrLf) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  // CR, LF and CRLF each end one line and are written as CRLF. A last line without an ending gets
  // one. Text stops at the first NUL byte: "ab\0cd" gives "ab\r\n", and a leading NUL gives
  // nothing.
  const Case cases[] = {
      {"", ""},
      {"a", "a\r\n"},
      {"a\r\nb", "a\r\nb\r\n"},
      {"a\nb\rc\r\n", "a\r\nb\r\nc\r\n"},
      {"a\n\rb", "a\r\n\r\nb\r\n"},  // LF then CR: two line ends
      {"\r\n\r\n", "\r\n\r\n"},
      {"\r", "\r\n"},
      {std::string("ab\0cd\r\n", 7), "ab\r\n"},
      {std::string("\0ab", 3), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WholeFileText(c.bytes), c.text) << testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace dolmira
