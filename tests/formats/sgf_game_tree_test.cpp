#include "formats/sgf_game_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/record_files.h"
#include "formats/record_text.h"
#include "formats/sgf_writer.h"
#include "support/board_fixture.h"
#include "text/codec.h"

namespace dolmira::test {
namespace {

// The tree one node a line, in node order, indented by depth: "B[aa] C[text]".
std::string Dump(const GameTree& tree) {
  std::vector<std::size_t> depth(tree.NodeCount(), 0);
  std::string out;
  for (std::size_t node = 0; node < tree.NodeCount(); ++node) {
    if (tree.Parent(node) != GameTree::kNone) depth[node] = depth[tree.Parent(node)] + 1;
    out += std::string(depth[node], ' ');
    bool first = true;
    for (const GameTreeProperty& property : tree.Properties(node)) {
      out += (first ? "" : " ") + property.name;
      for (const std::string& value : tree.Values(property))
        out += "[" + value + "]";
      first = false;
    }
    out += "\n";
  }
  return out;
}

// The first value of the first property `name` of node `node`.
std::string ValueOf(const GameTree& tree, std::size_t node, std::string_view name) {
  const GameTreeProperty* property = tree.Find(node, name);
  return property && property->valueCount > 0 ? tree.Values(*property)[0] : "(none)";
}

// Read, written and read again: the tree as the second reading has it.
GameTree ReadWrittenBack(const GameTree& tree) {
  return ReadSgfGameTree(WriteSgfTree(tree, "Dolmira:test"));
}

// The tree with its root's FF, CA and AP set as the writer sets them, to compare with a tree
// read back from the writer's file.
GameTree WithOurRoot(const GameTree& tree) {
  GameTree ours;
  for (std::size_t node = 0; node < tree.NodeCount(); ++node) {
    ours.AddNode(tree.Parent(node));
    if (node == 0) {
      for (const auto& [name, value] :
           {std::pair{"FF", "4"}, {"CA", "UTF-8"}, {"AP", "Dolmira:test"}}) {
        ours.AddProperty(name);
        ours.AddValue(value);
      }
    }
    for (const GameTreeProperty& property : tree.Properties(node)) {
      if (node == 0 && (property.name == "FF" || property.name == "CA" || property.name == "AP"))
        continue;
      ours.AddProperty(property.name);
      for (const std::string& value : tree.Values(property))
        ours.AddValue(value);
    }
  }
  return ours;
}

// ---- Shape, order and what is kept ----

// Nodes come in file order with their children in order; every property keeps its place and
// its values, whether the board knows it or not.
TEST(SgfGameTree, KeepsNodesPropertiesAndUnknownOnesInFileOrder) {
  const GameTree tree = ReadSgfGameTree(
      "(;GM[1]FF[4]XX[a][b]SZ[9]\n;B[aa]ZZ[keep: me] AB[cc][dd]"
      "(;W[bb]C[first];B[cc])(;W[dd]C[second])(;W[ee]))");
  EXPECT_EQ(Dump(tree),
            "GM[1] FF[4] XX[a][b] SZ[9]\n"
            " B[aa] ZZ[keep: me] AB[cc][dd]\n"
            "  W[bb] C[first]\n"
            "   B[cc]\n"
            "  W[dd] C[second]\n"
            "  W[ee]\n");
  EXPECT_EQ(tree.ChildCount(1), 3u);
  EXPECT_EQ(tree.FirstChild(1), 2u);
  EXPECT_EQ(tree.NextSibling(2), 4u);
  EXPECT_EQ(tree.NextSibling(5), GameTree::kNone);
  EXPECT_EQ(tree.CommentCount(), 2u);
  EXPECT_EQ(tree.VariationCount(), 2u);
}

// A value's escapes are resolved: a backslash stands for the byte after it, a backslash before
// a line break removes both, and a line break without one is kept as the file has it.
TEST(SgfGameTree, ResolvesEscapesAndSoftLineBreaks) {
  const struct {
    std::string raw, text;
  } cases[] = {
      {R"(a\]b)", "a]b"},
      {R"(a\\b)", "a\\b"},
      {R"(a\:b\x)", "a:bx"},
      {"soft\\\nbreak", "softbreak"},
      {"soft\\\r\nbreak", "softbreak"},
      {"hard\nbreak", "hard\nbreak"},
      {"hard\r\nbreak\r\n", "hard\r\nbreak\r\n"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    const GameTree tree = ReadSgfGameTree("(;C[" + c.raw + "])");
    EXPECT_EQ(ValueOf(tree, 0, "C"), c.text);
    EXPECT_EQ(ValueOf(ReadWrittenBack(tree), 0, "C"), c.text) << "written back escaped";
  }
}

// Values are UTF-8 whatever the file's charset: the root's CA names it, or the bytes decide.
TEST(SgfGameTree, DecodesValuesByTheRootsCharset) {
  const std::string korean = "흑이 좋다\n백: 이세돌";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"CA of UTF-8", "(;CA[UTF-8]PB[x];C[" + korean + "])"},
      {"CA of EUC-KR", "(;PB[x]CA[EUC-KR];C[" + text::Utf8ToCp949(korean) + "])"},
      {"no CA, UTF-8 bytes", "(;PB[x];C[" + korean + "])"},
      {"no CA, code page 949 bytes", "(;PB[x];C[" + text::Utf8ToCp949(korean) + "])"},
      {"a CA it does not know, code page 949 bytes",
       "(;CA[KOI8-R]PB[x];C[" + text::Utf8ToCp949(korean) + "])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const GameTree tree = ReadSgfGameTree(c.text);
    EXPECT_EQ(ValueOf(tree, 1, "C"), korean);
    const std::string written = WriteSgfTree(tree, "Dolmira:test");
    EXPECT_NE(written.find(korean), std::string::npos) << "written as UTF-8";
    EXPECT_EQ(ReadSgfGameTree(written), WithOurRoot(tree));
  }
}

// ---- Bad input: as much as is sound, never a crash ----

TEST(SgfGameTree, ReadsWhatIsSoundOfBadInput) {
  const struct {
    const char* what;
    std::string text;
    std::string dump;
  } cases[] = {
      {"parentheses left open", "(;B[aa](;W[bb];B[cc]", "B[aa]\n W[bb]\n  B[cc]\n"},
      {"a ')' too many ends the tree", "(;B[aa]));W[bb]", "B[aa]\n"},
      {"a second game tree is not read", "(;B[aa])(;W[bb])", "B[aa]\n"},
      {"a property without a value", "(;XX;B C[x])", "XX[]\n B[] C[x]\n"},
      {"an empty variation", "(;B[aa]()(;W[bb]))", "B[aa]\n W[bb]\n"},
      {"a node with two moves", "(;B[aa]W[bb]B[cc])", "B[aa] W[bb] B[cc]\n"},
      {"values and names outside a node", "([x]Y[1](;B[aa](;W[bb])Z[2]))", "B[aa]\n W[bb]\n"},
      {"a node after its variations", "(;B[aa](;W[bb])(;W[cc]);W[dd])",
       "B[aa]\n W[bb]\n W[cc]\n W[dd]\n"},
      {"nodes without a '('", ";B[aa];W[bb]", "B[aa]\n W[bb]\n"},
      {"a value left open", "(;C[never closed", "C[never closed]\n"},
      {"no node at all", "(()) [x] )", ""},
      {"no text", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const GameTree tree = ReadSgfGameTree(c.text);
    EXPECT_EQ(Dump(tree), c.dump);
    if (!tree.Empty()) {
      EXPECT_EQ(ReadWrittenBack(tree), WithOurRoot(tree)) << "written back whole";
    }
  }
}

// A text cut short is told by what it lacks at its end; a whole tree, and text without one,
// lack nothing.
TEST(SgfGameTree, TellsWhatATreeCutShortLacks) {
  const std::string inNode = "file ends inside a node (a property value has no closing ']')";
  const struct {
    std::string text;
    std::string damage;
  } cases[] = {
      {"(;GM[1]SZ[19]PB[Lee];B[pd];W[d", inNode},
      {"(;GM[1]C[a \\] b\\", inNode},
      {"(;GM[1];B[pd];W", "file ends inside a node (property W has no value)"},
      {"(;GM[1];B[pd];W[dd]", "no closing parenthesis"},
      {"(;GM[1](;B[pd])(;B[dd]", "no closing parenthesis"},
      {"(;GM[1];", "no closing parenthesis"},
      {"()(;B[aa]", "no closing parenthesis"},
      {"(;GM[1];B[pd])", ""},
      {"(;GM[1];B[pd])\n(;B[aa]", ""},  // only the first tree counts
      {"(;C[a ] b];B[aa])", ""},
      {"no tree [at all", ""},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SgfTreeDamage(c.text), c.damage) << c.text;
  // The load carries it beside the tree read as far as it goes.
  ZBadukTable table;
  const RecordLoad cut = ReadRecordBytes(table, "cut.sgf", "(;SZ[9];B[aa];W[b");
  EXPECT_EQ(cut.damage, inNode);
  EXPECT_EQ(cut.tree.NodeCount(), 3u);
  EXPECT_EQ(table.OrderNum(), 1);
}

// A collection is cut into pieces that each read as one game and together are the whole text.
TEST(SgfGameTree, CutsACollectionIntoItsGames) {
  const struct {
    std::string text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"(;PB[A];B[aa])(;PB[B];B[bb])", {"(;PB[A];B[aa])", "(;PB[B];B[bb])"}},
      {"\xEF\xBB\xBF(;B[aa](;W[bb])(;W[cc]))\r\n(;C[)(]B[dd])\r\n",
       {"\xEF\xBB\xBF(;B[aa](;W[bb])(;W[cc]))\r\n", "(;C[)(]B[dd])\r\n"}},
      {"(;B[aa])()(;B[bb]", {"(;B[aa])()", "(;B[bb]"}},              // the last one cut short
      {"(;B[aa])(x;y)((;W[bb]))", {"(;B[aa])(x;y)", "((;W[bb]))"}},  // "(x;" opens no tree
      {"x;y(;B[aa])(;B[bb])", {"x;y(;B[aa])(;B[bb])"}},  // read as one game from its node y
      {"(;B[aa]) junk )", {"(;B[aa]) junk )"}},
      {"(;B[aa])", {"(;B[aa])"}},
      {"no tree", {"no tree"}},
      {"", {""}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string_view> pieces = SgfGameTreeTexts(c.text);
    EXPECT_EQ(std::vector<std::string>(pieces.begin(), pieces.end()), c.pieces) << c.text;
  }
}

// The tree is read and written with stacks of its own: deep nesting and long lines take no
// call stack.
TEST(SgfGameTree, ReadsAndWritesDeepTrees) {
  constexpr std::size_t kDepth = 100'000;
  std::string nested = "(;GM[1]";
  std::string line = "(;GM[1]";
  std::string branched = "(;GM[1]";
  for (std::size_t i = 0; i < kDepth; ++i) {
    nested += i % 2 ? "(;W[bb]" : "(;B[aa]";
    line += i % 2 ? ";W[bb]" : ";B[aa]";
    branched += "(;B[cc])(;W[dd]";  // a leaf beside every step down
  }
  nested += std::string(kDepth, ')') + ")";
  line += ")";
  branched += std::string(kDepth, ')') + ")";
  for (const std::string* text : {&nested, &line, &branched}) {
    const GameTree tree = ReadSgfGameTree(*text);
    const bool withLeaves = text == &branched;
    ASSERT_EQ(tree.NodeCount(), withLeaves ? 2 * kDepth + 1 : kDepth + 1);
    EXPECT_EQ(tree.VariationCount(), withLeaves ? kDepth : 0u);
    EXPECT_EQ(ReadWrittenBack(tree), WithOurRoot(tree));
  }
  EXPECT_EQ(ReadSgfGameTree(nested), ReadSgfGameTree(line)) << "the same line of nodes";
}

// ---- Written back ----

// The writer's form: the root opens with our FF, CA and AP in place of the file's; a single
// child continues its sequence, several stand in parentheses; moves share lines.
TEST(SgfGameTree, WritesTheTreeInItsShape) {
  const GameTree tree = ReadSgfGameTree(
      "(;FF[3]AP[Other:1]GM[1]CA[EUC-KR]SZ[9]XX[]"
      R"(;B[aa];W[bb](;B[cc]C[a\]b\\c]TR[dd][ee];W[ff])(;B[gg])))");
  EXPECT_EQ(WriteSgfTree(tree, "Dolmira:test"),
            "(;FF[4]CA[UTF-8]AP[Dolmira:test]GM[1]SZ[9]XX[]\n"
            ";B[aa];W[bb]\n"
            "(;B[cc]C[a\\]b\\\\c]TR[dd][ee]\n"
            ";W[ff])\n"
            "(;B[gg]))\n");
}

// ---- Beside the board ----

// The board plays the main line as before, and the load carries the tree: a file with
// variations and comments gives the same board as its main line alone.
TEST(SgfGameTree, TheLoadCarriesTheTreeBesideTheMainLine) {
  ZBadukTable table;
  const RecordLoad tree = ReadRecordBytes(
      table, "lecture.sgf", "(;SZ[9]C[start];B[cc]C[good](;W[gg];B[cg])(;W[cg]C[wrong];B[gg]))");
  const std::string withVariations = GetRecordText(table);
  const RecordLoad line = ReadRecordBytes(table, "line.sgf", "(;SZ[9];B[cc];W[gg];B[cg])");
  EXPECT_EQ(withVariations, GetRecordText(table));
  EXPECT_EQ(tree.tree.NodeCount(), 6u);
  EXPECT_EQ(tree.tree.CommentCount(), 3u);
  EXPECT_EQ(line.tree.NodeCount(), 4u);
  EXPECT_TRUE(ReadRecordBytes(table, "game.bdw", "O1=B,4,4;").tree.Empty());
}

}  // namespace
}  // namespace dolmira::test
