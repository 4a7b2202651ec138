#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dolmira/dolmira.h"
#include "library/library_paths.h"

namespace dolmira {
namespace {

using test::SamplePath;

// A lecture on a 9 x 9 board. Nodes in file order: 0 the root (an unknown property with two
// values, a comment with escapes and a soft line break), 1 B[cc] (a named tesuji whose comment
// has a line break), 2 W[gg] (marks, a label, judgements, three children), 3 B[gc] "Correct",
// 4 W[gd], 5 a comment without a move; the other children of 2: 6 B[ge] (a bad move) and 7 a
// pass.
constexpr const char* kLecture =
    "(;GM[1]FF[4]CA[UTF-8]SZ[9]PB[Black]XX[kept][two]C[Root \\] comment\\\\ with a soft\\\n"
    "break]\n"
    ";B[cc]C[first\nline]N[Opening]TE[2]\n"
    ";W[gg]TR[cc]LB[ee:가]GB[]HO[2]\n"
    "(;B[gc]C[right]N[Correct];W[gd];C[the end])\n"
    "(;B[ge]BM[1]C[wrong])\n"
    "(;B[]))";

Game Lecture() {
  return Game::fromBytes(kLecture, Format::Sgf);
}

// The tree without what a writer puts into the root as its own: FF, CA and AP.
Tree WithoutWritersRoot(Tree tree) {
  if (tree.empty()) return tree;
  std::erase_if(tree.nodes[0].properties, [](const Property& property) {
    return property.id == "FF" || property.id == "CA" || property.id == "AP";
  });
  return tree;
}

// The tree a game's SGF bytes read back to, less the writer's root properties.
Tree WrittenTree(const Game& game) {
  return WithoutWritersRoot(Game::fromBytes(game.toBytes(Format::Sgf), Format::Sgf).tree());
}

// The points of a position that carry a mark or label of the node shown.
std::vector<Point> NodeMarkedPoints(const Position& position) {
  std::vector<Point> points;
  for (int y = 1; y <= position.boardSize; ++y) {
    for (int x = 1; x <= position.boardSize; ++x) {
      const PointState& point = position.at(x, y);
      if (point.nodeMark != Mark::None || !point.nodeLabel.empty()) points.push_back({x, y});
    }
  }
  return points;
}

TEST(LibraryGameTree, HoldsTheNodesAndPropertiesInFileOrder) {
  const Game game = Lecture();
  const Tree& tree = game.tree();
  ASSERT_EQ(tree.nodes.size(), 8u);
  const std::vector<Property> root = {
      {"GM", {"1"}},
      {"FF", {"4"}},
      {"CA", {"UTF-8"}},
      {"SZ", {"9"}},
      {"PB", {"Black"}},
      {"XX", {"kept", "two"}},
      {"C", {"Root ] comment\\ with a softbreak"}},
  };
  EXPECT_EQ(tree.nodes[0].properties, root);
  EXPECT_EQ(tree.nodes[0].parent, std::nullopt);
  const std::vector<Property> opening = {
      {"B", {"cc"}}, {"C", {"first\nline"}}, {"N", {"Opening"}}, {"TE", {"2"}}};
  EXPECT_EQ(tree.nodes[1].properties, opening);
  EXPECT_EQ(tree.nodes[2].find("LB")->values, std::vector<std::string>{"ee:가"});
  EXPECT_EQ(tree.nodes[2].find("GB")->values, std::vector<std::string>{""});
  EXPECT_EQ(tree.nodes[2].find("C"), nullptr);
  EXPECT_EQ(tree.nodes[2].children, (std::vector<NodeId>{3, 6, 7}));
  EXPECT_EQ(tree.nodes[6].parent, 2u);
  EXPECT_EQ(tree.nodes[7].properties, (std::vector<Property>{{"B", {""}}}));
  EXPECT_EQ(tree.mainLine(), (std::vector<NodeId>{0, 1, 2, 3, 4, 5}));
}

TEST(LibraryGameTree, DecodesTextsByTheFilesCharset) {
  // "좋은 수" and a line break, then "다음", in code page 949. Line breaks read as LF, whichever
  // the file has.
  const std::string korean949 = "\xc1\xc1\xc0\xba \xbc\xf6\n\xb4\xd9\xc0\xbd";
  const std::string korean = "좋은 수\n다음";
  const std::string records[] = {
      "(;CA[UTF-8];B[aa]C[좋은 수\r\n다음])",
      "(;CA[EUC-KR];B[aa]C[" + korean949 + "])",
      "(;SZ[19];B[aa]C[" + korean949 + "])",
  };
  for (const std::string& record : records) {
    SCOPED_TRACE(record);
    Game game = Game::fromBytes(record, Format::Sgf);
    EXPECT_EQ(game.tree().nodes[1].find("C")->values.front(), korean);
    EXPECT_EQ(game.comment(), korean);
    // Written in UTF-8, the comment reads back the same.
    EXPECT_EQ(WrittenTree(game).nodes[1], game.tree().nodes[1]);
  }
  // The sample game without CA, in code page 949, is the same tree as in UTF-8.
  EXPECT_EQ(WithoutWritersRoot(Game::fromFile(SamplePath("sample-cp949.sgf")).tree()),
            WithoutWritersRoot(Game::fromFile(SamplePath("sample.sgf")).tree()));
}

TEST(LibraryGameTree, TheNodeShownHasItsTextsJudgementsMarksAndVariations) {
  Game game = Lecture();
  game.first();
  ASSERT_EQ(game.node(), 0u);
  EXPECT_EQ(game.comment(), "Root ] comment\\ with a softbreak");
  EXPECT_EQ(game.variations().size(), 1u);
  EXPECT_TRUE(NodeMarkedPoints(game.position()).empty()) << "one child gets no letter";

  ASSERT_TRUE(game.forward());
  EXPECT_EQ(game.comment(), "first\nline");
  EXPECT_EQ(game.nodeName(), "Opening");
  EXPECT_EQ(game.annotation(), (Annotation{MoveAnnotation::Tesuji, 2}));

  ASSERT_TRUE(game.forward());
  EXPECT_EQ(game.comment(), "");
  EXPECT_EQ(game.annotation(),
            (Annotation{MoveAnnotation::None, 0, PositionAnnotation::GoodForBlack, 1, 2}));
  EXPECT_EQ(game.marks(),
            (std::vector<NodeMark>{{{3, 3}, Mark::Triangle, ""}, {{5, 5}, Mark::None, "가"}}));
  EXPECT_EQ(game.variations(), (std::vector<Variation>{{3, Stone::Black, Point{7, 3}, "Correct"},
                                                       {6, Stone::Black, Point{7, 5}, ""},
                                                       {7, Stone::Black, std::nullopt, ""}}));
  // The position draws the node's marks over the points and a letter on each child's move; the
  // points themselves keep what the record put there.
  const Position position = game.position();
  EXPECT_EQ(position.at(3, 3).nodeMark, Mark::Triangle);
  EXPECT_EQ(position.at(3, 3).mark, Mark::None);
  EXPECT_EQ(position.at(3, 3).number, 1);
  EXPECT_EQ(position.at(5, 5).nodeLabel, "가");
  EXPECT_EQ(position.at(7, 3).nodeLabel, "A");
  EXPECT_EQ(position.at(7, 5).nodeLabel, "B");
  EXPECT_EQ(NodeMarkedPoints(position).size(), 4u);

  // The next node shows none of them.
  ASSERT_TRUE(game.forward());
  EXPECT_TRUE(NodeMarkedPoints(game.position()).empty());
  EXPECT_TRUE(game.marks().empty());
}

TEST(LibraryGameTree, AnnotationsOfEachKind) {
  const struct {
    const char* properties;
    Annotation annotation;
  } cases[] = {
      {"BM[1]", {MoveAnnotation::Bad, 1}},
      {"BM[2]", {MoveAnnotation::Bad, 2}},
      {"DO[]", {MoveAnnotation::Doubtful, 0}},
      {"IT[]", {MoveAnnotation::Interesting, 0}},
      {"TE[1]", {MoveAnnotation::Tesuji, 1}},
      {"GW[2]", {MoveAnnotation::None, 0, PositionAnnotation::GoodForWhite, 2}},
      {"DM[1]", {MoveAnnotation::None, 0, PositionAnnotation::Even, 1}},
      {"UC[1]HO[1]", {MoveAnnotation::None, 0, PositionAnnotation::Unclear, 1, 1}},
      {"BM[2]TE[1]GB[1]GW[2]", {MoveAnnotation::Bad, 2, PositionAnnotation::GoodForBlack, 1}},
      {"C[none]", {}},
  };
  for (const auto& c : cases) {
    const Game game = Game::fromBytes(std::string("(;;B[aa]") + c.properties + ")", Format::Sgf);
    EXPECT_EQ(game.annotation(), c.annotation) << c.properties;
  }
}

TEST(LibraryGameTree, StepsAndChoosesAlongTheLineShown) {
  Game game = Lecture();
  // Read, the game shows the node of its last move; the comment after it plays none.
  EXPECT_EQ(game.current(), 4);
  EXPECT_EQ(game.node(), 4u);
  EXPECT_EQ(game.line(), (std::vector<NodeId>{0, 1, 2, 3, 4, 5}));
  ASSERT_TRUE(game.forward());
  EXPECT_EQ(game.node(), 5u);
  EXPECT_EQ(game.linePosition(), 5u);
  EXPECT_EQ(game.current(), 4);
  EXPECT_FALSE(game.forward());
  // Reading another move's position leaves the node shown as it was.
  EXPECT_EQ(game.positionAt(1).moveNumber, 1);
  EXPECT_EQ(game.node(), 5u);
  EXPECT_EQ(game.comment(), "the end");

  game.goTo(2);
  ASSERT_EQ(game.node(), 2u);
  EXPECT_FALSE(game.selectVariation(3));
  EXPECT_EQ(game.line().size(), 6u);
  ASSERT_TRUE(game.selectVariation(1));
  EXPECT_EQ(game.node(), 6u);
  EXPECT_EQ(game.line(), (std::vector<NodeId>{0, 1, 2, 6}));
  EXPECT_EQ(game.annotation(), (Annotation{MoveAnnotation::Bad, 1}));
  // The game is now the line through the variation: its moves, its position, its record.
  const std::vector<Move> moves = {{1, Stone::Black, Point{3, 3}},
                                   {2, Stone::White, Point{7, 7}},
                                   {3, Stone::Black, Point{7, 5}}};
  EXPECT_EQ(game.moves(), moves);
  EXPECT_EQ(game.lastMove(), 3);
  EXPECT_EQ(game.position().at(7, 5).stone, Stone::Black);
  EXPECT_EQ(game.position().at(7, 3).stone, Stone::None);
  EXPECT_EQ(Game::fromRecordText(game.recordText()).moves(), moves);
  EXPECT_FALSE(game.forward());

  // Back goes to the parent; the line stays the one chosen, and moves count along it.
  ASSERT_TRUE(game.back());
  EXPECT_EQ(game.node(), 2u);
  EXPECT_EQ(game.line(), (std::vector<NodeId>{0, 1, 2, 6}));
  ASSERT_TRUE(game.next());
  EXPECT_EQ(game.node(), 6u);
  game.first();
  EXPECT_EQ(game.node(), 0u);
  EXPECT_FALSE(game.back());
  game.last();
  EXPECT_EQ(game.node(), 6u);

  // The pass of the third child.
  game.goTo(2);
  ASSERT_TRUE(game.selectVariation(2));
  EXPECT_EQ(game.node(), 7u);
  EXPECT_EQ(game.moves().back(), (Move{3, Stone::Black, std::nullopt}));

  // Any node by its number, the line passing through it.
  ASSERT_TRUE(game.showNode(4));
  EXPECT_EQ(game.line(), (std::vector<NodeId>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(game.node(), 4u);
  EXPECT_EQ(game.current(), 4);
  EXPECT_EQ(game.moves(), Lecture().moves());
  ASSERT_TRUE(game.showNode(0));
  EXPECT_EQ(game.current(), 0);
  EXPECT_THROW(game.showNode(8), Error);
  EXPECT_TRUE(game.notes().empty());
}

TEST(LibraryGameTree, GamesWithoutATreeHaveNoNodes) {
  std::vector<Game> games;
  for (const char* name :
       {"sample.bdl", "sample.bdx", "sample.bdw", "sample.bdt", "sample.b01", "sample.bdt.eps"})
    games.push_back(Game::fromFile(SamplePath(name)));
  games.push_back(Game::fromRecordText("O1=B,4,4;O2=W,5,5;"));
  games.emplace_back();
  for (std::size_t i = 0; i < games.size(); ++i) {
    SCOPED_TRACE(i);
    Game& game = games[i];
    EXPECT_TRUE(game.tree().empty());
    EXPECT_TRUE(game.line().empty());
    EXPECT_EQ(game.node(), std::nullopt);
    EXPECT_EQ(game.comment(), "");
    EXPECT_TRUE(game.variations().empty());
    EXPECT_TRUE(game.marks().empty());
    const int shown = game.current();
    EXPECT_FALSE(game.forward());
    EXPECT_FALSE(game.back());
    EXPECT_FALSE(game.selectVariation(0));
    EXPECT_EQ(game.current(), shown);
    EXPECT_THROW(game.showNode(0), Error);
    EXPECT_TRUE(NodeMarkedPoints(game.position()).empty());
  }
}

TEST(LibraryGameTree, WritingSgfKeepsTheWholeTree) {
  Game game = Lecture();
  const Tree read = WithoutWritersRoot(game.tree());
  EXPECT_EQ(WrittenTree(game), read);
  // Whichever line is shown.
  game.goTo(2);
  ASSERT_TRUE(game.selectVariation(1));
  EXPECT_EQ(WrittenTree(game), read);
  // The sample game, whose comments are Korean.
  const Game sample = Game::fromFile(SamplePath("sample.sgf"));
  EXPECT_EQ(WrittenTree(sample), WithoutWritersRoot(sample.tree()));

  // The facts setInfo changes take the place of the root's; the rest of it stays.
  GameInfo info = game.info();
  info.black = "Kim ]";
  info.white = "Lee";
  game.setInfo(info);
  const Game back = Game::fromBytes(game.toBytes(Format::Sgf), Format::Sgf);
  EXPECT_EQ(back.info(), info);
  std::vector<Property> root = read.nodes[0].properties;
  std::find_if(root.begin(), root.end(), [](const Property& p) { return p.id == "PB"; })->values = {
      "Kim ]"};
  root.push_back({"PW", {"Lee"}});
  EXPECT_EQ(WithoutWritersRoot(back.tree()).nodes[0].properties, root);
  info.black.clear();
  game.setInfo(info);
  EXPECT_EQ(WrittenTree(game).nodes[0].find("PB"), nullptr);

  // A move the reader refused on a taken point stays in its node as the file had it: nothing
  // read is lost, and the file written reads with the same note.
  const Game taken = Game::fromBytes("(;SZ[5];B[aa];W[aa]C[taken];W[bb])", Format::Sgf);
  ASSERT_EQ(taken.notes().size(), 1u);
  EXPECT_EQ(WrittenTree(taken), WithoutWritersRoot(taken.tree()));
  EXPECT_EQ(Game::fromBytes(taken.toBytes(Format::Sgf), Format::Sgf).notes().size(), 1u);
}

// Records that are not sound: the game reads what it can, every node can be shown, and what it
// read is what it writes.
TEST(LibraryGameTree, UnsoundTreesReadAsFarAsTheyAreSound) {
  std::string passes;
  for (int i = 0; i < 20000; ++i)
    passes += ";B[];W[]";
  std::string nested;
  for (int i = 0; i < 100000; ++i)
    nested += "(;C[x]";
  const struct {
    const char* what;
    std::string sgf;
    std::size_t nodes;
    int lastMove;
    bool deepestShown;  // whether the line can reach the last node
  } cases[] = {
      {"parentheses left open", "(;SZ[5];B[aa](;W[bb];B[cc](;W[dd]", 5, 4, true},
      {"parentheses closed twice", "(;SZ[5];B[aa](;W[bb]));W[cc])", 3, 2, true},
      {"an empty variation", "(;SZ[5];B[aa]()(;W[bb])(;W[cc]))", 4, 2, true},
      {"a property without a value", "(;SZ[5];B[aa];W;B[cc])", 4, 3, true},
      {"a node with two moves", "(;SZ[5];B[aa]W[bb];W[cc])", 3, 2, true},
      {"a variation beyond the last move number", "(;B[](;W[])(;W[]" + passes + "))", 40003, 2,
       false},
      {"deep nesting", nested + std::string(100000, ')'), 100000, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Game game = Game::fromBytes(c.sgf, Format::Sgf);
    EXPECT_EQ(game.tree().nodes.size(), c.nodes);
    EXPECT_EQ(game.lastMove(), c.lastMove);
    EXPECT_TRUE(game.notes().empty());
    EXPECT_EQ(WrittenTree(game), WithoutWritersRoot(game.tree()));
    if (c.nodes < 100) {
      for (NodeId node = 0; node < c.nodes; ++node)
        EXPECT_TRUE(game.showNode(node)) << node;
    }
    const NodeId deepest = c.nodes - 1;
    EXPECT_EQ(game.showNode(deepest), c.deepestShown);
    EXPECT_EQ(game.node(), game.line().back());
    if (!c.deepestShown) {
      // The line ends before the move that would be numbered 32768, at the last node it holds.
      EXPECT_EQ(game.lastMove(), 32767);
      EXPECT_EQ(game.current(), 32767);
      EXPECT_FALSE(game.selectVariation(0));
      EXPECT_EQ(game.current(), 32767);
    }
  }
}

TEST(LibraryGameTree, NotesMovesOfAVariationTheRulesRefuseOnce) {
  const struct {
    const char* what;
    const char* sgf;
    NodeId parent;
    std::size_t variation;
    Note note;
  } cases[] = {
      {"a move onto a stone",
       "(;SZ[5];B[aa](;W[bb])(;W[aa]C[taken];B[cc]))",
       1,
       1,
       {2, "move 2 (white) at (1, 1) was refused: a stone already stood there"}},
      // Black's retake of the ko at once in the second variation.
      {"a ko retaken at once",
       "(;SZ[9];B[ba];W[ca];B[ab];W[db];B[bc];W[cc];B[cb];W[bb](;B[ee])(;B[cb]))",
       8,
       1,
       {9, "move 9 at (3, 2) was refused: it would retake the ko at once"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Game game = Game::fromBytes(c.sgf, Format::Sgf);
    EXPECT_TRUE(game.notes().empty());
    ASSERT_TRUE(game.showNode(c.parent));
    ASSERT_TRUE(game.selectVariation(c.variation));
    EXPECT_EQ(game.notes(), std::vector<Note>{c.note});
    // Played again, the variation is not noted again.
    ASSERT_TRUE(game.back());
    ASSERT_TRUE(game.selectVariation(0));
    ASSERT_TRUE(game.back());
    ASSERT_TRUE(game.selectVariation(c.variation));
    EXPECT_EQ(game.notes().size(), 1u);
    // A variation's move is written as the file has it.
    EXPECT_EQ(WrittenTree(game), WithoutWritersRoot(game.tree()));
  }
}

}  // namespace
}  // namespace dolmira
