/*
 * Tests the record text: records separated by ';', each a kind letter with an optional number in
 * its key and comma-separated fields after '='. P sets the start colour and number, V the view
 * window, S a set-up cell, O a move, D a removal and C the colour of the next move. A non-empty
 * text given to SetRecordText resets the board and replays the text under the hourglass cursor
 * with sound off, repainting once at the end. GetRecordText first steps the board to its last
 * move, then writes the start, view, set-up cells and moves. Most tests read a text, compare
 * entries and positions, and write it back to get the same text.
 */
#include "formats/record_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "board/move_limit_error.h"
#include "formats/sgf_file.h"
#include "support/board_fixture.h"
#include "support/sample_game.h"
#include "text/codec.h"

namespace dolmira::test {
namespace {

using platform::Cursor;

// The fixture adds nothing to BoardTest and serves as the base of the parameterised suites below.
class RecordTextTest : public BoardTest {};

// Every V record lays the board out again and every record changes cells; reading the text
// repaints the board once, when it ends, and draws no cell by itself.
TEST_F(RecordTextTest, ReadingManyRecordsRepaintsTheBoardOnce) {
  // Cell drawings go to draws, and repaints of the parent window are counted in Invalidations.
  std::vector<RecordingPainter::Call> draws;
  table.SetPainter(std::make_unique<RecordingPainter>(draws));
  table.SetParent(&window);
  std::string text;
  for (int i = 0; i < 100; ++i)
    text += "V=1,1,9,9;V=2,2,19,19;S" + std::to_string(i) + "=4,4,5,1,A;";
  const int before = window.Invalidations();
  // A move is appended so that stones are also placed under the single repaint.
  SetRecordText(table, text + "O1=B,3,3;");
  EXPECT_EQ(window.Invalidations(), before + 1);
  EXPECT_TRUE(draws.empty());
  EXPECT_EQ(table.ViewRect(), (platform::Rect{2, 2, 19, 19}));
  EXPECT_EQ(table.StoneAt(3, 3)->StoneType(), stBlack);
}

// The default start is written as P=B,1. No seconds field appears because no time was used.
TEST_F(RecordTextTest, WritesStartViewAndMovesWithoutTimes) {
  PlayMoves(table, {{16, 4}, {4, 16}});
  EXPECT_EQ(GetRecordText(table), "P=B,1;V=1,1,19,19;O1=B,16,4;O2=W,4,16;");
}

// Writing steps back to move 3, so the third stone stands again.
TEST_F(RecordTextTest, WritingGoesToTheLastMoveFirst) {
  PlayMoves(table, {{16, 4}, {4, 16}, {3, 3}});
  table.SetOrderNo(1);
  GetRecordText(table);
  EXPECT_EQ(table.OrderNo(), 3);
  EXPECT_EQ(table.StoneAt(3, 3)->StoneType(), stBlack);
}

TEST_F(RecordTextTest, ColoursAlternateFromTheStartRecordNotFromTheLetters) {
  SetRecordText(table, "P=W,5;O1=B,16,4;O2=B,4,16;");
  ASSERT_EQ(table.Moves().size(), 2u);
  // The fields are kind, colour, point, number, move number and seconds. The P=W,5 record makes
  // the first move white and numbers it 5, whatever its letter says.
  EXPECT_EQ(table.Moves()[0], (ZBadukMove{mkStone, stWhite, 16, 4, 5, 5, 0}));
  EXPECT_EQ(table.Moves()[1], (ZBadukMove{mkStone, stBlack, 4, 16, 6, 6, 0}));
  EXPECT_EQ(table.OrderNo(), 6);
  // The letters and numbers are written as the board holds them, not as they were read.
  EXPECT_EQ(GetRecordText(table), "P=W,5;V=1,1,19,19;O5=W,16,4;O6=B,4,16;");
}

// The colours of a board's entries in list order: B, W, P (pass), with D- before a removal.
std::string Colours(const ZBadukTable& board) {
  std::string out;
  for (const ZBadukMove& m : board.Moves())
    out += (m.Kind == mkDead ? "D-" : "") + TypeName(m.Color) + " ";
  return out;
}

// An SGF where black plays twice. The text writes C=B before O2 so that reading it back gives B B
// W again.
TEST_F(RecordTextTest, OneSidePlayingTwiceKeepsItsColoursThroughTheText) {
  LoadSgfBytes(table, "(;B[cc];B[dd];W[ee])");
  ASSERT_EQ(Colours(table), "B B W ");
  const std::string text = GetRecordText(table);
  EXPECT_EQ(text, "P=B,1;V=1,1,19,19;O1=B,3,3;C=B;O2=B,4,4;O3=W,5,5;");

  ZBadukTable copy;
  SetRecordText(copy, text);
  EXPECT_EQ(copy.Moves(), table.Moves());
  // After W's third move, white is still the side to play.
  EXPECT_EQ(copy.CurrStoneType(), stWhite);
  EXPECT_EQ(GetRecordText(copy), text);
}

// A C record names the colour of the next move only; the alternation goes on from it.
struct ColourCase {
  const char* name;
  std::string text;
  std::string colours;  // of the entries read, as Colours() gives them
  std::string written;  // the text written back from the board, after its V record

