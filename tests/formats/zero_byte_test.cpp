/*
 * Checks that each record format refuses a zero byte inside a record and ignores zero bytes that
 * pad its end. Each ZeroByteCase splits a two-stone record in two. The first test joins the halves
 * with one zero byte and expects ZeroByteError at the offset of the second half, both from bytes
 * and from a file. The second test compares the board loaded with and without three trailing
 * zeros. A final test checks that a refused record text leaves the board as it was.
 */
#include "formats/zero_byte_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "formats/record_files.h"
#include "formats/record_text.h"
#include "support/board_fixture.h"

namespace dolmira::test {
namespace {

// A text record of two stones in one format, cut in two where a zero byte is put.
struct ZeroByteCase {
  const char* name;
  const char* extension;
  std::string before;  // the record up to the zero byte: one stone
  std::string after;   // the rest: a second stone

  friend void PrintTo(const ZeroByteCase& c, std::ostream* os) { *os << c.name; }
};

// Prolog lines put ahead of the two stone lines of the Eps case.
const std::string kEpsHead =
    "%%!PS-Adobe-2.0\r\n%%Creator: TAMBER Convert\r\n/fo { fill } def\r\n%%EndProlog\r\n";

const ZeroByteCase kCases[] = {
    {"Sgf", ".sgf", "(;GM[1]SZ[9];B[cc]", ";W[dd])"},
    {"Mgt", ".mgt", "(;GM[1]SZ[9];B[cc]", ";W[dd])"},
    {"Bdw", ".bdw", "P=B,1;V=1,1,9,9;O1=B,3,3;", "O2=W,4,4;"},
    {"Bdx", ".bdx", "[MAIN]\r\nEVENTNUM=2\r\nO1=1,2,2\r\n", "O2=2,3,3\r\n"},
    {"Eps", ".eps", kEpsHead + "1 0 45 45 7.00 fo newpath\r\n", "1 0 59 59 7.00 fo newpath\r\n"},
};

class ZeroByteTest : public BoardTest, public ::testing::WithParamInterface<ZeroByteCase> {
 protected:
  // The path joins the temp folder, the process id and the format's extension, so test processes
  // running at the same time use different files; the destructor removes the file.
  ZeroByteTest()
      : path_(std::filesystem::temp_directory_path() /
              ("dolmira_zero_" + std::to_string(getpid()) + GetParam().extension)) {}
  ~ZeroByteTest() override { std::filesystem::remove(path_); }

  std::string Write(const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path is handed to the reader.
    std::ofstream(path_, std::ios::binary) << bytes;
    return path_.string();
  }

  // The board a record's bytes give, as a diagram.
  std::string Loaded(const std::string& bytes) {
    ZBadukTable board;
    board.SetBoardSize(9);
    ReadRecordBytes(board, GetParam().extension, bytes);
    return BoardDiagram(board);
  }

 private:
  std::filesystem::path path_;
};

TEST_P(ZeroByteTest, AZeroByteInsideTheRecordRefusesIt) {
  const ZeroByteCase& c = GetParam();
  const std::string bytes = c.before + std::string(1, '\0') + c.after;
  try {
    ReadRecordBytes(table, c.extension, bytes);
    // Reached only if the reader returns without throwing, for instance by stopping quietly at the
    // zero byte.
    ADD_FAILURE() << "the record was read up to the zero byte";
  } catch (const ZeroByteError& error) {
    // The offset counts from the first byte, so it equals the length of the part before the zero;
    // for the Sgf case "(;GM[1]SZ[9];B[cc]" that is 18.
    EXPECT_EQ(error.Offset(), c.before.size());
    EXPECT_NE(
        std::string(error.what()).find("zero byte at offset " + std::to_string(c.before.size())),
        std::string::npos)
        << error.what();
  }
  // The same bytes read from a file must be refused too.
  EXPECT_THROW(ReadRecordFile(table, Write(bytes)), ZeroByteError) << "read from a file";
}

TEST_P(ZeroByteTest, ZeroBytesThatPadTheEndLoseNothing) {
  const ZeroByteCase& c = GetParam();
  const std::string whole = Loaded(c.before + c.after);
  int stones = 0;
  // Counting X and O points first proves that both halves load, so the comparison below cannot
  // pass on a record read only up to its first stone.
  for (const char point : whole)
    stones += point == 'X' || point == 'O';
  EXPECT_EQ(stones, 2) << whole;
  // Three trailing zeros must leave the board exactly as it is without them.
  EXPECT_EQ(Loaded(c.before + c.after + std::string(3, '\0')), whole);
}

INSTANTIATE_TEST_SUITE_P(Formats, ZeroByteTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ZeroByteCase>& format) {
                           return std::string(format.param.name);
                         });

TEST_F(BoardTest, ARecordTextWithAZeroByteInsideLeavesTheBoardAsItWas) {
  SetRecordText(table, "P=B,1;O1=B,3,3;");
  const std::string text = GetRecordText(table);
  // The explicit length 25 keeps the zero byte and the text after it, which a plain literal would
  // cut off at the zero.
  EXPECT_THROW(SetRecordText(table, std::string("P=B,1;O1=B,4,4;\0O2=W,5,5;", 25)), ZeroByteError);
  EXPECT_EQ(GetRecordText(table), text);
  // Length 26 is the 24 characters of the record plus two zeros.
  SetRecordText(table, std::string("P=B,1;O1=B,4,4;O2=W,5,5;\0\0", 26));
  EXPECT_EQ(table.OrderNum(), 2) << "zero bytes after the last record are no part of it";
}

}  // namespace
}  // namespace dolmira::test
