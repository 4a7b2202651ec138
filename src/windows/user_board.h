#pragma once

#include <memory>

#include "board/go_board.h"
#include "platform/control.h"
#include "platform/rect.h"
#include "platform/timer.h"
#include "platform/widgets/form.h"

namespace dolmira {

// The user board window "사용자 기보": a board of its own with a copy of another board's record,
// in which the user steps through the record and tries out moves from any of its positions. A
// bar along the top holds the try-out button, stepping buttons, a move-number box, the
// delete-last-move button, the automatic-play speed box and the toggles for move numbers and
// the stone sound. Closing the window asks its owner to free it (SetOnFree).
class TFrmUserBoard : public platform::Form {
 public:
  // A window whose board is placed in `boardSurface` (not null), which the window keeps.
  explicit TFrmUserBoard(std::unique_ptr<platform::Surface> boardSurface);
  ~TFrmUserBoard() override;

  // Copies the whole record of `source`, at the move it shows, in view mode, and shows the
  // window. `source` must live until the window is freed or CloseWithSource is called.
  void OpenWithTable(ZBadukTable& source);
  // The board the window was opened from is going away: the window forgets it and closes
  // (freeing itself through its owner). From then on nothing touches that board.
  void CloseWithSource();

  ZBadukTable& Table() { return table_; }
  // Where the board lies in the window.
  platform::Rect TableBounds() const;
  // The board the window was opened from; nullptr before OpenWithTable and after
  // CloseWithSource.
  ZBadukTable* SourceTable() const { return FSourceTable; }
  const platform::Timer& AutoPlayTimer() const { return *TimerAutoPlay; }

  // ---- Event handlers ----

  // Try-out: the position of the source's record at the move this window shows, as preset
  // stones, in edit mode, with an empty move list; the source is left at its own move.
  void BtnUserBoardClick();
  void BtnGoFirstClick();
  void BtnGoPrevClick();
  // Goes to the last move, or deletes the last move when it is shown (also the Del key).
  void BtnGoBackClick();
  void BtnGoNextClick();
  void BtnGoLastClick();
  // The user typed or chose a move number: an integer text goes to that move; a text of only
  // signs and digits that is no integer raises std::invalid_argument.
  void ComboOrderNoChange();
  // The user chose a speed in seconds: one step at once, then one per interval; none stops.
  void ComboAutoPlayChange();
  // One step of automatic play; at the last move the speed box clears and the timer stops.
  void TimerAutoPlayTimer();
  void BtnShowNumClick();
  void BtnSoundClick();
  // The move box follows the move shown.
  void TableChangeOrderNo(ZBadukTable& Sender);
  // The move box's list follows the number of moves, one added or removed at a time.
  void TableChangeOrderNum(ZBadukTable& Sender);
  // The close action frees the window.
  void FormClose();

 private:
  void CreateComponents();
  void SetUpTable();

  std::unique_ptr<platform::Surface> boardSurface_;  // outlives the board placed in it
  ZBadukTable table_;
  std::unique_ptr<platform::Timer> TimerAutoPlay;
  ZBadukTable* FSourceTable = nullptr;  // not owned
  platform::ComboBox* ComboOrderNo = nullptr;
  platform::ComboBox* ComboAutoPlay = nullptr;
  platform::Button* BtnShowNum = nullptr;
  platform::Button* BtnSound = nullptr;
};

}  // namespace dolmira
