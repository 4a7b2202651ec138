#pragma once

#include <functional>

#include "board/go_board.h"
#include "platform/widgets/form.h"

namespace dolmira {

// The small dialog "수순이동" in which the user types or spins a move number and the board jumps
// to it. It lives for one command: its creator runs ExecuteWithTable and frees it afterwards.
class TFrmGoToOrderNo : public platform::Form {
 public:
  // Builds the dialog and its components; `owner` is the window it belongs to (may be null).
  explicit TFrmGoToOrderNo(platform::Widget* owner = nullptr);

  // Shows the dialog for `Table` with its current move; on OK the board shows the chosen move.
  // `done` runs last, once the dialog has closed and the board was written, whatever the result;
  // the caller may free the dialog there.
  void ExecuteWithTable(ZBadukTable& Table, std::function<void()> done = {});

  // The control that has the keyboard focus while the dialog is active, or nullptr.
  platform::Widget* ActiveControl() const { return FActiveControl; }

  // Event handlers.
  void FormActivate();
  void SpinOrderNoKeyDown(int Key);

 private:
  platform::SpinEdit* SpinOrderNo = nullptr;
  platform::Widget* FActiveControl = nullptr;
};

}  // namespace dolmira
