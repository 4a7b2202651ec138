/*
 * Tests for the window that shows a copy of a viewer's Go record. The fixture builds the viewer's
 * board from three preset cells and 120 sample moves, then opens the window on it. Each test
 * drives the window through its buttons, combo boxes, keys and board clicks. It then compares the
 * window's board, move numbers and move list with the viewer's board, which must stay unchanged.
 * The final test checks the window's button pictures on their own, outside the fixture.
 */
#include "windows/user_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/option_string.h"
#include "formats/record_text.h"
#include "headless/headless_platform.h"
#include "support/board_diagram.h"
#include "support/recording_platform.h"
#include "support/sample_game.h"
#include "windows/user_board_pictures.h"

namespace dolmira::test {
namespace {

using Texts = std::vector<std::string>;

// Builds the decimal texts from `from` to `to` inclusive, in the form of the move combo's items;
// the result is empty when `from` is greater than `to`. For example, Numbers(1, 3) gives "1", "2",
// "3".
Texts Numbers(int from, int to) {
  Texts numbers;
  for (int n = from; n <= to; ++n)
    numbers.push_back(std::to_string(n));
  return numbers;
}

// A viewer's board with the first 120 moves of the sample game after three preset cells that
// the game never comes near, showing move 37 (a black move); and a user board window opened
// from it, freed by its owner when it closes.
class UserBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source.SetParent(&viewerWindow);
    // Timing is switched off while the position is built. Sound stays off for the presets and the
    // 120 moves, then comes back on before the window copies the board.
    source.SetRecordTime(false);
    source.SetSoundEnabled(false);
    SetPresetStone(source, 1, 1, stBlack, shNone, "7", true);
    SetPresetStone(source, 1, 19, stWhite, shNone, "", true);
    // The white preset stone carries order number 5, which the try-out test expects the copy to
    // keep.
    source.Cell(1, 19)->SetStoneOrderNo(5);
    SetPresetStone(source, 3, 1, stChar, shNone, "A", true);
    PlaySample(source, 120);
    // If the sample game could not supply 120 moves, SetUp stops here, because every test assumes
    // that count.
    ASSERT_EQ(source.OrderNum(), 120);
    source.SetSoundEnabled(true);
    // The viewer shows move 37, so the tests can check both that the window opens there and that
    // the viewer's own move is left alone.
    source.SetOrderNo(37);
    OpenWindow();
  }

  // A new window opened from the viewer's board, in place of the one before.
  void OpenWindow() {
    // The previous window is destroyed before the new one is made, so only one window is alive at
    // a time.
    form.reset();
    auto surface = std::make_unique<headless::HeadlessSurface>();
    // The raw pointer is taken before the surface moves into the form. It stays valid only while
    // the form lives.
    boardWindow = surface.get();
    form = std::make_unique<TFrmUserBoard>(std::move(surface));
    // When the window frees itself, the callback checks that it is this window and drops the
    // pointer, so tests can expect `form` to be null after a close.
    form->SetOnFree([this](platform::Form& freed) {
      EXPECT_EQ(&freed, form.get());
      form.reset();
    });
    form->OpenWithTable(source);
    // Sounds made while opening are discarded, so sound counts cover only what a test does.
    platform.ClearSounds();
  }

  static void PlaySample(ZBadukTable& board, int count) {
    const auto& game = SampleGame();
    PlayMoves(board, {game.begin(), game.begin() + count});
  }

  // The stones of the sample game after `count` moves, without the preset cells.
  static std::string SamplePosition(int count) {
    ZBadukTable board;
    board.SetRecordTime(false);
    PlaySample(board, count);
    return BoardDiagram(board);
  }

  // A position of the viewer's record: the sample game after `count` moves with the three
  // preset cells; only the two stones when `withLabel` is false.
  static std::string RecordPosition(int count, bool withLabel = true) {
    // This assumes the diagram text has rows of 19 characters plus a newline, so (x, y) sits at (y
    // - 1) * 20 + (x - 1). Thus (3, 1) is index 2 and (1, 19) is index 360. 'X', 'O' and 'c' are
    // the characters this code takes for black, white and a text mark.
    std::string position = SamplePosition(count);
    position[0] = 'X';                 // (1, 1)
    if (withLabel) position[2] = 'c';  // (3, 1)
    position[18 * 20] = 'O';           // (1, 19)
    return position;
  }

