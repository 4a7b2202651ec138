/*
 * OptionString writes five board settings as "Key=value;" items in a fixed order, and
 * SetOptionString applies such items in the order given. BoardColor is written as WoodColor while
 * the image board is shown, and otherwise as a '$' hexadecimal plain colour. The tests check the
 * writing format, round trips through a fresh board, how malformed items are treated, and that a
 * long write repaints the board only once.
 */
#include "formats/option_string.h"

#include <gtest/gtest.h>

#include <string>

#include "support/board_fixture.h"

namespace dolmira::test {
namespace {

class OptionStringTest : public BoardTest {};

// On a fresh board, size 19, wood colour, order numbers and sound are on; the ruler is switched on
// first so the first expectation shows it.
TEST_F(OptionStringTest, WritesAllFiveItemsInOrder) {
  table.SetShowRuller(true);
  EXPECT_EQ(OptionString(table),
            "BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;");
  table.SetBoardSize(9);
  table.SetShowOrderNo(false);
  table.SetShowRuller(false);
  table.SetSoundEnabled(false);
  EXPECT_EQ(OptionString(table),
            "BoardSize=9;BoardColor=WoodColor;ShowOrderNo=0;ShowRuller=0;SoundEnabled=0;");
}

// Each item that changes the layout or the look would repaint the whole board; the write repaints
// it once, when it ends.
TEST_F(OptionStringTest, AWriteOfManyItemsRepaintsTheBoardOnce) {
  // With the fixture's window as parent, each repaint is counted as an invalidation.
  table.SetParent(&window);
  std::string options;
  // 500 items flip the size and ruler back and forth, so the end state is size 19, ruler off and
  // the plain colour. A single repaint shows the repaints are gathered until the write ends.
  for (int i = 0; i < 100; ++i)
    options += "BoardSize=9;BoardSize=19;ShowRuller=1;ShowRuller=0;BoardColor=$C0E0F0;";
  const int before = window.Invalidations();
  SetOptionString(table, options);
  EXPECT_EQ(window.Invalidations(), before + 1);
  EXPECT_EQ(OptionString(table),
            "BoardSize=19;BoardColor=$C0E0F0;ShowOrderNo=1;ShowRuller=0;SoundEnabled=1;");
}

TEST_F(OptionStringTest, PlainColourIsWrittenInAtLeastSixUppercaseDigits) {
  // With the image board off, BoardColor writes the plain colour rather than WoodColor.
  table.SetShowImageTable(false);
  // Hex digits come out in upper case, zero-padded to six digits. Longer values keep all their
  // digits, with no leading zero: 0x01020304 gives "$1020304". -1 shows all 32 bits set.
  const struct {
    platform::ColorValue color;
    const char* written;
  } cases[] = {
      {0x0000FF, "$0000FF"}, {0xFF0000, "$FF0000"},    {0x00abcdef, "$ABCDEF"},
      {0, "$000000"},        {0x01020304, "$1020304"}, {platform::kColorBtnFace, "$8000000F"},
      {-1, "$FFFFFFFF"},
  };
  for (const auto& c : cases) {
    table.SetColor(c.color);
    EXPECT_EQ(OptionString(table), std::string("BoardSize=19;BoardColor=") + c.written +
                                       ";ShowOrderNo=1;ShowRuller=0;SoundEnabled=1;");
    ZBadukTable copy;
    // Reading the written string back gives the same colour and leaves both image flags off.
    SetOptionString(copy, OptionString(table));
    EXPECT_EQ(copy.Color(), c.color) << c.written;
    EXPECT_FALSE(copy.ShowImageTable());
    EXPECT_FALSE(copy.ShowImageStone());
  }
}

TEST_F(OptionStringTest, WritingWhatWasReadRestoresTheSettings) {
  table.SetBoardSize(13);
  table.SetShowRuller(true);
  table.SetShowOrderNo(false);
  table.SetSoundEnabled(false);
  table.SetShowImageTable(false);
  table.SetColor(0x4080C0);
  ZBadukTable copy;
  SetOptionString(copy, OptionString(table));
  EXPECT_EQ(copy.BoardSize(), 13);
  EXPECT_TRUE(copy.ShowRuller());
  EXPECT_FALSE(copy.ShowOrderNo());
  EXPECT_FALSE(copy.SoundEnabled());
  EXPECT_EQ(copy.Color(), 0x4080C0);
  // Writing the copy's settings gives the same string, so no setting is lost on the way.
  EXPECT_EQ(OptionString(copy), OptionString(table));
  // The ruler widens the view window as its writer does.
  EXPECT_EQ(copy.ViewRect(), (platform::Rect{1, 1, 14, 14}));
}

// Each text is applied to a 13 x 13 board with a blue plain colour, numbers, ruler and sound on;
// the board's option string afterwards says what changed.
struct ApplyCase {
  // `after` is the board's full option string once `text` is applied.
  const char* text;
  const char* after;
};

TEST_F(OptionStringTest, ItemsApplyInOrderAndOnlyExactKeysMatch) {
  // A final item without ';' still applies. Sizes 20 and 1, and a size without a value, all give
  // 19. A colour needs no '$', an empty colour gives $FFFFFF, and "zz12" gives $000012. Only the
  // exact spelling WoodColor selects wood. Only "1" switches a flag on, so "true", " 1" and no
  // value all give 0. Keys must match exactly, so a blank after ';' or before '=', a lower-case
  // key, or Foo is ignored. Of a repeated key the later wins.
  const ApplyCase cases[] = {
      {"", "BoardSize=13;BoardColor=$FF0000;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardSize=7;", "BoardSize=7;BoardColor=$FF0000;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardSize=20;",
       "BoardSize=19;BoardColor=$FF0000;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardSize=1;",
       "BoardSize=19;BoardColor=$FF0000;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardSize=9", "BoardSize=9;BoardColor=$FF0000;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardSize;", "BoardSize=19;BoardColor=$FF0000;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardColor=FFFFFF;",
       "BoardSize=13;BoardColor=$FFFFFF;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardColor=$00FF00;",
       "BoardSize=13;BoardColor=$00FF00;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardColor=;",
       "BoardSize=13;BoardColor=$FFFFFF;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardColor=zz12;",
       "BoardSize=13;BoardColor=$000012;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardColor=WoodColor;",
       "BoardSize=13;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardColor=woodcolor;",
       "BoardSize=13;BoardColor=$DC0000;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"ShowOrderNo=true;",
       "BoardSize=13;BoardColor=$FF0000;ShowOrderNo=0;ShowRuller=1;SoundEnabled=1;"},
      {"ShowRuller;", "BoardSize=13;BoardColor=$FF0000;ShowOrderNo=1;ShowRuller=0;SoundEnabled=1;"},
      {"SoundEnabled=0;ShowOrderNo= 1;",
       "BoardSize=13;BoardColor=$FF0000;ShowOrderNo=0;ShowRuller=1;SoundEnabled=0;"},
      {"BoardSize=9; ShowRuller=0;",
       "BoardSize=9;BoardColor=$FF0000;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"boardsize=9;BoardSize =9;Foo=1;;",
       "BoardSize=13;BoardColor=$FF0000;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
      {"BoardSize=9;BoardSize=15;",
       "BoardSize=15;BoardColor=$FF0000;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;"},
  };
  // Each case starts from a new board: 13 x 13, image off, blue plain colour, ruler on.
  for (const ApplyCase& c : cases) {
    ZBadukTable board;
    board.SetBoardSize(13);
    board.SetShowImageTable(false);
    board.SetShowImageStone(false);
    board.SetColor(0xFF0000);
    board.SetShowRuller(true);
    SetOptionString(board, c.text);
    EXPECT_EQ(OptionString(board), c.after) << "after \"" << c.text << "\"";
    // Whatever the text, the stone and board image flags end up equal.
    EXPECT_EQ(board.ShowImageStone(), board.ShowImageTable()) << c.text;
  }
}

// Switching to wood turns both image flags on, but Color() still returns the earlier plain colour.
TEST_F(OptionStringTest, WoodColourKeepsThePlainColourForLater) {
  table.SetShowImageTable(false);
  table.SetColor(0x123456);
  SetOptionString(table, "BoardColor=WoodColor;");
  EXPECT_TRUE(table.ShowImageTable());
  EXPECT_TRUE(table.ShowImageStone());
  EXPECT_EQ(table.Color(), 0x123456);
}

}  // namespace
}  // namespace dolmira::test
