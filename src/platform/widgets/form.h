#pragma once

#include <functional>

#include "platform/widgets/controls.h"

namespace dolmira::platform {

// A window: a top-level form, a dialog run modally, or a borderless form placed inside another
// widget. Dialogs never block: ShowModal returns at once and its continuation runs with the
// result when the dialog closes.
class Form : public Widget {
 public:
  Form(std::string name, Widget* parent);
  ~Form() override;

  bool Showing() const { return showing_; }
  bool Modal() const { return modal_; }
  // Shows the form as an ordinary window.
  void Show();
  // Shows the form as a dialog; `done` runs with the result when it closes.
  void ShowModal(std::function<void(ModalResult)> done);
  // Closes the form: a dialog with `result` (its continuation runs), a window by its close
  // handler, which may ask to be freed (see SetOnFree).
  void Close(ModalResult result = ModalResult::None);

  // Runs when the form becomes active (shown).
  void SetOnActivate(std::function<void()> handler) { onActivate_ = std::move(handler); }
  // Runs when the form closes, before the continuation of a dialog.
  void SetOnClose(std::function<void()> handler) { onClose_ = std::move(handler); }
  // Runs when a closed form asks to be freed; the owner of the form frees it there.
  void SetOnFree(std::function<void(Form&)> handler) { onFree_ = std::move(handler); }
  // Whether closing frees the form (the close action "free").
  void SetFreeOnClose(bool freeOnClose) { freeOnClose_ = freeOnClose; }

  // A key pressed while the form is active: Enter clicks the default button, Esc the cancel
  // button; the key handler, when set, sees the key first (key preview).
  void SetOnKeyDown(std::function<void(int key)> handler) { onKeyDown_ = std::move(handler); }
  void KeyDown(int key);

  // Every form shown modally on this thread and not yet closed, the most recent last.
  static const std::vector<Form*>& OpenDialogs();

 private:
  Button* FindButton(bool wantDefault);

  bool showing_ = false;
  bool modal_ = false;
  bool freeOnClose_ = false;
  std::function<void(ModalResult)> done_;
  std::function<void()> onActivate_;
  std::function<void()> onClose_;
  std::function<void(Form&)> onFree_;
  std::function<void(int)> onKeyDown_;
};

// The form a widget lies in, or nullptr.
Form* FormOf(Widget& widget);

}  // namespace dolmira::platform
