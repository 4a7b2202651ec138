/*
 * Tests the BDX and BDW record readers. FileTest gives each test its own temporary folder, named
 * from the process id and the test name and removed afterwards; Write puts files there for
 * LoadBdxFile and LoadBdwFile, while the Bytes loaders take the text directly. The BDX cases cover
 * the [MAIN] keys, passes, captures by the rules and ConversionError. The BDW cases cover line
 * breaks, zero bytes, counted and skipped records, and the sound switch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "formats/bdw_file.h"
#include "formats/bdx_file.h"
#include "formats/conversion_error.h"
#include "formats/record_text.h"
#include "formats/zero_byte_error.h"
#include "platform/file_stream.h"
#include "support/board_fixture.h"

namespace dolmira::test {
namespace {

// A board, and a folder of its own for the files a test writes.
class FileTest : public BoardTest {
 protected:
  // Joining the process id with the test name keeps folders apart between tests and between
  // processes running at the same time.
  FileTest()
      : dir_(std::filesystem::temp_directory_path() /
             ("dolmira_bdx_bdw_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(dir_);
  }
  ~FileTest() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // Parses the text on a fresh board, giving the move list a correctly read file must match.
  std::vector<ZBadukMove> MovesOf(const std::string& text) {
    ZBadukTable board;
    SetRecordText(board, text);
    return board.Moves();
  }

 private:
  std::filesystem::path dir_;
};

TEST_F(FileTest, BdxMovesAlternateFromTheStartColour) {
  // The last two fields are zero-based column and row, so O1's 3,15 lands on (4, 16). Colours
  // alternate from Black here.
  LoadBdxFile(table, Write("game.bdx", "[MAIN]\r\nEVENTNUM=2\r\nO1=1,3,15\r\nO2=2,15,3\r\n"));
  EXPECT_EQ(table.Moves(), (std::vector<ZBadukMove>{{mkStone, stBlack, 4, 16, 1, 1, 0},
                                                    {mkStone, stWhite, 16, 4, 2, 2, 0}}));
}

TEST_F(FileTest, BdxNamesIgnoreCaseAndValuesLoseTheirBlanks) {
  // The [other] section's O1 is ignored, section and key names match in any case, and blanks
  // around values are trimmed, so 7,2,2 gives Black at (3, 3).
  LoadBdxFile(table, Write("game.bdx", "[other]\nO1=1,0,0\n[main]\neventnum = 1\no1 = 7,2,2 \n"));
  EXPECT_EQ(table.Moves(), (std::vector<ZBadukMove>{{mkStone, stBlack, 3, 3, 1, 1, 0}}));
}

TEST_F(FileTest, BdxPointsOffTheBoardArePasses) {
  // Column 19, -1 and the 32-bit extremes fall outside the board, so these moves become passes
  // that still take move numbers 1 to 3. Text after the third field is ignored, so the fourth move
  // is White at (4, 4).
  LoadBdxBytes(table,
               "[MAIN]\nEVENTNUM=4\nO1=1,19,0\nO2=1,-1,5\nO3=1,2147483647,-2147483648\n"
               "O4=1,3,3,junk after the third field\n",
               "passes.bdx");
  ASSERT_EQ(table.Moves().size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(table.Moves()[i], (ZBadukMove{mkStone, stPass, 0, 0, static_cast<std::int16_t>(i + 1),
                                            static_cast<std::int16_t>(i + 1), 0}));
  }
  EXPECT_EQ(table.Moves()[3], (ZBadukMove{mkStone, stWhite, 4, 4, 4, 4, 0}));
}

TEST_F(FileTest, BdxPlaysWithTheRules) {
  // Black surrounds the white stone at column 2, row 1 in the corner and takes it.
  LoadBdxBytes(table, "[MAIN]\nEVENTNUM=5\nO1=0,0,0\nO2=0,1,0\nO3=0,2,0\nO4=0,5,5\nO5=0,1,1\n",
               "x.bdx");
  EXPECT_EQ(table.DeadWhite(), 1);
  EXPECT_EQ(table.StoneAt(2, 1)->StoneType(), stNone);
  // The capture is added as an mkDead entry after the moves. It holds the taken stone's point and
  // number 2, next to the capturing move's number 5.
  EXPECT_EQ(table.Moves().back(), (ZBadukMove{mkDead, stWhite, 2, 1, 2, 5, 0}));
}

TEST_F(FileTest, BdxWithoutMovesLoadsNothing) {
  // Each of these loads nothing without throwing: an empty file, a missing or other section, and
  // an EVENTNUM that is not a number or is negative.
  for (const char* bytes : {"", "[MAIN]\n", "[MAIN]\nEVENTNUM=x\nO1=0,3,3\n",
                            "[MAIN]\nEVENTNUM=-3\nO1=0,3,3\n", "[OTHER]\nEVENTNUM=1\nO1=0,3,3\n"}) {
    EXPECT_NO_THROW(LoadBdxBytes(table, bytes, "x.bdx")) << bytes;
    EXPECT_TRUE(table.Moves().empty()) << bytes;
  }
}

TEST_F(FileTest, BdxFieldThatIsNoIntegerStopsReadingAfterEarlierMoves) {
  const struct {
    const char* move2;
    const char* key;
    const char* text;
  } cases[] = {
      {"O2=1,3 ,15\n", "O2", "3 "},
      {"O2=x,3,15\n", "O2", "x"},
      {"O2=1,,15\n", "O2", ""},
      {"O2=1,3\n", "O2", ""},
      {"", "O2", ""},  // the key is missing
      {"O2=1,3,15\nO3=2,4,4\n", "O4", ""},
  };
  // EVENTNUM=4 asks for more moves than the file gives, so reading fails at the first bad or
  // missing key. The error keeps the untrimmed text, so "3 " keeps its blank, along with the key
  // and the file name, yet O1 stays loaded.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.move2);
    const std::string file =
        Write("bad.bdx", std::string("[MAIN]\nEVENTNUM=4\nO1=0,9,9\n") + c.move2);
    try {
      LoadBdxFile(table, file);
      ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.Text(), c.text);
      EXPECT_EQ(e.Key(), c.key);
      EXPECT_EQ(e.FileName(), file);
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos);
    }
    ASSERT_FALSE(table.Moves().empty());
    EXPECT_EQ(table.Moves()[0], (ZBadukMove{mkStone, stBlack, 10, 10, 1, 1, 0}));
    table.ResetBoard();
  }
}

TEST_F(FileTest, BdwLinesBetweenRecordsReadLikeOneLine) {
  const std::string oneLine = "P=W,3;V=2,2,18,18;S1=5,5,3,0,A;O1=B,3,3;O2=W,4,4;D2=W,3,3;";
  const std::string lines =
      "P=W,3;\r\nV=2,2,18,18;\nS1=5,5,3,0,A;\rO1=B,3,3;\r\n\r\n  O2=W,4,4;\r\nD2=W,3,3;\r\n";
  LoadBdwFile(table, Write("game.bdw", lines));
  // Line breaks of each kind and blanks between records are dropped, so the moves equal those of
  // the one-line text. The text written back numbers them O3, O4 and D4.
  EXPECT_EQ(GetRecordText(table), "P=W,3;V=2,2,18,18;S1=5,5,3,0,A;O3=W,3,3;O4=B,4,4;D4=W,3,3;");
  EXPECT_EQ(table.Moves(), MovesOf(oneLine));
}

TEST_F(FileTest, BdwRecordBrokenAfterACommaLosesItsNextNumber) {
  LoadBdwFile(table, Write("game.bdw", "O1=B,3,\r\n3;\r\nO2=W,4,4;\r\n"));
  // Only one move survives, Black at (4, 4), though the text lists two.
  EXPECT_EQ(table.Moves(), (std::vector<ZBadukMove>{{mkStone, stBlack, 4, 4, 1, 1, 0}}));
}

TEST_F(FileTest, BdwTextWithAZeroByteInsideIsRefused) {
  // The explicit length 19 keeps the zero byte and the text after it in the string. The whole load
  // is refused, including the move before the zero.
  EXPECT_THROW(LoadBdwBytes(table, std::string("O1=B,3,3;\0O2=W,4,4;", 19)), ZeroByteError);
  EXPECT_TRUE(table.Moves().empty());
}

TEST_F(FileTest, BdwReadingCountsTheRecordsItKnowsAndKeepsThoseItSkips) {
  // Records are trimmed; reading stops at the first empty one, so the last X is never met.
  RecordTextReading reading;
  // O1, C=W and O2 are known. "X=1", "=5" and "Q" are kept as skipped, and the blank record trims
  // to empty and ends reading.
  LoadBdwBytes(table, "O1=B,3,3;\r\n  X=1 ;=5;C=W;O2=W,4,4;Q; ;X=2;", &reading);
  EXPECT_EQ(reading.known, 3);
  EXPECT_EQ(reading.skipped, (std::vector<std::string>{"X=1", "=5", "Q"}));
  EXPECT_EQ(table.Moves().size(), 2u);
}

TEST_F(FileTest, BdwEmptyFileLoadsNothingAndMissingFileFails) {
  PlayMoves(table, {{3, 3}});
  // Unlike a failed BDL load, an empty BDW file leaves the earlier move on the board, and a
  // missing file throws before touching it.
  LoadBdwFile(table, Write("empty.bdw", ""));
  EXPECT_EQ(table.Moves().size(), 1u);
  EXPECT_THROW(LoadBdwFile(table, PathOf("missing.bdw")), platform::FileOpenError);
  EXPECT_EQ(table.Moves().size(), 1u);
}

TEST_F(FileTest, BdwLeavesTheSoundSwitchAsItFoundIt) {
  // The switch stays off through the load and no sound is played for the move.
  table.SetSoundEnabled(false);
  LoadBdwFile(table, Write("game.bdw", "O1=B,3,3;"));
  EXPECT_FALSE(table.SoundEnabled());
  EXPECT_EQ(SoundCount(), 0);
}

}  // namespace
}  // namespace dolmira::test
