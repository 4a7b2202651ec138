#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "board_surface.h"
#include "form_view.h"
#include "platform/widgets/form.h"
#include "window_class.h"

namespace dolmira::win32 {

// A window of the backend that holds a form's widgets: the view of the form and, where the form
// has one, the window of its board. `own` sees each message first and answers true for those it
// handled.
class ContainerWindow : private MessageHandler {
 public:
  using OwnHandler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;
  explicit ContainerWindow(OwnHandler own = {}) : own_(std::move(own)) {}
  ~ContainerWindow() override;
  ContainerWindow(const ContainerWindow&) = delete;
  ContainerWindow& operator=(const ContainerWindow&) = delete;

  HWND Create(DWORD exStyle, const wchar_t* title, DWORD style, const RECT& bounds, HWND parent);
  void Destroy();
  HWND Handle() const { return window_; }
  // Mirrors `form` inside the window (once the window exists).
  FormView& Mirror(platform::Form& form, const FormStyle& style);
  FormView* View() const { return view_.get(); }

 private:
  LRESULT HandleMessage(HWND window, UINT message, WPARAM w, LPARAM l) override;

  OwnHandler own_;
  HWND window_ = nullptr;
  std::unique_ptr<FormView> view_;
};

// A top-level window of its own for a dialog or a user board window: the form's caption and
// size, placed at the centre of the screen. A dialog disables its owner while it is open and
// closes with the cancel result from the window's close box; a user board window closes as its
// form's close does (which frees it).
class FormWindow {
 public:
  FormWindow(platform::Form& form, HWND owner, std::function<void()> afterInput);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  platform::Form& Form() const { return form_; }
  bool Alive() const { return !alive_.expired(); }
  HWND Handle() const { return container_.Handle(); }
  FormView& View() const { return *container_.View(); }
  // The window of the form's board; nullptr for a form without one.
  BoardSurface* Board() const { return board_; }
  // Whether some window of the thread shows `form` now.
  static bool Shows(const platform::Form& form);

 private:
  bool Own(HWND window, UINT message, WPARAM w, LPARAM l, LRESULT& result);

  platform::Form& form_;
  std::weak_ptr<const bool> alive_;
  HWND owner_;
  bool modal_;
  std::function<void()> afterInput_;
  ContainerWindow container_;
  BoardSurface* board_ = nullptr;
};

}  // namespace dolmira::win32
