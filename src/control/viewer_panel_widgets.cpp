// The viewer panel's components, actions, menu and file filter, written as tables.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "control/viewer_panel.h"
#include "control/viewer_panel_pictures.h"
#include "formats/record_formats.h"
#include "text/codec.h"

namespace dolmira::control {
namespace {

// The widget types that a component row can create.
enum class Kind { Panel, Label, TextBox, Button, TrackBar };

// One widget: its kind, name, parent ("" for the panel itself), place, caption (UTF-8) and the
// action a button runs.
struct ComponentRow {
  Kind kind;
  std::string_view name;
  std::string_view parent;
  // Bounds in the panel's pixels, passed to SetBounds as left, top, width, height.
  int left, top, width, height;
  std::string_view caption;
  // The name of the action a Button row runs; it is empty for every other kind.
  std::string_view action;
};

// Rows are created in order, and a row's parent is looked up by name, so each panel row comes
// before the widgets inside it. The bar buttons are 14 wide at 16-pixel steps, and the track bar
// fills 46 to 100. The bottom bar ends at 362 + 17 = 379, the panel's designed height.
constexpr std::array<ComponentRow, 38> kComponents = {{
    {Kind::Panel, "PanelBottom", "", 0, 362, 576, 17, "", ""},
    {Kind::Button, "BtnGoFirst", "PanelBottom", 0, 1, 14, 15, "", "ActionGoFirst"},
    {Kind::Button, "BtnGoPrev", "PanelBottom", 16, 1, 14, 15, "", "ActionGoPrev"},
    {Kind::Button, "BtnAutoPlay", "PanelBottom", 32, 1, 14, 15, "", "ActionAutoPlay"},
    {Kind::TrackBar, "TrackDelay", "PanelBottom", 46, 1, 54, 17, "", ""},
    {Kind::Button, "BtnGoTo", "PanelBottom", 100, 1, 14, 15, "", "ActionGoTo"},
    {Kind::Button, "BtnGoNext", "PanelBottom", 116, 1, 14, 15, "", "ActionGoNext"},
    {Kind::Button, "BtnGoLast", "PanelBottom", 132, 1, 14, 15, "", "ActionGoLast"},
    {Kind::Button, "BtnUserBoard", "PanelBottom", 148, 1, 14, 15, "", "ActionUserBoard"},
    {Kind::Panel, "PanelInfo", "", 361, 0, 200, 361, "", ""},
    {Kind::Label, "Label2", "PanelInfo", 8, 8, 26, 13, "기수", ""},
    {Kind::Label, "Label3", "PanelInfo", 48, 8, 39, 13, "기전명", ""},
    {Kind::Label, "Label4", "PanelInfo", 8, 56, 38, 13, "단   계", ""},
    {Kind::Label, "Label5", "PanelInfo", 9, 84, 37, 13, "흑  ● ", ""},
    {Kind::Label, "Label7", "PanelInfo", 7, 112, 39, 13, "잡은돌", ""},
    {Kind::Label, "Label13", "PanelInfo", 88, 112, 26, 13, "시간", ""},
    {Kind::Label, "Label6", "PanelInfo", 9, 140, 37, 13, "백  ○ ", ""},
    {Kind::Label, "Label8", "PanelInfo", 7, 168, 39, 13, "잡은돌", ""},
    {Kind::Label, "Label14", "PanelInfo", 88, 168, 26, 13, "시간", ""},
    {Kind::Label, "Label10", "PanelInfo", 7, 196, 39, 13, "현재수", ""},
    {Kind::Label, "Label15", "PanelInfo", 89, 196, 26, 13, "총수", ""},
    {Kind::Label, "Label9", "PanelInfo", 8, 224, 52, 13, "대국일자", ""},
    {Kind::Label, "Label11", "PanelInfo", 8, 268, 52, 13, "대국장소", ""},
    {Kind::Label, "Label12", "PanelInfo", 8, 312, 52, 13, "대국결과", ""},
    {Kind::TextBox, "EditNum", "PanelInfo", 8, 24, 31, 21, "", ""},
    {Kind::TextBox, "EditName", "PanelInfo", 48, 24, 145, 21, "", ""},
    {Kind::TextBox, "EditStep", "PanelInfo", 48, 52, 145, 21, "", ""},
    {Kind::TextBox, "EditBlack", "PanelInfo", 48, 80, 145, 21, "", ""},
    {Kind::TextBox, "EditBCap", "PanelInfo", 48, 108, 35, 21, "", ""},
    {Kind::TextBox, "EditBTime", "PanelInfo", 116, 108, 77, 21, "", ""},
    {Kind::TextBox, "EditWhite", "PanelInfo", 48, 136, 145, 21, "", ""},
    {Kind::TextBox, "EditWCap", "PanelInfo", 48, 164, 35, 21, "", ""},
    {Kind::TextBox, "EditWTime", "PanelInfo", 116, 164, 76, 21, "", ""},
    {Kind::TextBox, "EditOrderNo", "PanelInfo", 48, 192, 35, 21, "", ""},
    {Kind::TextBox, "EditTTime", "PanelInfo", 116, 192, 76, 21, "", ""},
    {Kind::TextBox, "EditDate", "PanelInfo", 8, 240, 184, 21, "", ""},
    {Kind::TextBox, "EditPlace", "PanelInfo", 8, 284, 185, 21, "", ""},
    {Kind::TextBox, "EditResult", "PanelInfo", 8, 328, 185, 21, "", ""},
}};

// The info boxes in the order of the info text's fields.
constexpr std::array<std::string_view, 11> kInfoBoxes = {
    "EditNum",   "EditName",  "EditStep", "EditBlack", "EditBTime", "EditWhite",
    "EditWTime", "EditTTime", "EditDate", "EditPlace", "EditResult"};

// The bar buttons' own pictures.
struct BarButtonRow {
  // The name of a Button row in kComponents.
  std::string_view name;
  BarPicture picture;
};
// Applied once every component exists, so each name here must be a Button row of kComponents.
constexpr std::array<BarButtonRow, 7> kBarPictures = {{
    {"BtnGoFirst", BarPicture::First},
    {"BtnGoPrev", BarPicture::Prev},
    {"BtnAutoPlay", BarPicture::AutoPlay},
    {"BtnGoTo", BarPicture::GoTo},
    {"BtnGoNext", BarPicture::Next},
    {"BtnGoLast", BarPicture::Last},
    {"BtnUserBoard", BarPicture::Plus},
}};

// The popup menu's items in order; an empty action is a separator.
struct MenuRow {
  std::string_view name;
  std::string_view action;
};
// Separator rows have an empty name as well as an empty action, but only the action decides.
constexpr std::array<MenuRow, 11> kMenu = {{
    {"N1", "ActionGoFirst"},
    {"N2", "ActionGoPrev"},
    {"N3", "ActionAutoPlay"},
    {"N4", "ActionGoTo"},
    {"N5", "ActionGoNext"},
    {"N6", "ActionGoLast"},
    {"", ""},
    {"N7", "ActionUserBoard"},
    {"", ""},
    {"N8", "ActionLoadFile"},
    {"N9", "ActionPasteFIle"},
}};

// Adds `item` to a list of patterns separated by ";".
void AddPattern(std::string& list, std::string_view item) {
  // Empty items add nothing, so no stray ";" appears: adding "*.sgf", then "", then "*.gib" to an
  // empty list gives "*.sgf;*.gib".
  if (item.empty()) return;
  if (!list.empty()) list += ";";
  list += item;
}

// The file-open dialog's filter (UTF-8): the entry of every record file first, then one entry
// for each run of formats with the same name in the table of formats.
std::string FilterOfRecordFormats() {
  std::string allShown;
  std::string allPatterns;
  std::string entries;
  const std::span<const RecordFormatRow> rows = RecordFormats();
  // `i` only advances in the inner loop, which always takes at least the row that set `name`, so
  // each pass consumes one run of same-named rows. Rows of one name that are not adjacent give
  // separate entries.
  for (std::size_t i = 0; i < rows.size();) {
    const std::string_view name = rows[i].dialog.name;
    std::string shown;
    std::string patterns;
    for (; i < rows.size() && rows[i].dialog.name == name; ++i) {
      const OpenDialogEntry& entry = rows[i].dialog;
      AddPattern(shown, entry.shown);
      AddPattern(patterns, entry.patterns);
      // A row's shown text joins the all-files description only when shownInAll is set. Its inAll
      // patterns join the all-files patterns either way, and an empty one adds nothing.
      if (entry.shownInAll) AddPattern(allShown, entry.shown);
      AddPattern(allPatterns, entry.inAll);
    }
    // Example: two rows named A with patterns "*.a" and "*.b", followed by one row B with "*.c",
    // append "|A (…)|*.a;*.b|B (…)|*.c" after the all-files entry.
    entries += "|" + std::string(name) + " (" + shown + ")|" + patterns;
  }
  // The all-files entry comes first. The whole filter is UTF-8 here and is converted by the
  // caller.
  return "모든 기보 파일 (" + allShown + ")|" + allPatterns + entries;
}

// The tables hold widget and action texts in UTF-8; they are handed to the platform in code page
// 949.
std::string Cp949(std::string_view utf8) {
  return text::Utf8ToCp949(utf8);
}

}  // namespace

// The nine actions: name, caption and hint (UTF-8), picture index and handler.
struct TFrmVanteo::ActionRow {
  // The action's name; buttons and menu rows refer to an action by this string.
  std::string_view name;
  std::string_view caption;
  std::string_view hint;
  // An index into ImageList_, in the order ActionPictures returns.
  int image;
  // The member function run when the action executes.
  void (TFrmVanteo::*execute)();
};

const std::string& TFrmVanteo::OpenDialogFilter() {
  // Built and converted once, on the first call, then shared by every later call.
  static const std::string filter = Cp949(FilterOfRecordFormats());
  return filter;
}

void TFrmVanteo::CreateComponents() {
  for (const ComponentRow& row : kComponents) {
    // An empty parent means the form itself; otherwise the parent is found by name among the
    // widgets already created.
    platform::Widget* parent = row.parent.empty() ? this : Find(row.parent);
    const std::string name(row.name);
    platform::Widget* widget = nullptr;
    switch (row.kind) {
      case Kind::Panel:
        widget = &parent->Add<platform::Panel>(name);
        break;
      case Kind::Label:
        widget = &parent->Add<platform::Label>(name);
        break;
      case Kind::TextBox:
        widget = &parent->Add<platform::TextBox>(name);
        // Every text box is read-only: the panel fills them, not the user.
        static_cast<platform::TextBox*>(widget)->SetReadOnly(true);
        break;
      case Kind::Button:
        widget = &parent->Add<platform::Button>(name);
        // The action is found by name, so CreateActions has to have run first for the button to
        // get it.
        static_cast<platform::Button*>(widget)->SetAction(FindAs<platform::Action>(row.action));
        break;
      case Kind::TrackBar:
        widget = &parent->Add<platform::TrackBar>(name);
        break;
    }
    widget->SetBounds(row.left, row.top, row.width, row.height);
    // Only rows with a caption (the labels) get their text set here.
    if (!row.caption.empty()) widget->SetText(Cp949(row.caption));
  }
  for (const BarButtonRow& row : kBarPictures)
    FindAs<platform::Button>(row.name)->SetPicture(BarButtonPicture(row.picture));
  // infoBoxes_[i] becomes the box for field i of the info text. The capture boxes and EditOrderNo
  // are not among them.
  for (std::size_t i = 0; i < kInfoBoxes.size(); ++i)
    infoBoxes_[i] = FindAs<platform::TextBox>(kInfoBoxes[i]);
}

void TFrmVanteo::CreateActions() {
  static constexpr std::array<ActionRow, 9> kActions = {{
      {"ActionGoFirst", " 첫수로 이동", "첫수로 이동", 0, &TFrmVanteo::ActionGoFirstExecute},
      {"ActionGoPrev", " 이전수로 이동", "이전수로 이동", 1, &TFrmVanteo::ActionGoPrevExecute},
      {"ActionAutoPlay", " 수순 자동진행", "자동 진행", 2, &TFrmVanteo::ActionAutoPlayExecute},
      {"ActionGoTo", " 임의수로 이동", "임의수로 이동", 3, &TFrmVanteo::ActionGoToExecute},
      {"ActionGoNext", " 다음수로 이동", "다음수로 이동", 4, &TFrmVanteo::ActionGoNextExecute},
      {"ActionGoLast", " 끝수로 이동", "끝수로 이동", 5, &TFrmVanteo::ActionGoLastExecute},
      {"ActionUserBoard", " 사용자 기보 놓아보기", "사용자 기보 놓아보기", 6,
       &TFrmVanteo::ActionUserBoardExecute},
      {"ActionLoadFile", " 기보파일 불러오기", "기보파일 불러오기", 7,
       &TFrmVanteo::ActionLoadFileExecute},
      {"ActionPasteFIle", " 기보파일 붙여넣기", "기보파일 붙여넣기", 8,
       &TFrmVanteo::ActionPasteFIleExecute},
  }};
  // The pictures are filled first, because each action takes its picture from ImageList_ by index.
  ImageList_ = ActionPictures();
  for (const ActionRow& row : kActions) {
    auto& action = Add<platform::Action>(std::string(row.name));
    action.SetText(Cp949(row.caption));
    action.SetHint(Cp949(row.hint));
    action.SetImageIndex(row.image);
    action.SetPicture(ImageList_[row.image]);
    // The lambda keeps its own copy of the member pointer and calls it on this panel.
    action.SetOnExecute([this, execute = row.execute] { (this->*execute)(); });
  }
}

void TFrmVanteo::CreatePopupMenu() {
  auto& menu = Add<platform::PopupMenu>("PopupMenu");
  for (const MenuRow& row : kMenu) {
    // An empty action marks a separator.
    if (row.action.empty()) {
      menu.AddSeparator();
    } else {
      // Menu items take the same action objects as the bar buttons, so a command runs the same
      // handler from either place.
      menu.AddItem(std::string(row.name), FindAs<platform::Action>(row.action));
    }
  }
}

}  // namespace dolmira::control
