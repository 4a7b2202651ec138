#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/go_board.h"
#include "formats/game_line.h"
#include "formats/record_files.h"
#include "platform/bitmap.h"
#include "platform/control.h"
#include "platform/timer.h"
#include "platform/widgets/action.h"
#include "platform/widgets/form.h"

namespace dolmira {
class TFrmGoToOrderNo;
class TFrmUserBoard;
}  // namespace dolmira

namespace dolmira::control {

class TDolmiraX;

// A window a board draws into: the screen and repaints are those of an outer window (none
// without one), the colour is its own.
class BoardWindowSurface : public platform::Surface {
 public:
  BoardWindowSurface(platform::Surface* outer, platform::ColorValue color)
      : outer_(outer), color_(color) {}
  void Invalidate() override {
    if (outer_) outer_->Invalidate();
  }
  platform::ColorValue Color() const override { return color_; }
  platform::Bitmap* Screen() override { return outer_ ? outer_->Screen() : nullptr; }
  void ScreenChanged(const platform::Rect& pixels) override {
    if (outer_) outer_->ScreenChanged(pixels);
  }

 private:
  platform::Surface* outer_;
  platform::ColorValue color_;
};

// The viewer panel: a borderless form with one board (`Table`), a bar of stepping buttons and
// the delay track bar along its bottom, an information panel beside the drawn board, automatic
// play, loading and pasting of records, and the go-to and user board windows. Every command is
// an action shown both on the bar and in the popup menu.
class TFrmVanteo : public platform::Form {
 public:
  // The panel's colour (the system's tooltip background).
  static constexpr platform::ColorValue kColor = platform::kColorInfoBk;

  // Builds the panel as designed (576 x 379) with its board in edit mode. `parent` is the window
  // it lies in (not owning it, may be nullptr); `boardWindow` is the window the board draws into
  // (not owned; nullptr for none).
  explicit TFrmVanteo(platform::Widget* parent, platform::Surface* boardWindow = nullptr);
  // Stops automatic play and closes the user board windows this panel opened.
  ~TFrmVanteo() override;

  // The embedding control, to which stone clicks are reported; not owned, may stay empty.
  TDolmiraX* FAxControl = nullptr;

  ZBadukTable& Table() { return Table_; }
  platform::Timer& TimerAutoPlay() { return *TimerAutoPlay_; }
  // The pictures of the actions and menu items, indices 0 to 8.
  const std::vector<platform::Bitmap>& ImageList() const { return ImageList_; }
  // The file-open dialog's filter: description and pattern pairs joined by "|".
  static const std::string& OpenDialogFilter();

  // Fills the eleven info boxes from an info text (fields separated by ";"); a non-empty text
  // also shows the info panel and the board's first move.
  void ShowInfo(const std::string& Info);
  // Writes the board's capture counts into the capture boxes: Black's captures (the board's
  // DeadWhite) and White's (DeadBlack). Called once a record has been read, since its last
  // records may take stones off without adding a move.
  void ShowCaptures();
  // Resets the board and loads the record file `fileName` (UTF-8) as LoadRecordFile does, or a
  // record's bytes under that name as LoadRecordFileBytes does, and keeps the line of its game
  // tree: the board shows the tree's main line (records without a tree keep none).
  RecordLoad LoadRecord(const std::string& fileName);
  RecordLoad LoadRecordBytes(const std::string& fileName, std::string bytes);
  // The line of the tree the board shows, kept from the last load that read a tree; nullptr
  // without one. Every change of the board's move shown makes it follow, and stepping forward
  // and back on the bar goes from node to node along it. A record written by other means (a
  // record text, a paste, an edit that adds or takes a move) lets it go.
  GameLine* Line() { return line_ ? &*line_ : nullptr; }
  // Lets the line go and takes its marks off the board; nothing without a line.
  void DropLine();
  // Switches automatic play on or off; the play button is down exactly while it runs.
  void SetAutoPlay(bool Value);
  // Fills a parent client area of `width` x `height`: the bar along the bottom, the board above,
  // the info panel beside the drawn board.
  void FillClient(int width, int height);
  // Device pixels per pixel of the panel, 1 or more. Above 1 the board is laid out at device
  // pixels (its size is the panel's times the scale) so that it stays sharp on a screen that has
  // them, while the widgets keep their places in the panel's pixels: the info panel stands beside
  // the drawn board all the same.
  double DeviceScale() const { return deviceScale_; }
  // Lays the panel out again at `scale` (a scale below 1 counts as 1).
  void SetDeviceScale(double scale);

