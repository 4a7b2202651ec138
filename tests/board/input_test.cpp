/*
 * Tests how ZBadukTable answers mouse input on a 9 x 9 board of 90 x 90 pixels, one 10-pixel cell
 * per line. The checks cover, per input mode, the cursor and the counters, which presses step,
 * play, set up or remove stones, and what each press reports, along with the ruler and the hover
 * frame. The fixture records the board's events as strings such as "ClickStone(x,y,keys,colour)"
 * in the order they are raised, and each test drains them with events.Take() before the step it
 * checks. At(p) turns a view position into its cell's middle pixel, e.g. At(3) = 25.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/table_painter.h"
#include "support/board_fixture.h"

namespace dolmira::test {
namespace {

using Events = std::vector<std::string>;
using platform::Cursor;

// A 9 x 9 board of 90 x 90 pixels in a window: cells of 10 pixels from (0, 0).
class InputTest : public BoardTest {
 protected:
  // The asserts pin the 10-pixel cells and zero origin that At() relies on. The final Take drops
  // the events raised during setup.
  void SetUp() override {
    table.SetBoardSize(9);
    table.SetParent(&window);
    table.SetSize(90, 90);
    ASSERT_EQ(table.CellSize(), 10);
    ASSERT_EQ(table.OriginX(), 0);
    events.Take();
  }

  // The middle pixel of the cell at view position p.
  static int At(int p) { return (p - 1) * 10 + 5; }
};

TEST_F(InputTest, InputModeSetsTheCursorAndKeepsTheCountersOnlyForHousing) {
  struct Case {
    ZInputmode mode;
    Cursor cursor;
    bool keepsCounters;
  };
  const Case cases[] = {
      {modeGame, Cursor::HandPoint, false}, {modeEdit, Cursor::HandPoint, false},
      {modeView, Cursor::Default, false},   {modeHousing, Cursor::HandPoint, true},
      {modeQuiz, Cursor::Default, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    table.SetCursor(c.cursor == Cursor::Default ? Cursor::HandPoint : Cursor::Default);
    // Counters and an area flag are set before each switch of mode. Only housing keeps the
    // counters; every mode clears the flag and asks for a repaint. The cursor is first set to the
    // other value, so the check proves SetInputMode set it.
    table.SetCapturedBlack(3);
    table.SetCapturedWhite(4);
    table.StoneAt(2, 2)->SetFlag(flBlackArea);
    const int repaints = window.Invalidations();

    table.SetInputMode(c.mode);

    EXPECT_EQ(table.InputMode(), c.mode);
    EXPECT_EQ(table.Cursor(), c.cursor);
    EXPECT_EQ(table.CapturedBlack(), c.keepsCounters ? 3 : 0);
    EXPECT_EQ(table.CapturedWhite(), c.keepsCounters ? 4 : 0);
    EXPECT_EQ(table.StoneAt(2, 2)->Flag(), flNone);
    EXPECT_GT(window.Invalidations(), repaints);
    EXPECT_TRUE(events.Take().empty());
  }
}

TEST_F(InputTest, PointToCellMapsPixelsOfTheViewWindow) {
  struct Case {
    int x, y;
    bool inside;
    int cx, cy;
  };
  // Division truncates toward zero: up to one cell left of or above the board is position 1.
  const Case plain[] = {
      {5, 5, true, 1, 1},   {0, 89, true, 1, 9},   {-9, -9, true, 1, 1},  {-10, 5, false, 0, 0},
      {89, 45, true, 9, 5}, {90, 45, false, 0, 0}, {45, 90, false, 0, 0},
  };
  // Traces of the truncation: x = -9 gives -9 / 10 = 0, position 1; x = -10 gives -1, outside; x =
  // 90 gives 9, position 10, past the ninth line.
  for (const Case& c : plain) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    int cx = 0, cy = 0;
    ASSERT_EQ(table.PointToCell(c.x, c.y, cx, cy), c.inside);
    if (c.inside) {
      EXPECT_EQ((std::pair{cx, cy}), (std::pair{c.cx, c.cy}));
    }
  }

  // The ruler's column and row are grid index 20.
  table.SetShowRuller(true);
  table.SetSize(100, 100);
  int cx = 0, cy = 0;
  // With the ruler, 100 pixels still give 10-pixel cells for 9 lines plus the ruler, so pixel 95
  // falls in the tenth column, which is the ruler's.
  ASSERT_TRUE(table.PointToCell(95, 45, cx, cy));
  EXPECT_EQ((std::pair{cx, cy}), (std::pair{20, 5}));
  ASSERT_TRUE(table.PointToCell(95, 95, cx, cy));
  EXPECT_EQ((std::pair{cx, cy}), (std::pair{20, 20}));
  EXPECT_FALSE(table.PointToCell(105, 45, cx, cy));

  // A view window of columns and rows 4..6: 30-pixel cells, the first at the control's corner.
  table.SetShowRuller(false);
  table.SetSize(90, 90);
  table.SetViewRect({4, 4, 6, 6});
  // 90 pixels over 3 columns give 30-pixel cells. x = 0 is column 4 and y = 89 (89 / 30 = 2) is
  // row 6; x = -31 gives -1, which is outside.
  ASSERT_TRUE(table.PointToCell(0, 89, cx, cy));
  EXPECT_EQ((std::pair{cx, cy}), (std::pair{4, 6}));
  EXPECT_FALSE(table.PointToCell(90, 0, cx, cy));
  EXPECT_FALSE(table.PointToCell(-31, 0, cx, cy));

  // A control without size has no cells to point at.
  table.SetSize(0, 0);
  EXPECT_FALSE(table.PointToCell(0, 0, cx, cy));
  // Even an edit-mode release raises nothing when there are no cells.
  table.SetInputMode(modeEdit);
  table.LeftButtonUp(0, 0, 0);
  EXPECT_TRUE(events.Take().empty());
}

// ---- View mode ----

class ViewModeTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    // Black at (3, 3), white at (7, 7), then back to move 0 so each left press can step forward.
    PlayMoves(table, {{3, 3}, {7, 7}});
    table.SetOrderNo(0);
    table.SetInputMode(modeView);
    events.Take();
  }
};

TEST_F(ViewModeTest, LeftPressStepsForwardAndReportsEvenAtTheLastMove) {
  table.LeftButtonDown(At(5), At(6), kKeyLeft);
  EXPECT_EQ(events.Take(), (Events{"ChangeOrderNo", "ClickStone(5,6,1,B)"}));
  EXPECT_EQ(table.OrderNo(), 1);
  EXPECT_EQ((std::pair{table.HoverX(), table.HoverY()}), (std::pair{5, 6}));

  table.LeftButtonUp(At(5), At(6), 0);
  EXPECT_TRUE(events.Take().empty()) << "the release does nothing in view mode";

  // From move 1 the shift press steps to move 2, the last, reporting keys 5 (left 1 plus shift 4).
  // The next press cannot step but is still reported.
  table.LeftButtonDown(At(1), At(1), kKeyLeft | kKeyShift);
  table.LeftButtonDown(At(1), At(1), kKeyLeft);
  EXPECT_EQ(events.Take(), (Events{"ChangeOrderNo", "ClickStone(1,1,5,B)", "ClickStone(1,1,1,B)"}));
  EXPECT_EQ(table.OrderNo(), 2);
  EXPECT_EQ(table.StoneAt(7, 7)->StoneType(), stWhite);

  table.LeftButtonDown(At(10), At(1), kKeyLeft);
  EXPECT_TRUE(events.Take().empty()) << "outside the board";
  // In view mode, moving the mouse leaves the hover where the last press inside the board put it.
  table.MouseMove(At(9), At(9), 0);
  EXPECT_EQ((std::pair{table.HoverX(), table.HoverY()}), (std::pair{1, 1}));
}

TEST_F(ViewModeTest, RightPressStepsBackOnlyWithoutAPopupMenu) {
  table.SetOrderNo(2);
  events.Take();
  table.RightButtonDown(At(5), At(5), kKeyRight);
  EXPECT_EQ(events.Take(), Events{"ChangeOrderNo"});
  EXPECT_EQ(table.OrderNo(), 1);

  table.SetHasPopupMenu(true);
  table.RightButtonDown(At(5), At(5), kKeyRight);
  EXPECT_TRUE(events.Take().empty());
  EXPECT_EQ(table.OrderNo(), 1);

  table.SetHasPopupMenu(false);
  table.RightButtonDown(At(5), At(5), kKeyRight);
  // From move 1 the first press steps to 0 and the second finds no earlier move, so only one
  // ChangeOrderNo is raised.
  table.RightButtonDown(At(5), At(5), kKeyRight);
  EXPECT_EQ(events.Take(), Events{"ChangeOrderNo"}) << "no step before the first move";
  EXPECT_EQ(table.OrderNo(), 0);
}

// ---- Edit mode ----

// Records the stone edit dialog's runs and keeps the continuation until the test closes it.
class EditModeTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    table.SetInputMode(modeEdit);
    // The editor records the cell and keeps the continuation. A test thus sees the events raised
    // before the dialog closes and, after it calls close(), those raised when the dialog closes.
    table.SetStoneEditor([this](ZBadukStone& cell, std::function<void()> done) {
      edited.push_back(&cell);
      close = std::move(done);
    });
  }

  std::vector<ZBadukStone*> edited;
  std::function<void()> close;
};

// Each case starts from a reset board with (3, 3) empty, holding a preset black stone, or holding
// a played black move. The keys passed show as ClickStone's third number: 0 for a plain left
// release, right 2, shift 4 and control 8, so control-right is 10. A right press sets up white,
// yet a preset black stone stays black after its dialog closes, since the recording editor changes
// nothing.
TEST_F(EditModeTest, KeysDecideBetweenPlayingSettingUpAndRemoving) {
  enum Before { kEmpty, kPreset, kPlayed };
  struct Case {
    const char* name;
    Before before;
    bool right;  // right button down, else left button up
    int keys;
    Events events;       // until the dialog closes
    bool dialog;         // the stone edit dialog runs on the cell
    Events afterDialog;  // when it has closed
    stType after;
    bool preset;
  };
  const Case cases[] = {
      {"plain left plays",
       kEmpty,
       false,
       0,
       {"ClickStone(3,3,0,B)", "PutStone(3,3,B)", "ChangeOrderNum", "ChangeOrderNo"},
       false,
       {},
       stBlack,
       false},
      {"right only reports",
       kEmpty,
       true,
       kKeyRight,
       {"ClickStone(3,3,2,W)"},
       false,
       {},
       stNone,
       false},
      {"shift on empty only reports",
       kEmpty,
       false,
       kKeyShift,
       {"ClickStone(3,3,4,B)"},
       false,
       {},
       stNone,
       false},
      {"left on a stone only reports",
       kPlayed,
       false,
       0,
       {"ClickStone(3,3,0,B)"},
       false,
       {},
       stBlack,
       false},
      {"control sets up black",
       kEmpty,
       false,
       kKeyControl,
       {"ClickStone(3,3,8,B)"},
       true,
       {"PutStone(3,3,B)"},
       stBlack,
       true},
      {"control-right sets up white",
       kEmpty,
       true,
       kKeyControl | kKeyRight,
       {"ClickStone(3,3,10,W)"},
       true,
       {"PutStone(3,3,W)"},
       stWhite,
       true},
      {"control-shift sets up without the dialog",
       kEmpty,
       false,
       kKeyControl | kKeyShift,
       {"ClickStone(3,3,12,B)", "PutStone(3,3,B)"},
       false,
       {},
       stBlack,
       true},
      {"control-right on a preset stone edits it",
       kPreset,
       true,
       kKeyControl | kKeyRight,
       {"ClickStone(3,3,10,W)"},
       true,
       {"PutStone(3,3,B)"},
       stBlack,
       true},
      {"control on a played stone only reports",
       kPlayed,
       false,
       kKeyControl,
       {"ClickStone(3,3,8,B)"},
       false,
       {},
       stBlack,
       false},
      {"control-shift on a played stone reports it",
       kPlayed,
       false,
       kKeyControl | kKeyShift,
       {"ClickStone(3,3,12,B)", "PutStone(3,3,B)"},
       false,
       {},
       stBlack,
       false},
      {"shift removes a preset stone",
       kPreset,
       false,
       kKeyShift,
       {"ClickStone(3,3,4,B)", "PutStone(3,3,-)"},
       false,
       {},
       stNone,
       false},
      {"shift leaves a played stone",
       kPlayed,
       false,
       kKeyShift,
       {"ClickStone(3,3,4,B)"},
       false,
       {},
       stBlack,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    table.ResetBoard();
    ZBadukStone& cell = *table.StoneAt(3, 3);
    if (c.before == kPreset) {
      cell.SetStoneType(stBlack);
      cell.SetPreset(true);
    }
    if (c.before == kPlayed) table.PutStone(3, 3, true, 0);
    const std::size_t moves = table.Moves().size();
    events.Take();
    edited.clear();
    close = nullptr;

    if (c.right) {
      table.RightButtonDown(At(3), At(3), c.keys);
    } else {
      table.LeftButtonUp(At(3), At(3), c.keys);
    }
    EXPECT_EQ(events.Take(), c.events);
    ASSERT_EQ(edited.size(), c.dialog ? 1u : 0u);
    if (c.dialog) {
      EXPECT_EQ(edited[0], &cell);
      close();
      EXPECT_EQ(events.Take(), c.afterDialog);
    }
    EXPECT_EQ(cell.StoneType(), c.after);
    EXPECT_EQ(cell.Preset(), c.preset);
    // The move list grows only when an empty point ends with a stone that is not preset, which is
    // the plain left click.
    const bool played = c.after != stNone && c.before == kEmpty && !c.preset;
    EXPECT_EQ(table.Moves().size(), moves + (played ? 1 : 0));
  }
}

TEST_F(EditModeTest, WhileAnEarlierMoveIsShownTheFirstClickOnlyGoesToTheLast) {
  PlayMoves(table, {{1, 1}, {2, 2}, {3, 3}});
  table.SetOrderNo(1);
  events.Take();

  // Moves 1 to 3 are recorded but move 1 is shown. The first release only returns to move 3; the
  // second plays white as the fourth move.
  table.LeftButtonUp(At(5), At(5), 0);
  EXPECT_EQ(events.Take(), Events{"ChangeOrderNo"});
  EXPECT_EQ(table.OrderNo(), 3);
  EXPECT_EQ(table.StoneAt(5, 5)->StoneType(), stNone);

  table.LeftButtonUp(At(5), At(5), 0);
  EXPECT_EQ(events.Take(),
            (Events{"ClickStone(5,5,0,B)", "PutStone(5,5,W)", "ChangeOrderNum", "ChangeOrderNo"}));
  EXPECT_EQ(table.OrderNum(), 4);
}

TEST_F(EditModeTest, OnlyTheReleaseOfTheLeftButtonClicks) {
  table.LeftButtonDown(At(5), At(5), kKeyLeft);
  EXPECT_TRUE(events.Take().empty());
  table.LeftButtonUp(At(5), At(5), 0);
  EXPECT_EQ(table.OrderNum(), 1);
}

TEST_F(EditModeTest, InputStaticSetsUpStonesWithoutTheControlKey) {
  table.SetInputStatic(true);
  // With InputStatic a plain release acts as control does: the dialog opens, and the stone is
  // already a preset black one before close() is ever called.
  table.LeftButtonUp(At(4), At(5), 0);
  EXPECT_EQ(events.Take(), Events{"ClickStone(4,5,0,B)"});
  ASSERT_EQ(edited.size(), 1u);
  EXPECT_EQ(table.StoneAt(4, 5)->StoneType(), stBlack);
  EXPECT_TRUE(table.StoneAt(4, 5)->Preset());
  EXPECT_TRUE(table.Moves().empty());
}

TEST_F(EditModeTest, TheReportAfterTheDialogGivesWhatTheDialogLeft) {
  table.LeftButtonUp(At(2), At(2), kKeyControl);
  ASSERT_EQ(edited.size(), 1u);
  // The dialog changes the cell's type to stInfo, and the report after closing carries that type,
  // I, not the black the click began with.
  edited[0]->SetStoneType(stInfo);
  edited[0]->SetStoneShape(shCross);
  events.Take();
  close();
  EXPECT_EQ(events.Take(), Events{"PutStone(2,2,I)"});
}

TEST_F(EditModeTest, WithoutADialogTheEditEndsAtOnce) {
  table.SetStoneEditor(nullptr);
  table.LeftButtonUp(At(2), At(2), kKeyControl);
  EXPECT_EQ(events.Take(), (Events{"ClickStone(2,2,8,B)", "PutStone(2,2,B)"}));
}

// The board is destroyed while its dialog is still open. Running the kept continuation afterwards
// must raise no PutStone report.
TEST_F(EditModeTest, ADialogClosingAfterTheBoardIsGoneReportsNothing) {
  std::function<void()> later;
  int reports = 0;
  {
    auto board = std::make_unique<ZBadukTable>();
    board->SetParent(&window);
    board->SetSize(190, 190);
    board->SetInputMode(modeEdit);
    board->SetOnPutStone([&](ZBadukTable&, int, int, stType) { ++reports; });
    board->SetStoneEditor(
        [&](ZBadukStone&, std::function<void()> done) { later = std::move(done); });
    board->LeftButtonUp(5, 5, kKeyControl);
  }
  ASSERT_TRUE(later);
  later();
  EXPECT_EQ(reports, 0);
}

// ---- Game mode ----

TEST_F(InputTest, GameModePlaysOnlyTheUsersColourOnItsTurn) {
  table.SetInputMode(modeGame);
  table.SetMyStoneType(stWhite);

  // White is the user's colour and black moves first, so the release is ignored, while the hover
  // still follows the mouse.
  table.LeftButtonUp(At(3), At(3), 0);
  EXPECT_TRUE(events.Take().empty()) << "black starts";
  table.MouseMove(At(3), At(3), 0);
  EXPECT_EQ((std::pair{table.HoverX(), table.HoverY()}), (std::pair{3, 3}));

  table.PutStone(4, 4, true, 0);
  events.Take();
  table.LeftButtonUp(At(4), At(4), 0);
  EXPECT_TRUE(events.Take().empty()) << "occupied";
  table.RightButtonDown(At(3), At(3), kKeyRight);
  // In game mode the move's events come first and the ClickStone report comes last, the reverse of
  // edit mode.
  EXPECT_EQ(events.Take(),
            (Events{"PutStone(3,3,W)", "ChangeOrderNum", "ChangeOrderNo", "ClickStone(3,3,2,W)"}));

  // On black's turn the hover stays at (3, 3); after black plays (6, 6), it follows the mouse to
  // (5, 5).
  table.MouseMove(At(5), At(5), 0);
  EXPECT_EQ((std::pair{table.HoverX(), table.HoverY()}), (std::pair{3, 3}));
  table.LeftButtonUp(At(5), At(5), 0);
  EXPECT_TRUE(events.Take().empty()) << "black's turn";

  table.PutStone(6, 6, true, 0);
  table.MouseMove(At(5), At(5), 0);
  EXPECT_EQ((std::pair{table.HoverX(), table.HoverY()}), (std::pair{5, 5}));
  events.Take();
  table.LeftButtonUp(At(5), At(5), 0);
  EXPECT_EQ(events.Take(),
            (Events{"PutStone(5,5,W)", "ChangeOrderNum", "ChangeOrderNo", "ClickStone(5,5,0,W)"}));
}

TEST_F(InputTest, GameModeReportsNoRefusedMoveAndEveryClickClearsTheError) {
  // The black move at (1, 1) has no liberty between the two O stones. The events show its removal
  // and the counter changes but no PutStone, and erSuicide is recorded.
  SetUpDiagram(table,
               ".O......."
               "O........"
               "........."
               "........."
               "........."
               "........."
               "........."
               "........."
               ".........");
  table.SetInputMode(modeGame);
  table.SetMyStoneType(stBlack);
  events.Take();
  table.LeftButtonUp(At(1), At(1), 0);
  EXPECT_EQ(events.Take(),
            (Events{"DelStone(1,1,-)", "ChangeOrderNo", "ChangeOrderNum", "Error(Suicide)"}));
  EXPECT_EQ(table.LastError(), erSuicide);
  // Any release clears the error, even one outside the board that reports nothing.
  table.LeftButtonUp(200, 200, 0);
  EXPECT_EQ(table.LastError(), erNone);
  EXPECT_TRUE(events.Take().empty());
}

// ---- Housing and quiz modes, the hover rule by mode, the ruler ----

TEST_F(InputTest, HousingAndQuizOnlyReportTheCell) {
  table.StoneAt(3, 3)->SetStoneType(stBlack);
  for (ZInputmode mode : {modeHousing, modeQuiz}) {
    SCOPED_TRACE(int(mode));
    table.SetInputMode(mode);
    table.LeftButtonDown(At(3), At(3), kKeyLeft);
    table.LeftButtonUp(At(3), At(3), 0);
    table.RightButtonDown(At(4), At(3), kKeyRight);
    table.MouseMove(At(4), At(4), 0);
    // Only the release (keys 0) and the right press report. The left press and the move report
    // nothing, no move is recorded and the hover stays unset.
    EXPECT_EQ(events.Take(), (Events{"ClickStone(3,3,0,B)", "ClickStone(4,3,2,-)"}));
    EXPECT_EQ(table.HoverX(), 0);
    EXPECT_TRUE(table.Moves().empty());
  }
}

TEST_F(InputTest, EditModeHoversAlways) {
  table.SetInputMode(modeEdit);
  table.SetMyStoneType(stNone);
  table.MouseMove(At(2), At(8), 0);
  EXPECT_EQ((std::pair{table.HoverX(), table.HoverY()}), (std::pair{2, 8}));
  table.MouseMove(At(12), At(2), 0);
  EXPECT_EQ((std::pair{table.HoverX(), table.HoverY()}), (std::pair{2, 8})) << "outside";
}

TEST_F(InputTest, RulerCellsTakeNoStones) {
  table.SetShowRuller(true);
  table.SetSize(100, 100);
  ASSERT_EQ(table.CellSize(), 10);
  events.Take();
  struct Case {
    ZInputmode mode;
    int keys;
    Events events;
  };
  const Case cases[] = {
      {modeGame, 0, {}},
      {modeEdit, 0, {"ClickStone(20,5,0,B)", "ClickStone(20,20,0,B)"}},
      {modeEdit, kKeyControl, {"ClickStone(20,5,8,B)", "ClickStone(20,20,8,B)"}},
      {modeHousing, 0, {"ClickStone(20,5,0,C)", "ClickStone(20,20,0,-)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.mode) << " keys " << c.keys);
    table.SetInputMode(c.mode);
    table.SetMyStoneType(stBlack);
    // At(10) = 95 is the ruler's column, grid index 20. At(5) = 45 is row 5, which holds a ruler
    // character, and At(10) as y gives the corner (20, 20).
    table.LeftButtonUp(At(10), At(5), c.keys);
    table.LeftButtonUp(At(10), At(10), c.keys);
    EXPECT_EQ(events.Take(), c.events);
    EXPECT_EQ(table.OrderNum(), 0) << "neither a move nor a pass";
    EXPECT_EQ(table.Cell(20, 20)->StoneType(), stNone);
    EXPECT_EQ(table.Cell(20, 5)->StoneType(), stChar);
  }
}

// ---- The hover frame ----

TEST_F(InputTest, HoverRedrawsOnlyTheCellsThatChange) {
  std::vector<RecordingPainter::Call> calls;
  table.SetPainter(std::make_unique<RecordingPainter>(calls));
  table.SetInputMode(modeEdit);
  const auto drawn = [&] {
    std::vector<std::string> out;
    for (const auto& c : calls)
      out.push_back(std::to_string(c.x) + "," + std::to_string(c.y) + (c.highlight ? "+" : "-"));
    calls.clear();
    return out;
  };
  table.MouseMove(At(3), At(3), 0);
  EXPECT_EQ(drawn(), Events{"3,3+"});
  // 29 and 20 still divide to index 2, cell 3, so nothing is redrawn.
  table.MouseMove(At(3) + 4, At(3) - 5, 0);
  EXPECT_TRUE(drawn().empty());
  table.MouseMove(At(4), At(3), 0);
  // The old cell is redrawn plain before the new one is highlighted.
  EXPECT_EQ(drawn(), (Events{"3,3-", "4,3+"}));
  table.ResetBoard();
  calls.clear();
  EXPECT_EQ((std::pair{table.HoverX(), table.HoverY()}), (std::pair{4, 3})) << "kept by a reset";
}

TEST_F(InputTest, HoverFrameIsRedOnTheScreenAndGoneAfterARepaint) {
  table.SetPainter(std::make_unique<render::TablePainter>(table));
  table.SetSize(90, 90);
  table.StoneAt(4, 4)->SetStoneType(stWhite);
  window.PaintNow(table);
  const platform::Bitmap plain = *window.Screen();
  table.SetInputMode(modeEdit);

  // The screen as painted, with the frame of the cell at (x, y) in red.
  const auto framed = [&](int x, int y) {
    platform::Bitmap expected = plain;
    const platform::Rect r = table.Cell(x, y)->Rect();
    // The frame is the outer ring of pixels of the cell rectangle. Right and Bottom lie one past
    // the last pixel, hence Right - 1 and Bottom - 1.
    for (int i = r.Left; i < r.Right; ++i) {
      expected.SetPixel(i, r.Top, platform::Rgb(255, 0, 0));
      expected.SetPixel(i, r.Bottom - 1, platform::Rgb(255, 0, 0));
    }
    for (int j = r.Top; j < r.Bottom; ++j) {
      expected.SetPixel(r.Left, j, platform::Rgb(255, 0, 0));
      expected.SetPixel(r.Right - 1, j, platform::Rgb(255, 0, 0));
    }
    return expected;
  };

  table.MouseMove(At(3), At(4), 0);
  EXPECT_TRUE(*window.Screen() == framed(3, 4));
  table.MouseMove(At(4), At(4), 0);
  EXPECT_TRUE(*window.Screen() == framed(4, 4)) << "the old frame is gone, the stone framed";
  // A full repaint draws no frame, though the hover is kept.
  window.PaintNow(table);
  EXPECT_TRUE(*window.Screen() == plain);
  EXPECT_EQ((std::pair{table.HoverX(), table.HoverY()}), (std::pair{4, 4}));
}

}  // namespace
}  // namespace dolmira::test
