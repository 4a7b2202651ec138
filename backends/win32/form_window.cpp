/*
 * ContainerWindow hosts a FormView. Each message goes first to the window's own callback, then to
 * the view. When a view exists, the background is erased with its brush. FormWindow opens one such
 * window per form, centred on the screen and styled by the form's type. It attaches the board
 * surface for a user board and disables the owner of a modal form. It keeps itself in a static
 * list that Shows consults. Closing the window asks the form to close, and destruction re-enables
 * the owner and tears down the board window and container.
 */
#include "form_window.h"

#include <vector>

#include "text/codec.h"
#include "wide_text.h"
#include "windows/go_to_order_no.h"
#include "windows/stone_edit.h"
#include "windows/user_board.h"

namespace dolmira::win32 {

// ---- ContainerWindow ----

ContainerWindow::~ContainerWindow() {
  Destroy();
}

HWND ContainerWindow::Create(DWORD exStyle, const wchar_t* title, DWORD style, const RECT& bounds,
                             HWND parent) {
  window_ = CreateHandlerWindow(this, exStyle, title, style, bounds.left, bounds.top,
                                bounds.right - bounds.left, bounds.bottom - bounds.top, parent);
  return window_;
}

void ContainerWindow::Destroy() {
  // The view is released before the window is destroyed, so its destructor runs while its windows
  // still exist.
  view_.reset();
  if (!window_) return;
  HWND window = window_;
  window_ = nullptr;
  ForgetHandler(window);
  DestroyWindow(window);
}

FormView& ContainerWindow::Mirror(platform::Form& form, const FormStyle& style) {
  view_ = std::make_unique<FormView>(form, window_, style);
  return *view_;
}

LRESULT ContainerWindow::HandleMessage(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (!window_) window_ = window;
  LRESULT result = 0;
  if (own_ && own_(window, message, w, l, result)) return result;
  if (view_ && view_->HandleContainerMessage(window, message, w, l, result)) return result;
  // Without a view, the background is erased by default handling.
  if (message == WM_ERASEBKGND && view_) {
    RECT r;
    GetClientRect(window, &r);
    FillRect(reinterpret_cast<HDC>(w), &r, view_->Background());
    return 1;
  }
  return DefWindowProcW(window, message, w, l);
}

// ---- FormWindow ----

namespace {

std::vector<const FormWindow*>& Shown() {
  // This is a function-local list of the FormWindows not yet destroyed.
  static std::vector<const FormWindow*> shown;
  return shown;
}

// Places a window of that outer size at the centre of the screen.
RECT Centred(int width, int height) {
  // For example, a 400-wide window on a 1920-wide screen gets left 760. A window larger than the
  // screen gets a negative corner.
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  return {left, top, left + width, top + height};
}

}  // namespace

FormWindow::FormWindow(platform::Form& form, HWND owner, std::function<void()> afterInput)
    : form_(form),
      alive_(form.Lifetime()),
      owner_(owner),
      modal_(form.Modal()),
      afterInput_(std::move(afterInput)),
      container_([this](HWND window, UINT message, WPARAM w, LPARAM l, LRESULT& result) {
        return Own(window, message, w, l, result);
      }) {
  auto* userBoard = dynamic_cast<TFrmUserBoard*>(&form);
  FormStyle style;
  style.color = platform::kColorBtnFace;
  // A user board uses Arial at 12 pixels and a resizable frame. Other forms use a dialog frame and
  // 13 pixels.
  style.face = userBoard ? "Arial" : text::Utf8ToCp949("굴림");
  style.height = userBoard ? 12 : 13;
  DWORD windowStyle = userBoard ? WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN
                                : WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD exStyle = userBoard ? 0 : WS_EX_DLGMODALFRAME;
  int width = form.Width();
  int height = form.Height();
  if (dynamic_cast<TFrmStoneEdit*>(&form)) {  // its designed size is that of its client area
    RECT outer{0, 0, width, height};
    // The rectangle is grown by the caption and frame of the chosen styles.
    AdjustWindowRectEx(&outer, windowStyle, FALSE, exStyle);
    width = outer.right - outer.left;
    height = outer.bottom - outer.top;
  }
  container_.Create(exStyle, WideOf(form.Text()).c_str(), windowStyle, Centred(width, height),
                    owner);
  FormView& view = container_.Mirror(form, style);
  view.SetAfterInput(afterInput_);
  if (userBoard) {
    // The board surface is the table's parent. If that is not a BoardSurface, no board window is
    // made.
    board_ = dynamic_cast<BoardSurface*>(userBoard->Table().Parent());
    if (board_) {
      const platform::Rect r = userBoard->TableBounds();
      board_->SetBoard(&userBoard->Table());
      board_->SetAfterInput(afterInput_);
      board_->CreateBoardWindow(Handle(), r.Left, r.Top);
    }
  }
  // A modal form disables its owner until the destructor re-enables it.
  if (modal_ && owner_) EnableWindow(owner_, FALSE);
  Shown().push_back(this);
  ShowWindow(Handle(), SW_SHOW);
  const platform::Widget* focus = nullptr;
  if (auto* goTo = dynamic_cast<TFrmGoToOrderNo*>(&form)) focus = goTo->ActiveControl();
  if (auto* edit = dynamic_cast<TFrmStoneEdit*>(&form)) focus = edit->ActiveControl();
  // Focus is set after the window is shown, on the active control named by those two form types.
  if (focus) view.Focus(focus);
}

FormWindow::~FormWindow() {
  // The window leaves the list first, so Shows stops reporting it.
  std::erase(Shown(), this);
  if (modal_ && owner_) EnableWindow(owner_, TRUE);
  // The board window is destroyed only while the form still exists.
  if (Alive() && board_) board_->DestroyBoardWindow();
  container_.Destroy();
}

bool FormWindow::Shows(const platform::Form& form) {
  for (const FormWindow* window : Shown()) {
    if (&window->form_ == &form && window->Alive()) return true;
  }
  return false;
}

bool FormWindow::Own(HWND, UINT message, WPARAM, LPARAM, LRESULT& result) {
  // Returning true with result 0 keeps DefWindowProcW from destroying the window. A modal form
  // closes with Cancel, any other with None.
  if (message != WM_CLOSE) return false;
  // The form decides: the window goes once the form has closed (or been freed).
  if (Alive()) form_.Close(modal_ ? platform::ModalResult::Cancel : platform::ModalResult::None);
  if (afterInput_) afterInput_();
  result = 0;
  return true;
}

}  // namespace dolmira::win32