  // gtest prints the text of a failing case instead of its raw bytes.
  friend void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.text; }
};

class ColourRecordTest : public RecordTextTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourRecordTest, ReadsTheseColoursAndWritesThemBack) {
  const ColourCase& c = GetParam();
  SetRecordText(table, c.text);
  EXPECT_EQ(Colours(table), c.colours);
  const std::string text = GetRecordText(table);
  const std::string view = "V=1,1,19,19;";
  // Only the part after the V record is compared. In the FirstMoveKeepsTheStartRecord case the P=W
  // record stays before it, and C=B is written in front of O1.
  EXPECT_EQ(text.substr(text.find(view) + view.size()), c.written);

  ZBadukTable copy;
  SetRecordText(copy, text);
  EXPECT_EQ(copy.Moves(), table.Moves());
  EXPECT_EQ(GetRecordText(copy), text);
}

// C=B holds across D and V records until the next O. Letters other than B and W, including a
// lower-case b, are ignored. A pass takes the alternating colour. O0 twice after P=B,0 gives the
// numbers 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Records, ColourRecordTest,
    ::testing::Values(
        ColourCase{"OnlyTheNextMove", "O1=W,3,3;C=B;O2=W,4,4;O3=B,5,5;", "B B W ",
                   "O1=B,3,3;C=B;O2=B,4,4;O3=W,5,5;"},
        ColourCase{"WaitsOverOtherRecords", "O1=B,3,3;C=B;D1=B,3,3;V=1,1,19,19;O2=W,4,4;",
                   "B D-B B ", "O1=B,3,3;D1=B,3,3;C=B;O2=B,4,4;"},
        ColourCase{"FirstMoveKeepsTheStartRecord", "P=W,1;C=B;O1=W,3,3;O2=W,4,4;", "B W ",
                   "C=B;O1=B,3,3;O2=W,4,4;"},
        ColourCase{"OtherLettersAreIgnored", "O1=B,3,3;C=X;O2=B,4,4;C=b;O3=B,5,5;", "B W B ",
                   "O1=B,3,3;O2=W,4,4;O3=B,5,5;"},
        ColourCase{"APassTakesTheAlternatingColour", "O1=B,3,3;O2=X,0,0;C=W;O3=B,4,4;", "B P W ",
                   "O1=B,3,3;O2=X,0,0;C=W;O3=W,4,4;"},
        // A record starting at 0 numbers its moves on from 0 and alternates their colours.
        ColourCase{"StartAtZeroNumbersOnThroughZero", "P=B,0;O0=B,3,3;O0=W,4,4;", "B W ",
                   "O0=B,3,3;O1=W,4,4;"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(RecordTextTest, ARecordOfMoreMovesThanNumbersHoldIsRefused) {
  std::string text = "P=B,1;";
  for (int i = 1; i <= 40000; ++i)
    text += "O" + std::to_string(i) + "=X,0,0;";
  // Sound is on before the read, so the check after the throw shows it restored rather than left
  // off.
  table.SetSoundEnabled(true);
  try {
    SetRecordText(table, text);
    FAIL() << "40000 moves were read";
  } catch (const ZMoveLimitError& error) {
    EXPECT_NE(std::string(error.what()).find("32767"), std::string::npos) << error.what();
  }
  EXPECT_EQ(table.OrderNum(), 32767);
  EXPECT_EQ(table.Moves().size(), 32767u);
  // P=B,1 starts the numbering at 1, so the 32767th entry carries move number 32767.
  EXPECT_EQ(table.Moves().back().MoveNo, 32767);
  EXPECT_TRUE(table.SoundEnabled());
  EXPECT_EQ(platform.ScreenCursor(), Cursor::Default);
}

// Each text is read onto a fresh board; the moves it leaves are listed as (column, row).
struct ReadCase {
  const char* name;
  std::string text;
  std::vector<std::pair<int, int>> moves;
};

class RecordReadTest : public RecordTextTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(RecordReadTest, PlaysExactlyTheseMoves) {
  // Each case reads onto the fixture's fresh board.
  SetRecordText(table, GetParam().text);
  std::vector<std::pair<int, int>> played;
  for (const ZBadukMove& m : table.Moves())
    played.emplace_back(m.X, m.Y);
  // A pass is listed as (0, 0).
  EXPECT_EQ(played, GetParam().moves);
}

// A ";;" or a blank record ends the whole text. A blank before a comma spoils the number and skips
// the move, while blanks after commas are read. Only the key's first character counts and must be
// a capital O. Points off the board, a lone column 0 and missing coordinates are skipped. Only 0,0
// is a pass.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordReadTest,
    ::testing::Values(
        ReadCase{"EmptyRecordEndsTheText", "O1=B,3,3;;O2=W,4,4;", {{3, 3}}},
        ReadCase{"BlankBetweenSemicolonsEndsTheText", "O1=B,3,3; ;O2=W,4,4;", {{3, 3}}},
        ReadCase{"LastRecordNeedsNoSemicolon", "O1=B,3,3;O2=W,4,4", {{3, 3}, {4, 4}}},
        ReadCase{"BlankBeforeCommaSkipsTheMove", "O7=B,4 ,4;O8=W,5,5;", {{5, 5}}},
        ReadCase{"BlanksAfterCommasAreRead", "O7=B, 4, 4;", {{4, 4}}},
        ReadCase{"BlanksAroundRecordsAreTrimmed", "  O1=B,3,3 ;\r\n O2=W,4,4;", {{3, 3}, {4, 4}}},
        ReadCase{"OnlyTheFirstKeyCharacterCounts", "Oxyz=W,3,3;", {{3, 3}}},
        ReadCase{"LowerCaseKindIsSkipped", "o1=B,3,3;O2=W,4,4;", {{4, 4}}},
        ReadCase{"EmptyKeyIsSkipped", "=B,3,3;O2=W,4,4;", {{4, 4}}},
        ReadCase{"UnknownKindIsSkipped", "Q1=B,3,3;O2=W,4,4;", {{4, 4}}},
        ReadCase{"PointOffTheBoardIsSkipped", "O1=B,20,3;O2=B,3,-1;O3=B,5,5;", {{5, 5}}},
        ReadCase{"ColumnZeroAloneIsNoPass", "O1=B,0,3;O2=W,4,4;", {{4, 4}}},
        ReadCase{"MissingCoordinatesAreNoPass", "O1=X;O2=X,a,b;O3=W,4,4;", {{4, 4}}},
        ReadCase{"ZeroZeroIsAPass", "O1=B,3,3;O2=X,0,0;O3=W,4,4;", {{3, 3}, {0, 0}, {4, 4}}},
        ReadCase{"OccupiedPointAddsNoEntry", "O1=B,3,3;O2=W,3,3;O3=B,4,4;", {{3, 3}, {4, 4}}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(RecordTextTest, OccupiedPointStillAdvancesNumberAndColour) {
  SetRecordText(table, "O1=B,3,3;O2=W,3,3;O3=B,4,4;");
  // O2 on the occupied point adds no entry but still takes number 2 and white's turn. O3 is
  // therefore black with number 3.
  EXPECT_EQ(table.Moves()[1], (ZBadukMove{mkStone, stBlack, 4, 4, 3, 3, 0}));
  EXPECT_FALSE(table.ReplaceList().empty());
}

TEST_F(RecordTextTest, PassesRoundTripAndKeepTheColoursAfterThem) {
  PlayMoves(table, {{3, 3}});
  // Point 0,0 is a pass; it is white's turn and is written as X,0,0.
  table.PutStone(0, 0, true, 0);
  // After white's pass this move is black's again.
  PlayMoves(table, {{4, 4}});
  const std::string text = GetRecordText(table);
  EXPECT_EQ(text, "P=B,1;V=1,1,19,19;O1=B,3,3;O2=X,0,0;O3=B,4,4;");

  ZBadukTable copy;
  SetRecordText(copy, text);
  EXPECT_EQ(copy.Moves(), table.Moves());
  EXPECT_EQ(copy.StoneAt(4, 4)->StoneType(), stBlack);
  EXPECT_EQ(GetRecordText(copy), text);
}

TEST_F(RecordTextTest, RemovalRecordTakesWhateverStandsThere) {
  // D removes whatever stone stands on its point, whatever colour it names. The removal at 12,20
  // lies off the board and adds no entry, so four entries remain.
  SetRecordText(table, "O1=B,3,3;O2=W,4,4;D2=B,3,3;D9= B,4,4;D2=B,12,20;");
  EXPECT_EQ(table.StoneAt(3, 3)->StoneType(), stNone);
  EXPECT_EQ(table.StoneAt(4, 4)->StoneType(), stNone);
  EXPECT_EQ(table.DeadBlack(), 1);
  EXPECT_EQ(table.DeadWhite(), 1);  // " B" is not exactly "B"
  ASSERT_EQ(table.Moves().size(), 4u);
  // Number: the stone that stood there; MoveNo: the move read last, not the key's number.
  EXPECT_EQ(table.Moves()[2], (ZBadukMove{mkDead, stBlack, 3, 3, 1, 2, 0}));
  // Number 2 is the move that placed (4,4). MoveNo stays 2, not the key's 9.
  EXPECT_EQ(table.Moves()[3], (ZBadukMove{mkDead, stWhite, 4, 4, 2, 2, 0}));
}

TEST_F(RecordTextTest, SampleGameRoundTripsWithItsCaptures) {
  PlayMoves(table, SampleGame());
  ASSERT_GT(table.DeadBlack() + table.DeadWhite(), 0);
  const std::string text = GetRecordText(table);
  // The captures appear in the text as D records.
  EXPECT_NE(text.find(";D"), std::string::npos);

  ZBadukTable copy;
  SetRecordText(copy, text);
  EXPECT_EQ(copy.Moves(), table.Moves());
  EXPECT_EQ(BoardDiagram(copy), BoardDiagram(table));
  EXPECT_EQ(copy.DeadBlack(), table.DeadBlack());
  EXPECT_EQ(copy.DeadWhite(), table.DeadWhite());
  EXPECT_EQ(copy.OrderNo(), table.OrderNum());
  EXPECT_EQ(GetRecordText(copy), text);

  // Stepping back through the copy undoes the removals as on the original.
  copy.SetOrderNo(100);
  table.SetOrderNo(100);
  EXPECT_EQ(BoardDiagram(copy), BoardDiagram(table));
}

TEST_F(RecordTextTest, PresetCellsAreWrittenRowByRowAndReadBack) {
  const std::string ga = text::Utf8ToCp949("가");
  // Cells are written row by row with columns ascending. (3,2) becomes S1 although it was set
  // after (5,2), and (9,9), which is not preset, is left out.
  SetPresetStone(table, 5, 2, stBlack, shCircle, "", true);
  SetPresetStone(table, 3, 2, stInfo, shCross, "", true);
  SetPresetStone(table, 1, 7, stNone, shNone, ga, true);  // a text makes a label
  SetPresetStone(table, 2, 7, stWhite, shNone, "12", true);
  SetPresetStone(table, 9, 9, stBlack, shNone, "", false);  // not preset: not written
  const std::string text = GetRecordText(table);
  EXPECT_EQ(text, "P=B,1;V=1,1,19,19;S1=3,2,4,3,;S2=5,2,1,1,;S3=1,7,3,0," + ga + ";S4=2,7,2,0,12;");

  ZBadukTable copy;
  SetRecordText(copy, text);
  EXPECT_EQ(GetRecordText(copy), text);
  const ZBadukStone& label = *copy.StoneAt(2, 7);
  EXPECT_EQ(label.StoneType(), stWhite);
  EXPECT_EQ(label.StoneChar(), "12");
  EXPECT_TRUE(label.Preset());
  EXPECT_EQ(copy.StoneAt(3, 2)->StoneShape(), shCross);
}

// O X .     a white stone set up in the corner, taken by black's second move: the text sets it
// X . .     up, so that reading it back gives the stone and its removal.
TEST_F(RecordTextTest, ASetUpStoneTakenInTheGameIsWrittenAsItStoodBeforeTheFirstMove) {
  table.SetBoardSize(5);
  SetPresetStone(table, 1, 1, stWhite, shNone, "7", true);
  // On five lines, (1,1) has only (2,1) and (1,2) as neighbours. Black's second move, on (1,2),
  // takes the white stone, so D3 follows O3.
  table.PutStone(2, 1, true, 0);
  table.PutStone(5, 5, true, 0);
  table.PutStone(1, 2, true, 0);
  ASSERT_EQ(table.DeadWhite(), 1);
  const std::string text = GetRecordText(table);
  // The stone's label went with it when it was taken.
  EXPECT_EQ(text, "P=B,1;V=1,1,5,5;S1=1,1,2,0,;O1=B,2,1;O2=W,5,5;O3=B,1,2;D3=W,1,1;");

  ZBadukTable copy;
  copy.SetBoardSize(5);
  SetRecordText(copy, text);
  EXPECT_EQ(copy.Moves(), table.Moves());
  EXPECT_EQ(copy.DeadWhite(), 1);
  EXPECT_EQ(GetRecordText(copy), text);
  // At move 2 the set-up stone still stands on both boards.
  copy.SetOrderNo(2);
  table.SetOrderNo(2);
  EXPECT_EQ(BoardDiagram(copy), BoardDiagram(table));
  EXPECT_EQ(copy.StoneAt(1, 1)->StoneType(), stWhite);
}

TEST_F(RecordTextTest, PresetStoneIgnoresPointsOffTheBoardAndHighBits) {
  table.SetBoardSize(9);
  // S1 and S2 fall off a 9-line board, at columns 12 and 0. In S3, 257 and 258 lose their high
  // bits and are read as 1 and 2.
  SetRecordText(table, "S1=12,3,1,0,;S2=0,3,1,0,;S3=3,3,257,258,;");
  const std::string diagram = BoardDiagram(table);
  EXPECT_EQ(
      std::count_if(diagram.begin(), diagram.end(), [](char c) { return c != '.' && c != '\n'; }),
      1);  // the last record's stone only
  const ZBadukStone& cell = *table.StoneAt(3, 3);
  EXPECT_EQ(cell.StoneType(), stBlack);
  EXPECT_EQ(cell.StoneShape(), shTriangle);
  // The point beyond the board's nine lines stays empty.
  EXPECT_EQ(table.Cell(12, 3)->StoneType(), stNone);
}

TEST_F(RecordTextTest, ViewWindowRoundTripsAndIsNormalised) {
  SetRecordText(table, "V=3,4,12,15;");
  EXPECT_EQ(table.ViewRect(), (platform::Rect{3, 4, 12, 15}));
  EXPECT_EQ(GetRecordText(table), "P=B,1;V=3,4,12,15;");
  // Swapped corners are put in order, and an empty V record gives the full 19-line board.
  SetRecordText(table, "V=12,15,3,4;");
  EXPECT_EQ(table.ViewRect(), (platform::Rect{3, 4, 12, 15}));
  SetRecordText(table, "V=;");
  EXPECT_EQ(table.ViewRect(), (platform::Rect{1, 1, 19, 19}));
}

TEST_F(RecordTextTest, SecondsAreSummedAndWrittenOnlyWhenBothColoursUsedTime) {
  SetRecordText(table, "O1=B,3,3,7;O2=W,4,4,5;O3=B,5,5,2;");
  // Black's seconds add up as 7 + 2 = 9.
  EXPECT_EQ(table.TimeBlack(), 9);
  EXPECT_EQ(table.TimeWhite(), 5);
  EXPECT_EQ(table.Moves()[1].Seconds, 5);
  EXPECT_EQ(GetRecordText(table), "P=B,1;V=1,1,19,19;O1=B,3,3,7;O2=W,4,4,5;O3=B,5,5,2;");

  // Only black used time here, so the text is written without any seconds, black's 7 included.
  SetRecordText(table, "O1=B,3,3,7;O2=W,4,4;");
  EXPECT_EQ(table.TimeBlack(), 7);
  EXPECT_EQ(table.TimeWhite(), 0);
  EXPECT_EQ(GetRecordText(table), "P=B,1;V=1,1,19,19;O1=B,3,3;O2=W,4,4;");
}

TEST_F(RecordTextTest, SecondsOfAPassCountForThePlayerWhoPassed) {
  // The pass is move 2, white's turn, so its 30 seconds go to white.
  SetRecordText(table, "O1=B,3,3,1;O2=X,0,0,30;O3=B,4,4,2;");
  EXPECT_EQ(table.TimeWhite(), 30);
  EXPECT_EQ(GetRecordText(table), "P=B,1;V=1,1,19,19;O1=B,3,3,1;O2=X,0,0,30;O3=B,4,4,2;");
}

TEST_F(RecordTextTest, SecondsFieldIsTheWholeRestOfTheRecord) {
  // "4,5" is not a number, so black's seconds stay 0. The blank in " 6" is skipped.
  SetRecordText(table, "O1=B,3,3,4,5;O2=W,4,4, 6;");
  EXPECT_EQ(table.TimeBlack(), 0);
  EXPECT_EQ(table.TimeWhite(), 6);
}

// An entry holds 16-bit seconds; larger ones are read as the nearest it holds, so that the
// entries, the time counters and the text written back all agree.
TEST_F(RecordTextTest, SecondsBeyondWhatAnEntryHoldsAreReadAsItsLimit) {
  // Each value is clamped to 16 bits: 70000 and 2147483647 become 32767, and -70000 becomes
  // -32768. Black's time is 32767 - 32768 = -1 and white's is 32767 - 1 = 32766.
  SetRecordText(table, "O1=B,3,3,70000;O2=W,4,4,2147483647;O3=B,5,5,-70000;O4=W,6,6,-1;");
  const std::vector<int> seconds{32767, 32767, -32768, -1};
  for (std::size_t i = 0; i < seconds.size(); ++i)
    EXPECT_EQ(table.Moves()[i].Seconds, seconds[i]) << i;
  EXPECT_EQ(table.TimeBlack(), -1);
  EXPECT_EQ(table.TimeWhite(), 32766);
  SetRecordText(table, "O1=B,3,3,70000;O2=W,4,4,2147483647;O3=B,5,5,1;");
  // The counter itself is not clamped: 32767 + 1 = 32768.
  EXPECT_EQ(table.TimeBlack(), 32768);
  const std::string text = GetRecordText(table);
  EXPECT_EQ(text, "P=B,1;V=1,1,19,19;O1=B,3,3,32767;O2=W,4,4,32767;O3=B,5,5,1;");
  ZBadukTable copy;
  SetRecordText(copy, text);
  EXPECT_EQ(copy.Moves(), table.Moves());
  EXPECT_EQ(copy.TimeBlack(), table.TimeBlack());
  EXPECT_EQ(copy.TimeWhite(), table.TimeWhite());
}

TEST_F(RecordTextTest, StartNumberOutsideWhatAnEntryHoldsIsRefused) {
  // The start colour W is taken while the number is refused, and both moves are still read.
  SetRecordText(table, "P=W,2147483647;O1=B,3,3;O2=B,4,4;");
  EXPECT_EQ(table.StartStoneType(), stWhite);
  EXPECT_EQ(table.StartOrderNo(), 1);  // refused: numbers are kept in 16 bits
  EXPECT_EQ(table.OrderNum(), 2);
}

TEST_F(RecordTextTest, StartRecordLettersAndDefaults) {
  // A lower-case w is not read as white, so black stays the start colour, but the number 7 is
  // taken.
  SetRecordText(table, "P=w,7;");
  EXPECT_EQ(table.StartStoneType(), stBlack);
  EXPECT_EQ(table.StartOrderNo(), 7);
  // Without a number the start falls back to 1.
  SetRecordText(table, "P=W;");
  EXPECT_EQ(table.StartStoneType(), stWhite);
  EXPECT_EQ(table.StartOrderNo(), 1);
}

TEST_F(RecordTextTest, ReadingStartsFromAResetBoard) {
  SetRecordText(table, "P=W,5;V=3,3,9,9;S1=2,2,1,0,;O1=B,3,3,4;O2=W,4,4,4;D2=B,3,3;");
  // The second text starts from a reset board, so the start, view, set-up cell, times and removals
  // of the first text are gone.
  SetRecordText(table, "O1=B,10,10;");
  EXPECT_EQ(GetRecordText(table), "P=B,1;V=1,1,19,19;O1=B,10,10;");
  EXPECT_EQ(table.DeadBlack() + table.DeadWhite(), 0);
  EXPECT_EQ(table.TimeBlack() + table.TimeWhite(), 0);
}

TEST_F(RecordTextTest, EmptyTextChangesNothing) {
  PlayMoves(table, {{3, 3}});
  table.SetOrderNo(0);
  const std::size_t cursors = platform.CursorHistory().size();
  // An empty text does not reset the board: the move and its position stay, and no cursor is set.
  SetRecordText(table, "");
  EXPECT_EQ(table.Moves().size(), 1u);
  EXPECT_EQ(table.OrderNo(), 0);
  EXPECT_EQ(platform.CursorHistory().size(), cursors);
}

TEST_F(RecordTextTest, ReadsSilentlyUnderTheBusyCursorAndRestoresSound) {
  for (const bool sound : {true, false}) {
    // Whatever the sound setting before the read, it is restored afterwards and nothing plays
    // during it.
    table.SetSoundEnabled(sound);
    platform.ClearSounds();
    const std::size_t cursors = platform.CursorHistory().size();
    SetRecordText(table, "O1=B,3,3;O2=W,4,4;");
    EXPECT_EQ(SoundCount(), 0);
    EXPECT_EQ(table.SoundEnabled(), sound);
    const std::vector<Cursor> set(platform.CursorHistory().begin() + cursors,
                                  platform.CursorHistory().end());
    EXPECT_EQ(set, (std::vector<Cursor>{Cursor::HourGlass, Cursor::Default}));
  }
}

TEST_F(RecordTextTest, MovesFireTheBoardEvents) {
  // Earlier events are cleared so the log holds only this read.
  events.Take();
  SetRecordText(table, "O1=B,3,3;");
  const std::vector<std::string> log = events.Take();
  EXPECT_NE(std::find(log.begin(), log.end(), "PutStone(3,3,B)"), log.end());
  // The move-number change comes last, after the stones have been put.
  EXPECT_EQ(log.back(), "ChangeOrderNo");
}

}  // namespace
}  // namespace dolmira::test
