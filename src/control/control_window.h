#pragma once

#include <functional>
#include <string>

#include "platform/widgets/form.h"

namespace dolmira::control {

// The control's own window, which the host places on its surface and sizes. Besides a form's
// activation it has the window events the control forwards to its host; the host side (a binding
// or a test) raises them through the methods below. Each handler runs through the application's
// error hook.
class ControlWindow : public platform::Form {
 public:
  // Builds the window at its designed size; `onCreate`, when set, runs as its creation event
  // at the end of construction, with the window as its sender.
  ControlWindow(std::string name, int width, int height,
                const std::function<void(ControlWindow& Sender)>& onCreate);

  void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
  void SetOnDblClick(std::function<void()> handler) { onDblClick_ = std::move(handler); }
  void SetOnDeactivate(std::function<void()> handler) { onDeactivate_ = std::move(handler); }
  void SetOnDestroy(std::function<void()> handler) { onDestroy_ = std::move(handler); }
  void SetOnPaint(std::function<void()> handler) { onPaint_ = std::move(handler); }
  // The handler may change the key (0 cancels it).
  void SetOnKeyPress(std::function<void(char& key)> handler) { onKeyPress_ = std::move(handler); }
  // Runs after the host gave the window a new size.
  void SetOnResize(std::function<void()> handler) { onResize_ = std::move(handler); }

  // The host's side: activation (Form::Show), deactivation, a click and a double click on the
  // window itself, a paint, a key press (returns the key the window goes on to process), and
  // a new size.
  void Deactivate();
  void Click();
  void DblClick();
  void PaintWindow();
  char KeyPress(char key);
  void Resize(int width, int height);
  // The window is about to go: raises the destroy event. Its owner calls this first.
  void Destroying();

 private:
  std::function<void()> onClick_;
  std::function<void()> onDblClick_;
  std::function<void()> onDeactivate_;
  std::function<void()> onDestroy_;
  std::function<void()> onPaint_;
  std::function<void(char&)> onKeyPress_;
  std::function<void()> onResize_;
};

}  // namespace dolmira::control
