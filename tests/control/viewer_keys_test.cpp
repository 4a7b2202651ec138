/*
 * Tests how the viewer keys step the shown move of a record written as DATA, where that stepping
 * stops at each end, and which key codes name which key. Each test writes a record first, usually
 * sets a shown move with SetOrderNo, then hands a list of steps to Press. Press checks every key
 * in turn on the board and in the move box. Moves builds records whose stones never touch, so no
 * capture can change the count of moves.
 */
#include "control/viewer_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_host.h"

namespace dolmira::control::test {
namespace {

class ViewerKeysTest : public ControlTest {
 protected:
  // One key press and the move number the board and the move box should show after it.
  struct Step {
    ViewerKey key;
    int moveShown;
  };
  // Presses the keys in turn, each expected to leave its move shown on the board and in the
  // move box.
  void Press(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      // Built before the press, so a failing expectation names the key and the move it started
      // from.
      const std::string what = "key " + std::to_string(static_cast<int>(step.key)) + " from " +
                               std::to_string(Table().OrderNo());
      EXPECT_TRUE(StepByKey(Panel(), step.key)) << what;
      EXPECT_EQ(Table().OrderNo(), step.moveShown) << what;
      EXPECT_EQ(Box("EditOrderNo"), std::to_string(step.moveShown)) << what;
    }
  }
  // A record of `count` moves without captures: Black along the first row, White along the third.
  static std::string Moves(int count) {
    std::string record;
    for (int i = 1; i <= count; ++i) {
      // For i = 1 this gives "O1=B,1,1;", for i = 2 "O2=W,1,3;", for i = 3 "O3=B,2,1;": each pair
      // shares a column, and the empty second row keeps the colours apart.
      const int column = (i + 1) / 2;
      record += "O" + std::to_string(i) + "=" + (i % 2 ? "B," : "W,") + std::to_string(column) +
                (i % 2 ? ",1;" : ",3;");
    }
    return record;
  }
};

TEST_F(ViewerKeysTest, KeysStepByOneOrTenAndStopAtBothEnds) {
  WriteData(Moves(25));
  ASSERT_TRUE(control->SetOrderNo(12).ok);
  // PageDown from 12 reaches 22, then stops at 25. PageUp from 25 gives 15 and 5, then stops at 0.
  // Home shows move 1, not the empty position that Left and PageUp reach.
  Press({
      {ViewerKey::Right, 13},
      {ViewerKey::Left, 12},
      {ViewerKey::PageDown, 22},
      {ViewerKey::PageDown, 25},  // ten more would pass the last move
      {ViewerKey::Right, 25},
      {ViewerKey::PageUp, 15},
      {ViewerKey::PageUp, 5},
      {ViewerKey::PageUp, 0},  // the position before the first move
      {ViewerKey::Left, 0},
      {ViewerKey::PageUp, 0},
      {ViewerKey::Right, 1},
      {ViewerKey::End, 25},
      {ViewerKey::Home, 1},
  });
}

TEST_F(ViewerKeysTest, ARecordStartingAtAnotherNumberStopsBeforeItsFirstMove) {
  // "P=W,101;" numbers the record from 101, so its 12 moves run 101 to 112 and the position before
  // them is 100; PageUp from 105 stops there instead of at 95.
  WriteData("P=W,101;" + Moves(12));
  ASSERT_TRUE(control->SetOrderNo(105).ok);
  Press({
      {ViewerKey::PageUp, 100},
      {ViewerKey::PageDown, 110},
      {ViewerKey::PageDown, 112},
      {ViewerKey::Home, 101},
      {ViewerKey::Left, 100},
      {ViewerKey::End, 112},
  });
}

TEST_F(ViewerKeysTest, OnAnEmptyBoardTheKeysLeaveTheEmptyPosition) {
  // With no moves every key is still expected to report handled while the board stays at 0.
  Press({{ViewerKey::PageDown, 0}, {ViewerKey::End, 0}, {ViewerKey::PageUp, 0}});
}

TEST_F(ViewerKeysTest, KeyCodesNameTheirKeysAndOtherKeysStepNothing) {
  const std::vector<std::pair<int, ViewerKey>> codes = {
      {33, ViewerKey::PageUp}, {34, ViewerKey::PageDown}, {35, ViewerKey::End},
      {36, ViewerKey::Home},   {37, ViewerKey::Left},     {39, ViewerKey::Right},
      {38, ViewerKey::Up},     {40, ViewerKey::Down},     {'a', ViewerKey::None},
      {0, ViewerKey::None},    {13, ViewerKey::None},
  };
  for (const auto& [code, key] : codes)
    EXPECT_EQ(ViewerKeyOf(code), key) << code;

  WriteData(Moves(25));
  ASSERT_TRUE(control->SetOrderNo(12).ok);
  // None reports the key as unhandled, and the shown move stays at 12.
  EXPECT_FALSE(StepByKey(Panel(), ViewerKey::None));
  EXPECT_EQ(Table().OrderNo(), 12);
}

}  // namespace
}  // namespace dolmira::control::test
