/*
 * Checks the rules ZBadukStone keeps between its type, text, order number, shape, mark, preset bit
 * and flag. Setting one of them clears what it excludes, and PlaceStone and Assign carry over only
 * part of the content. Placing or redrawing a cell reaches the board's sound and painter only
 * under the board's conditions. The first tests use a free-standing cell; the last two use the
 * fixture's table.
 */
#include <gtest/gtest.h>

#include "support/board_fixture.h"

namespace dolmira::test {
namespace {

TEST(StoneCell, WritingTextKeepsAStoneOnlyForIntegerTexts) {
  struct Case {
    stType before;
    const char* text;
    stType after;
  };
  // On a black or white cell the texts "12", "-" and "+3" keep the stone, while "A" makes a label.
  // On an empty cell even "-" and "7" make a label. In every case the number 5 set before is
  // dropped and the shape stays none.
  const Case cases[] = {
      {stBlack, "12", stBlack}, {stBlack, "A", stChar}, {stBlack, "-", stBlack},
      {stNone, "-", stChar},    {stNone, "7", stChar},  {stWhite, "+3", stWhite},
  };
  for (const Case& c : cases) {
    ZBadukStone cell;
    cell.SetStoneType(c.before);
    cell.SetStoneOrderNo(5);
    cell.SetStoneChar(c.text);
    EXPECT_EQ(cell.StoneType(), c.after) << c.text;
    EXPECT_EQ(cell.StoneChar(), c.text);
    EXPECT_EQ(cell.StoneOrderNo(), 0);
    EXPECT_EQ(cell.StoneShape(), shNone);
  }
}

TEST(StoneCell, EmptyTextOnlyClearsTheText) {
  ZBadukStone cell;
  cell.SetStoneType(stBlack);
  cell.SetStoneOrderNo(9);
  cell.SetStoneChar("");
  EXPECT_EQ(cell.StoneType(), stBlack);
  EXPECT_EQ(cell.StoneOrderNo(), 9);
}

// A stone type removes the label and the area flag but keeps the preset bit. An info point keeps
// its shape and a label keeps its text; stNone also clears the preset bit and the text.
TEST(StoneCell, StoneTypeClearsWhatItExcludes) {
  ZBadukStone cell;
  cell.SetStoneChar("A");
  cell.SetPreset(true);
  cell.SetFlag(flBlackArea);
  cell.SetStoneType(stBlack);
  EXPECT_EQ(cell.StoneChar(), "");
  EXPECT_EQ(cell.Flag(), flNone);
  EXPECT_TRUE(cell.Preset());

  cell.SetStoneShape(shTriangle);
  EXPECT_EQ(cell.StoneShape(), shTriangle);
  cell.SetStoneType(stInfo);
  EXPECT_EQ(cell.StoneShape(), shTriangle) << "an info point keeps its shape";

  cell.SetStoneChar("B");
  cell.SetStoneType(stChar);
  EXPECT_EQ(cell.StoneChar(), "B") << "a label keeps its text";

  cell.SetStoneType(stNone);
  EXPECT_FALSE(cell.Preset());
  EXPECT_EQ(cell.StoneChar(), "");
}

// shNone leaves the label as it is, while a real shape replaces it.
TEST(StoneCell, ShapeNoneLeavesEverythingElse) {
  ZBadukStone cell;
  cell.SetStoneChar("Q");
  cell.SetStoneShape(shNone);
  EXPECT_EQ(cell.StoneChar(), "Q");
  cell.SetStoneShape(shCircle);
  EXPECT_EQ(cell.StoneChar(), "");
}

// PlaceStone keeps the shape and mark already there, but stNone empties the cell: the given 99
// becomes 0 and the shape is dropped.
TEST(StoneCell, PlaceStoneKeepsMarksAndEmptiesOnNone) {
  ZBadukStone cell;
  cell.SetStoneShape(shTriangle);
  cell.SetStoneMark(true);
  cell.PlaceStone(stWhite, 7);
  EXPECT_EQ(cell.StoneType(), stWhite);
  EXPECT_EQ(cell.StoneOrderNo(), 7);
  EXPECT_EQ(cell.StoneShape(), shTriangle);
  EXPECT_TRUE(cell.StoneMark());

  cell.PlaceStone(stNone, 99);
  EXPECT_EQ(cell.StoneType(), stNone);
  EXPECT_EQ(cell.StoneOrderNo(), 0);
  EXPECT_EQ(cell.StoneShape(), shNone);
}

// Assign copies the type and number but not the mark or the preset bit; a null source leaves the
// target as it was.
TEST(StoneCell, AssignCopiesTheVisibleContentOnly) {
  ZBadukStone source;
  source.SetStoneType(stBlack);
  source.SetStoneOrderNo(3);
  source.SetStoneMark(true);
  source.SetPreset(true);
  ZBadukStone target;
  target.Assign(&source);
  EXPECT_EQ(target.StoneType(), stBlack);
  EXPECT_EQ(target.StoneOrderNo(), 3);
  EXPECT_FALSE(target.StoneMark());
  EXPECT_FALSE(target.Preset());
  target.Assign(nullptr);
  EXPECT_EQ(target.StoneType(), stBlack);
}

// Only the first placement sounds; after SetSoundEnabled(false), neither placing nor removing a
// stone plays a sound.
TEST_F(BoardTest, PlaceStoneSoundsOnlyWhenTheBoardSaysSo) {
  table.StoneAt(3, 3)->PlaceStone(stBlack, 1);
  EXPECT_EQ(platform.SoundsPlayed(), std::vector<std::string>{"WAV_SETSTONE"});
  table.SetSoundEnabled(false);
  table.StoneAt(4, 4)->PlaceStone(stBlack, 2);
  table.StoneAt(4, 4)->PlaceStone(stNone, 0);
  EXPECT_EQ(SoundCount(), 1);
}

// A cell reaches the painter only once the board has both a painter and a parent window, and only
// while the cell size is above 0. That is why SetStoneType draws nothing after the resize to 10 by
// 10.
TEST_F(BoardTest, RedrawReachesThePainterOnlyWhenPlacedLaidOutAndHooked) {
  std::vector<RecordingPainter::Call> calls;
  ZBadukStone& cell = *table.StoneAt(2, 5);
  cell.Redraw(true);  // no parent, no painter
  table.SetPainter(std::make_unique<RecordingPainter>(calls));
  cell.Redraw(true);  // no parent
  EXPECT_TRUE(calls.empty());

  table.SetParent(&window);
  cell.Redraw(true);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].x, 2);
  EXPECT_EQ(calls[0].y, 5);
  EXPECT_TRUE(calls[0].highlight);

  table.SetSize(10, 10);  // too small for 19 columns: cell size 0
  EXPECT_EQ(table.CellSize(), 0);
  cell.SetStoneType(stBlack);
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace dolmira::test
