/*
 * Raises the control window's events: construction sets the caption to the window's name, sizes
 * the window and runs the creation handler, and each host-side method hands its stored handler to
 * platform::RunEventHandler so that errors reach the application's error hook.
 */
#include "control/control_window.h"

namespace dolmira::control {

ControlWindow::ControlWindow(std::string name, int width, int height,
                             const std::function<void(ControlWindow& Sender)>& onCreate)
    : platform::Form(std::move(name), nullptr) {
  SetText(Name());
  SetBounds(0, 0, width, height);
  // The creation handler runs last, so it sees the window already captioned and at its designed
  // size.
  if (onCreate) platform::RunEventHandler([&] { onCreate(*this); });
}

void ControlWindow::Destroying() {
  platform::RunEventHandler(onDestroy_);
}

void ControlWindow::Deactivate() {
  platform::RunEventHandler(onDeactivate_);
}

void ControlWindow::Click() {
  platform::RunEventHandler(onClick_);
}

void ControlWindow::DblClick() {
  platform::RunEventHandler(onDblClick_);
}

void ControlWindow::PaintWindow() {
  platform::RunEventHandler(onPaint_);
}

// The lambda captures `key` by reference, so a handler's change (0 cancels) is what the method
// returns to the host.
char ControlWindow::KeyPress(char key) {
  if (onKeyPress_) platform::RunEventHandler([&] { onKeyPress_(key); });
  return key;
}

// The bounds change before the handler runs, so the handler reads the new size.
void ControlWindow::Resize(int width, int height) {
  SetBounds(Left(), Top(), width, height);
  platform::RunEventHandler(onResize_);
}

}  // namespace dolmira::control
