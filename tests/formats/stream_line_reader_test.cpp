#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/memory_stream.h"
#include "formats/stream_line_reader.h"

namespace dolmira {
namespace {

using platform::MemoryStream;

struct Step {
  std::string line;
  std::int64_t position;  // after the call
  bool operator==(const Step&) const = default;
};

void PrintTo(const Step& step, std::ostream* os) {
  *os << testing::PrintToString(step.line) << " @" << step.position;
}

// The line and position of `calls` calls of ReadLine on `bytes`.
std::vector<Step> ReadLines(std::string bytes, int calls, std::int64_t start = 0) {
  MemoryStream stream(std::move(bytes));
  stream.Seek(start);
  StreamLineReader reader(stream);
  std::vector<Step> steps;
  std::string line = "stale";
  for (int i = 0; i < calls; ++i) {
    reader.ReadLine(line);
    steps.push_back({line, reader.Position()});
  }
  return steps;
}

TEST(StreamLineReader, LineEndings) {
  struct Case {
    std::string bytes;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"ab\r\nc", {{"ab", 4}, {"c", 5}, {"", 5}}},
      {"a\rb\nc", {{"a", 3}, {"", 4}, {"c", 5}}},  // CR b LF: the stream stops at the LF
      {"a\nb\n", {{"a", 2}, {"b", 4}, {"", 4}}},
      {"a\r", {{"a", 2}, {"", 2}}},
      {"a\r\r\nb", {{"a", 3}, {"", 4}, {"b", 5}}},
      {"\n\n", {{"", 1}, {"", 2}, {"", 2}}},
      {"abc", {{"abc", 3}, {"", 3}}},
      {"", {{"", 0}}},
      {std::string("ab\0cd\n", 6), {{"ab", 2}, {"", 2}}},  // a zero byte stops every call
      {"\xB1\xBC\xB8\xB2\r\n", {{"\xB1\xBC\xB8\xB2", 6}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadLines(c.bytes, static_cast<int>(c.steps.size())), c.steps)
        << testing::PrintToString(c.bytes);
  }
}

TEST(StreamLineReader, StartsAtTheCurrentPosition) {
  EXPECT_EQ(ReadLines("ab\r\ncd\r\n", 1, 4), (std::vector<Step>{{"cd", 8}}));
}

TEST(StreamLineReader, LongLinesComeBackInPiecesOf2048Bytes) {
  const std::string x(5000, 'x');
  EXPECT_EQ(ReadLines(x + "\r\ny", 4), (std::vector<Step>{{x.substr(0, 2048), 2048},
                                                          {x.substr(0, 2048), 4096},
                                                          {x.substr(0, 904), 5002},
                                                          {"y", 5003}}));
  // A line of exactly 2048 bytes: its LF is left for the next call.
  const std::string full(2048, 'z');
  EXPECT_EQ(ReadLines(full + "\nw", 3), (std::vector<Step>{{full, 2048}, {"", 2049}, {"w", 2050}}));
}

TEST(StreamLineReader, LineEndsAcrossBlockBoundaries) {
  const std::string a(511, 'a');
  const std::string b(1023, 'b');
  EXPECT_EQ(ReadLines(a + "\r\n" + b + "\r\n", 3),
            (std::vector<Step>{{a, 513}, {b, 1538}, {"", 1538}}));
  const std::string c(512, 'c');
  EXPECT_EQ(ReadLines(c + "\nd", 2), (std::vector<Step>{{c, 513}, {"d", 514}}));
}

// A stream that counts the bytes read from it.
class CountingStream : public MemoryStream {
 public:
  using MemoryStream::MemoryStream;
  std::size_t Read(void* dst, std::size_t n) override {
    const std::size_t got = MemoryStream::Read(dst, n);
    bytesRead += got;
    return got;
  }
  std::size_t bytesRead = 0;
};

// Lines of bare CRs look up to 2048 bytes ahead for an LF; what they read the reader keeps, so
// the stream is read once, and each byte after a CR is looked at once.
TEST(StreamLineReader, ReadsTheStreamOnceThroughBareCrs) {
  for (const std::string& tail : {std::string(), std::string("\nx"), std::string(1, '\0')}) {
    CountingStream stream(std::string(100'000, '\r') + tail);
    StreamLineReader reader(stream);
    std::string line;
    for (std::int64_t before = -1; reader.Position() != before;) {
      before = reader.Position();
      reader.ReadLine(line);
    }
    EXPECT_EQ(stream.bytesRead, 100'000 + tail.size()) << testing::PrintToString(tail);
    EXPECT_EQ(reader.Position(), 100'000 + (tail == "\nx" ? 2 : 0));
  }
  // An LF within 2048 bytes of a CR ends that line; one further away does not.
  const std::string far = "a\r" + std::string(2046, '\r') + "\nb";
  EXPECT_EQ(ReadLines(far, 1), (std::vector<Step>{{"a", 2}}));
  EXPECT_EQ(ReadLines(far.substr(1), 1), (std::vector<Step>{{"", 2}}));
}

TEST(MemoryStream, ReadsSeeksAndClamps) {
  MemoryStream stream("hello");
  char buffer[8] = {};
  EXPECT_EQ(stream.Size(), 5);
  EXPECT_EQ(stream.Read(buffer, 3), 3u);
  EXPECT_EQ(std::string(buffer, 3), "hel");
  EXPECT_EQ(stream.Position(), 3);
  EXPECT_EQ(stream.Read(buffer, 8), 2u);
  EXPECT_EQ(std::string(buffer, 2), "lo");
  EXPECT_EQ(stream.Read(buffer, 8), 0u);
  stream.Seek(-4);
  EXPECT_EQ(stream.Position(), 0);
  stream.Seek(99);
  EXPECT_EQ(stream.Position(), 5);
  stream.Seek(1);
  EXPECT_EQ(stream.Read(buffer, 1), 1u);
  EXPECT_EQ(buffer[0], 'e');
}

}  // namespace
}  // namespace dolmira
