/*
 * Tests CopyBoardFrom, which copies one board onto another either as the whole record (last
 * argument false) or as a position of preset stones (true). Each test builds a source board by
 * playing sample moves or setting preset cells, copies it onto the target and compares moves,
 * shown move, diagram, option string, view rectangle and single cells. Both boards live in
 * headless surfaces made by the fixture, and the source must stay as it was after every copy.
 */
#include "windows/board_copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/option_string.h"
#include "formats/record_text.h"
#include "headless/headless_platform.h"
#include "support/board_diagram.h"
#include "support/sample_game.h"

namespace dolmira::test {
namespace {

// Two boards placed in windows, as a viewer's board and a user board are.
class BoardCopyTest : public ::testing::Test {
 protected:
  // Runs before each test body: both boards get their windows first, then have time recording and
  // sound switched off.
  void SetUp() override {
    source.SetParent(&sourceWindow);
    target.SetParent(&targetWindow);
    for (ZBadukTable* board : {&source, &target}) {
      board->SetRecordTime(false);
      board->SetSoundEnabled(false);
    }
  }

  // Plays the first `count` moves of the sample game on the source only; `count` must not exceed
  // the sample's length, because the end iterator is formed directly.
  void PlaySample(int count) {
    const auto& game = SampleGame();
    PlayMoves(source, {game.begin(), game.begin() + count});
  }

