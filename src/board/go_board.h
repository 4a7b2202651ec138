#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/board_types.h"
#include "board/painter_hook.h"
#include "board/stone.h"
#include "platform/control.h"
#include "platform/rect.h"
#include "platform/timer.h"

namespace dolmira {

class ZBadukTable;

using TNotifyEvent = std::function<void(ZBadukTable& Sender)>;
using ZNotifyStone = std::function<void(ZBadukTable& Sender, int posx, int posy, stType typ)>;
using ZNotifyClick =
    std::function<void(ZBadukTable& Sender, int posx, int posy, int Key, stType typ)>;
using ZNotifyError = std::function<void(ZBadukTable& Sender, ZBadukError error)>;
// A mark or a label drawn over one point while a node of a record's tree is shown. It is not
// part of the point: the record text, the move list and edits never see it.
struct ZPointMark {
  int X = 0;
  int Y = 0;
  shShape Shape = shNone;
  std::string Label;  // code page 949; drawn in place of the shape when not empty
  bool Chosen = false;  // the letter of the variation the line goes on through, drawn in red
};

using ZNotifyDeadStone =
    std::function<void(ZBadukTable& Sender, int posx, int posy, stType st, int deadnum)>;

// The Go board: 400 cells, the move list, the counters that go with them, a one-second game
// clock and the events through which its owner learns what happens on the board. It never draws
// by itself: cells and the whole control are drawn by the painter the program attaches.
class ZBadukTable : public platform::Control {
 public:
  static constexpr int kGridSize = 20;  // grid indices 1..20; 20 is the ruler

  ZBadukTable();
  ~ZBadukTable() override;

  // ---- Cells (go_board.cpp) ----

  // The cell at grid indices 1..20, or nullptr outside the grid.
  ZBadukStone* Cell(int x, int y);
  const ZBadukStone* Cell(int x, int y) const;
  // The cell when both indices lie in 1..BoardSize, else nullptr.
  ZBadukStone* StoneAt(int X, int Y);
  // Empties the board and the move list; fires OnChangeOrderNo once.
  void ResetBoard();
  // Stores the error state; fires OnBadukError for anything but erNone.
  void SetBadukError(ZBadukError Error);
  ZBadukError LastError() const { return FLastError; }

  // Lines of the board: 2 to 19; the board uses the top-left corner of the grid.
  static constexpr int kMinBoardSize = 2;
  static constexpr int kMaxBoardSize = 19;
  int BoardSize() const { return FBoardSize; }
  // Any size from 2 to 19 (anything else gives 19); lays the board out again.
  void SetBoardSize(int v);

  // ---- Moves and captures (move_play.cpp) ----

  // Plays the next move at (X, Y); a point outside 1..19 is a pass. Returns the entry added for
  // the move (valid until the move list changes), or nullptr when none was added or it was
  // taken back. Throws ZMoveLimitError, changing nothing, when the move's number would lie
  // outside kMinMoveNo..kMaxMoveNo.
  ZBadukMove* PutStone(int X, int Y, bool CheckRules, int Seconds);
  // Appends one entry and applies it to its cell. Returns the entry (valid until the list
  // changes).
  ZBadukMove* AddMove(ZMoveKind Kind, int X, int Y, stType Color);
  // The capture step after a stone was put at (X, Y): stones removed, or -1 for a ko.
  int CheckCaptures(int X, int Y);
  // Whether the region of kind `Kind` around (X, Y) is closed; flags the region flTemp.
  bool GroupEnclosed(int X, int Y, flFlag Kind);
  // Takes every cell flagged flTemp, flBlackStone or flWhiteStone off the board, column by
  // column; returns how many.
  int RemoveMarkedStones();
  // Flag := flNone on every cell of the board.
  void ClearFlags();
  // The latest stone entry at (X, Y), or nullptr.
  const ZBadukMove* FindMoveAt(int X, int Y) const;

  // ---- Navigation (navigation.cpp) ----

