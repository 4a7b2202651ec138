/*
 * Shows a board's bitmap in a Win32 child window and passes the window's mouse, key and menu input
 * to the board. Picture() is the one place where the bitmap is resized and repainted by the board,
 * and the invalid_ flag set by Invalidate gates that repaint. WM_PAINT, WM_PRINTCLIENT and CopyTo
 * all read through Picture(), and CopyPicture converts the pixels to a 32-bit top-down DIB and
 * draws them. ScreenChanged copies a freshly drawn rectangle at once, unless a full repaint is
 * already pending. Each handled input is followed by the afterInput_ callback.
 */
#include "board_surface.h"

#include <windowsx.h>

#include <algorithm>
#include <vector>

#include "popup_menu.h"
#include "win32_platform.h"

namespace dolmira::win32 {
namespace {

// The key flags of a mouse message that the board knows: left, right, shift, control.
constexpr WPARAM kBoardKeys = MK_LBUTTON | MK_RBUTTON | MK_SHIFT | MK_CONTROL;

}  // namespace

void CopyPicture(HDC dc, int x, int y, const platform::Bitmap& picture, platform::Rect pixels) {
  // The rectangle is clipped to the picture first. For example, Left -5 and Right 900 on a
  // 600-wide picture copy only columns 0 to 600, and an empty or inverted rectangle returns
  // without drawing.
  pixels.Left = std::max(pixels.Left, 0);
  pixels.Top = std::max(pixels.Top, 0);
  pixels.Right = std::min(pixels.Right, picture.Width());
  pixels.Bottom = std::min(pixels.Bottom, picture.Height());
  const int width = pixels.Right - pixels.Left;
  const int height = pixels.Bottom - pixels.Top;
  if (width <= 0 || height <= 0) return;
  // The picture keeps red in the lowest byte; a 32-bit DIB keeps blue there.
  std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * height);
  // The buffer holds only the clipped width×height block, row after row with no padding, because
  // 32-bit rows are always aligned.
  for (int row = 0; row < height; ++row) {
    const platform::Color* from = picture.Row(pixels.Top + row) + pixels.Left;
    std::uint32_t* to = rows.data() + static_cast<std::size_t>(row) * width;
    for (int column = 0; column < width; ++column) {
      const platform::Color c = from[column];
      to[column] = static_cast<std::uint32_t>(platform::BlueOf(c)) |
                   static_cast<std::uint32_t>(platform::GreenOf(c)) << 8 |
                   static_cast<std::uint32_t>(platform::RedOf(c)) << 16;
    }
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height makes the first buffer row the top row; with a positive height the block
  // would be drawn upside down.
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // The destination is offset by the clipped corner so the block lands where it sits in the
  // picture. The source origin and start scan are 0 because the buffer begins with that block.
  SetDIBitsToDevice(dc, x + pixels.Left, y + pixels.Top, static_cast<DWORD>(width),
                    static_cast<DWORD>(height), 0, 0, 0, static_cast<UINT>(height), rows.data(),
                    &info, DIB_RGB_COLORS);
}

BoardSurface::BoardSurface(platform::ColorValue color) : color_(color) {}

BoardSurface::~BoardSurface() {
  DestroyBoardWindow();
}

HWND BoardSurface::CreateBoardWindow(HWND parent, int left, int top) {
  // Any earlier window goes first. Without a board the new window is 0×0, and invalid_ makes its
  // first paint ask the board to paint.
  DestroyBoardWindow();
  const int width = board_ ? board_->Width() : 0;
  const int height = board_ ? board_->Height() : 0;
  window_ = CreateHandlerWindow(this, 0, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, left, top,
                                width, height, parent);
  invalid_ = true;
  return window_;
}

void BoardSurface::DestroyBoardWindow() {
  if (!window_) return;
  HWND window = window_;
  // window_ is cleared before destruction, so a second call, such as the destructor's, returns at
  // once.
  window_ = nullptr;
  ForgetHandler(window);
  DestroyWindow(window);
}

void BoardSurface::Invalidate() {
  // The picture is marked stale even without a window, so the next Picture() repaints. The repaint
  // is queued without erasing the background.
  invalid_ = true;
  if (!window_) return;
  // The board's size may have changed with its layout; the window follows it.
  RECT r;
  GetClientRect(window_, &r);
  if (board_ && (r.right != board_->Width() || r.bottom != board_->Height())) {
    SetWindowPos(window_, nullptr, 0, 0, board_->Width(), board_->Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InvalidateRect(window_, nullptr, FALSE);
}

void BoardSurface::ScreenChanged(const platform::Rect& pixels) {
  if (!window_ || invalid_) return;  // a pending repaint copies everything anyway
  // The copy is made from screen_ as it stands; Picture() is not called, so no board repaint
  // starts here.
  if (HDC dc = GetDC(window_)) {
    CopyPicture(dc, 0, 0, screen_, pixels);
    ReleaseDC(window_, dc);
  }
}

const platform::Bitmap& BoardSurface::Picture() {
  // Without a board the bitmap is returned untouched. A size mismatch resizes it and forces a
  // repaint.
  if (!board_) return screen_;
  if (screen_.Width() != board_->Width() || screen_.Height() != board_->Height()) {
    screen_.SetSize(board_->Width(), board_->Height());
    invalid_ = true;
  }
  if (invalid_) {
    // The flag is cleared before Paint, so an Invalidate made during painting stays pending for
    // the next call.
    invalid_ = false;
    board_->Paint();
  }
  return screen_;
}

void BoardSurface::CopyTo(HDC dc, int x, int y, const platform::Rect& pixels) {
  CopyPicture(dc, x, y, Picture(), pixels);
}

LRESULT BoardSurface::HandleMessage(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (!window_) window_ = window;  // messages of the creation, before CreateWindowEx returns
  switch (message) {
    case WM_ERASEBKGND:
      // Erasing is skipped because WM_PAINT covers the update area with the picture.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      const RECT& r = paint.rcPaint;
      // Only the update rectangle is copied, and CopyPicture clips it to the picture.
      CopyTo(dc, 0, 0, {r.left, r.top, r.right, r.bottom});
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_PRINTCLIENT: {
      const platform::Bitmap& picture = Picture();
      CopyPicture(reinterpret_cast<HDC>(w), 0, 0, picture,
                  {0, 0, picture.Width(), picture.Height()});
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_MOUSEMOVE:
      Mouse(message, w, l);
      return 0;
    case WM_KEYDOWN:
    case WM_CHAR:
      // A key the handler declines falls through to DefWindowProcW, and so does every key when no
      // handler is set.
      if (onKey_ && onKey_(message, w)) {
        if (afterInput_) afterInput_();
        return 0;
      }
      break;
    case WM_CONTEXTMENU:
      OpenMenu(l);
      return 0;
    case WM_SETCURSOR: {
      // Outside the client area the default handling picks the cursor. Inside it, a platform
      // cursor other than Default overrides the board's cursor.
      if (LOWORD(l) != HTCLIENT) break;
      Win32Platform* platform = Win32Platform::Current();
      platform::Cursor cursor = platform ? platform->ScreenCursor() : platform::Cursor::Default;
      if (cursor == platform::Cursor::Default && board_) cursor = board_->Cursor();
      SetCursor(Win32Platform::CursorHandle(cursor));
      return TRUE;
    }
    default:
      break;
  }
  return DefWindowProcW(window, message, w, l);
}

void BoardSurface::Mouse(UINT message, WPARAM w, LPARAM l) {
  if (!board_) return;
  HWND window = window_;
  // The coordinates are signed, so a drag held by capture beyond the left or top edge reports
  // negative positions.
  const int x = GET_X_LPARAM(l);
  const int y = GET_Y_LPARAM(l);
  // Only four flags pass. For example, left button with shift gives MK_LBUTTON|MK_SHIFT = 5, and a
  // held middle button is dropped.
  const int keys = static_cast<int>(w & kBoardKeys);
  switch (message) {
    case WM_LBUTTONDOWN:
      SetFocus(window);
      // The board hears the release even outside its window.
      SetCapture(window);
      board_->LeftButtonDown(x, y, keys);
      break;
    case WM_LBUTTONUP:
      // Capture is released only when this window holds it.
      if (GetCapture() == window) ReleaseCapture();
      board_->LeftButtonUp(x, y, keys);
      break;
    case WM_RBUTTONDOWN:
      board_->RightButtonDown(x, y, keys);
      break;
    default:
      board_->MouseMove(x, y, keys);
      break;
  }
  if (afterInput_) afterInput_();
}

void BoardSurface::OpenMenu(LPARAM at) {
  if (!menu_) return;
  POINT point{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
  if (point.x == -1 && point.y == -1) {  // from the keyboard: at the window's corner
    point = {0, 0};
    ClientToScreen(window_, &point);
  }
  // The menu runs modally; afterInput_ runs once it returns.
  RunPopupMenu(window_, *menu_, point);
  if (afterInput_) afterInput_();
}

}  // namespace dolmira::win32