  headless::HeadlessPlatform platform;
  headless::HeadlessSurface sourceWindow;
  headless::HeadlessSurface targetWindow;
  ZBadukTable source;
  ZBadukTable target;
};

// Trace: 60 moves are played and move 25 is shown, so after the copy the target holds all 60 moves
// (OrderNum) and shows move 25 (OrderNo), exactly like the source.
TEST_F(BoardCopyTest, TheWholeRecordWithOptionsAndViewBothBoardsAtTheShownMove) {
  PlaySample(60);
  source.SetOrderNo(25);
  SetOptionString(source, "BoardColor=$123456;ShowOrderNo=0;ShowRuller=0;SoundEnabled=1;");
  source.SetViewRect({1, 1, 10, 12});
  const std::string sourcePosition = BoardDiagram(source);
  // Leftovers of an earlier copy must go.
  target.PutStone(3, 3, true, 0);
  // This view rectangle must be replaced by the source's {1, 1, 10, 12}.
  target.SetViewRect({5, 5, 9, 9});

  std::vector<std::string> drawing;
  // Runs for each stone the copy puts and records whether each board shows its stones at that
  // moment. Sixty "00" entries mean both boards had stone drawing off for the whole copy; the
  // checks that follow see it switched back on.
  target.SetOnPutStone([&](ZBadukTable&, int, int, stType) {
    drawing.push_back(std::to_string(target.ShowStone()) + std::to_string(source.ShowStone()));
  });
  CopyBoardFrom(target, source, false);

  EXPECT_EQ(drawing, std::vector<std::string>(60, "00")) << "neither board draws its stones";
  EXPECT_TRUE(target.ShowStone());
  EXPECT_TRUE(source.ShowStone());
  EXPECT_EQ(source.OrderNo(), 25);
  EXPECT_EQ(target.OrderNo(), 25);
  EXPECT_EQ(target.OrderNum(), 60);
  EXPECT_EQ(BoardDiagram(target), sourcePosition);
  EXPECT_EQ(OptionString(target), OptionString(source));
  EXPECT_EQ(target.ViewRect(), (platform::Rect{1, 1, 10, 12}));
  EXPECT_EQ(GetRecordText(target), GetRecordText(source));
}

// The copy takes the source's size, so the edge of a seven-line board closes a group on it.
TEST_F(BoardCopyTest, ACopyOfASmallBoardPlaysOnThatBoard) {
  // Trace on the seven-line board: black (6,1) and white (7,1) sit in the corner. Black (7,2)
  // takes white's last liberty, because (8,1) lies off this board, so the white stone is captured
  // and DeadWhite becomes 1.
  SetOptionString(source, "BoardSize=7;ShowRuller=1;");
  PlayMoves(source, {{6, 1}, {7, 1}});
  CopyBoardFrom(target, source, false);
  EXPECT_EQ(target.BoardSize(), 7);
  // The view rectangle is set to cover the whole seven-line board.
  EXPECT_EQ(target.ViewRect(), (platform::Rect{1, 1, 8, 8}));
  EXPECT_EQ(BoardDiagram(target), BoardDiagram(source));
  target.PutStone(7, 2, true, 0);
  EXPECT_EQ(target.StoneAt(7, 1)->StoneType(), stNone);
  EXPECT_EQ(target.DeadWhite(), 1);
}

// The cells of the position copy: which are copied and with what.
TEST_F(BoardCopyTest, APositionBecomesPresetStonesThatKeepOnlyPresetTextsAndNumbers) {
  // The source gets four preset cells (black with text, white with a number, a label, a marked
  // point) and then two played moves, the second carrying a text.
  SetPresetStone(source, 1, 1, stBlack, shNone, "7", true);
  SetPresetStone(source, 2, 1, stWhite, shNone, "", true);
  source.Cell(2, 1)->SetStoneOrderNo(5);
  SetPresetStone(source, 3, 1, stChar, shNone, "A", true);
  SetPresetStone(source, 4, 1, stInfo, shTriangle, "", true);
  source.PutStone(5, 5, true, 0);
  source.PutStone(6, 6, true, 0);
  source.Cell(6, 6)->SetStoneChar("9");
  source.SetOrderNo(2);
  source.SetViewRect({2, 1, 12, 9});
  source.SetShowRuller(false);

  CopyBoardFrom(target, source, true);

  struct Expected {
    int x, y;
    stType type;
    std::string text;
    int number;
    bool preset;
  };
  // Only stones reach the position copy. Preset stones keep their texts and numbers, played moves
  // become preset stones without them, and labels and marks are dropped.
  const Expected cells[] = {
      {1, 1, stBlack, "7", 0, true},  // preset: keeps its text
      {2, 1, stWhite, "", 5, true},   // preset: keeps its number
      {3, 1, stNone, "", 0, false},   // a label stays behind
      {4, 1, stNone, "", 0, false},   // a marked point stays behind
      {5, 5, stBlack, "", 0, true},   // move 1 loses its number
      {6, 6, stWhite, "", 0, true},   // move 2 loses its number and its text
  };
  for (const Expected& e : cells) {
    SCOPED_TRACE(std::to_string(e.x) + "," + std::to_string(e.y));
    const ZBadukStone& cell = *target.StoneAt(e.x, e.y);
    EXPECT_EQ(cell.StoneType(), e.type);
    EXPECT_EQ(cell.StoneChar(), e.text);
    EXPECT_EQ(cell.StoneOrderNo(), e.number);
    EXPECT_EQ(cell.Preset(), e.preset);
  }
  EXPECT_TRUE(target.Moves().empty());
  EXPECT_EQ(target.OrderNum(), 0);
  EXPECT_EQ(target.ViewRect(), source.ViewRect());
  EXPECT_EQ(OptionString(target), OptionString(source));
  EXPECT_EQ(source.OrderNo(), 2) << "the source is not moved";
  EXPECT_EQ(source.StoneAt(6, 6)->StoneChar(), "9");
}

// The first colour of the position copy follows the shown move. With 7 moves shown white plays
// next, with 8 black does, and with 0 black does. Numbering restarts at 1 each time. The loop
// reuses the target, so every copy must clear the stone the last case put at (19,19).
TEST_F(BoardCopyTest, ThePositionCopyPlaysFirstTheColourAfterTheShownMove) {
  PlaySample(10);
  struct Case {
    int shown;
    stType first;
  };
  for (const Case c : {Case{7, stWhite}, Case{8, stBlack}, Case{0, stBlack}}) {
    SCOPED_TRACE(c.shown);
    source.SetOrderNo(c.shown);
    CopyBoardFrom(target, source, true);
    EXPECT_EQ(target.StartStoneType(), c.first);
    EXPECT_EQ(target.StartOrderNo(), 1);
    target.PutStone(19, 19, true, 0);
    EXPECT_EQ(target.StoneAt(19, 19)->StoneType(), c.first);
    EXPECT_EQ(target.StoneAt(19, 19)->StoneOrderNo(), 1);
  }
}

}  // namespace
}  // namespace dolmira::test