  int OrderNo() const { return FOrderNo; }
  // Shows the position after move V (StartOrderNo - 1 .. OrderNum).
  void SetOrderNo(int V);
  int OrderNum() const { return FOrderNum; }
  // Deletes every move after V (LowestOrderNo <= V < OrderNum); at LowestOrderNo the record is
  // empty again.
  void SetOrderNum(int V);
  // Whether no move has been numbered since the board was reset or cut back to its lowest
  // number: the next move is then the first, StartOrderNo in StartStoneType. Move numbers may
  // run through 0 and below it, so OrderNum alone cannot tell.
  bool RecordEmpty() const { return FRecordEmpty; }
  // The lowest number OrderNum and MarkingNo accept: 0, or the number before the first move
  // when the record starts at 0 or below.
  int LowestOrderNo() const;
  int MarkingNo() const { return FMarkingNo; }
  // Deletes every move after the one shown, leaving the board as it shows it: the stones,
  // captures and marker stay, the entries after OrderNo are dropped without being undone, and
  // OrderNum becomes OrderNo (before the first move the record is empty again). A record that
  // continues along another line from the move shown is cut this way, at the cost of the moves
  // dropped only.
  void CutRecordAtOrderNo();
  // Moves the last-move marker to the stone of move V (LowestOrderNo <= V <= OrderNo).
  void SetMarkingNo(int V);
  // The cell that holds the stone of move N, or nullptr.
  ZBadukStone* GetMoveStone(int N);

  // ---- Marks of the node shown (shown_marks.cpp) ----

  // Replaces the marks drawn over points (ZPointMark) and draws the points of the old and the
  // new marks again. Marks off the board are dropped; of several marks on one point the last
  // decides its shape and its label. ResetBoard takes them away.
  void SetShownMarks(std::vector<ZPointMark> marks);
  // The mark drawn over the point (X, Y), or nullptr.
  const ZPointMark* ShownMarkAt(int X, int Y) const;

  // ---- Layout (table_layout.cpp) ----

  // A board placed in a window is laid out at once whenever its size, view window, board size,
  // ruler or alignment changes. A board without a window (one that is only read, stepped or
  // written) puts that work off until it is placed in a window, painted, or one of the values
  // below is read, and then lays itself out once, with the same result.

  const platform::Rect& ViewRect() const { return FViewRect; }
  // Copies R, normalises it and lays the board out again.
  void SetViewRect(const platform::Rect& R);
  void NormalizeViewRect();
  // Lays the board out (cell size, origin, cell rectangles, stone images) and repaints; without
  // a window, only notes that the layout is due.
  void UpdateLayout();
  // Pixel rectangle of the cell with grid indices X, Y.
  platform::Rect CellRect(int X, int Y) const;
  // Pixel rectangle the view window covers.
  platform::Rect GetBoardRect() const;
  int CellSize() const;
  int OriginX() const;
  int OriginY() const;
  bool ShowRuller() const { return FShowRuller; }
  void SetShowRuller(bool v);
  ZAlignH AlignHorizontal() const { return FAlignHorizontal; }
  void SetAlignHorizontal(ZAlignH v);
  ZAlignV AlignVertical() const { return FAlignVertical; }
  void SetAlignVertical(ZAlignV v);

  // ---- Mouse input (board_input.cpp, rubber_band.cpp) ----

  // Whether the window machinery starts a rubber-band drag when the mouse is pressed.
  enum ZDragMode : std::uint8_t { dmManual, dmAutomatic };
  // Where a drag stands: entering the board, moving over it, leaving it.
  enum ZDragState : std::uint8_t { dsDragEnter, dsDragMove, dsDragLeave };
  // Runs the stone edit dialog on `cell`; `done` is run once the dialog has closed.
  using ZStoneEditor = std::function<void(ZBadukStone& cell, std::function<void()> done)>;

