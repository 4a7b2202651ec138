#include "formats/eps_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formats/zero_byte_error.h"
#include "platform/memory_stream.h"
#include "support/board_fixture.h"
#include "text/codec.h"

namespace dolmira::test {
namespace {

const std::string kHead = "%%!PS-Adobe-2.0\r\n%%Creator: TAMBER Convert\r\n";
const std::string kProlog = "/fo { fill } def\r\n7 7 7.00 fo x\r\n%%EndProlog\r\n";

// A disc line as the converter writes it, centred on (x, y).
std::string Disc(const std::string& x, const std::string& y, const std::string& radius) {
  return "1 0 " + x + " " + y + " " + radius + " fo newpath\r\n";
}

// A label line whose fourth token is `label`.
std::string Label(const std::string& label) {
  return "0 10 moveto " + label + " show\r\n";
}

std::string EmptyBoard() {
  std::string rows;
  for (int y = 1; y <= 19; ++y)
    rows += std::string(19, '.') + "\n";
  return rows;
}

int StoneCount(ZBadukTable& table) {
  const std::string diagram = BoardDiagram(table);
  return static_cast<int>(
      std::count_if(diagram.begin(), diagram.end(), [](char c) { return c == 'X' || c == 'O'; }));
}

class EpsFileTest : public BoardTest {
 protected:
  bool Load(const std::string& bytes) {
    platform::MemoryStream stream(bytes);
    return LoadEpsStream(table, stream);
  }
  bool LoadBody(const std::string& body) { return Load(kHead + kProlog + body); }
};

TEST_F(EpsFileTest, OnlyTheConvertersFirstTwoLinesOpenTheDiagram) {
  const std::string body = kProlog + Disc("45.6", "17.2", "7.00");
  const std::vector<std::string> heads = {
      "%!PS-Adobe-2.0\r\n%%Creator: TAMBER Convert\r\n",
      "%%!PS-Adobe-2.0\r\n%Creator: TAMBER Convert\r\n",
      "%%!PS-Adobe-3.0\r\n%%Creator: TAMBER Convert\r\n",
      "%%Creator: TAMBER Convert\r\n%%!PS-Adobe-2.0\r\n",
      " %%!PS-Adobe-2.0\r\n%%Creator: TAMBER Convert\r\n",
      "",
  };
  for (const std::string& head : heads) {
    SCOPED_TRACE(head);
    EXPECT_FALSE(Load(head + body));
    EXPECT_EQ(table.Cell(3, 1)->StoneType(), stNone);
  }
  EXPECT_TRUE(Load(kHead + body));
  EXPECT_EQ(table.Cell(3, 1)->StoneType(), stBlack);
}

TEST_F(EpsFileTest, DiscsPutPresetStones) {
  // 45.6 rounds to 46 and 17.2 to 17: column (46 + 4) div 14 = 3, row (17 + 4) div 14 = 1.
  // The inner disc turns the stone white, whatever its own coordinates. 9.5 rounds to 10, the
  // first coordinate of column 1.
  ASSERT_TRUE(LoadBody(Disc("45.6", "17.2", "7.00") + Disc("200", "200", "6.50") +
                       Disc("9.5", "261.9", "7.00") + Disc("9.4", "100", "7.00")));
  const ZBadukStone& white = *table.Cell(3, 1);
  EXPECT_EQ(white.StoneType(), stWhite);
  EXPECT_TRUE(white.Preset());
  EXPECT_EQ(table.Cell(14, 14)->StoneType(), stNone);
  EXPECT_EQ(table.Cell(1, 19)->StoneType(), stBlack);
  EXPECT_TRUE(table.Cell(1, 19)->Preset());
  EXPECT_EQ(StoneCount(table), 2);  // 9.4 is off the board
  EXPECT_EQ(table.OrderNum(), 0);
}

TEST_F(EpsFileTest, LinesThatAreNoDiscs) {
  ASSERT_TRUE(
      LoadBody("1 0 45.6 17.2 7.00 fo\r\n"     // "fo" ends the line: no " fo "
               "1 0 45.6 17.2 7.0 fo x\r\n"    // the radius is compared as text
               "1 0  45.6 17.2 7.00 fo x\r\n"  // two spaces shift the tokens
               "1 0 45.6 17.2 6.50 fo x\r\n"   // no stone to turn white yet
               + Label("(7)")));               // no stone to label yet
  EXPECT_EQ(BoardDiagram(table), EmptyBoard());
}

TEST_F(EpsFileTest, LinesBeforeTheEndOfTheProlog) {
  ASSERT_TRUE(Load(kHead + Disc("45.6", "17.2", "7.00") + "%%EndProlog \r\n" + Label("(a)") +
                   "%%EndProlog\r\n" + Disc("17", "17", "7.00")));
  EXPECT_EQ(table.Cell(3, 1)->StoneType(), stNone);
  EXPECT_EQ(table.Cell(1, 1)->StoneType(), stBlack);
  EXPECT_EQ(table.Cell(1, 1)->StoneShape(), shNone);
}

TEST_F(EpsFileTest, LabelsOnTheCurrentStone) {
  struct Case {
    std::string label;
    stType type;
    shShape shape;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"(12)", stBlack, shNone, "12"},
      {"(a)", stBlack, shCircle, ""},
      {"(b)", stBlack, shTriangle, ""},
      {"(c)", stBlack, shCross, ""},
      {"(d)", stBlack, shPlus, ""},
      {"(e)", stBlack, shRect, ""},
      {"(f)", stInfo, shCross, ""},
      {"(abc", stBlack, shCircle, ""},  // the first letter decides
      {"(Q)rest", stChar, shNone, "Q"},
      {"<B0A1>", stChar, shNone, text::Utf8ToCp949("가")},
      {"<41>", stChar, shNone, "A"},
      {"<0042>", stChar, shNone, "B"},
      {"<3132", stBlack, shNone, "12"},
      {"()", stBlack, shNone, ""},
      {"12", stBlack, shNone, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    table.ResetBoard();
    ASSERT_TRUE(LoadBody(Disc("17", "17", "7.00") + Label(c.label)));
    const ZBadukStone& cell = *table.Cell(1, 1);
    EXPECT_EQ(cell.StoneType(), c.type);
    EXPECT_EQ(cell.StoneShape(), c.shape);
    EXPECT_EQ(cell.StoneChar(), c.text);
  }
}

TEST_F(EpsFileTest, ALineCanBeDiscAndLabel) {
  // The inner disc comes first: turning the stone white afterwards would wipe the circle.
  ASSERT_TRUE(LoadBody(Disc("17", "17", "7.00") + "1 0 0 (a) 6.50 fo show\r\n"));
  EXPECT_EQ(table.Cell(1, 1)->StoneType(), stWhite);
  EXPECT_EQ(table.Cell(1, 1)->StoneShape(), shCircle);
}

TEST_F(EpsFileTest, ADiscOffTheBoardTakesItsLinesWithIt) {
  // The white inner disc and the label of a stone at column 20 touch neither the stone before
  // nor the ruler cell beyond the board.
  const stType ruler = table.Cell(20, 1)->StoneType();
  ASSERT_TRUE(LoadBody(Disc("17", "17", "7.00") + Disc("276", "17", "7.00") +
                       Disc("276", "17", "6.50") + Label("(a)") + Disc("-3", "17", "7.00") +
                       Disc("1E300", "17", "7.00") + Disc("17", "-1E300", "7.00")));
  EXPECT_EQ(table.Cell(1, 1)->StoneType(), stBlack);
  EXPECT_EQ(table.Cell(1, 1)->StoneShape(), shNone);
  EXPECT_EQ(table.Cell(20, 1)->StoneType(), ruler);
  EXPECT_EQ(table.Cell(20, 1)->StoneShape(), shNone);
  EXPECT_EQ(StoneCount(table), 1);
}

TEST_F(EpsFileTest, AZeroByteBeforeTheEndRefusesTheRest) {
  EXPECT_THROW(LoadBody(Disc("17", "17", "7.00") + std::string("\0", 1) + Disc("31", "17", "7.00")),
               ZeroByteError);
  EXPECT_EQ(table.Cell(1, 1)->StoneType(), stBlack);
  EXPECT_EQ(table.Cell(2, 1)->StoneType(), stNone);
}

TEST_F(EpsFileTest, ReadsFromTheStreamsPositionToItsEnd) {
  // LF line ends, no line end at the very end, and a line longer than the line reader's limit.
  std::string body = "%%!PS-Adobe-2.0\n%%Creator: TAMBER Convert\n%%EndProlog\n" +
                     std::string(3000, 'z') + "\n1 0 17 17 7.00 fo x\n1 0 31 17 7.00 fo x";
  platform::MemoryStream stream("junk" + body);
  stream.Seek(4);
  ASSERT_TRUE(LoadEpsStream(table, stream));
  EXPECT_EQ(table.Cell(1, 1)->StoneType(), stBlack);
  EXPECT_EQ(table.Cell(2, 1)->StoneType(), stBlack);
}

}  // namespace
}  // namespace dolmira::test
