/*
 * Builds the viewer panel, a form whose board (ZBadukTable) draws into the given surface above a
 * bar 17 pixels high, with stepping actions, automatic play on a timer, an info panel, and loading
 * from files, bytes or the clipboard. A loaded record with a game tree is kept as line_, which is
 * checked after every change of the board's move number or move count and is dropped once
 * FollowBoard reports the board off it, or before another record loads. The board's events reach
 * the panel through callbacks set in SetUpTable and cleared in the destructor; stone clicks go on
 * to the owning control through FAxControl.
 */
#include "control/viewer_panel.h"

#include <algorithm>
#include <string>

#include "board/table_update.h"
#include "control/control_object.h"
#include "formats/object_tag.h"
#include "formats/option_string.h"
#include "formats/record_files.h"
#include "formats/record_text.h"
#include "platform/platform.h"
#include "render/table_painter.h"
#include "text/byte_strings.h"
#include "text/codec.h"
#include "windows/go_to_order_no.h"
#include "windows/stone_edit.h"
#include "windows/user_board.h"

namespace dolmira::control {
namespace {

constexpr int kBarHeight = 17;

// The automatic-play delays in milliseconds, by track bar position 1 to 5.
constexpr std::int16_t kDelays[] = {500, 1000, 2000, 5000, 10000};

// Milliseconds as seconds with one decimal ("0.5", "10.0"), rounded to the nearest tenth.
std::string SecondsText(int milliseconds) {
  // The +50 rounds to the nearest tenth: 1234 gives 12 tenths, "1.2"; 1250 gives 13, "1.3".
  const int tenths = (milliseconds + 50) / 100;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

TFrmVanteo::TFrmVanteo(platform::Widget* parent, platform::Surface* boardWindow)
    : platform::Form("FrmVanteo", parent),
      boardSurface_(boardWindow, kColor),
      TimerAutoPlay_(platform::CurrentPlatform().CreateTimer()) {
  SetText("FrmVanteo");
  SetBounds(0, 0, 576, 379);
  // Actions, components and the menu must exist before the FindAs lookups below fetch them by
  // name.
  CreateActions();
  CreateComponents();
  CreatePopupMenu();
  PanelBottom_ = FindAs<platform::Panel>("PanelBottom");
  PanelInfo_ = FindAs<platform::Panel>("PanelInfo");
  // The info panel stays hidden until ShowInfo gets a text that is not empty.
  PanelInfo_->SetVisible(false);
  PopupMenu_ = FindAs<platform::PopupMenu>("PopupMenu");
  ActionGoFirst_ = FindAs<platform::Action>("ActionGoFirst");
  ActionGoPrev_ = FindAs<platform::Action>("ActionGoPrev");
  ActionGoNext_ = FindAs<platform::Action>("ActionGoNext");
  ActionGoLast_ = FindAs<platform::Action>("ActionGoLast");
  ActionPasteFIle_ = FindAs<platform::Action>("ActionPasteFIle");
  BtnAutoPlay_ = FindAs<platform::Button>("BtnAutoPlay");
  BtnAutoPlay_->SetGroupIndex(1);
  BtnAutoPlay_->SetAllowAllUp(true);
  TrackDelay_ = FindAs<platform::TrackBar>("TrackDelay");
  TrackDelay_->SetRange(1, 5);
  // Position 1 matches the 500 ms interval set below and the "0.5" in the hint.
  TrackDelay_->SetPosition(1);
  TrackDelay_->SetHint(text::Utf8ToCp949("0.5초 자동보기"));
  TrackDelay_->SetOnChange([this] { TrackDelayChange(); });
  EditBCap_ = FindAs<platform::TextBox>("EditBCap");
  EditWCap_ = FindAs<platform::TextBox>("EditWCap");
  EditOrderNo_ = FindAs<platform::TextBox>("EditOrderNo");

  TimerAutoPlay_->SetEnabled(false);
  TimerAutoPlay_->SetInterval(500);
  // The timer's work runs through RunEventHandler, so its errors go to the application's error
  // hook like other event handlers.
  TimerAutoPlay_->SetOnTimer(
      [this] { platform::RunEventHandler([this] { TimerAutoPlayTimer(); }); });
  // Runs after the widgets are found, because the board events it wires write into them
  // (TableResize moves PanelInfo_).
  SetUpTable();
}

TFrmVanteo::~TFrmVanteo() {
  goToDialog_.reset();
  // No user board may use this board once it is gone: they close (and are freed) first.
  const auto windows = std::move(userBoards_);
  for (const auto& window : windows)
    window->CloseWithSource();
  TimerAutoPlay_->SetEnabled(false);
  // The board is a member that outlives this body, so its callbacks are cleared before they could
  // reach a panel being torn down.
  Table_.SetOnChangeOrderNum(nullptr);
  Table_.SetOnChangeOrderNo(nullptr);
  Table_.SetOnClickStone(nullptr);
  Table_.SetOnResize(nullptr);
}

void TFrmVanteo::SetUpTable() {
  ZBadukTable& t = Table_;
  t.SetPainter(std::make_unique<render::TablePainter>(t));
  t.SetParent(&boardSurface_);
  t.SetBorderStyle(bsNone);
  t.SetBoardSize(19);
  t.SetStartOrderNo(1);
  t.SetStartStoneType(stBlack);
  t.SetSoundEnabled(true);
  t.SetShowOrderNo(true);
  t.SetShowMarkingNo(true);
  t.SetShowImageTable(true);
  t.SetShowImageStone(true);
  t.SetShowImageBack(false);
  t.SetShowRuller(false);
  t.SetShowStone(true);
  t.SetInputMode(modeEdit);
  t.SetAlignHorizontal(ahLeft);
  t.SetAlignVertical(avBottom);
  t.SetRecordTime(false);
  t.SetTimeBlack(0);
  t.SetTimeWhite(0);
  t.SetMyStoneType(stNone);
  t.SetHasPopupMenu(true);
  UseStoneEditDialog(t);
  SetOptionString(t,
                  "BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=0;SoundEnabled=1;");
  // The callbacks are wired after the settings above, so none of those settings reaches the
  // panel's handlers.
  t.SetOnChangeOrderNum([this](ZBadukTable& s) { TableChangeOrderNum(s); });
  t.SetOnChangeOrderNo([this](ZBadukTable& s) { TableChangeOrderNo(s); });
  t.SetOnClickStone([this](ZBadukTable& s, int x, int y, int key, stType typ) {
    TableClickStone(s, x, y, key, typ);
  });
  t.SetOnResize([this](ZBadukTable& s) { TableResize(s); });
  // The board's height leaves room for the bar: 379 - 17 = 362.
  t.SetSize(576, 379 - kBarHeight);
}

void TFrmVanteo::FillClient(int width, int height) {
  SetBounds(0, 0, width, height);
  PanelBottom_->SetBounds(0, height - kBarHeight, width, kBarHeight);
  // Panel pixels become device pixels, rounded: at scale 1.5, width 348 gives 522 and height 303 -
  // 17 = 286 gives 429; at scale 1 the pixels pass unchanged.
  const auto device = [this](int pixels) {
    return deviceScale_ == 1 ? pixels : static_cast<int>(pixels * deviceScale_ + 0.5);
  };
  Table_.SetSize(device(width), device(height - kBarHeight));
}

void TFrmVanteo::SetDeviceScale(double scale) {
  // Scales below 1 count as 1, and an unchanged scale returns before any new layout.
  scale = scale > 1 ? scale : 1;
  if (scale == deviceScale_) return;
  deviceScale_ = scale;
  FillClient(Width(), Height());
}

// ---- Stepping and automatic play ----

void TFrmVanteo::ActionGoFirstExecute() {
  // Goes to the first move, whereas PageUp can go as far back as the position before it.
  Table_.SetOrderNo(Table_.StartOrderNo());
}

void TFrmVanteo::ActionGoPrevExecute() {
  // With a line, the step goes through it so that it follows the chosen variation; without one,
  // the board's move number changes directly.
  if (line_) {
    line_->Back();
  } else {
    Table_.SetOrderNo(Table_.OrderNo() - 1);
  }
}

void TFrmVanteo::ActionGoNextExecute() {
  if (line_) {
    line_->Forward();
  } else {
    Table_.SetOrderNo(Table_.OrderNo() + 1);
  }
}

void TFrmVanteo::ActionGoLastExecute() {
  Table_.SetOrderNo(Table_.OrderNum());
}

void TFrmVanteo::ActionAutoPlayExecute() {
  // The toggle follows the timer's state, not the button's.
  SetAutoPlay(!TimerAutoPlay_->Enabled());
}

void TFrmVanteo::SetAutoPlay(bool Value) {
  TimerAutoPlay_->SetEnabled(Value);
  BtnAutoPlay_->SetDown(Value);
}

void TFrmVanteo::TimerAutoPlayTimer() {
  Table_.SetOrderNo(Table_.OrderNo() + 1);
  // Stops at the last move: with OrderNum 50 and OrderNo 49, the tick shows move 50 and turns play
  // off.
  if (Table_.OrderNo() >= Table_.OrderNum()) SetAutoPlay(false);
}

void TFrmVanteo::TrackDelayChange() {
  // The clamp keeps the index inside kDelays: position 3 gives 2000 ms and the hint "2.0" before
  // the suffix.
  const int interval = kDelays[std::clamp(TrackDelay_->Position(), 1, 5) - 1];
  TimerAutoPlay_->SetInterval(interval);
  TrackDelay_->SetHint(SecondsText(interval) + text::Utf8ToCp949("초 자동보기"));
}

// ---- Information panel ----

void TFrmVanteo::ShowInfo(const std::string& Info) {
  // Only a text that is not empty shows the panel and rewinds to the first move; an empty one
  // still clears every box.
  if (!Info.empty()) {
    PanelInfo_->SetVisible(true);
    Table_.SetOrderNo(Table_.StartOrderNo());
  }
  std::string rest = Info;
  // Each box takes the next ";" field of the text, in the order of infoBoxes_.
  for (platform::TextBox* box : infoBoxes_) {
    std::string field;
    TakeToken(rest, ";", field);
    box->SetText(field);
  }
}

void TFrmVanteo::TableChangeOrderNo(ZBadukTable& Sender) {
  EditOrderNo_->SetText(std::to_string(Sender.OrderNo()));
  FollowLine();
}

void TFrmVanteo::TableChangeOrderNum(ZBadukTable&) {
  ShowCaptures();
  FollowLine();
}

void TFrmVanteo::FollowLine() {
  // A dropped line also clears the marks it showed on the board.
  if (line_ && !line_->FollowBoard()) DropLine();
}

void TFrmVanteo::ShowCaptures() {
  // Black's captures are the dead white stones, and white's the dead black ones.
  EditBCap_->SetText(std::to_string(Table_.DeadWhite()));
  EditWCap_->SetText(std::to_string(Table_.DeadBlack()));
}

void TFrmVanteo::TableResize(ZBadukTable& Sender) {
  // The board counts device pixels, the panel its own.
  const platform::Rect r = Sender.GetBoardRect();
  // The board counts device pixels and the panel its own, so its rect is divided by the scale: a
  // right edge of 522 at 1.5 puts the info panel at 348, keeping its own width.
  const auto panel = [this](int pixels) { return static_cast<int>(pixels / deviceScale_); };
  PanelInfo_->SetBounds(panel(r.Right), panel(r.Top), PanelInfo_->Width(), panel(r.Bottom - r.Top));
}

void TFrmVanteo::TableClickStone(ZBadukTable& Sender, int posx, int posy, int, stType) {
  // Without an owning control, or on an empty cell, a click raises nothing; other stone types send
  // an empty type.
  if (!FAxControl) return;
  const ZBadukStone* cell = Sender.StoneAt(posx, posy);
  if (!cell) return;
  std::u16string type;
  switch (cell->StoneType()) {
    case stBlack:
      type = u"B";
      break;
    case stWhite:
      type = u"W";
      break;
    case stChar:
      type = u"C";
      break;
    case stInfo:
      type = u"I";
      break;
    default:
      break;
  }
  // The coordinates are narrowed to 16 bits for the event, and the stone's character is converted
  // from code page 949.
  FAxControl->FireClickStone(static_cast<std::int16_t>(posx), static_cast<std::int16_t>(posy), type,
                             text::Cp949ToUtf16(cell->StoneChar()));
}

// ---- Loading and pasting ----

void TFrmVanteo::ActionLoadFileExecute() {
  // The choice may come back after the panel is gone; the weak pointer lets the callback return
  // without touching `this`.
  std::weak_ptr<bool> alive = alive_;
  platform::CurrentPlatform().ChooseFileToOpen(
      OpenDialogFilter(), [this, alive](std::optional<std::string> fileName) {
        if (alive.expired() || !fileName) return;
        platform::RunEventHandler([&] { LoadChosenFile(*fileName); });
      });
}

void TFrmVanteo::LoadChosenFile(const std::string& fileName) {
  // The record's info arrives as UTF-8 and is converted to code page 949; the captures always
  // update, but ShowInfo (which rewinds) runs only when there is info.
  const std::string info = text::Utf8ToCp949(LoadRecord(fileName).info);
  ShowCaptures();
  if (!info.empty()) ShowInfo(info);
}

RecordLoad TFrmVanteo::LoadRecord(const std::string& fileName) {
  // The old line is dropped before the new record reaches the board.
  DropLine();
  return KeepLine(ShowRecordFile(Table_, fileName));
}

RecordLoad TFrmVanteo::LoadRecordBytes(const std::string& fileName, std::string bytes) {
  DropLine();
  return KeepLine(ShowRecordFileBytes(Table_, fileName, std::move(bytes)));
}

RecordLoad TFrmVanteo::KeepLine(RecordLoad load) {
  // Only a record with a game tree gets a line; the line takes the tree and the main line's moves.
  if (!load.tree.Empty())
    line_.emplace(Table_, std::move(load.tree), std::move(load.mainLineMoves));
  return load;
}

void TFrmVanteo::DropLine() {
  if (!line_) return;
  line_.reset();
  Table_.SetShownMarks({});
}

void TFrmVanteo::ActionPasteFIleExecute() {
  const ObjectTagValues values = ParseObjectTag(platform::CurrentPlatform().ClipboardText());
  {
    // An empty record text leaves the board and the line alone, while the options are still
    // applied. ShowInfo runs only after the update has closed.
    const ZTableUpdate update(Table_);  // the record and the options are one write
    if (!values.Data.empty()) DropLine();
    SetRecordText(Table_, values.Data);
    if (!values.Data.empty()) ShowCaptures();  // an empty record text leaves the board as it was
    SetOptionString(Table_, values.Options);
  }
  ShowInfo(values.Info);
}

// ---- Auxiliary windows ----

void TFrmVanteo::ActionGoToExecute() {
  // The dialog lives in the member until its close callback resets it; a second Go To replaces the
  // first.
  goToDialog_ = std::make_unique<TFrmGoToOrderNo>(this);
  goToDialog_->ExecuteWithTable(Table_, [this] { goToDialog_.reset(); });
}

void TFrmVanteo::ActionUserBoardExecute() {
  // A surface factory, when set, supplies each user board's surface; otherwise a window surface
  // without a parent is used.
  auto surface =
      surfaceFactory_ ? surfaceFactory_() : std::make_unique<BoardWindowSurface>(nullptr, kColor);
  auto& window = *userBoards_.emplace_back(std::make_unique<TFrmUserBoard>(std::move(surface)));
  window.SetOnFree([this](platform::Form& closed) { UserBoardFreed(closed); });
  window.OpenWithTable(Table_);
}

void TFrmVanteo::UserBoardFreed(platform::Form& window) {
  // Matches by address; a window not in the list changes nothing.
  std::erase_if(userBoards_, [&](const auto& open) { return open.get() == &window; });
}

}  // namespace dolmira::control
