// The line of a record's game tree kept by the control: it follows the board however the board
// is stepped, the variation keys choose where it goes on, and records without a tree keep none.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "control/viewer_keys.h"
#include "control_host.h"
#include "formats/node_properties.h"

namespace dolmira::control::test {
namespace {

// A commented lecture on 9 x 9: after white's move 2 (which marks black 1 with a triangle)
// three answers, A at c7, B at e5 (whose node marks white 2 with a square) and C at d4.
constexpr const char* kLecture =
    "(;SZ[9]C[start];B[cc]C[first];W[gg]C[second]TR[cc]"
    "(;B[cg]C[main];W[gc]C[main reply])"
    "(;B[ee]C[side]SQ[gg];W[ge]C[side reply])"
    "(;B[dd]C[third]))";

class GameLineControlTest : public ControlTest {
 protected:
  // What the board shows of the line: the move shown, the node's comment and the marks drawn
  // over points ("x,y:label" or "x,y:#shape" in row order, "*" after the chosen variation's).
  struct Shown {
    int orderNo;
    std::string comment;
    std::string marks;
    bool operator==(const Shown&) const = default;
  };
  friend std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.orderNo << " \"" << shown.comment << "\" [" << shown.marks << "]";
  }

  Shown Now() {
    Shown shown{Table().OrderNo(), "", ""};
    if (const GameLine* line = Panel().Line())
      shown.comment = NodeComment(line->Tree(), line->NodeShown());
    for (int y = 1; y <= 9; ++y)
      for (int x = 1; x <= 9; ++x)
        if (const ZPointMark* mark = Table().ShownMarkAt(x, y)) {
          shown.marks += (shown.marks.empty() ? "" : " ") + std::to_string(x) + "," +
                         std::to_string(y) + ":" +
                         (mark->Label.empty() ? "#" + std::to_string(mark->Shape) : mark->Label) +
                         (mark->Chosen ? "*" : "");
        }
    return shown;
  }

  void LoadLecture() {
    ASSERT_TRUE(control->LoadFileBytes(u"lecture.sgf", kLecture).ok);
    ASSERT_NE(Panel().Line(), nullptr);
  }