  // Stores M, clears the flags, shows the mode's cursor, clears the captured counters unless M
  // is modeHousing, and repaints.
  void SetInputMode(ZInputmode M);
  // The mouse messages at pixel (X, Y); Keys is a set of kKeyLeft, kKeyRight, kKeyShift and
  // kKeyControl. Each does what the input mode gives it.
  void LeftButtonDown(int X, int Y, int Keys);
  void LeftButtonUp(int X, int Y, int Keys);
  void RightButtonDown(int X, int Y, int Keys);
  void MouseMove(int X, int Y, int Keys);
  // The cell under pixel (X, Y) as grid indices (the ruler is 20); false outside the view
  // window or without a cell size.
  bool PointToCell(int X, int Y, int& CX, int& CY) const;
  // One click at pixel (X, Y) by the rules of the input mode; Typ is the button's colour.
  void BoardClick(int X, int Y, int Keys, stType Typ);
  // Moves the hover frame to the cell (CX, CY); nothing when it is there already.
  void SetHoverCell(int CX, int CY);
  int HoverX() const { return FHoverX; }
  int HoverY() const { return FHoverY; }
  // Whether the owner assigned a popup menu; with one, a right click in view mode does not step.
  bool HasPopupMenu() const { return FHasPopupMenu; }
  void SetHasPopupMenu(bool v) { FHasPopupMenu = v; }
  // The stone edit dialog of edit mode; without one an edit of a preset cell ends at once.
  void SetStoneEditor(ZStoneEditor editor) { FStoneEditor = std::move(editor); }

  // The rubber band that selects the view window, run by the window machinery while DragMode
  // is automatic.
  ZDragMode DragMode() const { return FDragMode; }
  void SetDragMode(ZDragMode v) { FDragMode = v; }
  // Starts a band: an empty box.
  void StartDrag();
  // The mouse at pixel (X, Y) during the drag: redraws the band; always accepts the drop.
  bool DragOver(int X, int Y, ZDragState State);
  // Erases the band, ends the drag and makes the band's box the view window.
  void EndDrag();
  // The band's pixel box (Right and Bottom follow the mouse).
  const platform::Rect& DragRect() const { return FDragRect; }

  // ---- Clock (go_board.cpp) ----

  bool RecordTime() const { return FRecordTime; }
  void SetRecordTime(bool v);
  // One second of the game clock.
  void ClockTick();
  int MoveSeconds() const { return FMoveSeconds; }

  // ---- Writes held (table_update.cpp) ----

  // A write of many values (a record, an option string) holds the board's layout and painting
  // from BeginUpdate to the matching EndUpdate (ZTableUpdate does both). Meanwhile the board
  // notes instead of doing: a layout, a repaint of the whole control, the cells to draw, and a
  // resize (the back buffer and OnResize). When the last hold ends, it lays out once, then
  // repaints once or draws each noted cell once, then resizes once: the screen ends as it would
  // have with every change drawn as it came. Values read meanwhile are laid out as they are
  // read, as for a board without a window.
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();
  bool Updating() const { return FUpdateCount > 0; }
  void Invalidate() override;

  // ---- Painting hooks ----

  // The painter that draws this board; the board owns it. nullptr detaches.
  void SetPainter(std::unique_ptr<ZTablePainter> painter);
  ZTablePainter* Painter() const { return FPainter.get(); }
  // Draws one cell now, when the board is placed, laid out and has a painter; while the board
  // is held, when the hold ends.
  void DrawCell(ZBadukStone& cell, bool Highlight);
  // The platform's paint request, carried out by the painter.
  void Paint() override;

  // ---- Plain properties ----

  ZBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(ZBorderStyle v) { FBorderStyle = v; }
  int StartOrderNo() const { return FStartOrderNo; }
  void SetStartOrderNo(int v) { FStartOrderNo = v; }
  stType StartStoneType() const { return FStartStoneType; }
  void SetStartStoneType(stType v) { FStartStoneType = v; }
  bool SoundEnabled() const { return FSoundEnabled; }
  void SetSoundEnabled(bool v) { FSoundEnabled = v; }
  bool ShowOrderNo() const { return FShowOrderNo; }
  void SetShowOrderNo(bool v);
  bool ShowMarkingNo() const { return FShowMarkingNo; }
  void SetShowMarkingNo(bool v) { FShowMarkingNo = v; }
  bool ShowImageTable() const { return FShowImageTable; }
  void SetShowImageTable(bool v) { FShowImageTable = v; }
  bool ShowImageStone() const { return FShowImageStone; }
  void SetShowImageStone(bool v) { FShowImageStone = v; }
  bool ShowStone() const { return FShowStone; }
  void SetShowStone(bool v);
  bool ShowImageBack() const { return FShowImageBack; }
  void SetShowImageBack(bool v) { FShowImageBack = v; }
  int DeadBlack() const { return FDeadBlack; }
  void SetDeadBlack(int v) { FDeadBlack = v; }
  int DeadWhite() const { return FDeadWhite; }
  void SetDeadWhite(int v) { FDeadWhite = v; }
  int CapturedBlack() const { return FCapturedBlack; }
  void SetCapturedBlack(int v) { FCapturedBlack = v; }
  int CapturedWhite() const { return FCapturedWhite; }
  void SetCapturedWhite(int v) { FCapturedWhite = v; }
  ZInputmode InputMode() const { return FInputMode; }
  int TimeBlack() const { return FTimeBlack; }
  void SetTimeBlack(int v) { FTimeBlack = v; }
  int TimeWhite() const { return FTimeWhite; }
  void SetTimeWhite(int v) { FTimeWhite = v; }
  const std::string& ReplaceList() const { return FReplaceList; }
  // The moves PutStone refused under the rules for a point that held a stone, in the order they
  // came; ResetBoard clears them.
  const std::vector<ZRefusedMove>& RefusedMoves() const { return FRefusedMoves; }
  stType MyStoneType() const { return FMyStoneType; }
  void SetMyStoneType(stType v) { FMyStoneType = v; }
  stType CurrStoneType() const { return FCurrStoneType; }
  void SetCurrStoneType(stType v) { FCurrStoneType = v; }
  bool InputStatic() const { return FInputStatic; }
  void SetInputStatic(bool v) { FInputStatic = v; }
  const std::vector<ZBadukMove>& Moves() const { return FMoves; }

  // ---- Events ----

  void SetOnChangeOrderNum(TNotifyEvent e) { FOnChangeOrderNum = std::move(e); }
  void SetOnChangeOrderNo(TNotifyEvent e) { FOnChangeOrderNo = std::move(e); }
  void SetOnTimeTick(TNotifyEvent e) { FOnTimeTick = std::move(e); }
  void SetOnPutStone(ZNotifyStone e) { FOnPutStone = std::move(e); }
  void SetOnDelStone(ZNotifyStone e) { FOnDelStone = std::move(e); }
  void SetOnClickStone(ZNotifyClick e) { FOnClickStone = std::move(e); }
  void SetOnDeadStone(ZNotifyDeadStone e) { FOnDeadStone = std::move(e); }
  void SetOnBadukError(ZNotifyError e) { FOnBadukError = std::move(e); }
  void SetOnResize(TNotifyEvent e) { FOnResize = std::move(e); }

 protected:
  // The size message: lays out again, resizes the back buffer, fires OnResize.
  void Resized() override;
  // Placed in a window: a layout put off while it had none is done now.
  void ParentChanged() override;

 private:
  friend class ZBadukStone;

  // Computes cell size, origin and cell rectangles, and has the painter scale its stone images.
  void LayOut();
  // Lays out now when a layout was put off; the layout is a cache of the values it computes.
  void EnsureLayout() const;
  // Remembers a cell whose flag was set, so ClearFlags touches only those.
  void NoteFlagged(ZBadukStone& cell);
  bool OnBoard(int x, int y) const;
  void FireChangeOrderNo();
  void FireChangeOrderNum();
  // Index range helpers over the move list, valid while MoveNo never decreases along it.
  std::size_t FirstEntryAfter(int moveNo) const;
  void AppendMove(const ZBadukMove& entry);
  void DropLastMove();
  // Whether the stone a removal entry took carried a move number.
  bool TakenStoneNumbered(const ZBadukMove& E);
  // Puts the stone a removal entry took back on its point, with its number if it had one.
  void PutBackTakenStone(const ZBadukMove& E);

