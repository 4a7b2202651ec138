/*
 * Checks the SGF reader stage by stage: value text and tokens, the main line that takes the first
 * variation at each branch, then LoadSgfBytes filling the fixture's board. Each load returns an
 * info text of the root's facts, which the cases compare whole. Moves, set-up stones, marks,
 * labels and board size are checked on the board itself. Boards are compared as diagrams: Rows
 * joins the board's rows, and Diagram strips the blanks and breaks from a diagram written in a
 * test, so both become one string.
 */
#include "formats/sgf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "formats/record_text.h"
#include "formats/sgf_facts.h"
#include "formats/sgf_tokens.h"
#include "formats/sgf_tree.h"
#include "support/board_fixture.h"
#include "support/sample_game.h"
#include "text/codec.h"

namespace dolmira::test {
namespace {

// Files written in code page 949 without CA are built from the UTF-8 literals in the tests.
std::string Cp949(std::string_view utf8) {
  return text::Utf8ToCp949(utf8);
}

// The board's rows joined without line breaks, for diagrams written as one row per line.
std::string Rows(ZBadukTable& table) {
  std::string rows = BoardDiagram(table);
  std::erase(rows, '\n');
  return rows;
}

// A diagram written one row per line, indented, without the blanks.
std::string Diagram(std::string_view drawn) {
  // Blanks are dropped along with line breaks so the indentation of a raw literal does not count,
  // which means no diagram character can be a blank.
  std::string rows(drawn);
  std::erase_if(rows, [](char c) { return c == ' ' || c == '\n'; });
  return rows;
}

// ---- Stages: tokens and the main line ----

TEST(SgfValueTextTest, EscapesAndSoftLineBreaks) {
  struct Case {
    std::string raw;
    std::string text;
  };
  // A backslash keeps the character after it, so an escaped n stays a plain n, not a line break. A
  // backslash before a line break removes the break, whether it is \r\n, \n or \n\r, but only one
  // break, so of two \n the second stays. A line break without a backslash stays as written, and a
  // backslash at the end is dropped.
  const std::vector<Case> cases = {
      {"plain", "plain"},
      {R"(a\]b)", "a]b"},
      {R"(a\\)", R"(a\)"},
      {R"(\n\:)", "n:"},
      {"a\\\r\nb", "ab"},  // a soft line break
      {"a\\\nb", "ab"},
      {"a\\\n\rb", "ab"},
      {"a\\\n\nb", "a\nb"},  // only one line break
                             // belongs to the backslash
      {"a\r\nb", "a\r\nb"},
      {"a\\", "a"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SgfValueText(c.raw), c.text) << c.raw;
  }
  // SgfCompactValue drops every blank, tab and line break, even between the characters, so a p and
  // a d with blanks around and a break between them give "pd".
  EXPECT_EQ(SgfCompactValue(" p\r\nd \t"), "pd");
}

TEST(SgfTokenizerTest, CutsTheTextIntoTokens) {
  SgfTokenizer tokens(" (;GM[1]\r\nC [a\\]b] ?(AB[aa][bb]);W[\\\\])x[");
  std::vector<std::string> seen;
  for (SgfToken token = tokens.Next(); token.kind != SgfTokenKind::End; token = tokens.Next()) {
    // The names are indexed by token kind, so this table follows the enum's order, and only Name
    // and Value, the last two kinds, carry text.
    const char* kinds[] = {"(", ")", ";", "N:", "V:"};
    seen.push_back(kinds[static_cast<int>(token.kind)] +
                   (token.kind >= SgfTokenKind::Name ? std::string(token.text) : ""));
  }
  // Blanks, line breaks and the stray '?' give no token. Values keep their escapes as raw text. A
  // value cut off at the end of the text comes as an empty value just before End.
  EXPECT_EQ(seen, (std::vector<std::string>{"(", ";", "N:GM", "V:1", "N:C", "V:a\\]b", "(", "N:AB",
                                            "V:aa", "V:bb", ")", ";", "N:W", "V:\\\\", ")", "N:x",
                                            "V:"}));
  // End comes again on any further call.
  EXPECT_EQ(tokens.Next().kind, SgfTokenKind::End);
}

std::vector<std::string> NodeNames(std::string_view text) {
  // Each node becomes its property names in order. A name with values gets "=" and its first
  // value, so A[1] gives "A=1", while a name without values gives just "A".
  std::vector<std::string> names;
  const SgfMainLine mainLine(text);
  for (const SgfNode& node : mainLine.Nodes()) {
    std::string name;
    for (const SgfProperty& property : node.properties)
      name += std::string(property.name) + (property.values.empty() ? "" : "=") +
              (property.values.empty() ? "" : std::string(property.values.front()));
    names.push_back(name);
  }
  return names;
}

TEST(SgfMainLineTest, TakesTheFirstVariationAtEveryBranch) {
  struct Case {
    std::string text;
    std::vector<std::string> nodes;
  };
  // Text before the first '(' and an empty "()" are passed over. Text cut off inside a node still
  // gives the nodes read so far, and a ')' inside brackets is value text. In "(;[1]A;;B[2])" the
  // value without a name is dropped, A has no value, and the empty node stays as "". Text without
  // a ';' has no nodes.
  const std::vector<Case> cases = {
      {"(;A[1];B[2](;C[3](;D[4])(;E[5]))(;F[6];G[7]))", {"A=1", "B=2", "C=3", "D=4"}},
      {"(;A[1](;B[2];C[3])\n(;D[4]))", {"A=1", "B=2", "C=3"}},
      {"(;A[1])(;B[2])", {"A=1"}},  // a collection: the first game
      {"junk () (;A[1];B[2]", {"A=1", "B=2"}},
      {"(;A[1](;B[2", {"A=1", "B=2"}},
      {"(;A[x)y];B)", {"A=x)y", "B"}},
      {"(;[1]A;;B[2])", {"A", "", "B=2"}},
      {"(B[1])", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NodeNames(c.text), c.nodes) << c.text;
  }
}

TEST(SgfMainLineTest, ANodeKnowsItsOwnText) {
  const std::string text = "(;GM[1]\r\nC[a;b]\r\n;B[aa](;W[bb]))";
  const SgfMainLine mainLine(text);
  const std::vector<SgfNode>& nodes = mainLine.Nodes();
  ASSERT_EQ(nodes.size(), 3u);
  // A node's source runs from after its ';' to the next ';' or '(' outside brackets, line breaks
  // included, so the ';' inside C[a;b] does not end the root.
  EXPECT_EQ(nodes[0].source, "GM[1]\r\nC[a;b]\r\n");
  EXPECT_EQ(nodes[1].source, "B[aa]");
  EXPECT_EQ(nodes[2].source, "W[bb]");
}

// ---- Game facts and the info text ----

class SgfFileTest : public BoardTest {
 protected:
  // Returns the info text LoadSgfBytes gives for the bytes and leaves the game on the fixture's
  // board.
  std::string Load(std::string_view bytes) { return LoadSgfBytes(table, bytes); }
};

TEST_F(SgfFileTest, TheInfoTextOfTheRootsFacts) {
  struct Case {
    std::string file;
    std::string info;
  };
  // The info text splits at ';' into twelve fields. In order they are: empty, event, round,
  // black's name and rank joined by a blank, empty, white's name and rank, empty, moves of the
  // main line, date, place, result, and a last empty field. An absent player still leaves the
  // blank, no moves leave the count empty, and a ';' inside a value becomes ','.
  const std::vector<Case> cases = {
      {"(;PB[A]BR[3d]PW[B]WR[5d]EV[X]DT[2001])", ";X;;A 3d;;B 5d;;;2001;;;"},
      // The round, the place, the result, and the moves the main line played (a pass counts,
      // a move of a variation does not).
      {"(;EV[X]RO[Final]PC[Seoul]RE[W+R];B[pd];W[];B[dp](;W[dd])(;W[pp]))",
       ";X;Final; ;; ;;4;;Seoul;W+R;"},
      {"(;RO[a;b]RE[B+0.5])", ";;a,b; ;; ;;;;;B+0.5;"},
      {"(;GM[1])", ";;; ;; ;;;;;;"},
      {"no game at all", ";;; ;; ;;;;;;"},
      {"(;PB[A]\r\n  PW[B]\r\n)", ";;;A ;;B ;;;;;;"},    // properties on lines of their own
      {"(;PB[A]PB[C])", ";;;C ;; ;;;;;;"},               // a later one replaces
      {"(;PB[A][C])", ";;;A ;; ;;;;;;"},                 // the first value
      {R"((;PB[Lee \] Jr]))", ";;;Lee ] Jr ;; ;;;;;;"},  // escaped bracket
      {"(;pb[A]Pb[B])", ";;; ;; ;;;;;;"},                // names are case-sensitive
      {"(;C[x;y]PB[A])", ";;;A ;; ;;;;;;"},              // a ";" inside a value
      {"(;PB[A];PB[B]PW[C])", ";;;A ;; ;;;;;;"},         // facts come from the root only
      {"(;EV[a\\\r\nb])", ";ab;; ;; ;;;;;;"},
      // A ";" would end its field early and shift the later ones.
      {"(;EV[Cup; final]PB[Kim;Lee]BR[;]DT[2001;2002])",
       ";Cup, final;;Kim,Lee ,;; ;;;2001,2002;;;"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Load(c.file), c.info) << c.file;
  }
}

TEST_F(SgfFileTest, PlayersFromLinesOfTheRootNode) {
  // The first line of the node never counts; a line "흑: name" or "백: name" after it names a
  // player over PB and PW. A key runs to the next ":", so only lines with a ":" may stand
  // before these lines.
  const std::string file = Cp949(
      "(;GM[1]흑: 첫줄\r\n"
      "흑 : 김철수\r\n"
      "백:이영희 \r\n"
      "결과: 흑 불계승\r\n"
      "PB[A]PW[B]BR[2d]\r\n"
      ";B[aa])");
  // The name is taken after the key and trimmed, so the white line's trailing blank is not kept,
  // and one blank stands before the empty rank. PB and PW give way to the key lines, but BR still
  // supplies black's rank, 2d. The result line leaves the result field empty, and B[aa] makes the
  // count 1.
  EXPECT_EQ(Load(file), ";;;김철수 2d;;이영희 ;;1;;;;");
}

TEST_F(SgfFileTest, FactsFollowTheCharsetOfTheFile) {
  // The info text comes back in UTF-8 with every character the file has.
  struct Case {
    std::string file;
    std::string info;
  };
  // CA is read wherever it stands in the root and under several names: utf8 in lower case, and
  // EUC-KR, ks_c_5601-1987 and CP949 for code page 949. Without CA, bytes that are not well-formed
  // UTF-8 are read as code page 949. Latin-1 bytes each become one character, and the key lines
  // are read in the file's charset too.
  const std::vector<Case> cases = {
      {"(;CA[UTF-8]PB[박정환]PW[이세돌]EV[명인전])", ";명인전;;박정환 ;;이세돌 ;;;;;;"},
      {"(;PB[박정환]CA[utf8])", ";;;박정환 ;; ;;;;;;"},
      {"(;CA[UTF-8]\r\n흑: 박정환\r\n백: 이세돌\r\n)", ";;;박정환 ;;이세돌 ;;;;;;"},
      {Cp949("(;PB[박정환])"), ";;;박정환 ;; ;;;;;;"},
      {Cp949("(;CA[EUC-KR]PB[박정환])"), ";;;박정환 ;; ;;;;;;"},
      {Cp949("(;CA[ks_c_5601-1987]PB[박정환])"), ";;;박정환 ;; ;;;;;;"},
      {Cp949("(;CA[CP949]\r\n흑: 박정환\r\n)"), ";;;박정환 ;; ;;;;;;"},
      // Without CA, well-formed UTF-8 is UTF-8, with characters code page 949 lacks.
      {"(;PB[李昌镐]PW[Müller])", ";;;李昌镐 ;;Müller ;;;;;;"},
      {"(;CA[GB2312]PB[李昌镐])", ";;;李昌镐 ;; ;;;;;;"},  // a charset we do not read
      {"(;CA[ISO-8859-1]PB[Jos\xE9]PW[M\xFCller])", ";;;José ;;Müller ;;;;;;"},
      {"(;CA[Latin1]PB[\xC5se])", ";;;Åse ;; ;;;;;;"},
      // UTF-8 by name, but with bytes that are not: each ill-formed piece becomes '?'.
      {"(;CA[UTF-8]PB[a\xB1\xE2"
       "b])",
       ";;;a??b ;; ;;;;;;"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Load(c.file), c.info) << c.file;
  }
}

// ---- Moves ----

TEST_F(SgfFileTest, EveryNodeWithAMovePlaysIt) {
  Load("(;GM[1];B[aa]C[first]BL[10];W[bb]WL[5]N[x]\r\n;C[no move];B[cc]\r\n;W[dd])");
  // Only B and W properties play. Times, names and a node with just a comment play nothing, and a
  // node without a move takes no number, so B[cc] is still move 3 at (3, 3).
  EXPECT_EQ(table.Moves(), (std::vector<ZBadukMove>{{mkStone, stBlack, 1, 1, 1, 1, 0},
                                                    {mkStone, stWhite, 2, 2, 2, 2, 0},
                                                    {mkStone, stBlack, 3, 3, 3, 3, 0},
                                                    {mkStone, stWhite, 4, 4, 4, 4, 0}}));
}

TEST_F(SgfFileTest, MovesTakeTheColourTheyName) {
  Load("(;;W[aa];W[bb];B[cc];B[dd];W[ee])");
  // Two moves of one colour in a row are played as written, not made to alternate, and the numbers
  // still run 1 to 5. Because the first move is White's, White is the start colour.
  EXPECT_EQ(table.StartStoneType(), stWhite);
  std::vector<stType> colours;
  std::vector<int> numbers;
  for (const ZBadukMove& move : table.Moves()) {
    colours.push_back(move.Color);
    numbers.push_back(move.Number);
  }
  EXPECT_EQ(colours, (std::vector<stType>{stWhite, stWhite, stBlack, stBlack, stWhite}));
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(SgfFileTest, PassesAndValuesThatAreNoPoints) {
  // Empty and "tt" are passes; anything else that is no point a to s is no move at all.
  Load("(;;B[aa];W[];B[tt];W[zz];W[A1];W[bb];B[ s\r\n s ];W[abc])");
  std::vector<std::vector<int>> moves;
  for (const ZBadukMove& move : table.Moves())
    moves.push_back({move.Color, move.X, move.Y, move.Number});
  // aa is Black's move 1 at (1, 1). W[] and B[tt] are passes 2 and 3, kept as stPass at (0, 0).
  // zz, A1 and abc are dropped without taking a number, so bb is move 4. The value " s, break, s "
  // compacts to ss, which is move 5 at (19, 19).
  EXPECT_EQ(moves, (std::vector<std::vector<int>>{{stBlack, 1, 1, 1},
                                                  {stPass, 0, 0, 2},
                                                  {stPass, 0, 0, 3},
                                                  {stWhite, 2, 2, 4},
                                                  {stBlack, 19, 19, 5}}));
}

TEST_F(SgfFileTest, AnEscapedBracketDoesNotEndAComment) {
  Load(R"((;;B[aa]C[see \]B[bb] and \\];W[cc]))");
  // The backslash before the first ']' keeps the comment open over the text B[bb]. The doubled
  // backslash is an escaped backslash, so the ']' after it closes the comment. Two moves are
  // played, and (2, 2) stays empty.
  EXPECT_EQ(table.OrderNum(), 2);
  EXPECT_EQ(table.StoneAt(2, 2)->StoneType(), stNone);
  EXPECT_EQ(table.StoneAt(3, 3)->StoneType(), stWhite);
}

TEST_F(SgfFileTest, RulesApplyAsTheMovesArePlayed) {
  // White's stone in the corner is taken.
  Load("(;SZ[9];B[ba];W[aa];B[ab])");
  // On 9 lines ba is (2, 1), aa (1, 1) and ab (1, 2), so Black's third move fills the last liberty
  // of White's corner stone and takes it.
  EXPECT_EQ(table.DeadWhite(), 1);
  EXPECT_EQ(table.StoneAt(1, 1)->StoneType(), stNone);
  EXPECT_EQ(table.OrderNum(), 3);
}

// ---- Root set-up ----

TEST_F(SgfFileTest, BoardSizeFromSz) {
  struct Case {
    std::string file;
    int before;
    int after;
  };
  // A size with blanks around it or written as a square n:n is taken. An empty SZ, or none, keeps
  // the board's size, and SZ in a node after the root is passed over, so the 19-line board stays.
  const std::vector<Case> cases = {
      {"(;SZ[9])", 19, 9},  {"(;SZ[13])", 19, 13},    {"(;SZ[ 15 ])", 19, 15},
      {"(;SZ[19])", 9, 19}, {"(;SZ[13:13])", 19, 13}, {"(;GM[1])", 13, 13},
      {"(;SZ[])", 13, 13},  {"(;;SZ[9])", 19, 19},
  };
  for (const Case& c : cases) {
    table.SetBoardSize(c.before);
    Load(c.file);
    EXPECT_EQ(table.BoardSize(), c.after) << c.file;
  }
}

// Every square size reaches the board. Runs once the board takes every size from 2 to 19.
TEST_F(SgfFileTest, EverySquareSizeFrom2To19ReachesTheBoard) {
  for (int size = 2; size <= 19; ++size) {
    table.SetBoardSize(19);
    Load("(;SZ[" + std::to_string(size) + "])");
    EXPECT_EQ(table.BoardSize(), size);
  }
  table.ResetBoard();
  // After a reset, a 7-line game whose last move gg lands on (7, 7), the last point of that board.
  Load("(;GM[1]SZ[7]PB[A];B[dd];W[cc];B[gg])");
  EXPECT_EQ(table.BoardSize(), 7);
  EXPECT_EQ(table.OrderNum(), 3);
  EXPECT_EQ(table.StoneAt(7, 7)->StoneType(), stBlack);
}

TEST_F(SgfFileTest, ALargerBoardAfterASmallerOneIsShownWhole) {
  Load("(;SZ[9];B[cc])");
  // ViewRect is the shown part of the board; the 19-line game after a 9-line one must show all 19
  // lines.
  EXPECT_EQ(table.ViewRect(), (platform::Rect{1, 1, 9, 9}));
  table.ResetBoard();
  Load("(;SZ[19];B[pd])");
  EXPECT_EQ(table.ViewRect(), (platform::Rect{1, 1, 19, 19}));
}

TEST_F(SgfFileTest, ABoardSizeTheBoardCannotShowIsRefusedWithTheSize) {
  // Sizes above 19 or below 2, two unequal numbers, a value cut off after ':' and anything that is
  // not plain digits are all refused, and the message repeats the value as written.
  for (const char* size : {"25", "20", "1", "0", "-5", "19:13", "9:19", "abc", "19:", "1e1"}) {
    SCOPED_TRACE(size);
    try {
      Load(std::string("(;GM[1]PB[A]SZ[") + size + "]AB[aa];B[bb])");
      ADD_FAILURE() << "the size was taken";
    } catch (const SgfBoardSizeError& error) {
      EXPECT_EQ(std::string(error.what()), std::string("board size ") + size +
                                               " is not supported (square boards of 2 to 19 "
                                               "lines only)");
    }
    // The size is checked before anything from the file reaches the board: the board keeps 19
    // lines, AB[aa] sets nothing and B[bb] is not played.
    EXPECT_EQ(table.BoardSize(), 19);
    EXPECT_EQ(table.StoneAt(1, 1)->StoneType(), stNone) << "nothing was set up";
    EXPECT_EQ(table.OrderNum(), 0) << "no move was played";
  }
  // A thousand nines, far beyond any int, still give the size error.
  EXPECT_THROW(Load("(;SZ[" + std::string(1000, '9') + "])"), SgfBoardSizeError);
}

TEST_F(SgfFileTest, TheRootSetsUpPresetStones) {
  Load("(;SZ[9]AB[aa][bb:cd]AW[ia]\r\n[ii]AE[cc]AB[jj];B[ee];AB[ab])");
  // AB[aa] sets (1, 1), and the rectangle bb:cd fills columns 2 and 3 of rows 2 to 4. AW[ia] and
  // the value [ii] on the next line set (9, 1) and (9, 9). AE[cc] clears (3, 3) from the
  // rectangle, and jj lies off 9 lines. B[ee] is the one move, at (5, 5), and AB in a later node
  // sets nothing.
  EXPECT_EQ(Rows(table), Diagram(R"(
      X.......O
      .XX......
      .X.......
      .XX......
      ....X....
      .........
      .........
      .........
      ........O)"));
  EXPECT_TRUE(table.StoneAt(1, 1)->Preset());
  EXPECT_TRUE(table.StoneAt(9, 9)->Preset());
  EXPECT_FALSE(table.StoneAt(3, 3)->Preset());
  EXPECT_FALSE(table.StoneAt(5, 5)->Preset());
  EXPECT_EQ(table.OrderNum(), 1);
}

// The root's marks and labels, one after another on the points of a 5 x 5 board set up with
// stones, against the rule that writes them one by one in file order: a mark keeps a stone and
// makes any other point an info point, a label of digits stays on a stone, any other label
// replaces what stands there. Random runs of marks, rectangles and labels.
TEST_F(SgfFileTest, RootMarksAndLabelsEndAsWrittenInFileOrder) {
  struct Marking {
    std::string name;  // MA, CR, TR, SQ or LB
    std::string value;
  };
  // Turns 1-based x and y into SGF letters, so (1, 1) is "aa", and 6 gives 'f', one line past a
  // 5-line board.
  const auto point = [](int x, int y) {
    return std::string{static_cast<char>('a' + x - 1), static_cast<char>('a' + y - 1)};
  };
  // The rule itself, on `board` already set up.
  const auto writeOneByOne = [](ZBadukTable& board, const std::vector<Marking>& markings) {
    for (const Marking& m : markings) {
      if (m.name == "LB") {
        // A label value is "xy:text", so the text starts at index 3. A label on a point off the
        // board, or with empty text, writes nothing.
        const int x = m.value[0] - 'a' + 1, y = m.value[1] - 'a' + 1;
        const std::string label = m.value.substr(3);
        const ZBadukStone* cell = board.StoneAt(x, y);
        if (cell == nullptr || label.empty()) continue;
        const bool stone = cell->StoneType() == stBlack || cell->StoneType() == stWhite;
        SetPresetStone(board, x, y, stone ? cell->StoneType() : stNone, shNone, label, true);
        continue;
      }
      const shShape shape = m.name == "MA"   ? shCross
                            : m.name == "CR" ? shCircle
                            : m.name == "TR" ? shTriangle
                                             : shRect;
      const int x1 = m.value[0] - 'a' + 1, y1 = m.value[1] - 'a' + 1;
      // A rectangle "xy:xy" runs between its two corners whichever way they are given, through min
      // and max; a single point is its own rectangle.
      const int x2 = m.value.size() > 2 ? m.value[3] - 'a' + 1 : x1;
      const int y2 = m.value.size() > 2 ? m.value[4] - 'a' + 1 : y1;
      for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
          const ZBadukStone* cell = board.StoneAt(x, y);
          if (cell == nullptr) continue;
          const bool stone = cell->StoneType() == stBlack || cell->StoneType() == stWhite;
          // A stone keeps its colour under a mark; any other point becomes an info point carrying
          // the shape.
          SetPresetStone(board, x, y, stone ? cell->StoneType() : stInfo, shape, "", true);
        }
      }
    }
  };
  const char* names[] = {"MA", "CR", "TR", "SQ", "LB"};
  const char* labels[] = {"x", "12", "", "-3", "a b", "7"};
  // The fixed seed makes all 300 runs the same each time the test runs, so a failure prints a file
  // that gives the same result when read again.
  std::mt19937 random(24);
  for (int run = 0; run < 300; ++run) {
    const auto coordinate = [&] { return static_cast<int>(random() % 6) + 1; };  // 6: off board
    std::string setUp = "AB";
    for (int i = 0; i < 6; ++i)
      setUp += "[" + point(coordinate(), coordinate()) + "]";
    setUp += "AW";
    for (int i = 0; i < 6; ++i)
      setUp += "[" + point(coordinate(), coordinate()) + "]";
    std::vector<Marking> markings;
    std::string file = "(;SZ[5]" + setUp;
    // Each run has up to 11 markings. A label gets one of the texts in labels, and about one mark
    // in three becomes a rectangle.
    for (int i = 0, count = static_cast<int>(random() % 12); i < count; ++i) {
      Marking m{names[random() % 5], point(coordinate(), coordinate())};
      if (m.name == "LB") {
        m.value += std::string(":") + labels[random() % std::size(labels)];
      } else if (random() % 3 == 0) {
        m.value += ":" + point(coordinate(), coordinate());
      }
      file += m.name + "[" + m.value + "]";
      markings.push_back(m);
    }
    table.ResetBoard();
    Load(file + ")");
    ZBadukTable expected;
    // The expected board loads only the set-up and then takes the markings one by one through the
    // rule, so any difference comes from how the reader applies them.
    LoadSgfBytes(expected, "(;SZ[5]" + setUp + ")");
    writeOneByOne(expected, markings);
    for (int y = 1; y <= 5; ++y) {
      for (int x = 1; x <= 5; ++x) {
        const ZBadukStone& got = *table.StoneAt(x, y);
        const ZBadukStone& want = *expected.StoneAt(x, y);
        // ASSERT ends the test at the first point that differs and prints the file and the point.
        ASSERT_TRUE(got.StoneType() == want.StoneType() && got.StoneShape() == want.StoneShape() &&
                    got.StoneChar() == want.StoneChar() && got.Preset() == want.Preset())
            << file << " at " << x << "," << y;
      }
    }
  }
}

// However many marks a root holds, each point is written a few times at most.
TEST_F(SgfFileTest, ManyMarksDrawEachPointAFewTimes) {
  std::vector<RecordingPainter::Call> calls;
  // The painter records each drawing call the board makes while the file loads.
  table.SetPainter(std::make_unique<RecordingPainter>(calls));
  table.SetParent(&window);
  std::string file = "(;AB[dd]LB[dd:x]";
  // Each of the 1000 rounds adds a cross over all 361 points, triangles over rows 2 to 18 and a
  // label on (3, 3). Even so, the calls must stay within four per point of the 19-line board.
  for (int i = 0; i < 1000; ++i)
    file += "MA[aa:ss]TR[ab:sr]LB[cc:" + std::to_string(i) + "]";
  Load(file + ")");
  EXPECT_LE(calls.size(), 4u * 361u);
  // The label x is not digits, so it takes the black stone off (4, 4), and the marks after it make
  // the bare point an info point whose last shape is the triangle. (1, 1), outside the triangles'
  // rows, keeps its cross, and (3, 3) shows the last label, 999.
  EXPECT_EQ(table.StoneAt(4, 4)->StoneType(), stInfo) << "the label took the stone away";
  EXPECT_EQ(table.StoneAt(4, 4)->StoneShape(), shTriangle);
  EXPECT_EQ(table.StoneAt(1, 1)->StoneShape(), shCross);
  EXPECT_EQ(table.StoneAt(3, 3)->StoneChar(), "999");
}

TEST_F(SgfFileTest, AMoveOntoASetUpStoneIsRefused) {
  Load("(;AB[dd];W[dd];W[pp])");
  // W[dd] falls on the set-up stone and is not played, so W[pp] at (16, 16) becomes the only move,
  // numbered 1.
  ASSERT_EQ(table.Moves().size(), 1u);
  EXPECT_EQ(table.Moves()[0], (ZBadukMove{mkStone, stWhite, 16, 16, 1, 1, 0}));
}

// ---- Files as game servers and editors write them ----

TEST_F(SgfFileTest, AServerGameWithCommentsTimesAndPasses) {
  const std::string file = R"((;GM[1]FF[4]CA[UTF-8]AP[GoServer:3.2]ST[2]
RU[Korean]SZ[19]KM[6.50]TM[3600]OT[3x30 byo-yomi]
PW[이세돌]PB[박정환]WR[9단]BR[9단]DT[2016-03-09]EV[제1회 명인전]PC[서울]RE[W+R]
;B[pd]BL[3595.1]C[박정환: 잘 부탁합니다 \[인사\]]
;W[dp]WL[3590.7]
;B[pp]BL[3580]
;W[dd]WL[3585]
;B[fq]BL[3570]C[낮은 걸침]
;W[cn]WL[3570]
;B[jp]BL[3560]
;W[qf]WL[3550]
;B[nc]BL[3540]
;W[rd]WL[3530]
;B[qc]BL[3520]
;W[qi]WL[3520]
;B[]BL[3500]
;W[tt]WL[3500]))";
  // Each rank follows its name after a blank. Times and the comment's escaped brackets do not
  // reach the info text, and the count of 14 includes the passes B[] and W[tt].
  EXPECT_EQ(Load(file), ";제1회 명인전;;박정환 9단;;이세돌 9단;;14;2016-03-09;서울;W+R;");
  EXPECT_EQ(Rows(table), Diagram(R"(
      ...................
      ...................
      .............X..X..
      ...O...........X.O.
      ...................
      ................O..
      ...................
      ...................
      ................O..
      ...................
      ...................
      ...................
      ...................
      ..O................
      ...................
      ...O.....X.....X...
      .....X.............
      ...................
      ...................)"));
  EXPECT_EQ(table.OrderNum(), 14);
  // The last move, W[tt], is a pass kept as stPass at (0, 0) with number 14.
  EXPECT_EQ(table.Moves().back(), (ZBadukMove{mkStone, stPass, 0, 0, 14, 14, 0}));
}

TEST_F(SgfFileTest, ANineByNineGameWithACaptureAndVariations) {
  const std::string file =
      "(;GM[1]FF[3]SZ[9]KM[7]PB[Kim]PW[Park]\n"
      ";B[ee];W[cc];B[gc];W[cg];B[gg]\n"
      ";W[aa];B[ba];W[dd];B[ab]C[takes the corner]\n"
      ";W[ef]\n"
      "(;B[fe]\n;W[]\n;B[df\n]\n"
      "(;W[hh])(;W[bb]))\n"
      "(;B[hh];W[bb]))\n";
  // The main line takes the first variation at both branches. That gives the ten moves before the
  // first branch, then fe, the pass, df and hh, 14 in all, and df keeps its value across the line
  // break inside its brackets.
  EXPECT_EQ(Load(file), ";;;Kim ;;Park ;;14;;;;");
  EXPECT_EQ(Rows(table), Diagram(R"(
      .X.......
      X........
      ..O...X..
      ...O.....
      ....XX...
      ...XO....
      ..O...X..
      .......O.
      .........)"));
  // White's stone at aa is taken by ba and ab.
  EXPECT_EQ(table.DeadWhite(), 1);
  EXPECT_EQ(table.OrderNum(), 14);
}

TEST_F(SgfFileTest, AHandicapGame) {
  const std::string file =
      "(;FF[4]GM[1]SZ[19]HA[3]KM[0.5]CA[UTF-8]PB[흑돌]PW[백돌]\n"
      "AB[dp][pd]\n"
      "[pp]\n"
      ";W[dd]WL[600]OW[25];B[fc];W[cf])\n";
  EXPECT_EQ(Load(file), ";;;흑돌 ;;백돌 ;;3;;;;");
  // The three set-up stones are not moves, so the info text counts three moves, and White, whose
  // move comes first, is the start colour.
  EXPECT_EQ(table.StartStoneType(), stWhite);
  EXPECT_EQ(table.Moves().front(), (ZBadukMove{mkStone, stWhite, 4, 4, 1, 1, 0}));
  EXPECT_EQ(table.OrderNum(), 3);
  EXPECT_EQ(Rows(table), Diagram(R"(
      ...................
      ...................
      .....X.............
      ...O...........X...
      ...................
      ..O................
      ...................
      ...................
      ...................
      ...................
      ...................
      ...................
      ...................
      ...................
      ...................
      ...X...........X...
      ...................
      ...................
      ...................)"));
  // The three AB points, given over lines of their own, are preset stones.
  for (auto [x, y] : {std::pair{4, 16}, {16, 4}, {16, 16}})
    EXPECT_TRUE(table.StoneAt(x, y)->Preset());
}

TEST_F(SgfFileTest, AKoreanFileWithoutCharset) {
  const std::string file = Cp949(
      "(;GM[1]SZ[19]\r\n"
      "흑: 김철수\r\n"
      "백: 이영희\r\n"
      "DT[2001-05-05]\r\n"
      ";B[qd];W[dc];B[pq])");
  // The key lines name both players and DT gives the date, all read from code page 949 bytes
  // without CA; pq is Black's third move, at (16, 17).
  EXPECT_EQ(Load(file), ";;;김철수 ;;이영희 ;;3;2001-05-05;;;");
  EXPECT_EQ(table.OrderNum(), 3);
  EXPECT_EQ(table.StoneAt(16, 17)->StoneType(), stBlack);
}

TEST_F(SgfFileTest, TheSampleGameReplaysAsPlayed) {
  std::string file = "(;GM[1]FF[4]SZ[19]";
  bool black = true;
  // SampleGame's points are written as alternating B and W nodes, each letter being 'a' + x - 1.
  // The same points played by PlayMoves on a second board must give the same moves and the same
  // diagram.
  for (auto [x, y] : SampleGame()) {
    file += std::string(black ? "\n;B[" : "\n;W[") + static_cast<char>('a' + x - 1) +
            static_cast<char>('a' + y - 1) + "]";
    black = !black;
  }
  Load(file + ")");
  ZBadukTable played;
  PlayMoves(played, SampleGame());
  EXPECT_EQ(table.Moves(), played.Moves());
  EXPECT_EQ(BoardDiagram(table), BoardDiagram(played));
}

}  // namespace
}  // namespace dolmira::test