  // At white's move 2, the line going on through answer A, B or C.
  static constexpr const char* kAtSecond = "3,3:#2 4,4:C 5,5:B 3,7:A*";
  static constexpr const char* kAtSecondB = "3,3:#2 4,4:C 5,5:B* 3,7:A";
  static constexpr const char* kAtSecondC = "3,3:#2 4,4:C* 5,5:B 3,7:A";
};

TEST_F(GameLineControlTest, BarKeysAndOrderNoKeepTheNodeShownAndItsMarks) {
  LoadLecture();
  const std::string second = kAtSecond;
  const struct {
    const char* how;
    std::function<void()> step;
    Shown shown;
  } steps[] = {
      {"OrderNo 2", [this] { ASSERT_TRUE(control->SetOrderNo(2).ok); }, {2, "second", second}},
      {"bar next", [this] { Button("BtnGoNext").Click(); }, {3, "main", ""}},
      {"key right", [this] { StepByKey(Panel(), ViewerKey::Right); }, {4, "main reply", ""}},
      {"key left", [this] { StepByKey(Panel(), ViewerKey::Left); }, {3, "main", ""}},
      {"bar prev", [this] { Button("BtnGoPrev").Click(); }, {2, "second", second}},
      {"bar first", [this] { Button("BtnGoFirst").Click(); }, {1, "first", ""}},
      // The root plays no move: stepping back reaches it, though no move number names it.
      {"key left to the root", [this] { StepByKey(Panel(), ViewerKey::Left); }, {0, "start", ""}},
      {"key right from the root",
       [this] { StepByKey(Panel(), ViewerKey::Right); },
       {1, "first", ""}},
      {"key end", [this] { StepByKey(Panel(), ViewerKey::End); }, {4, "main reply", ""}},
      {"page up", [this] { StepByKey(Panel(), ViewerKey::PageUp); }, {0, "start", ""}},
      {"bar last", [this] { Button("BtnGoLast").Click(); }, {4, "main reply", ""}},
      {"OrderNo beyond the line",
       [this] { ASSERT_TRUE(control->SetOrderNo(9).ok); },
       {4, "main reply", ""}},
  };
  for (const auto& step : steps) {
    step.step();
    EXPECT_EQ(Now(), step.shown) << step.how;
    EXPECT_EQ(Box("EditOrderNo"), std::to_string(step.shown.orderNo)) << step.how;
  }
}

TEST_F(GameLineControlTest, UpAndDownChooseAVariationThatRightEnters) {
  LoadLecture();
  ASSERT_TRUE(control->SetOrderNo(2).ok);
  const struct {
    ViewerKey key;
    bool handled;
    std::size_t chosen;  // at the node shown afterwards
    Shown shown;
    const char* record;  // the board's moves after move 2
  } presses[] = {
      // Choosing plays the line on without showing another node: the markers stay, the chosen
      // one follows the choice.
      {ViewerKey::Down, true, 1, {2, "second", kAtSecondB}, "ee ge"},
      {ViewerKey::Down, true, 2, {2, "second", kAtSecondC}, "dd"},
      {ViewerKey::Down, true, 2, {2, "second", kAtSecondC}, "dd"},  // the last stays chosen
      {ViewerKey::Up, true, 1, {2, "second", kAtSecondB}, "ee ge"},
      {ViewerKey::Right, true, 0, {3, "side", "7,7:#5"}, "ee ge"},
      {ViewerKey::Up, false, 0, {3, "side", "7,7:#5"}, "ee ge"},  // one child: no choice
      {ViewerKey::Right, true, GameTree::kNone, {4, "side reply", ""}, "ee ge"},
      {ViewerKey::Left, true, 0, {3, "side", "7,7:#5"}, "ee ge"},
      {ViewerKey::Left, true, 1, {2, "second", kAtSecondB}, "ee ge"},
      {ViewerKey::Up, true, 0, {2, "second", kAtSecond}, "cg gc"},
      {ViewerKey::Up, true, 0, {2, "second", kAtSecond}, "cg gc"},  // the first stays chosen
  };
  for (const auto& press : presses) {
    const std::string what =
        "key " + std::to_string(static_cast<int>(press.key)) + " at " + Now().comment;
    EXPECT_EQ(StepByKey(Panel(), press.key), press.handled) << what;
    EXPECT_EQ(Panel().Line()->ChosenVariation(), press.chosen) << what;
    EXPECT_EQ(Now(), press.shown) << what;
    // The board's record is the line shown: the two moves before the variation, then the
    // chosen one's (read from the move list, since reading the record text moves the board).
    std::string after;
    for (const ZBadukMove& move : Table().Moves())
      if (move.Kind == mkStone && move.MoveNo > 2)
        after += std::string(after.empty() ? "" : " ") + static_cast<char>('a' + move.X - 1) +
                 static_cast<char>('a' + move.Y - 1);
    EXPECT_EQ(after, press.record) << what;
  }
}

TEST_F(GameLineControlTest, RecordsWithoutATreeAndDataWrittenAfterOneKeepNoLine) {
  LoadLecture();
  ASSERT_TRUE(control->SetOrderNo(2).ok);
  ASSERT_EQ(Now().marks, kAtSecond);

  // An empty DATA leaves the board as it was, the line too.
  WriteData("");
  EXPECT_NE(Panel().Line(), nullptr);

  // DATA replaces the record: no line, no marks of the lecture, the keys step moves as ever.
  WriteData("O1=B,4,4;O2=W,5,5;O3=B,6,6;");
  EXPECT_EQ(Panel().Line(), nullptr);
  EXPECT_EQ(Now(), (Shown{3, "", ""}));
  EXPECT_FALSE(StepByKey(Panel(), ViewerKey::Down));
  EXPECT_TRUE(StepByKey(Panel(), ViewerKey::Left));
  EXPECT_EQ(Table().OrderNo(), 2);

  // A legacy record keeps none either, and the line of a tree loaded before does not come back.
  LoadLecture();
  ASSERT_TRUE(control->LoadFileBytes(u"game.bdw", "O1=B,4,4;O2=W,5,5;").ok);
  EXPECT_EQ(Panel().Line(), nullptr);
  Button("BtnGoPrev").Click();
  EXPECT_EQ(Now(), (Shown{1, "", ""}));
}

TEST_F(GameLineControlTest, AMoveAddedByAnEditLetsTheLineGo) {
  LoadLecture();
  ASSERT_TRUE(control->SetOrderNo(2).ok);
  Table().SetInputMode(modeEdit);
  // The first click of an edit shows the last move, and the line follows; the second plays a
  // move of the user's after the line's last.
  ClickCell(8, 8);
  EXPECT_EQ(Now(), (Shown{4, "main reply", ""}));
  ClickCell(8, 8);
  EXPECT_EQ(Table().OrderNum(), 5);
  EXPECT_EQ(Panel().Line(), nullptr);
  EXPECT_EQ(Now(), (Shown{5, "", ""}));
}

}  // namespace
}  // namespace dolmira::control::test
