#pragma once

#include <functional>

#include "board/stone.h"
#include "board/go_board.h"
#include "platform/widgets/form.h"

namespace dolmira {

// The dialog "바둑돌 수정" that changes one cell of a board: a number or text onto it, one of five
// mark shapes, an X-marked point, or nothing. It knows only the cell it is given and frees itself
// when it closes (through the free handler its creator sets).
class TFrmStoneEdit : public platform::Form {
 public:
  // Builds the dialog and its components; `owner` is the window it belongs to (may be null).
  explicit TFrmStoneEdit(platform::Widget* owner = nullptr);

  // Shows the dialog for `Stone`, which must outlive it. When it closes with OK, the text in
  // EditNum goes onto the cell (an integer as its decimal number, anything else as a text
  // label) and a cell that is not empty becomes preset; any other result leaves the cell alone.
  // `done(ok)` runs last, after the close handler and before the dialog is freed.
  void EditStone(ZBadukStone& Stone, std::function<void(bool ok)> done);

  // The control that has the keyboard focus while the dialog is active, or nullptr.
  platform::Widget* ActiveControl() const { return FActiveControl; }

  // Event handlers. The shape, X-point and delete buttons close the dialog with OK once their
  // handler has run, as the OK button does.
  void FormActivate();
  void FormClose();
  void BtnNumClick(platform::Button& Sender);
  void BtnCClick();
  void ButtonShapeClick(platform::Button& Sender);
  void Button16Click();
  void BtnDelClick();

 private:
  platform::TextBox* EditNum = nullptr;
  ZBadukStone* FEditedStone = nullptr;  // not owned
  platform::Widget* FActiveControl = nullptr;
};

// Makes `table` open the stone edit dialog when a preset cell is edited in edit mode. The dialogs
// belong to the board: one still open when the board goes is freed with it.
void UseStoneEditDialog(ZBadukTable& table);

}  // namespace dolmira
