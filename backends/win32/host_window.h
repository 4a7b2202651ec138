#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "board_surface.h"
#include "control/control_object.h"
#include "control/window_notices.h"
#include "form_window.h"

namespace dolmira::win32 {

// The control's window in its host: a child window of a window the host gives, into which the
// viewer panel is placed, its board in a window of its own (this object is that board's
// surface: make the control with it as its board window, then Attach). The dialogs and user
// board windows the panel opens get top-level windows of their own, owned by the host's
// top-level window. The object exists before, between and after the times its window exists
// (in-place activation and deactivation); without a window the control can still be drawn
// into any device context (Draw).
class HostWindow : public BoardSurface {
 public:
  HostWindow();
  ~HostWindow() override;

  // Follows `control`, which was made with this object as its board window, until Detach (to be
  // called before the control goes; it closes the windows of dialogs and user boards).
  void Attach(control::TDolmiraX& control);
  void Detach();

  // Creates the window in `parent` at `bounds` (the parent's client coordinates); the control
  // takes the window's size. Returns nullptr when there is no control or the system refused.
  HWND Create(HWND parent, const RECT& bounds);
  // Destroys the window; the control, its user board windows and the picture stay.
  void Destroy();
  HWND Handle() const { return container_.Handle(); }
  // The panel's widgets as windows; nullptr while there is no window.
  FormView* PanelView() const { return container_.View(); }
  // Moves and sizes the window (the control follows the new size).
  void SetBounds(const RECT& bounds);

  // The window gains and loses the user's attention: the control's activation events.
  void Activate();
  void Deactivate();
  // A character typed into the control; returns the character processed after the host's
  // OnKeyPress (0 when cancelled).
  int KeyPress(int key);

  // Draws the control into `dc` within `bounds`: the board's picture at the top-left corner,
  // the rest in the panel's colour.
  void Draw(HDC dc, const RECT& bounds);

  // The top-level windows of dialogs and user boards that are open.
  const std::vector<std::unique_ptr<FormWindow>>& Windows() const { return windows_; }
  // Opens and closes those windows to match the forms; runs by itself after each user input.
  void Reconcile();

 private:
  bool Own(HWND window, UINT message, WPARAM w, LPARAM l, LRESULT& result);
  bool BoardKey(UINT message, WPARAM key);
  void RequestReconcile();

  control::TDolmiraX* control_ = nullptr;
  std::unique_ptr<control::WindowNotices> notices_;  // of the control's panel
  ContainerWindow container_;
  std::vector<std::unique_ptr<FormWindow>> windows_;
  bool reconcilePending_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dolmira::win32
