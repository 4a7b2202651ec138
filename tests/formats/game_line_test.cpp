#include "formats/game_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/node_properties.h"
#include "formats/record_files.h"
#include "formats/record_text.h"
#include "support/board_fixture.h"

namespace dolmira::test {
namespace {

// On a 5 x 5 board white's corner stone is taken on the main line only; the node after B[ba]
// has three children: W[cc] (then B[ab], the capture), W[ab] (then B[ca]) and W[dd].
constexpr const char* kThreeWays = "(;SZ[5];W[aa];B[ba](;W[cc];B[ab])(;W[ab];B[ca])(;W[dd]))";

// A record read into the board and its tree put in a line.
struct LoadedLine {
  explicit LoadedLine(ZBadukTable& table, const std::string& sgf)
      : load(ReadRecordBytes(table, "line.sgf", sgf)),
        line(table, std::move(load.tree), std::move(load.mainLineMoves)) {}
  RecordLoad load;
  GameLine line;
};

// What a board holding only one line shows and records at each of its moves: the oracle of a
// line chosen in a tree.
struct Position {
  std::string diagram;
  int deadBlack, deadWhite;
};
std::vector<Position> Positions(ZBadukTable& table) {
  std::vector<Position> positions;
  for (int n = table.StartOrderNo() - 1; n <= table.OrderNum(); ++n) {
    table.SetOrderNo(n);
    positions.push_back({BoardDiagram(table), table.DeadBlack(), table.DeadWhite()});
  }
  return positions;
}

std::size_t ChildAt(const GameTree& tree, std::size_t node, std::size_t index) {
  std::size_t child = tree.FirstChild(node);
  while (index-- > 0)
    child = tree.NextSibling(child);
  return child;
}

class GameLineTest : public BoardTest {
 protected:
  // The record text and the positions of a board that read `sgf`, a tree of one line.
  void ExpectBoardIsLine(const std::string& sgf) {
    ZBadukTable plain;
    ReadRecordBytes(plain, "plain.sgf", sgf);
    EXPECT_EQ(GetRecordText(table), GetRecordText(plain)) << sgf;
    const int shown = table.OrderNo();
    const std::vector<Position> expected = Positions(plain);
    const std::vector<Position> actual = Positions(table);
    ASSERT_EQ(actual.size(), expected.size()) << sgf;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(actual[i].diagram, expected[i].diagram) << sgf << " at move " << i;
      EXPECT_EQ(actual[i].deadBlack, expected[i].deadBlack) << sgf << " at move " << i;
      EXPECT_EQ(actual[i].deadWhite, expected[i].deadWhite) << sgf << " at move " << i;
    }
    table.SetOrderNo(shown);
  }
};

TEST_F(GameLineTest, ChosenLinesAreWhatTheBoardRecordsAndShows) {
  struct Case {
    std::vector<std::size_t> choices;  // at the branching node, in turn, from the main line's end
    const char* line;                  // the record of the line chosen last
  };
  const Case cases[] = {
      {{}, "(;SZ[5];W[aa];B[ba];W[cc];B[ab])"},
      {{1}, "(;SZ[5];W[aa];B[ba];W[ab];B[ca])"},
      {{2}, "(;SZ[5];W[aa];B[ba];W[dd])"},
      // Back to the main line after another: its capture is taken again, counted once.
      {{1, 0}, "(;SZ[5];W[aa];B[ba];W[cc];B[ab])"},
      {{2, 1, 1}, "(;SZ[5];W[aa];B[ba];W[ab];B[ca])"},
  };
  for (const Case& c : cases) {
    LoadedLine loaded(table, kThreeWays);
    GameLine& line = loaded.line;
    table.SetOrderNo(table.OrderNum());
    line.FollowBoard();
    for (std::size_t choice : c.choices) {
      ASSERT_TRUE(line.GoToMove(2));
      ASSERT_TRUE(line.SelectVariation(choice));
      EXPECT_EQ(line.NodeShown(), ChildAt(line.Tree(), line.Nodes()[2], choice));
      EXPECT_EQ(line.Position(), 3u);
      EXPECT_EQ(table.OrderNo(), 3);
    }
    ExpectBoardIsLine(c.line);
  }
}

TEST_F(GameLineTest, StepsFollowTheLineShown) {
  LoadedLine loaded(table, kThreeWays);
  GameLine& line = loaded.line;
  ASSERT_TRUE(line.GoToMove(2));
  ASSERT_TRUE(line.SelectVariation(1));  // W[ab]
  const std::size_t ab = line.NodeShown();
  EXPECT_EQ(NodeText(line.Tree(), ab, "W"), "ab");
  ASSERT_TRUE(line.Forward());  // B[ca], the end of that line
  EXPECT_EQ(NodeText(line.Tree(), line.NodeShown(), "B"), "ca");
  EXPECT_EQ(table.OrderNo(), 4);
  EXPECT_FALSE(line.Forward());
  ASSERT_TRUE(line.Back());
  EXPECT_EQ(line.NodeShown(), ab);
  EXPECT_EQ(line.Tree().Parent(ab), line.Nodes()[2]);
  EXPECT_EQ(table.OrderNo(), 3);
  // Go to move N counts along the line shown; a move the line lacks changes nothing.
  ASSERT_TRUE(line.GoToMove(4));
  EXPECT_EQ(NodeText(line.Tree(), line.NodeShown(), "B"), "ca");
  EXPECT_FALSE(line.GoToMove(5));
  EXPECT_EQ(table.OrderNo(), 4);
  ASSERT_TRUE(line.GoToMove(0));
  EXPECT_EQ(line.NodeShown(), 0u);
  EXPECT_FALSE(line.Back());
  // The board stepped by other means: the line follows it.
  table.SetOrderNo(3);
  line.FollowBoard();
  EXPECT_EQ(line.NodeShown(), ab);
  // A child that is not there changes nothing.
  EXPECT_FALSE(line.SelectVariation(1));
  EXPECT_EQ(line.NodeShown(), ab);
}

TEST_F(GameLineTest, NodesWithoutAMoveAreStepsOfTheirOwn) {
  LoadedLine loaded(table, "(;SZ[5]C[start];B[aa];C[think];W[bb]C[answer])");
  GameLine& line = loaded.line;
  ASSERT_TRUE(line.GoToMove(1));
  ASSERT_TRUE(line.Forward());
  EXPECT_EQ(NodeComment(line.Tree(), line.NodeShown()), "think");
  EXPECT_EQ(table.OrderNo(), 1);
  line.FollowBoard();  // the board still shows move 1: the node shown stays
  EXPECT_EQ(NodeComment(line.Tree(), line.NodeShown()), "think");
  ASSERT_TRUE(line.Forward());
  EXPECT_EQ(NodeComment(line.Tree(), line.NodeShown()), "answer");
  EXPECT_EQ(table.OrderNo(), 2);
}

TEST_F(GameLineTest, LinesStartNumberedAsTheRecord) {
  LoadedLine loaded(table, "(;SZ[5]MN[50](;B[aa];W[bb])(;B[cc]))");
  GameLine& line = loaded.line;
  ASSERT_TRUE(line.GoToMove(49));
  ASSERT_TRUE(line.SelectVariation(1));
  EXPECT_EQ(table.OrderNo(), 50);
  EXPECT_EQ(table.OrderNum(), 50);
  EXPECT_EQ(table.StartStoneType(), stBlack);
  EXPECT_EQ(table.Cell(3, 3)->StoneType(), stBlack);
  EXPECT_EQ(table.Cell(1, 1)->StoneType(), stNone);
  ASSERT_TRUE(line.Back());
  ASSERT_TRUE(line.SelectVariation(0));
  ASSERT_TRUE(line.GoToMove(51));
  EXPECT_EQ(BoardDiagram(table).substr(0, 12), "X....\n.O...\n");
}

// A move on a point that holds a stone, an empty variation and a variation that runs past the
// last move number are read as far as they are sound.
TEST_F(GameLineTest, BadVariationsAreReadAsFarAsTheyAreSound) {
  {
    LoadedLine loaded(table, "(;SZ[5];B[aa](;W[bb])(;W[aa];B[cc])())");
    GameLine& line = loaded.line;
    ASSERT_TRUE(line.GoToMove(1));
    EXPECT_EQ(line.Tree().ChildCount(line.NodeShown()), 2u);  // "()" holds no node
    ASSERT_TRUE(line.SelectVariation(1));                     // W[aa]: refused, shown moveless
    EXPECT_EQ(table.OrderNo(), 1);
    EXPECT_EQ(NodeText(line.Tree(), line.NodeShown(), "W"), "aa");
    ASSERT_TRUE(line.Forward());
    EXPECT_EQ(table.OrderNo(), 2);
    EXPECT_EQ(table.Cell(3, 3)->StoneType(), stBlack);
    EXPECT_EQ(table.Cell(1, 1)->StoneType(), stBlack);
    EXPECT_FALSE(line.SelectVariation(0));
  }
  {
    // An empty variation first: the main line goes on through the first that holds a node, on
    // the board as in the tree.
    LoadedLine loaded(table, "(;SZ[5];B[aa]()(;W[bb];B[cc])(;W[dd]))");
    GameLine& line = loaded.line;
    EXPECT_EQ(table.OrderNum(), 3);
    EXPECT_EQ(line.Nodes().size(), 4u);
    ASSERT_TRUE(line.GoToMove(3));
    EXPECT_EQ(NodeText(line.Tree(), line.NodeShown(), "B"), "cc");
    ASSERT_TRUE(line.GoToMove(1));
    ASSERT_TRUE(line.SelectVariation(1));
    EXPECT_EQ(NodeText(line.Tree(), line.NodeShown(), "W"), "dd");
    EXPECT_EQ(table.OrderNum(), 2);
  }
  {
    LoadedLine loaded(table, "(;SZ[5]MN[32766];B[aa](;W[bb])(;W[cc];B[dd];W[ee]))");
    GameLine& line = loaded.line;
    ASSERT_TRUE(line.GoToMove(32766));
    ASSERT_TRUE(line.SelectVariation(1));
    EXPECT_EQ(table.OrderNum(), 32767);  // B[dd] would be move 32768: the line ends before it
    EXPECT_FALSE(line.Forward());
    EXPECT_EQ(line.Nodes().size(), 3u);  // the root, B[aa], W[cc]
  }
}

TEST_F(GameLineTest, ARecordWithoutATreeIsOneLine) {
  PlayMoves(table, {{3, 3}, {4, 4}});
  GameLine line(table, GameTree(), {});
  EXPECT_EQ(line.OrderNoAt(0), 2);
  EXPECT_EQ(table.OrderNo(), 2);
  EXPECT_EQ(line.Nodes().size(), 1u);
  EXPECT_FALSE(line.Forward());
  EXPECT_FALSE(line.SelectVariation(0));
}

}  // namespace
}  // namespace dolmira::test

namespace dolmira::test {
namespace {

// A record without variations: the line changes nothing of what the board records or draws.
TEST_F(GameLineTest, ARecordWithoutVariationsStaysAsItWas) {
  constexpr const char* kGame = "(;SZ[9]C[hello];B[cc];W[gg]C[reply];B[cg])";
  ZBadukTable plain;
  ReadRecordBytes(plain, "plain.sgf", kGame);
  LoadedLine loaded(table, kGame);
  for (int n = 3; n >= 0; --n) {
    ASSERT_TRUE(loaded.line.GoToMove(n));
    for (int x = 1; x <= 9; ++x) {
      for (int y = 1; y <= 9; ++y)
        EXPECT_EQ(table.ShownMarkAt(x, y), nullptr) << x << "," << y;
    }
  }
  ASSERT_TRUE(loaded.line.GoToMove(3));
  EXPECT_EQ(GetRecordText(table), GetRecordText(plain));
}

}  // namespace
}  // namespace dolmira::test
