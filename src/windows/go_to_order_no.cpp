/*
 * Builds the move-number dialog from the kComponents table and runs it modally against a board.
 * The constructor adds each component, sets its bounds and its caption (converted from UTF-8 to
 * code page 949), then wires the spin edit's key handler and the activate handler.
 * ExecuteWithTable limits the spin edit to the board's move range and starts it at the shown move;
 * the modal continuation writes the chosen move only on OK, then calls `done`.
 */
#include "windows/go_to_order_no.h"

#include "text/codec.h"

namespace dolmira {
namespace {

enum class Kind { Label, Spin, CancelButton, OkButton };

struct Component {
  Kind kind;
  const char* name;
  int left, top, width, height;
  const char* caption;  // UTF-8
};

// The cancel button stands to the left of the OK button.
constexpr Component kComponents[] = {
    {Kind::Label, "Label1", 20, 24, 52, 13, "수순이동"},
    {Kind::Spin, "SpinOrderNo", 92, 20, 61, 22, ""},
    {Kind::CancelButton, "BitBtn2", 20, 56, 60, 25, "취소"},
    {Kind::OkButton, "BitBtn1", 92, 56, 60, 25, "확인"},
};

// Cancel gets the Cancel result and the cancel role, OK the Ok result and the default role; labels
// and the spin edit get no extra setup.
platform::Widget& AddComponent(platform::Form& form, const Component& c) {
  switch (c.kind) {
    case Kind::Label:
      return form.Add<platform::Label>(c.name);
    case Kind::Spin:
      return form.Add<platform::SpinEdit>(c.name);
    case Kind::CancelButton: {
      auto& button = form.Add<platform::Button>(c.name);
      button.SetResult(platform::ModalResult::Cancel);
      button.SetCancel(true);
      return button;
    }
    case Kind::OkButton: {
      auto& button = form.Add<platform::Button>(c.name);
      button.SetResult(platform::ModalResult::Ok);
      button.SetDefault(true);
      return button;
    }
  }
  return form;
}

}  // namespace

TFrmGoToOrderNo::TFrmGoToOrderNo(platform::Widget* owner) : Form("FrmGoToOrderNo", owner) {
  SetText(text::Utf8ToCp949("수순이동"));
  SetBounds(0, 0, 181, 126);
  for (const Component& c : kComponents) {
    platform::Widget& widget = AddComponent(*this, c);
    widget.SetBounds(c.left, c.top, c.width, c.height);
    widget.SetText(text::Utf8ToCp949(c.caption));
  }
  // The lookup relies on this name matching the spin edit's entry in kComponents.
  SpinOrderNo = FindAs<platform::SpinEdit>("SpinOrderNo");
  SpinOrderNo->SetMin(1);
  SpinOrderNo->SetOnKeyDown([this](int key) { SpinOrderNoKeyDown(key); });
  SetOnActivate([this] { FormActivate(); });
}

void TFrmGoToOrderNo::ExecuteWithTable(ZBadukTable& Table, std::function<void()> done) {
  // The range is the board's last move number; for example, a start of 5 and 10 moves gives a
  // maximum of 14.
  SpinOrderNo->SetMax(Table.StartOrderNo() + Table.OrderNum() - 1);
  SpinOrderNo->SetValue(Table.OrderNo());
  // The board is captured by reference, so it must outlive the dialog.
  ShowModal([this, &Table, done = std::move(done)](platform::ModalResult result) {
    // The board refuses a move it does not hold, silently.
    if (result == platform::ModalResult::Ok) Table.SetOrderNo(SpinOrderNo->Value());
    if (done) done();
  });
}

void TFrmGoToOrderNo::FormActivate() {
  FActiveControl = SpinOrderNo;
}

void TFrmGoToOrderNo::SpinOrderNoKeyDown(int Key) {
  // Enter closes with the Ok result, just as the OK button does, so the continuation writes the
  // move.
  if (Key == platform::kKeyEnter) Close(platform::ModalResult::Ok);
}

}  // namespace dolmira
