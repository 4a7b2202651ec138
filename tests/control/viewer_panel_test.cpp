/*
 * Tests the control's viewer panel as a host drives it: bar buttons and popup menu items that step
 * moves, automatic play on a timer, the info panel with its eleven boxes, board clicks reported to
 * the sink, records loaded by the file dialog or a pasted snippet, and the layout at several sizes
 * and device scales. They also check the child windows (the go-to dialog, user boards and the
 * stone edit dialog) and that each one is freed when it closes or when the panel goes. The fixture
 * helpers play a prefix of the sample game, read the info boxes in the order of the info text, and
 * press a button or a menu item by name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "control_host.h"
#include "formats/object_tag.h"
#include "formats/option_string.h"
#include "formats/record_text.h"
#include "support/board_diagram.h"
#include "support/sample_game.h"
#include "windows/go_to_order_no.h"
#include "windows/stone_edit.h"
#include "windows/user_board.h"

namespace dolmira::control::test {
namespace {

// Copies the first `count` moves of the sample game; `count` must not exceed the game's length,
// since begin() + count is not checked.
std::vector<std::pair<int, int>> FirstMoves(int count) {
  const auto& game = dolmira::test::SampleGame();
  return {game.begin(), game.begin() + count};
}

class ViewerPanelTest : public ControlTest {
 protected:
  // Plays the first `count` moves of the sample game on the panel's board (edit mode).
  void PlayFirst(int count) { dolmira::test::PlayMoves(Table(), FirstMoves(count)); }
  // What the eleven info boxes show, in the order of the info text.
  std::vector<std::string> InfoBoxes() {
    std::vector<std::string> texts;
    // This order matches the ';'-separated fields of the info text, so tests compare ShowInfo's
    // fields by position.
    for (const char* name :
         {"EditNum", "EditName", "EditStep", "EditBlack", "EditBTime", "EditWhite", "EditWTime",
          "EditTTime", "EditDate", "EditPlace", "EditResult"})
      texts.push_back(Box(name));
    return texts;
  }
  bool InfoPanelVisible() { return Panel().Find("PanelInfo")->Visible(); }
  // Clicks a bar button, or chooses a menu item when the name starts with "N".
  void Press(const std::string& name) {
    // Menu items are named "N1" to "N9" and no bar button name starts with "N", so the first
    // letter chooses the path.
    if (name[0] == 'N') {
      ChooseMenu(name);
    } else {
      Button(name).Click();
    }
  }
};

TEST_F(ViewerPanelTest, StartsEmptyInEditModeWithItsInfoPanelHidden) {
  // A fresh control has no moves, is in edit mode, has its popup menu, keeps the info panel hidden
  // and automatic play off, sets the delay bar to position 1, and uses the default options.
  EXPECT_EQ(Table().OrderNum(), 0);
  EXPECT_EQ(Table().InputMode(), modeEdit);
  EXPECT_TRUE(Table().HasPopupMenu());
  EXPECT_FALSE(InfoPanelVisible());
  EXPECT_FALSE(Button("BtnAutoPlay").Down());
  EXPECT_FALSE(Panel().TimerAutoPlay().Enabled());
  EXPECT_EQ(Panel().FindAs<platform::TrackBar>("TrackDelay")->Position(), 1);
  EXPECT_EQ(OptionString(Table()),
            "BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=0;SoundEnabled=1;");
  EXPECT_EQ(InfoBoxes(), std::vector<std::string>(11));
}

TEST_F(ViewerPanelTest, SteppingWritesTheMoveShownAndStopsQuietlyAtBothEnds) {
  PlayFirst(120);
  struct Step {
    std::string widget;
    int orderNo;
  };
  // The menu items step as the buttons do: N5 goes from 1 to 2, N2 from 120 to 119, N1 to 1 and N6
  // to 120. Prev at 0 and Next at 120 leave the move unchanged, and N4 opens the go-to dialog.
  const std::vector<Step> steps = {
      {"BtnGoFirst", 1}, {"BtnGoPrev", 0},   {"BtnGoPrev", 0},   {"BtnGoNext", 1},
      {"N5", 2},         {"BtnGoLast", 120}, {"BtnGoNext", 120}, {"N2", 119},
      {"N1", 1},         {"N6", 120},        {"N4", 120},
  };
  for (const Step& step : steps) {
    Press(step.widget);
    if (step.widget == "N4") {
      // The go-to dialog opened by the menu; cancel it.
      ASSERT_EQ(platform::Form::OpenDialogs().size(), 1u);
      // Escape cancels the dialog, so the move stays at 120.
      platform::Form::OpenDialogs().back()->KeyDown(platform::kKeyEscape);
    }
    EXPECT_EQ(Table().OrderNo(), step.orderNo) << step.widget;
    EXPECT_EQ(Box("EditOrderNo"), std::to_string(step.orderNo)) << step.widget;
  }
  // Stopping at either end shows no message box.
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(ViewerPanelTest, TheFirstMoveButtonGoesToTheRecordsFirstNumber) {
  // "P=W,101;" numbers the record from 101, so First goes to 101 rather than 1, and two Prev
  // clicks stop at 100.
  WriteData("P=W,101;O1=W,4,4;O2=B,16,16;");
  Button("BtnGoFirst").Click();
  EXPECT_EQ(Table().OrderNo(), 101);
  Button("BtnGoPrev").Click();
  Button("BtnGoPrev").Click();
  EXPECT_EQ(Table().OrderNo(), 100);
}

TEST_F(ViewerPanelTest, AutomaticPlayStepsOneMovePerTickAndEndsAtTheLastMove) {
  PlayFirst(3);
  Button("BtnGoFirst").Click();
  Button("BtnAutoPlay").Click();
  EXPECT_TRUE(Button("BtnAutoPlay").Down());
  EXPECT_TRUE(Panel().TimerAutoPlay().Enabled());
  EXPECT_EQ(Table().OrderNo(), 1) << "switching on makes no step";
  std::vector<int> shown;
  std::vector<bool> running;
  // From move 1 of 3, the first tick shows move 2. The second shows move 3 and switches the timer
  // off, because that is the last move. The third tick changes nothing, and the button comes back
  // up.
  for (int tick = 0; tick < 3; ++tick) {
    platform.TickAll();
    shown.push_back(Table().OrderNo());
    running.push_back(Panel().TimerAutoPlay().Enabled());
  }
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 3}));
  EXPECT_EQ(running, (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(Button("BtnAutoPlay").Down());
}

TEST_F(ViewerPanelTest, AutomaticPlayAtTheLastMoveOrOnAnEmptyBoardStopsAtTheFirstTick) {
  for (int moves : {0, 5}) {
    SCOPED_TRACE(moves);
    // A new control for each round, so the 0-move round starts empty. After five moves played in
    // edit mode, the board already shows move 5, the last.
    control = std::make_unique<TDolmiraX>();
    PlayFirst(moves);
    // N3 switches automatic play on as the button does, and the first tick has nothing to step.
    ChooseMenu("N3");
    EXPECT_TRUE(Button("BtnAutoPlay").Down());
    platform.TickAll();
    EXPECT_EQ(Table().OrderNo(), moves);
    EXPECT_FALSE(Panel().TimerAutoPlay().Enabled());
    EXPECT_FALSE(Button("BtnAutoPlay").Down());
  }
}

TEST_F(ViewerPanelTest, ThePlayButtonAndItsMenuItemSwitchAutomaticPlayOff) {
  PlayFirst(10);
  Button("BtnGoFirst").Click();
  Button("BtnAutoPlay").Click();
  // The menu item and the button toggle the same state: each one switches off what the other
  // switched on.
  ChooseMenu("N3");
  EXPECT_FALSE(Panel().TimerAutoPlay().Enabled());
  EXPECT_FALSE(Button("BtnAutoPlay").Down());
  ChooseMenu("N3");
  Button("BtnAutoPlay").Click();
  EXPECT_FALSE(Panel().TimerAutoPlay().Enabled());
  EXPECT_FALSE(Button("BtnAutoPlay").Down());
  // With the timer off, a tick leaves the board at move 1.
  platform.TickAll();
  EXPECT_EQ(Table().OrderNo(), 1);
}

TEST_F(ViewerPanelTest, TheTrackBarSetsTheDelayAndItsHint) {
  auto& track = *Panel().FindAs<platform::TrackBar>("TrackDelay");
  // The default interval of 500 ms belongs to track position 1.
  EXPECT_EQ(Panel().TimerAutoPlay().Interval(), 500);
  EXPECT_EQ(track.Hint(), Cp("0.5초 자동보기"));
  // Switched on, so the last check can show that changing the delay keeps it running.
  Panel().SetAutoPlay(true);
  struct Case {
    int position;
    int interval;
    std::string hint;
  };
  // Positions 1 to 5 give 500, 1000, 2000, 5000 and 10000 ms. The cases jump between positions, so
  // each position must set its own value whatever came before.
  const std::vector<Case> cases = {
      {5, 10000, "10.0초 자동보기"}, {2, 1000, "1.0초 자동보기"}, {3, 2000, "2.0초 자동보기"},
      {4, 5000, "5.0초 자동보기"},   {1, 500, "0.5초 자동보기"},
  };
  for (const Case& c : cases) {
    track.SetPosition(c.position);
    EXPECT_EQ(Panel().TimerAutoPlay().Interval(), c.interval) << c.position;
    EXPECT_EQ(track.Hint(), Cp(c.hint)) << c.position;
  }
  EXPECT_TRUE(Panel().TimerAutoPlay().Enabled()) << "a new delay keeps automatic play running";
}

TEST_F(ViewerPanelTest, ShowInfoFillsElevenBoxesAndShowsTheFirstMoveForAnyText) {
  PlayFirst(30);
  // An empty text clears the boxes, leaves the panel hidden, and does not move the board off move
  // 30.
  Panel().ShowInfo("");
  EXPECT_EQ(InfoBoxes(), std::vector<std::string>(11));
  EXPECT_FALSE(InfoPanelVisible());
  EXPECT_EQ(Table().OrderNo(), 30);

  // "a;b" splits at ';' into the first two boxes, leaves the rest empty, shows the panel and takes
  // the board to move 1.
  Panel().ShowInfo("a;b");
  std::vector<std::string> expected(11);
  expected[0] = "a";
  expected[1] = "b";
  EXPECT_EQ(InfoBoxes(), expected);
  EXPECT_TRUE(InfoPanelVisible());
  EXPECT_EQ(Table().OrderNo(), 1);

  Button("BtnGoLast").Click();
  // After the panel has been shown, an empty text clears the boxes but keeps the panel, and the
  // board stays at 30.
  Panel().ShowInfo("");
  EXPECT_EQ(InfoBoxes(), std::vector<std::string>(11));
  EXPECT_TRUE(InfoPanelVisible()) << "an empty text does not hide the panel";
  EXPECT_EQ(Table().OrderNo(), 30);

  // Fields keep their spaces, and a twelfth field has no box, so it is dropped.
  Panel().ShowInfo(" 12 ;Cup;final;Kim;1:00;Lee;2:00;211;2003;Seoul;B+R;twelfth");
  EXPECT_EQ(InfoBoxes(), (std::vector<std::string>{" 12 ", "Cup", "final", "Kim", "1:00", "Lee",
                                                   "2:00", "211", "2003", "Seoul", "B+R"}));
}

TEST_F(ViewerPanelTest, ClicksOnTheBoardAreReportedWithTheCellsTypeLetterAndText) {
  // S1 and S2 put text marks "A" and "7" on 3,3 and 5,5 beside two stones. The expected reports
  // give the cell, a type letter and the cell's text, in click order.
  WriteData("S1=3,3,3,0,A;S2=5,5,4,0,7;O1=B,4,16;O2=W,16,4;");
  ClickCell(4, 16);
  ClickCell(10, 10);
  ClickCell(3, 3);
  ClickCell(5, 5);
  EXPECT_EQ(sink->Take(),
            (std::vector<std::string>{"8(4,16,B,)", "8(10,10,,)", "8(3,3,C,A)", "8(5,5,I,7)"}));
  // In view mode the click first shows the next move; the report describes the cell then.
  ASSERT_TRUE(control->SetOrderNo(1).ok);
  ClickCell(16, 4);
  EXPECT_EQ(Table().OrderNo(), 2);
  EXPECT_EQ(sink->Take(), (std::vector<std::string>{"8(16,4,W,)"}));
}

TEST_F(ViewerPanelTest, ClicksOnTheRulerOrWithoutAControlAreNotReported) {
  // With the ruler shown, column 20 lies outside the 19 lines.
  ASSERT_TRUE(control->SetOPTIONS(u"ShowRuller=1;").ok);
  WriteData("O1=B,4,16;");
  ClickCell(20, 4);
  EXPECT_TRUE(sink->Take().empty());
  // Without a control to report to, even a click on a stone sends nothing.
  Panel().FAxControl = nullptr;
  ClickCell(4, 16);
  EXPECT_TRUE(sink->Take().empty());
}

TEST_F(ViewerPanelTest, LoadingAPickedFileShowsItsInfoAndKeepsTheLastMovesCaptures) {
  const TempFile file("game120.sgf", SampleSgf(120));
  // A second table plays the same 120 moves, so the capture boxes can be checked against counts
  // found independently. The assertion guarantees there is at least one capture to check.
  ZBadukTable reference;
  dolmira::test::PlayMoves(reference, FirstMoves(120));
  ASSERT_GT(reference.DeadWhite() + reference.DeadBlack(), 0);

  ChooseMenu("N8");
  ASSERT_TRUE(platform.FileDialogOpen());
  EXPECT_EQ(platform.FileDialogFilter(), TFrmVanteo::OpenDialogFilter());
  // Picking the file runs the load that the menu item started.
  platform.PickFile(file.Path());

  EXPECT_EQ(Table().OrderNum(), 120);
  EXPECT_TRUE(InfoPanelVisible());
  EXPECT_EQ(Box("EditName"), "Meijin");
  EXPECT_EQ(Box("EditDate"), "2003-05-01");
  // Going to the last move and back ends at move 1, where the capture boxes still show the counts
  // after move 120. EditBCap shows the dead white stones and EditWCap the dead black ones.
  EXPECT_EQ(Table().OrderNo(), 1) << "showing the info text goes to the first move";
  Button("BtnGoLast").Click();
  Button("BtnGoFirst").Click();
  EXPECT_EQ(Box("EditOrderNo"), "1");
  EXPECT_EQ(Box("EditBCap"), std::to_string(reference.DeadWhite()));
  EXPECT_EQ(Box("EditWCap"), std::to_string(reference.DeadBlack()));
  // A load from the menu keeps edit mode and writes nothing into DATA.
  EXPECT_EQ(Table().InputMode(), modeEdit);
  EXPECT_EQ(control->DATA().value, u"");
}

TEST_F(ViewerPanelTest, ACancelledFileDialogChangesNothing) {
  PlayFirst(12);
  Button("BtnGoPrev").Click();
  ChooseMenu("N8");
  // Cancelling keeps the 12 moves, the shown move 11, and shows no message.
  platform.CancelFileDialog();
  EXPECT_EQ(Table().OrderNum(), 12);
  EXPECT_EQ(Table().OrderNo(), 11);
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(ViewerPanelTest, AFileChosenAfterThePanelIsGoneIsNotLoaded) {
  const TempFile file("late.sgf", SampleSgf(4));
  ChooseMenu("N8");
  // The control is freed while the dialog is open; picking afterwards must not load into the freed
  // panel, and the dialog ends closed.
  control.reset();
  platform.PickFile(file.Path());
  EXPECT_FALSE(platform.FileDialogOpen());
}

TEST_F(ViewerPanelTest, TheFileFilterListsEveryKindOfRecordFile) {
  // Descriptions and patterns alternate between '|' separators, and the first pair gathers every
  // pattern of the pairs after it.
  EXPECT_EQ(TFrmVanteo::OpenDialogFilter(),
            Cp("모든 기보 파일 (*.bdl;*.bdt;*.bdx;*.bdw;*.bdt.eps;*.mgt;*.sgf;*.gib;*.ngf;*.ugf;"
               "*.ugi)|*.b??;*.b??.eps;*.mgt;*.sgf;*.gib;*.ngf;*.ugf;*.ugi|"
               "BDL 바둑 파일 (*.bdl)|*.bdl|BDT 바둑 파일 (*.bdt)|"
               "*.bdt|BDX 바둑 파일 (*.bdx)|*.bdx|BDW 바둑 파일 (*.bdw)|*.bdw|"
               "EPS 바둑 파일 (*.bdt.eps)|*.b??.eps|BDT 바둑 나뉜 파일 (*.b01~b99)|"
               "*.b0?;*.b1?;*.b2?;*.b3?;*.b4?;*.b5?;*.b6?;*.b7?;*.b8?;*.b9?;|"
               "IGS 바둑 파일 (*.mgt;*.sgf)|*.mgt;*.sgf|GIB 바둑 파일 (*.gib)|*.gib|"
               "NGF 바둑 파일 (*.ngf)|*.ngf|UGF 바둑 파일 (*.ugf;*.ugi)|*.ugf;*.ugi"));
}

TEST_F(ViewerPanelTest, PastingAnObjectSnippetLoadsItsRecordOptionsAndInfo) {
  std::string snippet;
  std::string record;
  {
    // A second control in its own scope writes the snippet and the record text to compare; it is
    // freed before the paste.
    TDolmiraX source;
    ASSERT_TRUE(source.SetDATA(u"O1=B,4,16;O2=W,16,4;O3=B,10,10;").ok);
    ASSERT_TRUE(source.SetOPTIONS(u"ShowRuller=1;ShowOrderNo=0;").ok);
    snippet = text::Utf16ToCp949(source.ObjectHTML().value);
    record = GetRecordText(source.Viewer().Table());
  }
  // The added INFO parameter carries the info text "7;Cup" along with the snippet.
  platform.SetClipboardText(snippet + "\r\n<param name=\"INFO\" value=\"7;Cup\">");
  ChooseMenu("N9");

  // The paste takes the record, the options and the info. The info text takes the board to move 1,
  // and the control stays in edit mode with an empty DATA.
  EXPECT_EQ(Table().OrderNo(), 1) << "the info text shows the first move";
  EXPECT_EQ(GetRecordText(Table()), record);
  EXPECT_EQ(OptionString(Table()),
            "BoardSize=19;BoardColor=WoodColor;ShowOrderNo=0;ShowRuller=1;SoundEnabled=1;");
  EXPECT_EQ(Box("EditNum"), "7");
  EXPECT_EQ(Box("EditName"), "Cup");
  EXPECT_EQ(Table().InputMode(), modeEdit);
  EXPECT_EQ(control->DATA().value, u"");

  // Clipboard text without an object leaves the record unchanged, yet the info boxes come out
  // empty.
  platform.SetClipboardText("no object here");
  ChooseMenu("N9");
  EXPECT_EQ(GetRecordText(Table()), record);
  EXPECT_EQ(InfoBoxes(), std::vector<std::string>(11));
}

// A record whose last record takes a stone off: the boxes show the count after it, whichever way
// the record arrives.
TEST_F(ViewerPanelTest, CaptureBoxesShowTheCountsOfTheRecordAsRead) {
  // Black at 2,1 and 1,2 fill both liberties of the white stone in the corner at 1,1. D3 takes it
  // off at move 3, so DeadWhite becomes 1.
  const std::string record = "O1=B,2,1;O2=W,1,1;O3=B,1,2;D3=W,1,1;";
  const TempFile file("captures.bdw", record);
  const std::vector<std::pair<std::string, std::function<void()>>> roads = {
      {"DATA", [&] { ASSERT_TRUE(control->SetDATA(text::Cp949ToUtf16(record)).ok); }},
      {"LoadFile", [&] { ASSERT_TRUE(control->LoadFile(text::Cp949ToUtf16(file.Path())).ok); }},
      {"paste",
       [&] {
         platform.SetClipboardText("<param name=\"DATA\" value=\"" + record + "\">");
         ChooseMenu("N9");
       }},
      {"load command",
       [&] {
         ChooseMenu("N8");
         platform.PickFile(file.Path());
       }},
  };
  for (const auto& [road, read] : roads) {
    SCOPED_TRACE(road);
    // One move before each read makes the box show "0", so each of the four reads must set the box
    // itself.
    Table().ResetBoard();
    Table().PutStone(10, 10, true, 0);  // a move: the boxes show no captures
    ASSERT_EQ(Box("EditBCap"), "0");
    read();
    EXPECT_EQ(Table().DeadWhite(), 1);
    EXPECT_EQ(Box("EditBCap"), "1");
    EXPECT_EQ(Box("EditWCap"), "0");
  }
  // An empty record changes nothing, the boxes included: they keep the counts after the last
  // move while the board shows an earlier one.
  Table().SetOrderNo(2);
  ASSERT_EQ(Table().DeadWhite(), 0);
  ASSERT_TRUE(control->SetDATA(u"").ok);
  platform.SetClipboardText("no object here");
  ChooseMenu("N9");
  EXPECT_EQ(Box("EditBCap"), "1");
}

TEST_F(ViewerPanelTest, TheBoardSizeDecidesWhereTheInfoPanelLies) {
  control->Window().Resize(700, 500);
  EXPECT_EQ(Panel().Bounds(), (platform::Rect{0, 0, 700, 500}));
  // At 700 x 500 the bottom bar takes the last 17 pixels and the table gets the 483 above it.
  EXPECT_EQ(Panel().Find("PanelBottom")->Bounds(), (platform::Rect{0, 483, 700, 500}));
  EXPECT_EQ(Table().Width(), 700);
  EXPECT_EQ(Table().Height(), 483);
  const platform::Rect board = Table().GetBoardRect();
  ASSERT_GT(board.Right, 0);
  // The info panel is 200 pixels wide and stands right of the drawn board, with the board's top
  // and bottom.
  EXPECT_EQ(Panel().Find("PanelInfo")->Bounds(),
            (platform::Rect{board.Right, board.Top, board.Right + 200, board.Bottom}));

  // The ruler moves the board's rectangle, and the info panel follows it.
  ASSERT_TRUE(control->SetOPTIONS(u"ShowRuller=1;").ok);
  const platform::Rect withRuler = Table().GetBoardRect();
  ASSERT_NE(withRuler, board);
  EXPECT_EQ(
      Panel().Find("PanelInfo")->Bounds(),
      (platform::Rect{withRuler.Right, withRuler.Top, withRuler.Right + 200, withRuler.Bottom}));
}

TEST_F(ViewerPanelTest, AtADeviceScaleTheBoardCountsDevicePixelsAndTheWidgetsKeepTheirPlaces) {
  control->Window().Resize(700, 500);
  const platform::Rect atOne = Panel().InfoPanel().Bounds();
  // At scale 2 the table counts device pixels (2 x 700 by 2 x 483), while the panel and the bottom
  // bar keep the panel's pixels.
  Panel().SetDeviceScale(2);
  EXPECT_EQ(Panel().DeviceScale(), 2);
  EXPECT_EQ(Table().Width(), 1400);
  EXPECT_EQ(Table().Height(), 966);
  EXPECT_EQ(Panel().Bounds(), (platform::Rect{0, 0, 700, 500}));
  EXPECT_EQ(Panel().BottomBar().Bounds(), (platform::Rect{0, 483, 700, 500}));
  // The info panel stands beside the drawn board, in the panel's pixels: where it stood at
  // scale 1, give or take the rounding of the cells.
  const platform::Rect board = Table().GetBoardRect();
  const platform::Rect info = Panel().InfoPanel().Bounds();
  // The info panel's rectangle is the board's, halved back into the panel's pixels.
  EXPECT_EQ(info, (platform::Rect{board.Right / 2, board.Top / 2, board.Right / 2 + 200,
                                  board.Top / 2 + (board.Bottom - board.Top) / 2}));
  EXPECT_NEAR(info.Left, atOne.Left, 2);
  EXPECT_NEAR(info.Bottom, atOne.Bottom, 2);

  // A new size keeps the scale, a new layout of the board places the info panel again, and a
  // scale that does not round evenly rounds the board's size to the nearest pixel.
  control->Window().Resize(600, 417);
  EXPECT_EQ(Table().Width(), 1200);
  EXPECT_EQ(Table().Height(), 800);
  // At 1.5 the 600 x 400 panel pixels give 900 x 600, and the info panel's place is the board's
  // right edge and top divided by 1.5, truncated.
  Panel().SetDeviceScale(1.5);
  EXPECT_EQ(Table().Width(), 900);
  EXPECT_EQ(Table().Height(), 600);
  ASSERT_TRUE(control->SetOPTIONS(u"ShowRuller=1;").ok);
  const platform::Rect withRuler = Table().GetBoardRect();
  EXPECT_EQ(Panel().InfoPanel().Left(), static_cast<int>(withRuler.Right / 1.5));
  EXPECT_EQ(Panel().InfoPanel().Top(), static_cast<int>(withRuler.Top / 1.5));

  // Below 1 counts as 1: the board is laid out at the panel's pixels again.
  Panel().SetDeviceScale(0.5);
  EXPECT_EQ(Panel().DeviceScale(), 1);
  EXPECT_EQ(Table().Width(), 600);
  EXPECT_EQ(Table().Height(), 400);
  EXPECT_EQ(Panel().InfoPanel().Left(), Table().GetBoardRect().Right);
}

TEST_F(ViewerPanelTest, TheGoToDialogShowsTheTypedMoveAndIsFreedWhenItCloses) {
  PlayFirst(120);
  ASSERT_TRUE(control->SetOrderNo(37).ok);
  // The dialog opens showing the board's move, 37.
  Button("BtnGoTo").Click();
  ASSERT_EQ(platform::Form::OpenDialogs().size(), 1u);
  platform::Form* dialog = platform::Form::OpenDialogs().back();
  auto* spin = dialog->FindAs<platform::SpinEdit>("SpinOrderNo");
  EXPECT_EQ(spin->Value(), 37);
  spin->Type("80");
  // Enter goes to the typed 80 and closes the dialog, which leaves the list of open dialogs.
  dialog->KeyDown(platform::kKeyEnter);
  EXPECT_EQ(Table().OrderNo(), 80);
  EXPECT_TRUE(platform::Form::OpenDialogs().empty());

  Button("BtnGoTo").Click();
  platform::Form::OpenDialogs().back()->FindAs<platform::SpinEdit>("SpinOrderNo")->Type("3");
  // Escape throws away the typed 3, so the board stays at 80.
  platform::Form::OpenDialogs().back()->KeyDown(platform::kKeyEscape);
  EXPECT_EQ(Table().OrderNo(), 80);

  Button("BtnGoTo").Click();
  // A dialog still open when the control is freed goes with it.
  control.reset();
  EXPECT_TRUE(platform::Form::OpenDialogs().empty()) << "the dialog goes with the panel";
}

// A window without a screen that counts how many of its kind are gone.
class CountedSurface : public headless::HeadlessSurface {
 public:
  // gone_ refers to the test's counter, which outlives the panel because the test frees the
  // control before returning.
  explicit CountedSurface(int& gone) : gone_(gone) {}
  ~CountedSurface() override { ++gone_; }

 private:
  int& gone_;
};

TEST_F(ViewerPanelTest, UserBoardsOpenAtTheShownMoveAndCloseWithThePanel) {
  int gone = 0;
  // From here on every window the panel makes draws on a CountedSurface, so the test can count the
  // freed ones.
  Panel().SetWindowSurfaceFactory([&] { return std::make_unique<CountedSurface>(gone); });
  PlayFirst(120);
  ASSERT_TRUE(control->SetOrderNo(37).ok);
  // Three user boards: from the button, from menu item N7, and from the button again.
  Button("BtnUserBoard").Click();
  ChooseMenu("N7");
  Button("BtnUserBoard").Click();
  ASSERT_EQ(Panel().UserBoards().size(), 3u);
  TFrmUserBoard& first = *Panel().UserBoards()[0];
  EXPECT_TRUE(first.Showing());
  EXPECT_EQ(first.SourceTable(), &Table());
  // A user board copies the whole record and the shown move, and the panel's board stays at move
  // 37.
  EXPECT_EQ(first.Table().OrderNo(), 37);
  EXPECT_EQ(first.Table().OrderNum(), 120);
  EXPECT_EQ(Table().OrderNo(), 37);

  TFrmUserBoard* second = Panel().UserBoards()[1].get();
  // Closing one board frees its window and removes it from the panel's list; the other two stay.
  second->Close();
  EXPECT_EQ(gone, 1) << "a window the user closes is freed";
  ASSERT_EQ(Panel().UserBoards().size(), 2u);
  EXPECT_NE(Panel().UserBoards()[0].get(), second);
  EXPECT_NE(Panel().UserBoards()[1].get(), second);

  // The two boards still open are freed with the control, making three in all.
  control.reset();
  EXPECT_EQ(gone, 3) << "the windows still open go with the panel";
}

TEST_F(ViewerPanelTest, AControlClickInEditModeOpensTheStoneEditDialog) {
  const platform::Rect r = Table().CellRect(7, 7);
  // A control-click released at the centre of cell 7,7 in edit mode puts a preset black stone
  // there and opens the stone edit dialog.
  Table().LeftButtonUp((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, kKeyControl);
  ASSERT_EQ(platform::Form::OpenDialogs().size(), 1u);
  EXPECT_NE(dynamic_cast<TFrmStoneEdit*>(platform::Form::OpenDialogs().back()), nullptr);
  EXPECT_EQ(Table().StoneAt(7, 7)->StoneType(), stBlack);
  EXPECT_TRUE(Table().StoneAt(7, 7)->Preset());
  platform::Form::OpenDialogs().back()->KeyDown(platform::kKeyEscape);
  EXPECT_TRUE(platform::Form::OpenDialogs().empty());
}

TEST_F(ViewerPanelTest, TheMenuAndTheBarShowTheActions) {
  std::vector<std::string> items;
  // Separators have no action and appear as "-"; every other item shows its name and its action's
  // text.
  for (const auto& item : Panel().FindAs<platform::PopupMenu>("PopupMenu")->Items())
    items.push_back(item.action ? item.name + ":" + text::Cp949ToUtf8(item.action->Text()) : "-");
  EXPECT_EQ(items,
            (std::vector<std::string>{"N1: 첫수로 이동", "N2: 이전수로 이동", "N3: 수순 자동진행",
                                      "N4: 임의수로 이동", "N5: 다음수로 이동", "N6: 끝수로 이동",
                                      "-", "N7: 사용자 기보 놓아보기", "-", "N8: 기보파일 불러오기",
                                      "N9: 기보파일 붙여넣기"}));
  std::vector<std::string> hints;
  for (const char* name : {"BtnGoFirst", "BtnGoPrev", "BtnAutoPlay", "BtnGoTo", "BtnGoNext",
                           "BtnGoLast", "BtnUserBoard"}) {
    hints.push_back(text::Cp949ToUtf8(Button(name).Hint()));
    // Each bar button's picture is 7 pixels wide.
    EXPECT_EQ(Button(name).Picture().Width(), 7) << name;
  }
  EXPECT_EQ(hints,
            (std::vector<std::string>{"첫수로 이동", "이전수로 이동", "자동 진행", "임의수로 이동",
                                      "다음수로 이동", "끝수로 이동", "사용자 기보 놓아보기"}));
}

}  // namespace
}  // namespace dolmira::control::test
