#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "board/go_board.h"
#include "platform/control.h"
#include "platform/widgets/action.h"
#include "window_class.h"

namespace dolmira::win32 {

// The window a board is shown in: a child window whose picture is the board's screen bitmap,
// painted by the board's painter when a repaint is pending and copied to the window with
// SetDIBitsToDevice. A cell that redraws itself straight onto the screen has its rectangle copied
// at once. Mouse messages go to the board (the system's key flags are the board's: 1 left, 2 right,
// 4 shift, 8 control); a right click opens the popup menu, when one is set. The object exists
// before and after its window: without one it keeps its picture up to date on request only.
class BoardSurface : public platform::Surface, private MessageHandler {
 public:
  explicit BoardSurface(platform::ColorValue color);
  ~BoardSurface() override;
  BoardSurface(const BoardSurface&) = delete;
  BoardSurface& operator=(const BoardSurface&) = delete;

  // The board shown here (not owned; nullptr for none). Its size is the picture's.
  void SetBoard(ZBadukTable* board) { board_ = board; }
  ZBadukTable* Board() const { return board_; }
  // The menu a right click opens (not owned; nullptr for none).
  void SetPopupMenu(platform::PopupMenu* menu) { menu_ = menu; }
  // Sees each key message of the board's window first (WM_KEYDOWN, WM_CHAR); true when handled.
  void SetOnKey(std::function<bool(UINT message, WPARAM key)> handler) {
    onKey_ = std::move(handler);
  }
  // Runs after each message the board handled (a click may have opened a dialog).
  void SetAfterInput(std::function<void()> handler) { afterInput_ = std::move(handler); }

  // Creates the window as a child of `parent` with its top-left corner at (left, top) and the
  // board's size; returns it (nullptr when the system refused).
  HWND CreateBoardWindow(HWND parent, int left, int top);
  void DestroyBoardWindow();
  HWND BoardWindow() const { return window_; }

  // ---- platform::Surface ----
  void Invalidate() override;
  platform::ColorValue Color() const override { return color_; }
  platform::Bitmap* Screen() override { return &screen_; }
  void ScreenChanged(const platform::Rect& pixels) override;

  // The board's picture, painted first when a repaint is pending or the board's size changed.
  const platform::Bitmap& Picture();
  // Copies the part `pixels` of the picture to `dc`, the picture's top-left corner at (x, y).
  void CopyTo(HDC dc, int x, int y, const platform::Rect& pixels);

 private:
  LRESULT HandleMessage(HWND window, UINT message, WPARAM w, LPARAM l) override;
  void Mouse(UINT message, WPARAM w, LPARAM l);
  void OpenMenu(LPARAM at);

  platform::ColorValue color_;
  ZBadukTable* board_ = nullptr;
  platform::PopupMenu* menu_ = nullptr;
  std::function<void()> afterInput_;
  std::function<bool(UINT, WPARAM)> onKey_;
  platform::Bitmap screen_;
  bool invalid_ = true;
  HWND window_ = nullptr;
};

// Copies the part `pixels` of `picture` to `dc`, the picture's top-left corner at (x, y).
void CopyPicture(HDC dc, int x, int y, const platform::Bitmap& picture, platform::Rect pixels);

}  // namespace dolmira::win32