  int FOrderNo = 0;
  int FOrderNum = 0;
  bool FRecordEmpty = true;
  bool FSoundEnabled = true;
  bool FShowOrderNo = true;
  bool FShowStone = true;
  int FDeadWhite = 0;
  int FDeadBlack = 0;
  int FCapturedWhite = 0;
  int FCapturedBlack = 0;
  int FMarkingNo = 0;
  int FStartOrderNo = 1;
  ZAlignH FAlignHorizontal = ahLeft;
  ZAlignV FAlignVertical = avTop;
  platform::Rect FViewRect;
  stType FStartStoneType = stBlack;
  ZInputmode FInputMode = modeGame;
  bool FShowImageStone = true;
  bool FShowImageTable = true;
  int FMoveSeconds = 0;
  std::unique_ptr<platform::Timer> FClock;
  bool FRecordTime = false;
  int FTimeBlack = 0;
  int FTimeWhite = 0;
  bool FShowMarkingNo = true;
  std::string FReplaceList;
  std::vector<ZRefusedMove> FRefusedMoves;
  bool FShowRuller = false;
  int FBoardSize = 19;
  stType FMyStoneType = stNone;
  int FHoverX = 0;
  int FHoverY = 0;
  platform::Rect FDragRect;
  TNotifyEvent FOnChangeOrderNum;
  TNotifyEvent FOnChangeOrderNo;
  TNotifyEvent FOnTimeTick;
  ZNotifyStone FOnPutStone;
  ZNotifyStone FOnDelStone;
  ZNotifyClick FOnClickStone;
  ZNotifyDeadStone FOnDeadStone;
  ZNotifyError FOnBadukError;
  TNotifyEvent FOnResize;
  ZBorderStyle FBorderStyle = bsNone;
  bool FShowImageBack = true;
  bool FInputStatic = false;
  std::array<ZBadukStone, kGridSize * kGridSize> FStones;  // column-major: [(x-1)*20 + (y-1)]
  int FOriginX = 0;
  int FOriginY = 0;
  int FCellSize = 0;
  bool FLayoutDue = false;  // a layout was put off while the board had no window
  stType FCurrStoneType = stNone;
  int FKoOrderNo = 0;
  int FKoX = 0;
  int FKoY = 0;
  std::vector<ZBadukMove> FMoves;
  std::vector<ZPointMark> FShownMarks;
  std::array<int, kGridSize* kGridSize> FShownMarkIndex = NoShownMarks();  // column-major, -1
  static std::array<int, kGridSize * kGridSize> NoShownMarks();
  bool FMovesOrdered = true;  // MoveNo never decreases along FMoves
  ZBadukError FLastError = erNone;
  bool FDestroying = false;
  std::vector<ZBadukStone*> FFlagged;
  std::vector<ZBadukStone*> FMarked;  // scratch of RemoveMarkedStones
  std::unique_ptr<ZTablePainter> FPainter;
  int FUpdateCount = 0;
  bool FInvalidateDue = false;         // while held: the whole control is to be repainted
  bool FResizeDue = false;             // while held: the back buffer and OnResize follow the size
  std::vector<ZBadukStone*> FDrawDue;  // while held: the cells to draw, each once

  // ---- Mouse input state (board_input.cpp, rubber_band.cpp) ----
  // The view position (1 = first column or row) of a pixel coordinate on an axis whose first
  // cell starts at `origin`, kept within -1..1000.
  int ViewPositionAt(int pixel, int origin) const;
  void GameClick(ZBadukStone& cell, bool Empty, int Keys);
  void EditClick(ZBadukStone& cell, bool Empty, int Keys, stType Typ);
  // Runs the stone edit dialog on `cell`, then fires OnPutStone, unless the board is gone.
  void EditStoneThenReport(ZBadukStone& cell);
  // Draws the band with the not-xor pen onto the screen, so a second draw erases it.
  void DrawDragRect();
  bool FHasPopupMenu = false;
  ZDragMode FDragMode = dmManual;
  ZStoneEditor FStoneEditor;
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);  // watched by dialog continuations
};

}  // namespace dolmira
