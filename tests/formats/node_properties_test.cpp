#include "formats/node_properties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/game_line.h"
#include "formats/record_files.h"
#include "formats/sgf_game_tree.h"
#include "support/board_fixture.h"
#include "text/codec.h"

namespace dolmira::test {
namespace {

// Every mark as "x,y shape label" (shape as its number), one a line.
std::string Dump(const std::vector<ZPointMark>& marks) {
  std::string out;
  for (const ZPointMark& mark : marks) {
    out += std::to_string(mark.X) + "," + std::to_string(mark.Y) + " " +
           std::to_string(mark.Shape) + " " + text::Cp949ToUtf8(mark.Label) + "\n";
  }
  return out;
}

TEST(NodeProperties, CommentAndNameOfTheNode) {
  const GameTree tree = ReadSgfGameTree("(;C[root];B[aa]N[Joseki]C[first\nsecond \\] line]C[x])");
  EXPECT_EQ(NodeComment(tree, 0), "root");
  EXPECT_EQ(NodeName(tree, 0), "");
  EXPECT_EQ(NodeComment(tree, 1), "first\nsecond ] line");
  EXPECT_EQ(NodeName(tree, 1), "Joseki");
}

TEST(NodeProperties, AnnotationOfTheMoveAndThePosition) {
  struct Case {
    const char* node;
    NodeAnnotation annotation;
  };
  const Case cases[] = {
      {"B[aa]", {}},
      {"B[aa]BM[2]", {"BM", 2, "", 0, 0}},
      {"B[aa]TE[1]GW[2]HO[1]", {"TE", 1, "GW", 2, 1}},
      {"B[aa]DO[]UC[1]", {"DO", 0, "UC", 1, 0}},
      // The first of a kind counts; a value other than 2 is an emphasis of 1.
      {"B[aa]IT[]BM[2]DM[x]GB[2]HO[2]", {"IT", 0, "DM", 1, 2}},
  };
  for (const Case& c : cases) {
    const GameTree tree = ReadSgfGameTree(std::string("(;") + c.node + ")");
    EXPECT_EQ(AnnotationOfNode(tree, 0), c.annotation) << c.node;
  }
}

TEST(NodeProperties, MarksAndLabelsOnePerPoint) {
  const GameTree tree =
      ReadSgfGameTree("(;TR[ab][zz]SQ[bb:cc]LB[da:이세돌][ea:][ss:a\\:b]CR[bb]MA[ t t ]LB[cc:z])");
  // Row order; the circle on bb replaces its square; cc keeps its square under its label; no
  // value that names no point, and no empty label.
  EXPECT_EQ(Dump(MarksOfNode(tree, 0)),
            "4,1 0 이세돌\n"
            "1,2 2 \n"
            "2,2 1 \n"
            "3,2 5 \n"
            "2,3 5 \n"
            "3,3 5 z\n"
            "19,19 0 a:b\n");
}

TEST(NodeProperties, VariationMarkersLetterEachChildWithAMovePoint) {
  std::string many = "(;";
  for (int i = 0; i < 28; ++i)
    many += std::string("(;B[") + static_cast<char>('a' + i % 19) + (i < 19 ? "a" : "b") + "])";
  many += ")";
  const GameTree tree = ReadSgfGameTree(many);
  const std::vector<ZPointMark> markers = VariationMarkers(tree, 0);
  ASSERT_EQ(markers.size(), 28u);
  EXPECT_EQ(markers[0].Label, "A");
  EXPECT_EQ(markers[25].Label, "Z");
  EXPECT_EQ(markers[26].Label, "AA");
  EXPECT_EQ(markers[27].X, 9);
  EXPECT_EQ(markers[27].Y, 2);

  // A pass, a node without a move and one child alone get no marker.
  EXPECT_EQ(Dump(VariationMarkers(ReadSgfGameTree("(;(;B[tt])(;C[x])(;W[])(;W[cd]))"), 0)),
            "3,4 0 D\n");
  EXPECT_TRUE(VariationMarkers(ReadSgfGameTree("(;;B[aa])"), 0).empty());

  // The marker of the child the line goes on through is the chosen one, counted among all
  // children: the third child here, the one after a pass.
  const std::vector<ZPointMark> chosen =
      VariationMarkers(ReadSgfGameTree("(;(;B[aa])(;W[])(;W[cd]))"), 0, 2);
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_FALSE(chosen[0].Chosen);
  EXPECT_TRUE(chosen[1].Chosen);
}

// The board draws the marks of the node shown while it is shown; the root's stay on its points,
// as they always did.
TEST_F(BoardTest, TheNodeShownLendsTheBoardItsMarks) {
  RecordLoad load =
      ReadRecordBytes(table, "marks.sgf", "(;SZ[5]TR[ee];B[aa]SQ[bb];W[cc](;B[dd])(;B[de]))");
  GameLine line(table, std::move(load.tree), std::move(load.mainLineMoves));
  ASSERT_TRUE(line.GoToMove(1));
  ASSERT_NE(table.ShownMarkAt(2, 2), nullptr);
  EXPECT_EQ(table.ShownMarkAt(2, 2)->Shape, shRect);
  EXPECT_EQ(table.ShownMarkAt(5, 5), nullptr);
  EXPECT_EQ(table.Cell(5, 5)->StoneShape(), shTriangle);
  ASSERT_TRUE(line.Forward());
  EXPECT_EQ(table.ShownMarkAt(2, 2), nullptr);
  ASSERT_NE(table.ShownMarkAt(4, 5), nullptr);
  EXPECT_EQ(table.ShownMarkAt(4, 5)->Label, "B");
  ASSERT_TRUE(line.GoToMove(0));
  EXPECT_EQ(table.ShownMarkAt(4, 5), nullptr);
  EXPECT_EQ(table.Cell(5, 5)->StoneShape(), shTriangle);
  // A new record takes the marks of the old one away.
  ASSERT_TRUE(line.GoToMove(2));
  table.ResetBoard();
  EXPECT_EQ(table.ShownMarkAt(4, 5), nullptr);
}

}  // namespace
}  // namespace dolmira::test
