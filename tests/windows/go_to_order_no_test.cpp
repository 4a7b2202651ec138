/*
 * Tests TFrmGoToOrderNo, the dialog that picks a move number for a board. Each test records part
 * of the sample game, opens the dialog through ExecuteWithTable with a continuation that frees it,
 * drives the spin edit by arrows, typing or keys, and then checks the board's shown move and the
 * events it raised. Nothing reaches the board until the dialog closes.
 */
#include "windows/go_to_order_no.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/board_fixture.h"
#include "support/sample_game.h"

namespace dolmira::test {
namespace {

using Events = std::vector<std::string>;

class GoToOrderNoTest : public BoardTest {
 protected:
  // Plays the first `count` moves of the sample game, numbered from `first`.
  void Record(int count, int first = 1) {
    // The start number must be set before the moves are played, so that they are numbered from
    // `first`.
    table.SetStartOrderNo(first);
    const auto& game = SampleGame();
    PlayMoves(table, {game.begin(), game.begin() + count});
    // Drops the sounds of recording, so that later checks see only what the dialog causes.
    platform.ClearSounds();
  }

  // Opens a dialog for the board that its caller frees once it has closed, as the viewer does.
  void Open() {
    dialog = std::make_unique<TFrmGoToOrderNo>();
    spin = dialog->FindAs<platform::SpinEdit>("SpinOrderNo");
    ASSERT_NE(spin, nullptr);
    // Events raised so far are taken, so that only the dialog's own effects remain for the checks.
    events.Take();
    // The continuation destroys the dialog from inside its close, as the viewer does; tests then
    // expect `dialog` to be null and the count to be exactly 1.
    dialog->ExecuteWithTable(table, [this] {
      ++doneRuns;
      dialog.reset();
    });
  }

  std::unique_ptr<TFrmGoToOrderNo> dialog;
  platform::SpinEdit* spin = nullptr;
  int doneRuns = 0;
};

// For a 120-move record the arrows stay within 1..120: fifty steps down from 37 stop at 1, and 150
// steps up stop at 120.
TEST_F(GoToOrderNoTest, OpensOnTheShownMoveWithArrowsBoundedByTheRecord) {
  Record(120);
  table.SetOrderNo(37);
  Open();
  EXPECT_EQ(platform::Form::OpenDialogs(), std::vector<platform::Form*>{dialog.get()});
  EXPECT_EQ(dialog->ActiveControl(), spin);
  EXPECT_EQ(spin->Value(), 37);
  for (int i = 0; i < 50; ++i)
    spin->StepDown();
  EXPECT_EQ(spin->Value(), 1);
  for (int i = 0; i < 150; ++i)
    spin->StepUp();
  EXPECT_EQ(spin->Value(), 120);
  EXPECT_EQ(table.OrderNo(), 37) << "nothing happens before the dialog closes";
  EXPECT_TRUE(events.Take().empty());
}

TEST_F(GoToOrderNoTest, OkAndEnterShowTheTypedMoveCancelAndEscLeaveTheBoard) {
  struct Case {
    const char* how;
    std::function<void(TFrmGoToOrderNo&, platform::SpinEdit&)> close;
    int shown;
  };
  // OK, Enter in the box and Enter on the dialog all show the typed 80 and raise ChangeOrderNo;
  // the cancel button and Esc keep move 37 and raise nothing.
  const Case cases[] = {
      {"OK button", [](auto& d, auto&) { d.template FindAs<platform::Button>("BitBtn1")->Click(); },
       80},
      {"Enter in the box", [](auto&, auto& s) { s.KeyDown(platform::kKeyEnter); }, 80},
      {"Enter on the dialog", [](auto& d, auto&) { d.KeyDown(platform::kKeyEnter); }, 80},
      {"cancel button",
       [](auto& d, auto&) { d.template FindAs<platform::Button>("BitBtn2")->Click(); }, 37},
      {"Esc", [](auto& d, auto&) { d.KeyDown(platform::kKeyEscape); }, 37},
  };
  Record(120);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    table.SetOrderNo(37);
    doneRuns = 0;
    Open();
    spin->Type("80");
    spin->KeyDown('8');  // any other key only goes to the box
    ASSERT_TRUE(dialog->Showing());
    c.close(*dialog, *spin);
    EXPECT_EQ(dialog, nullptr) << "the caller freed the dialog once it closed";
    EXPECT_EQ(doneRuns, 1);
    EXPECT_TRUE(platform::Form::OpenDialogs().empty());
    EXPECT_EQ(table.OrderNo(), c.shown);
    EXPECT_EQ(events.Take(), c.shown == 37 ? Events{} : Events{"ChangeOrderNo"});
  }
}

// The spin's maximum is 0 on an empty board, but its value starts at 1; the board refuses move 1,
// so it stays at 0 and raises no event.
TEST_F(GoToOrderNoTest, AnEmptyBoardOpensWithOneWhichTheBoardRefuses) {
  Open();
  EXPECT_EQ(spin->Max(), 0);
  EXPECT_EQ(spin->Value(), 1);
  dialog->KeyDown(platform::kKeyEnter);
  EXPECT_EQ(doneRuns, 1);
  EXPECT_EQ(table.OrderNo(), 0);
  EXPECT_TRUE(events.Take().empty());
}

// Trace: 50 moves numbered from 101 end at 150, yet the spin allows up to 250. Move 200 is not
// held, so the board stays at 150 silently. Move 120 is held: sample index 20, which is move 121,
// is not on the board.
TEST_F(GoToOrderNoTest, ARecordFromMove101AllowsNumbersItDoesNotHold) {
  Record(50, 101);
  ASSERT_EQ(table.OrderNum(), 150);
  Open();
  EXPECT_EQ(spin->Max(), 250);
  EXPECT_EQ(spin->Value(), 150);
  spin->Type("200");
  spin->KeyDown(platform::kKeyEnter);
  EXPECT_EQ(table.OrderNo(), 150);
  EXPECT_TRUE(events.Take().empty());

  Open();
  spin->Type("120");
  spin->KeyDown(platform::kKeyEnter);
  EXPECT_EQ(table.OrderNo(), 120);
  EXPECT_EQ(table.StoneAt(SampleGame()[20].first, SampleGame()[20].second)->StoneType(), stNone)
      << "move 121 is not on the board";
}

// The arrows stop at 1, but a typed 0 is accepted and shows the empty 19×19 board, while a text
// that is no integer reads as the minimum, 1.
TEST_F(GoToOrderNoTest, TypedNumbersAreNotBounded) {
  Record(10);
  Open();
  for (int i = 0; i < 20; ++i)
    spin->StepDown();
  EXPECT_EQ(spin->Value(), 1) << "the arrows stop at move 1";
  spin->Type("0");
  spin->KeyDown(platform::kKeyEnter);
  EXPECT_EQ(table.OrderNo(), 0) << "the position before the first move";
  std::string empty;
  for (int row = 0; row < 19; ++row)
    empty += std::string(19, '.') + "\n";
  EXPECT_EQ(BoardDiagram(table), empty);

  Open();
  spin->Type("abc");
  dialog->KeyDown(platform::kKeyEnter);
  EXPECT_EQ(table.OrderNo(), 1) << "a text that is no integer reads as the minimum";
}

}  // namespace
}  // namespace dolmira::test