  // The parts a face shows in its own way: the bar along the bottom, the info panel, and the
  // popup menu that a right click on the bar or the board opens.
  platform::Panel& BottomBar() { return *PanelBottom_; }
  platform::Panel& InfoPanel() { return *PanelInfo_; }
  platform::PopupMenu& Menu() { return *PopupMenu_; }
  // The commands a face runs itself: stepping (see viewer_keys.h) and pasting the clipboard's
  // record.
  platform::Action& GoFirstAction() { return *ActionGoFirst_; }
  platform::Action& GoPrevAction() { return *ActionGoPrev_; }
  platform::Action& GoNextAction() { return *ActionGoNext_; }
  platform::Action& GoLastAction() { return *ActionGoLast_; }
  platform::Action& PasteAction() { return *ActionPasteFIle_; }

  // Makes the window a user board's board draws into; the default has no screen.
  using SurfaceFactory = std::function<std::unique_ptr<platform::Surface>()>;
  void SetWindowSurfaceFactory(SurfaceFactory factory) { surfaceFactory_ = std::move(factory); }
  // The user board windows opened from this panel and not yet closed, oldest first.
  const std::vector<std::unique_ptr<TFrmUserBoard>>& UserBoards() const { return userBoards_; }

 private:
  struct ActionRow;
  void CreateComponents();
  void CreateActions();
  void CreatePopupMenu();
  void SetUpTable();

  void ActionGoFirstExecute();
  void ActionGoPrevExecute();
  void ActionAutoPlayExecute();
  void ActionGoToExecute();
  void ActionGoNextExecute();
  void ActionGoLastExecute();
  void ActionUserBoardExecute();
  void ActionLoadFileExecute();
  void ActionPasteFIleExecute();

  void TimerAutoPlayTimer();
  void TrackDelayChange();
  void TableChangeOrderNo(ZBadukTable& Sender);
  void TableChangeOrderNum(ZBadukTable& Sender);
  void TableResize(ZBadukTable& Sender);
  void TableClickStone(ZBadukTable& Sender, int posx, int posy, int Key, stType typ);

  // Makes the board's line follow its move shown, or lets the line go when the board's record
  // is no longer the line's.
  void FollowLine();
  // Keeps the line of the load's tree, if it read one; returns the load without its tree.
  RecordLoad KeepLine(RecordLoad load);
  // Loads the file the user chose, then shows the info text the reader built, if any.
  void LoadChosenFile(const std::string& fileName);
  // Frees a user board window that closed itself.
  void UserBoardFreed(platform::Form& window);

  BoardWindowSurface boardSurface_;
  ZBadukTable Table_;
  std::unique_ptr<platform::Timer> TimerAutoPlay_;
  std::vector<platform::Bitmap> ImageList_;
  double deviceScale_ = 1;
  platform::Panel* PanelBottom_ = nullptr;
  platform::Panel* PanelInfo_ = nullptr;
  platform::PopupMenu* PopupMenu_ = nullptr;
  platform::Action* ActionGoFirst_ = nullptr;
  platform::Action* ActionGoPrev_ = nullptr;
  platform::Action* ActionGoNext_ = nullptr;
  platform::Action* ActionGoLast_ = nullptr;
  platform::Action* ActionPasteFIle_ = nullptr;
  platform::Button* BtnAutoPlay_ = nullptr;
  platform::TrackBar* TrackDelay_ = nullptr;
  platform::TextBox* EditBCap_ = nullptr;
  platform::TextBox* EditWCap_ = nullptr;
  platform::TextBox* EditOrderNo_ = nullptr;
  std::array<platform::TextBox*, 11> infoBoxes_{};  // in the order of the info text's fields
  std::unique_ptr<TFrmGoToOrderNo> goToDialog_;     // while the go-to command runs
  SurfaceFactory surfaceFactory_;
  std::vector<std::unique_ptr<TFrmUserBoard>> userBoards_;      // they use Table_ while open
  std::optional<GameLine> line_;                                // it uses Table_
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // watched by continuations
};

}  // namespace dolmira::control