  ZBadukTable& Board() { return form->Table(); }
  platform::Button& Button(const char* name) { return *form->FindAs<platform::Button>(name); }
  platform::ComboBox& Combo(const char* name) { return *form->FindAs<platform::ComboBox>(name); }
  platform::ComboBox& OrderBox() { return Combo("ComboOrderNo"); }

  // A plain left click (the button already up) on the point (x, y) of the window's board.
  void ClickPoint(int x, int y, int keys = 0) {
    // The click lands at the cell's centre; for example, a cell spanning 0 to 26 is clicked at 13.
    // Only a button-up event is sent.
    const platform::Rect cell = Board().CellRect(x, y);
    Board().LeftButtonUp((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2, keys);
  }

  // Chooses the automatic-play speed `seconds`.
  void ChooseSpeed(const std::string& seconds) {
    // Chooses the index of the first item equal to `seconds`.
    const Texts& speeds = Combo("ComboAutoPlay").Items();
    Combo("ComboAutoPlay")
        .Choose(
            static_cast<int>(std::find(speeds.begin(), speeds.end(), seconds) - speeds.begin()));
  }

  dolmira::test::RecordingPlatform platform;
  headless::HeadlessSurface viewerWindow;
  ZBadukTable source;
  headless::HeadlessSurface* boardWindow = nullptr;  // owned by the window
  std::unique_ptr<TFrmUserBoard> form;
};

TEST_F(UserBoardTest, OpensAtTheViewersMoveInViewModeWithTheWholeRecord) {
  EXPECT_TRUE(form->Showing());
  EXPECT_FALSE(form->Modal());
  EXPECT_EQ(form->SourceTable(), &source);
  EXPECT_EQ(Board().InputMode(), modeView);
  EXPECT_EQ(Board().Cursor(), platform::Cursor::Default);
  EXPECT_EQ(Board().OrderNo(), 37);
  EXPECT_EQ(Board().OrderNum(), 120);
  EXPECT_EQ(OrderBox().Text(), "37");
  EXPECT_EQ(OrderBox().Items(), Numbers(1, 120));
  EXPECT_EQ(BoardDiagram(Board()), BoardDiagram(source));
  EXPECT_EQ(source.OrderNo(), 37) << "the viewer still shows its move";
  EXPECT_TRUE(source.ShowStone());

  // The board is placed and painted in its own window, in its own colour.
  EXPECT_EQ(Board().Parent(), boardWindow);
  EXPECT_EQ(Board().Color(), 0x7CD2FD);
  // The board is a 500 by 500 square that starts 29 pixels down from the window's top.
  EXPECT_EQ(form->TableBounds(), (platform::Rect{0, 29, 500, 529}));
  boardWindow->PaintNow(Board());
  EXPECT_EQ(boardWindow->Screen()->Width(), 500);

  // Without a popup menu a right click steps back; a left click steps forward.
  Board().RightButtonDown(250, 250, kKeyRight);
  EXPECT_EQ(OrderBox().Text(), "36");
  // Two forward steps from 36 reach 38.
  Board().LeftButtonDown(250, 250, kKeyLeft);
  Board().LeftButtonDown(250, 250, kKeyLeft);
  EXPECT_EQ(OrderBox().Text(), "38");
  EXPECT_EQ(source.OrderNo(), 37);
  // Stepping changes only which move is shown, so the window's record text still equals the
  // viewer's.
  EXPECT_EQ(GetRecordText(Board()), GetRecordText(source));
}

TEST_F(UserBoardTest, SteppingButtonsStayWithinTheRecord) {
  struct Step {
    const char* button;
    int expected;
  };
  // Each step starts from the previous result. Going back from 1 reaches 0, and 0 stays 0; going
  // forward at 120 stays 120.
  const Step steps[] = {{"BtnGoNext", 38}, {"BtnGoFirst", 1},  {"BtnGoPrev", 0},
                        {"BtnGoPrev", 0},  {"BtnGoLast", 120}, {"BtnGoNext", 120}};
  for (const Step& step : steps) {
    Button(step.button).Click();
    EXPECT_EQ(Board().OrderNo(), step.expected) << step.button;
    EXPECT_EQ(OrderBox().Text(), std::to_string(step.expected));
  }
}

// The try-out copies the viewer's record at the move this window shows, whatever the viewer
// shows; the next move is the other colour, numbered 1.
TEST_F(UserBoardTest, TryOutTakesThePositionOfTheWindowsMove) {
  struct Case {
    const char* move;
    stType next;
  };
  // The expected next colours are white after move 37, and black after move 50 and after no moves
  // at all.
  for (const Case c : {Case{"37", stWhite}, Case{"50", stBlack}, Case{"0", stBlack}}) {
    SCOPED_TRACE(c.move);
    // A fresh window for each case keeps an earlier try-out from carrying over.
    OpenWindow();
    OrderBox().Type(c.move);
    std::vector<int> viewerMoves;
    // The viewer's order changes are recorded: the try-out moves the viewer to the window's move,
    // then puts it back at 37.
    source.SetOnChangeOrderNo([&](ZBadukTable& s) { viewerMoves.push_back(s.OrderNo()); });

    Button("BtnUserBoard").Click();

    const int move = std::stoi(c.move);
    EXPECT_EQ(viewerMoves, (std::vector<int>{move, 37})) << "there and back again";
    EXPECT_TRUE(source.ShowStone());
    EXPECT_EQ(source.StoneAt(3, 1)->StoneType(), stChar);
    EXPECT_EQ(Board().InputMode(), modeEdit);
    EXPECT_EQ(Board().Cursor(), platform::Cursor::HandPoint);
    EXPECT_EQ(Board().OrderNum(), 0);
    EXPECT_EQ(OrderBox().Text(), "0");
    EXPECT_TRUE(OrderBox().Items().empty());
    // The viewer keeps its text mark at (3, 1), but the copy holds only the stones.
    EXPECT_EQ(BoardDiagram(Board()), RecordPosition(move, false)) << "the label is not copied";
    for (int y = 1; y <= 19; ++y) {
      for (int x = 1; x <= 19; ++x) {
        const ZBadukStone& cell = *Board().StoneAt(x, y);
        if (cell.StoneType() == stNone) continue;
        EXPECT_TRUE(cell.Preset()) << x << "," << y;
        // The two preset stones from the viewer are checked separately below.
        if (x == 1 && (y == 1 || y == 19)) continue;
        EXPECT_EQ(cell.StoneOrderNo(), 0) << x << "," << y;
        EXPECT_EQ(cell.StoneChar(), "") << x << "," << y;
      }
    }
    // The viewer's own preset stones keep their text and number.
    EXPECT_EQ(Board().StoneAt(1, 1)->StoneChar(), "7");
    EXPECT_EQ(Board().StoneAt(1, 19)->StoneOrderNo(), 5);

    // (19, 19) is empty in every case, so a plain click plays the first try-out move there.
    ClickPoint(19, 19);
    EXPECT_EQ(Board().StoneAt(19, 19)->StoneType(), c.next);
    EXPECT_EQ(Board().StoneAt(19, 19)->StoneOrderNo(), 1);
    // The handler captures `viewerMoves` by reference, so it is cleared before that vector goes
    // out of scope.
    source.SetOnChangeOrderNo(nullptr);
  }
}

TEST_F(UserBoardTest, TheMoveListFollowsMovesPlayedAndDeletedAfterATryOut) {
  Button("BtnUserBoard").Click();
  for (const int x : {10, 11, 12})
    ClickPoint(x, 19);
  EXPECT_EQ(OrderBox().Items(), Numbers(1, 3));
  EXPECT_EQ(OrderBox().Text(), "3");
  // A click on an occupied point adds no move.
  ClickPoint(10, 19);  // occupied: nothing
  EXPECT_EQ(OrderBox().Items(), Numbers(1, 3));

  // In edit mode this button removes the last move: the list shrinks to 1..2 and the stone at (12,
  // 19) is gone.
  Button("BtnGoBack").Click();
  EXPECT_EQ(OrderBox().Items(), Numbers(1, 2));
  EXPECT_EQ(Board().StoneAt(12, 19)->StoneType(), stNone);

  // A second try-out starts over from the viewer's record at the move shown, here 2.
  Button("BtnUserBoard").Click();
  EXPECT_TRUE(OrderBox().Items().empty());
  // After the deletion the window shows move 2, so the new copy is the viewer's record at move 2.
  EXPECT_EQ(BoardDiagram(Board()), RecordPosition(2, false));
  ClickPoint(10, 19);
  EXPECT_EQ(OrderBox().Items(), Numbers(1, 1));
}

TEST_F(UserBoardTest, AControlClickInEditModeSetsUpAStoneWithTheEditDialog) {
  Button("BtnUserBoard").Click();
  ClickPoint(10, 19, kKeyControl);
  ASSERT_EQ(platform::Form::OpenDialogs().size(), 1u);
  platform::Form& dialog = *platform::Form::OpenDialogs().back();
  // After Btn3 and then BtnOk, the cell at (10, 19) is a preset black stone with the text "3".
  dialog.FindAs<platform::Button>("Btn3")->Click();
  dialog.FindAs<platform::Button>("BtnOk")->Click();
  const ZBadukStone& cell = *Board().StoneAt(10, 19);
  EXPECT_EQ(cell.StoneType(), stBlack);
  EXPECT_EQ(cell.StoneChar(), "3");
  EXPECT_TRUE(cell.Preset());
  EXPECT_TRUE(platform::Form::OpenDialogs().empty());

  // A dialog still open when the window closes goes with it.
  ClickPoint(10, 19, kKeyControl);
  ASSERT_EQ(platform::Form::OpenDialogs().size(), 1u);
  // Closing frees the window, and the dialog that is still open is closed with it.
  form->Close();
  EXPECT_EQ(form, nullptr);
  EXPECT_TRUE(platform::Form::OpenDialogs().empty());
}

TEST_F(UserBoardTest, DeleteLastGoesToTheLastMoveFirstThenDeletesByButtonOrDel) {
  // In view mode at move 37, the first press only jumps to the last move; every later press
  // deletes the last move.
  Button("BtnGoBack").Click();
  EXPECT_EQ(Board().OrderNo(), 120);
  EXPECT_EQ(Board().OrderNum(), 120);
  Button("BtnGoBack").Click();
  EXPECT_EQ(Board().OrderNum(), 119);
  EXPECT_EQ(OrderBox().Text(), "119");
  EXPECT_EQ(OrderBox().Items(), Numbers(1, 119));
  form->KeyDown(platform::kKeyDelete);
  EXPECT_EQ(Board().OrderNum(), 118);
  EXPECT_EQ(Board().OrderNo(), 118);
  EXPECT_EQ(OrderBox().Items(), Numbers(1, 118));
  // The window's record keeps the viewer's text mark, so the full position is compared.
  EXPECT_EQ(BoardDiagram(Board()), RecordPosition(118));

  EXPECT_EQ(source.OrderNum(), 120) << "the viewer's record is never changed";
  EXPECT_EQ(source.OrderNo(), 37);
}

TEST_F(UserBoardTest, TypedAndChosenMoveNumbers) {
  std::vector<std::string> errors;
  // Errors raised while typed text is handled are collected instead of being reported.
  platform::SetApplicationErrorHook([&](const std::exception& e) { errors.push_back(e.what()); });
  struct Typed {
    const char* text;
    int move;
    bool error;
  };
  // Each row starts from the previous row's result. Out-of-range numbers and non-numbers leave the
  // move at 12 with no error. "-" and "1-2" also leave it at 12 but raise one error each. "+5" is
  // accepted as 5.
  const Typed typed[] = {
      {"1", 1, false},    {"12", 12, false},   {"999", 12, false}, {"-1", 12, false},
      {"abc", 12, false}, {"", 12, false},     {"-", 12, true},    {"1-2", 12, true},
      {"+5", 5, false},   {"120", 120, false}, {"0", 0, false},
  };
  for (const Typed& t : typed) {
    errors.clear();
    OrderBox().Type(t.text);
    EXPECT_EQ(Board().OrderNo(), t.move) << "typed " << t.text;
    EXPECT_EQ(errors.size(), t.error ? 1u : 0u) << "typed " << t.text;
  }
  // Item 9 is the tenth item, "10", because the items start at "1".
  OrderBox().Choose(9);
  EXPECT_EQ(Board().OrderNo(), 10);
  platform::SetApplicationErrorHook(nullptr);
}

TEST_F(UserBoardTest, AutomaticPlayStepsAtOnceThenEveryIntervalUntilTheLastMove) {
  const platform::Timer& timer = form->AutoPlayTimer();
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(Combo("ComboAutoPlay").ItemIndex(), -1);
  OrderBox().Type("117");

  // Choosing a speed steps at once (117 to 118) and sets a 2000 ms interval. Ticks reach 119, then
  // 120, where playing stops and the combo is cleared. The fourth tick changes nothing.
  ChooseSpeed("2");
  EXPECT_EQ(timer.Interval(), 2000);
  std::vector<std::string> seen = {OrderBox().Text() + "/" + Combo("ComboAutoPlay").Text()};
  for (int tick = 0; tick < 3; ++tick) {
    platform.TickAll();
    seen.push_back(OrderBox().Text() + "/" + Combo("ComboAutoPlay").Text());
  }
  EXPECT_EQ(seen, (Texts{"118/2", "119/2", "120/", "120/"}));
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(Combo("ComboAutoPlay").ItemIndex(), -1);

  // At the last move the first step already stops.
  ChooseSpeed("2");
  EXPECT_EQ(Board().OrderNo(), 120);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(Combo("ComboAutoPlay").Text(), "");
}

TEST_F(UserBoardTest, SpeedZeroStepsOnceAndAnEmptySpeedStops) {
  // Speed 5 steps from 37 to 38 and starts the timer. Speed 0 steps once more, to 39, and later
  // ticks add nothing, while "0" stays shown.
  ChooseSpeed("5");
  EXPECT_TRUE(form->AutoPlayTimer().Enabled());
  ChooseSpeed("0");
  EXPECT_EQ(Board().OrderNo(), 39);
  for (int tick = 0; tick < 3; ++tick)
    platform.TickAll();
  EXPECT_EQ(Board().OrderNo(), 39);
  EXPECT_EQ(Combo("ComboAutoPlay").Text(), "0");

  // Speed 0.5 steps to 40. The selection is then cleared and the change handler is called
  // directly. After that a tick moves nothing and the timer is off.
  ChooseSpeed("0.5");
  Combo("ComboAutoPlay").SetItemIndex(-1);
  form->ComboAutoPlayChange();
  platform.TickAll();
  EXPECT_EQ(Board().OrderNo(), 40);
  EXPECT_FALSE(form->AutoPlayTimer().Enabled());
}

TEST_F(UserBoardTest, EverySpeedGivesItsIntervalInMilliseconds) {
  // These are the expected intervals in the order of the combo's items; item 0, "0", gives 0.
  const int expected[] = {0, 500, 1000, 2000, 3000, 4000, 5000, 10000, 15000, 20000, 30000};
  std::vector<int> intervals;
  for (int i = 0; i < static_cast<int>(Combo("ComboAutoPlay").Items().size()); ++i) {
    Combo("ComboAutoPlay").Choose(i);
    intervals.push_back(form->AutoPlayTimer().Interval());
  }
  EXPECT_EQ(intervals, std::vector<int>(std::begin(expected), std::end(expected)));
  EXPECT_FALSE(Combo("ComboAutoPlay").AllowTyping());
}

TEST_F(UserBoardTest, TogglesStartDownAndSetNumbersAndSound) {
  // The record's options say no numbers and no sound; the buttons start down all the same.
  SetOptionString(source, "ShowOrderNo=0;SoundEnabled=0;");
  OpenWindow();
  EXPECT_FALSE(Board().ShowOrderNo());
  EXPECT_FALSE(Board().SoundEnabled());
  EXPECT_TRUE(Button("BtnShowNum").Down());
  EXPECT_TRUE(Button("BtnSound").Down());

  Button("BtnShowNum").Click();
  EXPECT_FALSE(Button("BtnShowNum").Down());
  EXPECT_FALSE(Board().ShowOrderNo());
  Button("BtnShowNum").Click();
  EXPECT_TRUE(Board().ShowOrderNo());
  EXPECT_TRUE(Button("BtnSound").Down()) << "each toggle is a group of its own";

  Button("BtnSound").Click();
  Button("BtnSound").Click();
  EXPECT_TRUE(Board().SoundEnabled());
  // With sound back on, one forward step plays one sound; with sound off, the next step plays
  // none.
  Button("BtnGoNext").Click();
  EXPECT_EQ(platform.SoundsPlayed().size(), 1u);
  Button("BtnSound").Click();
  Button("BtnGoNext").Click();
  EXPECT_EQ(platform.SoundsPlayed().size(), 1u);
}

TEST_F(UserBoardTest, ClosingFreesTheWindow) {
  form->Close();
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(source.OrderNo(), 37);
}

TEST_F(UserBoardTest, ClosingWithTheViewerLeavesItsBoardAlone) {
  // Automatic play is left running when the window is closed together with the viewer.
  ChooseSpeed("1");
  form->CloseWithSource();
  EXPECT_EQ(form, nullptr);

  // A window whose owner keeps it after closing never reaches the gone board again.
  auto viewer = std::make_unique<ZBadukTable>();
  viewer->SetRecordTime(false);
  PlaySample(*viewer, 10);
  viewer->SetOrderNo(3);
  TFrmUserBoard kept(std::make_unique<headless::HeadlessSurface>());
  kept.OpenWithTable(*viewer);
  // Item 2 is speed "1", which steps at once from 3 to 4 before closing. That is why the kept
  // window shows move 4 of 10.
  kept.FindAs<platform::ComboBox>("ComboAutoPlay")->Choose(2);
  kept.CloseWithSource();
  viewer.reset();
  EXPECT_EQ(kept.SourceTable(), nullptr);
  EXPECT_FALSE(kept.Showing());
  EXPECT_FALSE(kept.AutoPlayTimer().Enabled());
  // Without a viewer, the try-out button changes nothing: the record, the move and view mode all
  // stay.
  kept.FindAs<platform::Button>("BtnUserBoard")->Click();
  EXPECT_EQ(kept.Table().OrderNum(), 10);
  EXPECT_EQ(kept.Table().OrderNo(), 4);
  EXPECT_EQ(kept.Table().InputMode(), modeView);
}

// Copies the picture, then writes each pixel to the mirrored column. At width 16, column 0 goes to
// column 15.
platform::Bitmap Mirrored(const platform::Bitmap& picture) {
  platform::Bitmap mirrored = picture;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x)
      mirrored.SetPixel(picture.Width() - 1 - x, y, picture.Pixel(x, y));
  }
  return mirrored;
}

