/*
 * Ties the viewer control to Win32 windows. Attach wires the panel's board, menu, notices and key
 * and input hooks into this board surface. Create builds a child container that mirrors the panel,
 * with the board window placed beneath the panel's widgets, and Destroy removes those windows
 * while the control stays. User input schedules at most one deferred Reconcile through the
 * platform. Reconcile opens a FormWindow for each newly opened form not yet shown anywhere on the
 * thread and drops the windows whose forms closed.
 */
#include "host_window.h"

#include <algorithm>

#include "control/viewer_keys.h"
#include "control/viewer_panel.h"
#include "text/codec.h"
#include "win32_platform.h"
#include "windows/user_board.h"

namespace dolmira::win32 {

HostWindow::HostWindow()
    : BoardSurface(control::TFrmVanteo::kColor),
      container_([this](HWND window, UINT message, WPARAM w, LPARAM l, LRESULT& result) {
        // Own sees WM_SIZE and WM_PAINT before the container's default handling.
        return Own(window, message, w, l, result);
      }) {}

HostWindow::~HostWindow() {
  // Detach already destroys the window while a control is attached; the second Destroy returns at
  // once when no handle is left.
  Detach();
  Destroy();
}

void HostWindow::Attach(control::TDolmiraX& control) {
  control_ = &control;
  control::TFrmVanteo& panel = control.Viewer();
  SetBoard(&panel.Table());
  SetPopupMenu(&panel.Menu());
  // notices_ and control_ are set together here and cleared together in Detach, so Reconcile can
  // use notices_ once control_ is non-null.
  notices_ = std::make_unique<control::WindowNotices>(panel);
  SetAfterInput([this] { RequestReconcile(); });
  SetOnKey([this](UINT message, WPARAM key) { return BoardKey(message, key); });
  // Each surface the panel asks for is a fresh BoardSurface in the button-face colour; Detach
  // clears this factory again.
  panel.SetWindowSurfaceFactory(
      [] { return std::make_unique<BoardSurface>(platform::kColorBtnFace); });
}

void HostWindow::Detach() {
  windows_.clear();
  notices_.reset();
  if (!control_) return;
  Destroy();
  control_->Viewer().SetWindowSurfaceFactory(nullptr);
  SetBoard(nullptr);
  SetPopupMenu(nullptr);
  control_ = nullptr;
}

HWND HostWindow::Create(HWND parent, const RECT& bounds) {
  if (!control_) return nullptr;
  // Any earlier window is torn down first, so Create may be called again for a new activation.
  Destroy();
  if (!container_.Create(0, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, bounds, parent))
    return nullptr;
  control::TFrmVanteo& panel = control_->Viewer();
  FormStyle style;
  style.color = control::TFrmVanteo::kColor;
  // The literal is taken as UTF-8 and converted to code page 949 for the style.
  style.face = text::Utf8ToCp949("굴림");
  FormView& view = container_.Mirror(panel, style);
  view.SetPanelMenu(&panel.BottomBar(), &panel.Menu());
  view.SetAfterInput([this] { RequestReconcile(); });
  // Made after the panel's widgets, the board lies below them (the info panel covers it).
  if (HWND board = CreateBoardWindow(Handle(), 0, 0))
    SetWindowPos(board, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // The control takes the window's size at once; later sizes reach it through WM_SIZE in Own.
  control_->Window().Resize(bounds.right - bounds.left, bounds.bottom - bounds.top);
  // While this window exists, the platform's message boxes and file dialogs are owned by the
  // host's top-level window; Destroy clears that owner.
  if (Win32Platform* platform = Win32Platform::Current())
    platform->SetDialogOwner(GetAncestor(Handle(), GA_ROOT));
  return Handle();
}

void HostWindow::Destroy() {
  if (!Handle()) return;
  if (Win32Platform* platform = Win32Platform::Current()) platform->SetDialogOwner(nullptr);
  // The board window goes first, then the container that parents it.
  DestroyBoardWindow();
  container_.Destroy();
}

void HostWindow::SetBounds(const RECT& bounds) {
  if (Handle())
    MoveWindow(Handle(), bounds.left, bounds.top, bounds.right - bounds.left,
               bounds.bottom - bounds.top, TRUE);
}

void HostWindow::Activate() {
  if (control_) control_->Window().Show();
}

void HostWindow::Deactivate() {
  if (control_) control_->Window().Deactivate();
}

int HostWindow::KeyPress(int key) {
  if (!control_) return key;
  // Casting the result through unsigned char keeps bytes 128 to 255 positive: a returned char of
  // -1 gives 255, not -1.
  return static_cast<unsigned char>(control_->Window().KeyPress(static_cast<char>(key)));
}

bool HostWindow::BoardKey(UINT message, WPARAM key) {
  if (!control_) return false;
  if (message == WM_CHAR) {
    // Characters above 255 are dropped but still count as handled, so they go no further.
    if (key < 256) KeyPress(static_cast<int>(key));
    return true;
  }
  // The arrows, Home, End, PageUp and PageDown step through the record.
  return control::StepByKey(control_->Viewer(), control::ViewerKeyOf(static_cast<int>(key)));
}

void HostWindow::Draw(HDC dc, const RECT& bounds) {
  // The whole area is filled first, so the part the picture leaves uncovered shows the panel's
  // colour.
  HBRUSH background = CreateSolidBrush(ScreenColor(control::TFrmVanteo::kColor));
  FillRect(dc, &bounds, background);
  DeleteObject(background);
  if (!control_) return;
  const platform::Bitmap& picture = Picture();
  // The picture is clipped to the bounds: an 800 by 600 picture in 640 by 480 bounds copies only
  // its top-left 640 by 480.
  const int width = std::min<int>(picture.Width(), bounds.right - bounds.left);
  const int height = std::min<int>(picture.Height(), bounds.bottom - bounds.top);
  CopyPicture(dc, bounds.left, bounds.top, picture, {0, 0, width, height});
}

bool HostWindow::Own(HWND window, UINT message, WPARAM, LPARAM l, LRESULT& result) {
  switch (message) {
    case WM_SIZE:
      if (control_) control_->Window().Resize(LOWORD(l), HIWORD(l));
      result = 0;
      return true;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // BeginPaint and EndPaint validate the update region so WM_PAINT is not sent again; the
      // control then paints by its own path.
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      if (control_) control_->Window().PaintWindow();
      result = 0;
      return true;
    }
    default:
      break;
  }
  return false;
}

void HostWindow::RequestReconcile() {
  Win32Platform* platform = Win32Platform::Current();
  // The pending flag merges bursts of input: three inputs before the task runs still give a single
  // Reconcile.
  if (reconcilePending_ || !platform) return;
  reconcilePending_ = true;
  // alive_ dies with this object, so a task that runs after destruction finds its weak pointer
  // expired and does nothing.
  platform->Defer([this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.expired()) return;
    reconcilePending_ = false;
    Reconcile();
  });
}

void HostWindow::Reconcile() {
  if (!control_) return;
  // Dialogs also open from input into the windows of dialogs and user boards: every dialog open
  // on the thread is shown, by the first control that looks.
  notices_->ClaimOpenDialogs();
  const control::WindowNotices::Notices notices = notices_->Take();
  // Erasing a FormWindow destroys the window of a form reported closed.
  std::erase_if(windows_, [&](const std::unique_ptr<FormWindow>& window) {
    return std::find(notices.closed.begin(), notices.closed.end(), &window->Form()) !=
           notices.closed.end();
  });
  // New windows are owned by the host's top-level window, or by none while this control has no
  // window.
  HWND owner = Handle() ? GetAncestor(Handle(), GA_ROOT) : nullptr;
  const auto afterInput = [this] { RequestReconcile(); };
  for (const auto& opened : notices.opened) {
    // Shows looks at every window of the thread, so a form that is already shown is not opened a
    // second time.
    if (!FormWindow::Shows(*opened.form))
      windows_.push_back(std::make_unique<FormWindow>(*opened.form, owner, afterInput));
  }
}

}  // namespace dolmira::win32
