/*
 * Builds and runs the user board window: the top bar is made from the constant table kComponents,
 * the board table_ sits on the surface the window owns, and a timer steps the board for automatic
 * play. Widget events and timer ticks reach member handlers through platform::RunEventHandler. The
 * board's two change callbacks keep the move-number box's text and list in step with the shown
 * move and the move count, so the list is cleared before every copy from another board. The
 * try-out button works only between OpenWithTable and CloseWithSource.
 */
#include "windows/user_board.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/option_string.h"
#include "platform/platform.h"
#include "render/rounding.h"
#include "render/table_painter.h"
#include "text/codec.h"
#include "text/byte_strings.h"
#include "windows/board_copy.h"
#include "windows/stone_edit.h"
#include "windows/user_board_pictures.h"

namespace dolmira {
namespace {

namespace pictures = user_board_pictures;
using platform::Bitmap;
using platform::Button;
using platform::ComboBox;

enum class Kind {
  Panel,      // the bar along the top edge
  Button,     // with a picture, and a caption where it has one
  Toggle,     // a picture button that stays down, down at start; the tag is its group
  OrderBox,   // the move-number box, with typing
  SpeedList,  // the automatic-play box, a list without typing
  Label,
};

using Handler = void (TFrmUserBoard::*)();

// One row of kComponents. Rows are created in order and a parent is found by its name, so a row
// must come after its parent's row. picture is called only for Button and Toggle rows, and tag
// serves only Toggle rows, as the group index.
struct Component {
  Kind kind;
  const char* name;
  const char* parent;  // "" for the window itself
  int left, top, width, height;
  const char* caption;  // UTF-8
  const char* hint;     // UTF-8
  Bitmap (*picture)();
  Handler handler;  // on click, or on the user's change of a box
  int tag;
};

Bitmap GoBackPicture() {
  return pictures::GoBack(true);
}

constexpr Component kComponents[] = {
    {Kind::Panel, "Panel1", "", 0, 0, 500, 29, "", "", nullptr, nullptr, 0},
    {Kind::Button, "BtnUserBoard", "Panel1", 2, 2, 81, 24, "놓아보기", "", pictures::Hand,
     &TFrmUserBoard::BtnUserBoardClick, 0},
    {Kind::Button, "BtnGoFirst", "Panel1", 84, 2, 24, 24, "", "첫수로 이동", pictures::GoFirst,
     &TFrmUserBoard::BtnGoFirstClick, 0},
    {Kind::Button, "BtnGoPrev", "Panel1", 108, 2, 24, 24, "", "이전수로 이동", pictures::GoPrev,
     &TFrmUserBoard::BtnGoPrevClick, 0},
    {Kind::Button, "BtnGoBack", "Panel1", 132, 2, 24, 24, "", "맨끝수 삭제 (Del)", GoBackPicture,
     &TFrmUserBoard::BtnGoBackClick, 0},
    {Kind::OrderBox, "ComboOrderNo", "Panel1", 156, 2, 52, 23, "", "수순 이동", nullptr,
     &TFrmUserBoard::ComboOrderNoChange, 0},
    {Kind::Button, "BtnGoNext", "Panel1", 208, 2, 24, 24, "", "다음수로 이동", pictures::GoNext,
     &TFrmUserBoard::BtnGoNextClick, 0},
    {Kind::Button, "BtnGoLast", "Panel1", 232, 2, 24, 24, "", "마지막수로 이동", pictures::GoLast,
     &TFrmUserBoard::BtnGoLastClick, 0},
    {Kind::SpeedList, "ComboAutoPlay", "Panel1", 264, 2, 44, 23, "", "자동보기", nullptr,
     &TFrmUserBoard::ComboAutoPlayChange, 0},
    {Kind::Label, "Label1", "Panel1", 308, 6, 20, 15, "sec", "", nullptr, nullptr, 0},
    {Kind::Toggle, "BtnShowNum", "Panel1", 332, 2, 24, 24, "", "수순보기", pictures::ShowNum,
     &TFrmUserBoard::BtnShowNumClick, 1},
    {Kind::Toggle, "BtnSound", "Panel1", 356, 2, 24, 24, "", "착수소리", pictures::Sound,
     &TFrmUserBoard::BtnSoundClick, 2},
};

// Where the board (the component Table) lies in the window: below Panel1, 500 x 500.
constexpr platform::Rect kTableBounds{0, 29, 500, 529};

// The automatic-play speeds in seconds.
constexpr const char* kSpeeds[] = {"0", "0.5", "1", "2", "3", "4", "5", "10", "15", "20", "30"};

constexpr platform::ColorValue kTableColor = 0x7CD2FD;
constexpr const char* kTableOptions =
    "BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;";

// `text` as an integer; a text that is none raises std::invalid_argument.
int TextToInt(const std::string& text) {
  // Parses twice with different defaults. A text that parses gives the same value both times,
  // while a failed parse gives 0 and then 1. E.g. "12" gives 12 twice; "x" gives 0 and 1 and
  // raises.
  const int value = TextToIntDef(text, 0);
  if (value != TextToIntDef(text, 1)) {
    throw std::invalid_argument("'" + text + "' is not a valid integer value");
  }
  return value;
}

// `text` as a number of seconds with a decimal point, in whole milliseconds rounded half to
// even; a text that is no number, or too large, raises std::invalid_argument.
int SecondsToMilliseconds(const std::string& text) {
  const double milliseconds = FloatDef(text, std::nan("")) * 1000;
  // A failed parse leaves the NaN default, and any comparison with NaN is false, so the negated
  // test raises for NaN, for infinities and for magnitudes beyond int. E.g. "0.5" gives 500;
  // "1e10" gives 1e13 and raises.
  if (!(std::fabs(milliseconds) <= std::numeric_limits<int>::max())) {
    throw std::invalid_argument("'" + text + "' is not a valid number of seconds");
  }
  // Halfway values go to the even neighbour: 2.5 ms becomes 2 and 3.5 ms becomes 4.
  return render::RoundHalfEven(milliseconds);
}

}  // namespace

// The surface is checked before anything is built. The timer exists, off and at 500 ms, before
// CreateComponents attaches any handler. SetUpTable runs after CreateComponents, so the board's
// callbacks find ComboOrderNo in place.
TFrmUserBoard::TFrmUserBoard(std::unique_ptr<platform::Surface> boardSurface)
    : Form("FrmUserBoard", nullptr), boardSurface_(std::move(boardSurface)) {
  if (!boardSurface_) throw std::invalid_argument("a user board needs a surface for its board");
  SetText(text::Utf8ToCp949("사용자 기보"));
  SetBounds(0, 0, 508, 556);
  TimerAutoPlay = platform::CurrentPlatform().CreateTimer();
  TimerAutoPlay->SetEnabled(false);
  TimerAutoPlay->SetInterval(500);
  TimerAutoPlay->SetOnTimer(
      [this] { platform::RunEventHandler([this] { TimerAutoPlayTimer(); }); });
  CreateComponents();
  SetUpTable();
  SetOnClose([this] { FormClose(); });
  SetOnKeyDown([this](int key) {
    if (key == platform::kKeyDelete) BtnGoBackClick();
  });
}

TFrmUserBoard::~TFrmUserBoard() = default;

platform::Rect TFrmUserBoard::TableBounds() const {
  return kTableBounds;
}

void TFrmUserBoard::CreateComponents() {
  for (const Component& c : kComponents) {
    const auto run = [this, handler = c.handler] {
      platform::RunEventHandler([this, handler] { (this->*handler)(); });
    };
    // A parent name whose first character is zero (the empty string) means the window itself. Any
    // other name must belong to a widget added by an earlier row.
    platform::Widget& parent = *c.parent ? *Find(c.parent) : *this;
    platform::Widget* widget = nullptr;
    switch (c.kind) {
      case Kind::Panel:
        widget = &parent.Add<platform::Panel>(c.name);
        break;
      case Kind::Label:
        widget = &parent.Add<platform::Label>(c.name);
        break;
      case Kind::Button:
      case Kind::Toggle: {
        Button& button = parent.Add<Button>(c.name);
        button.SetPicture(c.picture());
        // Toggles start down to match SetUpTable turning move numbers and sound on, since their
        // click handlers copy Down() into the board.
        if (c.kind == Kind::Toggle) {
          button.SetGroupIndex(c.tag);
          button.SetAllowAllUp(true);
          button.SetDown(true);
        }
        button.SetOnClick(run);
        widget = &button;
        break;
      }
      case Kind::OrderBox:
      case Kind::SpeedList: {
        ComboBox& box = parent.Add<ComboBox>(c.name);
        box.SetAllowTyping(c.kind == Kind::OrderBox);
        if (c.kind == Kind::SpeedList) box.Items().assign(std::begin(kSpeeds), std::end(kSpeeds));
        box.SetOnChange(run);
        widget = &box;
        break;
      }
    }
    widget->SetBounds(c.left, c.top, c.width, c.height);
    widget->SetText(text::Utf8ToCp949(c.caption));
    widget->SetHint(text::Utf8ToCp949(c.hint));
  }
  ComboOrderNo = FindAs<ComboBox>("ComboOrderNo");
  ComboAutoPlay = FindAs<ComboBox>("ComboAutoPlay");
  BtnShowNum = FindAs<Button>("BtnShowNum");
  BtnSound = FindAs<Button>("BtnSound");
}

void TFrmUserBoard::SetUpTable() {
  table_.SetParent(boardSurface_.get());
  table_.SetPainter(std::make_unique<render::TablePainter>(table_));
  table_.SetSize(kTableBounds.Right - kTableBounds.Left, kTableBounds.Bottom - kTableBounds.Top);
  table_.SetBorderStyle(bsNone);
  table_.SetBoardSize(19);
  table_.SetStartOrderNo(1);
  table_.SetStartStoneType(stBlack);
  table_.SetSoundEnabled(true);
  table_.SetShowOrderNo(true);
  table_.SetShowMarkingNo(true);
  table_.SetShowImageTable(true);
  table_.SetShowImageStone(true);
  table_.SetShowStone(true);
  table_.SetShowImageBack(false);
  table_.SetShowRuller(true);
  table_.SetCapturedBlack(0);
  table_.SetCapturedWhite(0);
  table_.SetInputMode(modeEdit);
  table_.SetAlignHorizontal(ahCenter);
  table_.SetAlignVertical(avCenter);
  table_.SetRecordTime(false);
  table_.SetTimeBlack(0);
  table_.SetTimeWhite(0);
  table_.SetMyStoneType(stNone);
  table_.SetInputStatic(false);
  table_.SetColor(kTableColor);
  table_.SetHasPopupMenu(false);
  UseStoneEditDialog(table_);
  SetOptionString(table_, kTableOptions);
  // Installed last, so none of the settings above can reach TableChangeOrderNum or
  // TableChangeOrderNo.
  table_.SetOnChangeOrderNum([this](ZBadukTable& sender) { TableChangeOrderNum(sender); });
  table_.SetOnChangeOrderNo([this](ZBadukTable& sender) { TableChangeOrderNo(sender); });
}

void TFrmUserBoard::OpenWithTable(ZBadukTable& source) {
  FSourceTable = &source;
  // The copy resets the board without telling the move list, then reads the moves one by one.
  ComboOrderNo->Items().clear();
  CopyBoardFrom(table_, source, false);
  table_.SetInputMode(modeView);
  Show();
}

void TFrmUserBoard::CloseWithSource() {
  // Cleared first, so a later try-out click returns at once. The timer is stopped so that no tick
  // steps the board after it closes.
  FSourceTable = nullptr;
  TimerAutoPlay->SetEnabled(false);
  Close();
}

void TFrmUserBoard::BtnUserBoardClick() {
  if (!FSourceTable) return;
  ZBadukTable& source = *FSourceTable;
  // The source's shown move is set to this window's move only while the copy runs and is then
  // restored; its stones are hidden over the same span. E.g. with the source at 40 and this window
  // at 25, the copy sees move 25, and the source is back at 40 afterwards.
  const int viewerMove = source.OrderNo();
  source.SetShowStone(false);
  source.SetOrderNo(table_.OrderNo());
  // The copy empties the record without telling the move list.
  ComboOrderNo->Items().clear();
  CopyBoardFrom(table_, source, true);
  table_.SetInputMode(modeEdit);
  source.SetOrderNo(viewerMove);
  source.SetShowStone(true);
}

void TFrmUserBoard::BtnGoFirstClick() {
  table_.SetOrderNo(table_.StartOrderNo());
}

void TFrmUserBoard::BtnGoPrevClick() {
  table_.SetOrderNo(table_.OrderNo() - 1);
}

void TFrmUserBoard::BtnGoBackClick() {
  // Works in two steps. From an earlier move the first press only goes to the last move; at the
  // last move it lowers the count by one. E.g. at move 5 of 8 it shows 8; pressed again, it leaves
  // 7 moves.
  if (table_.OrderNo() < table_.OrderNum()) {
    table_.SetOrderNo(table_.OrderNum());
  } else {
    table_.SetOrderNum(table_.OrderNum() - 1);
  }
}

void TFrmUserBoard::BtnGoNextClick() {
  table_.SetOrderNo(table_.OrderNo() + 1);
}

void TFrmUserBoard::BtnGoLastClick() {
  table_.SetOrderNo(table_.OrderNum());
}

void TFrmUserBoard::ComboOrderNoChange() {
  const std::string& text = ComboOrderNo->Text();
  // Texts that IsIntText rejects, such as an empty box, are ignored. TextToInt may still raise for
  // a text it passes.
  if (IsIntText(text)) table_.SetOrderNo(TextToInt(text));
}

void TFrmUserBoard::ComboAutoPlayChange() {
  const std::string& text = ComboAutoPlay->Text();
  // An empty text, as left when TimerAutoPlayTimer clears the selection, only stops the timer.
  if (text.empty()) {
    TimerAutoPlay->SetEnabled(false);
    return;
  }
  // "0.5" gives 500 ms between ticks. The step below comes at once, before the first tick.
  const int interval = SecondsToMilliseconds(text);
  TimerAutoPlay->SetInterval(interval);
  // A timer of interval 0 never ticks: only the step below is made.
  TimerAutoPlay->SetEnabled(interval > 0);
  TimerAutoPlayTimer();
}

void TFrmUserBoard::TimerAutoPlayTimer() {
  table_.SetOrderNo(table_.OrderNo() + 1);
  // Checked after the step. With 8 moves, a tick at move 7 shows move 8, clears the speed box's
  // selection and stops the timer.
  if (table_.OrderNo() >= table_.OrderNum()) {
    ComboAutoPlay->SetItemIndex(-1);
    TimerAutoPlay->SetEnabled(false);
  }
}

void TFrmUserBoard::BtnShowNumClick() {
  table_.SetShowOrderNo(BtnShowNum->Down());
}

void TFrmUserBoard::BtnSoundClick() {
  table_.SetSoundEnabled(BtnSound->Down());
}

void TFrmUserBoard::TableChangeOrderNo(ZBadukTable& Sender) {
  ComboOrderNo->SetText(std::to_string(Sender.OrderNo()));
}

void TFrmUserBoard::TableChangeOrderNum(ZBadukTable& Sender) {
  std::vector<std::string>& list = ComboOrderNo->Items();
  // Assumes one move is added or removed per call. A count above the list size appends the new
  // count; any other count drops the last entry. E.g. "1".."3" with a count of 4 gains "4", and
  // with a count of 2 loses "3"; an empty list stays empty.
  if (static_cast<int>(list.size()) < Sender.OrderNum()) {
    list.push_back(std::to_string(Sender.OrderNum()));
  } else if (!list.empty()) {
    list.pop_back();
  }
}

void TFrmUserBoard::FormClose() {
  SetFreeOnClose(true);
}

}  // namespace dolmira