TEST(UserBoardPictures, ForwardButtonsMirrorBackwardOnesAndTheGreyedFormKeepsTheShape) {
  namespace pictures = user_board_pictures;
  EXPECT_EQ(pictures::GoNext(), Mirrored(pictures::GoPrev()));
  EXPECT_EQ(pictures::GoLast(), Mirrored(pictures::GoFirst()));

  const platform::Bitmap enabled = pictures::GoBack(true);
  const platform::Bitmap greyed = pictures::GoBack(false);
  // Every pixel of the greyed picture is grey where the enabled picture is drawn, and is not grey
  // where the enabled picture shows the key.
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool drawn = enabled.Pixel(x, y) != pictures::kPictureKey;
      EXPECT_EQ(drawn, greyed.Pixel(x, y) == platform::Rgb(128, 128, 128)) << x << "," << y;
    }
  }

  // Every picture is its own, on the transparent key.
  const platform::Bitmap all[] = {
      pictures::Hand(),   pictures::GoFirst(), pictures::GoPrev(),  enabled,          greyed,
      pictures::GoNext(), pictures::GoLast(),  pictures::ShowNum(), pictures::Sound()};
  // Each picture is 16 wide, transparent, and has the key at its bottom-left pixel. Each is
  // compared with every earlier picture, so no two are equal.
  for (size_t i = 0; i < std::size(all); ++i) {
    EXPECT_EQ(all[i].Width(), 16);
    EXPECT_TRUE(all[i].Transparent());
    EXPECT_EQ(all[i].Pixel(0, 15), pictures::kPictureKey);
    for (size_t j = 0; j < i; ++j)
      EXPECT_NE(all[i], all[j]) << i << " " << j;
  }
}

}  // namespace
}  // namespace dolmira::test
