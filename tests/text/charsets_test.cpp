// The servers' charsets through the system's converter (glibc natively, musl's iconv in the
// WebAssembly build, where this suite runs under Node too) and the guess of a text's charset.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/charset_detect.h"
#include "text/charsets.h"

namespace dolmira::text {
namespace {

struct Sample {
  Charset charset;
  std::string bytes;
  std::string utf8;
};

// A name in each charset: Korean, Chinese, and Japanese with kana and kanji.
const Sample kSamples[] = {
    {Charset::Cp949, "\xB1\xE8\xC8\xE6\xB5\xB9", "김흑돌"},
    {Charset::Cp949, "\x81\x41", "갂"},  // beyond EUC-KR, in code page 949
    {Charset::Gbk, "\xCD\xF5\xC0\xDA", "王磊"},
    {Charset::Gbk, "\x81\x40", "丂"},  // beyond GB2312, in GBK
    {Charset::ShiftJis, "\x8E\x52\x93\x63\x82\xBD\x82\xEB\x82\xA4", "山田たろう"},
    {Charset::ShiftJis, "\x83\x43\x83\x60", "イチ"},
    {Charset::Utf8, "이백돌", "이백돌"},
};

TEST(Charsets, EachCharsetDecodesItsText) {
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(std::string(CharsetName(sample.charset)) + " " + sample.utf8);
    EXPECT_EQ(DecodeToUtf8(sample.bytes, sample.charset), sample.utf8);
    EXPECT_EQ(DecodeToUtf8("Kim " + sample.bytes + " 5d", sample.charset),
              "Kim " + sample.utf8 + " 5d");
  }
}

TEST(Charsets, BytesThatAreNoCharacterDecodeToNothing) {
  const std::pair<Charset, std::string> broken[] = {
      {Charset::Cp949, "\xB1"},             // a lead byte at the end
      {Charset::Cp949, "\xC9\xA1"},         // a code that names no character
      {Charset::Gbk, "\x81\x20"},           // no trail byte
      {Charset::ShiftJis, "\x82\x20"},      // no trail byte
      {Charset::Utf8, "\xEA\xB9"},          // cut short
      {Charset::Utf8, "\xB1\xE8\xC8\xE6"},  // code page 949, not UTF-8
  };
  for (const auto& [charset, bytes] : broken) {
    SCOPED_TRACE(CharsetName(charset));
    EXPECT_EQ(DecodeToUtf8(bytes, charset), std::nullopt);
  }
  EXPECT_EQ(DecodeToUtf8("", Charset::Gbk), "");
}

TEST(Charsets, NamesStandForTheirCharsetInAnyCase) {
  const std::pair<const char*, std::optional<Charset>> names[] = {
      {"utf-8", Charset::Utf8},         {"EUC-KR", Charset::Cp949}, {"cp949", Charset::Cp949},
      {"GB2312", Charset::Gbk},         {"gbk", Charset::Gbk},      {"SJIS", Charset::ShiftJis},
      {"Shift_JIS", Charset::ShiftJis}, {"Latin1", std::nullopt},   {"", std::nullopt},
  };
  for (const auto& [name, charset] : names) {
    EXPECT_EQ(CharsetNamed(name), charset) << name;
  }
}

TEST(CharsetDetect, TheBytesShowTheirLanguage) {
  struct Case {
    const char* what;
    std::string text;
    Charset home;
    Charset found;
  };
  const std::string korean = "\xB1\xE8\xC8\xE6\xB5\xB9\n\xC0\xCC\xB9\xE9\xB5\xB9";  // 김흑돌 이백돌
  const std::string chinese = "\xCD\xF5\xC0\xDA\n\xB3\xC2\xC3\xF7";                 // 王磊 陈明
  const std::string japanese = "\x8E\x52\x93\x63\x82\xBD\x82\xEB\x82\xA4";  // 山田たろう
  const Case cases[] = {
      {"ASCII keeps the format's own", "Kim (5d)", Charset::ShiftJis, Charset::ShiftJis},
      {"UTF-8", "이백돌 (6단)", Charset::Cp949, Charset::Utf8},
      {"Korean in a format of Japan", korean, Charset::ShiftJis, Charset::Cp949},
      {"Chinese beyond the rows of Hangul", chinese, Charset::Cp949, Charset::Gbk},
      {"Japanese in a Korean format", japanese, Charset::Cp949, Charset::ShiftJis},
      // Korean in EUC-KR is common hanzi in GB2312 too: the format's own charset decides.
      {"Korean in a format of China", korean, Charset::Gbk, Charset::Gbk},
      {"bytes no charset decodes", "\xFF\xFF", Charset::Cp949, Charset::Cp949},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DetectCharset(c.text, c.home), c.found) << c.what;
  }
}

}  // namespace
}  // namespace dolmira::text
