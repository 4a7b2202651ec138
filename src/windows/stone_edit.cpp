#include "windows/stone_edit.h"

#include <memory>
#include <string>
#include <vector>

#include "text/codec.h"
#include "text/byte_strings.h"
#include "windows/stone_edit_pictures.h"

namespace dolmira {
namespace {

using platform::Button;
using platform::ModalResult;

enum class Kind {
  Label,
  GroupBox,
  KeyButton,    // a digit of the keypad, the tag
  NumBox,       // EditNum
  ClearButton,  // BtnC
  ShapeButton,  // the tag is the shape it sets
  InfoButton,   // the X-marked point
  OkButton,
  CancelButton,
  DeleteButton,
};

struct Component {
  Kind kind;
  const char* name;
  const char* parent;  // "" for the dialog itself
  int left, top, width, height;
  const char* caption;  // UTF-8
  int tag;
};

constexpr Component kComponents[] = {
    {Kind::Label, "Label1", "", 12, 8, 161, 13, "● 흑돌 : 마우스 왼쪽 버튼  ", 0},
    {Kind::Label, "Label2", "", 12, 28, 166, 13, "○ 백돌 : 마우스 오른쪽 버튼", 0},
    {Kind::GroupBox, "GroupBox1", "", 8, 52, 109, 139, "숫자 / 문자", 0},
    {Kind::KeyButton, "Btn1", "GroupBox1", 12, 20, 27, 25, "1", 1},
    {Kind::KeyButton, "Btn2", "GroupBox1", 41, 20, 27, 25, "2", 2},
    {Kind::KeyButton, "Btn3", "GroupBox1", 70, 20, 27, 25, "3", 3},
    {Kind::KeyButton, "Btn4", "GroupBox1", 12, 48, 27, 25, "4", 4},
    {Kind::KeyButton, "Btn5", "GroupBox1", 41, 48, 27, 25, "5", 5},
    {Kind::KeyButton, "Btn6", "GroupBox1", 70, 48, 27, 25, "6", 6},
    {Kind::KeyButton, "Btn7", "GroupBox1", 12, 76, 27, 25, "7", 7},
    {Kind::KeyButton, "Btn8", "GroupBox1", 41, 76, 27, 25, "8", 8},
    {Kind::KeyButton, "Btn9", "GroupBox1", 70, 76, 27, 25, "9", 9},
    {Kind::NumBox, "EditNum", "GroupBox1", 12, 104, 28, 21, "", 0},
    {Kind::KeyButton, "Btn0", "GroupBox1", 41, 104, 27, 25, "0", 0},
    {Kind::ClearButton, "BtnC", "GroupBox1", 70, 104, 27, 25, "C", 0},
    {Kind::GroupBox, "GroupBox2", "", 132, 52, 114, 82, "도형", 0},
    {Kind::ShapeButton, "Button11", "GroupBox2", 12, 16, 30, 28, "", shCircle},
    {Kind::ShapeButton, "Button12", "GroupBox2", 43, 16, 30, 28, "", shTriangle},
    {Kind::ShapeButton, "Button13", "GroupBox2", 74, 16, 30, 28, "", shCross},
    {Kind::ShapeButton, "Button15", "GroupBox2", 12, 45, 30, 28, "", shPlus},
    {Kind::ShapeButton, "Button14", "GroupBox2", 43, 45, 30, 28, "", shRect},
    {Kind::InfoButton, "Button16", "GroupBox2", 74, 45, 30, 28, "", 6},
    {Kind::OkButton, "BtnOk", "", 192, 140, 55, 25, "확인", 0},
    {Kind::CancelButton, "BitBtn2", "", 192, 168, 55, 25, "취소", 0},
    {Kind::DeleteButton, "BtnDel", "", 132, 168, 55, 25, "삭제", 0},
};

// Whether `text` reads as an integer by TextToIntDef's rules, and its value: only an integer
// reads the same under two different defaults.
bool ReadsAsInteger(const std::string& text, int& value) {
  value = TextToIntDef(text, 0);
  return value == TextToIntDef(text, 1);
}

// Writes the typed text onto the cell: an integer as its decimal number (a label on a stone, a
// text label on an empty point), anything else as a text label. A cell that is not empty ends
// up preset.
void PutTextOnStone(const std::string& text, ZBadukStone& stone) {
  if (!text.empty()) {
    int value = 0;
    if (ReadsAsInteger(text, value)) {
      stone.SetStoneChar(std::to_string(value));
    } else {
      stone.SetStoneType(stChar);
      stone.SetStoneChar(text);
    }
  }
  if (stone.StoneType() != stNone) stone.SetPreset(true);
}

// A button of the dialog with its handler, its closing result and its picture. The shape,
// X-point and delete buttons close with OK through their result, after their handler: a
// dialog closed from inside the handler could be freed while its button is still at work.
Button& AddButton(TFrmStoneEdit& form, platform::Widget& parent, const Component& c) {
  Button& button = parent.Add<Button>(c.name);
  switch (c.kind) {
    case Kind::KeyButton:
      button.SetOnClick([&form, &button] { form.BtnNumClick(button); });
      break;
    case Kind::ClearButton:
      button.SetOnClick([&form] { form.BtnCClick(); });
      break;
    case Kind::ShapeButton:
      button.SetPicture(ShapeButtonPicture(static_cast<shShape>(c.tag)));
      button.SetOnClick([&form, &button] { form.ButtonShapeClick(button); });
      button.SetResult(ModalResult::Ok);
      break;
    case Kind::InfoButton:
      button.SetPicture(InfoPointPicture());
      button.SetOnClick([&form] { form.Button16Click(); });
      button.SetResult(ModalResult::Ok);
      break;
    case Kind::OkButton:
      button.SetResult(ModalResult::Ok);
      button.SetDefault(true);
      break;
    case Kind::CancelButton:
      button.SetResult(ModalResult::Cancel);
      button.SetCancel(true);
      break;
    case Kind::DeleteButton:
      button.SetPicture(DeletePicture(true));
      button.SetOnClick([&form] { form.BtnDelClick(); });
      button.SetResult(ModalResult::Ok);
      break;
    default:
      break;
  }
  return button;
}

platform::Widget& AddComponent(TFrmStoneEdit& form, const Component& c) {
  platform::Widget& parent = *c.parent ? *form.Find(c.parent) : form;
  switch (c.kind) {
    case Kind::Label:
      return parent.Add<platform::Label>(c.name);
    case Kind::GroupBox:
      return parent.Add<platform::Panel>(c.name);
    case Kind::NumBox: {
      auto& box = parent.Add<platform::TextBox>(c.name);
      box.SetMaxLength(3);
      return box;
    }
    default:
      return AddButton(form, parent, c);
  }
}

}  // namespace

TFrmStoneEdit::TFrmStoneEdit(platform::Widget* owner) : Form("FrmStoneEdit", owner) {
  SetText(text::Utf8ToCp949("바둑돌 수정"));
  SetBounds(0, 0, 260, 203);
  for (const Component& c : kComponents) {
    platform::Widget& widget = AddComponent(*this, c);
    widget.SetBounds(c.left, c.top, c.width, c.height);
    widget.SetText(text::Utf8ToCp949(c.caption));
    widget.SetTag(c.tag);
  }
  EditNum = FindAs<platform::TextBox>("EditNum");
  SetOnActivate([this] { FormActivate(); });
  SetOnClose([this] { FormClose(); });
}

void TFrmStoneEdit::EditStone(ZBadukStone& Stone, std::function<void(bool ok)> done) {
  EditNum->SetText("");
  FEditedStone = &Stone;
  // The continuation runs before the dialog is freed, so its components are still there.
  ShowModal([this, &Stone, done = std::move(done)](ModalResult R) {
    const bool ok = R == ModalResult::Ok;
    if (ok) PutTextOnStone(EditNum->Text(), Stone);
    if (done) done(ok);
  });
}

void TFrmStoneEdit::FormActivate() {
  FActiveControl = EditNum;
}

void TFrmStoneEdit::FormClose() {
  SetFreeOnClose(true);
}

void TFrmStoneEdit::BtnNumClick(Button& Sender) {
  // A key press after the box is full starts a new number.
  std::string digits = EditNum->Text();
  if (static_cast<int>(digits.size()) >= EditNum->MaxLength()) digits.clear();
  EditNum->SetText(digits + std::to_string(Sender.Tag()));
}

void TFrmStoneEdit::BtnCClick() {
  EditNum->SetText("");
}

void TFrmStoneEdit::ButtonShapeClick(Button& Sender) {
  if (FEditedStone) FEditedStone->SetStoneShape(static_cast<shShape>(Sender.Tag()));
}

void TFrmStoneEdit::Button16Click() {
  if (!FEditedStone) return;
  FEditedStone->SetStoneType(stInfo);
  FEditedStone->SetStoneShape(shCross);
}

void TFrmStoneEdit::BtnDelClick() {
  if (FEditedStone) FEditedStone->SetStoneType(stNone);
}

void UseStoneEditDialog(ZBadukTable& table) {
  // The dialogs live in the board's editor, so they go when the board (or its editor) goes.
  using Dialogs = std::vector<std::unique_ptr<TFrmStoneEdit>>;
  auto dialogs = std::make_shared<Dialogs>();
  table.SetStoneEditor([dialogs](ZBadukStone& cell, std::function<void()> done) {
    TFrmStoneEdit& dialog = *dialogs->emplace_back(std::make_unique<TFrmStoneEdit>());
    dialog.SetOnFree([open = std::weak_ptr<Dialogs>(dialogs)](platform::Form& form) {
      // Nothing to free when the board went while the dialog was closing.
      if (auto list = open.lock()) std::erase_if(*list, [&](auto& d) { return d.get() == &form; });
    });
    dialog.EditStone(cell, [done = std::move(done)](bool) { done(); });
  });
}

}  // namespace dolmira
