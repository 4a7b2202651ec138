/*
 * Shows and closes forms without blocking. ShowModal records the form in a per-thread list of open
 * dialogs; Close takes it out, runs the close handler, then the stored continuation, then the free
 * handler. KeyDown gives the preview handler each key before Enter or Esc clicks the default or
 * cancel button found by searching the form's widgets.
 */
#include "platform/widgets/form.h"

#include <algorithm>

namespace dolmira::platform {
namespace {

std::vector<Form*>& Dialogs() {
  thread_local std::vector<Form*> dialogs;  // a thread's windows are its own
  return dialogs;
}

}  // namespace

Form::Form(std::string name, Widget* parent) : Widget(std::move(name), parent) {
  // Forms start hidden until Show or ShowModal.
  SetVisible(false);
}

Form::~Form() {
  // Keeps OpenDialogs from holding a pointer to a form destroyed while still open.
  std::erase(Dialogs(), this);
}

const std::vector<Form*>& Form::OpenDialogs() {
  return Dialogs();
}

void Form::Show() {
  showing_ = true;
  SetVisible(true);
  RunEventHandler(onActivate_);
}

void Form::ShowModal(std::function<void(ModalResult)> done) {
  modal_ = true;
  done_ = std::move(done);
  Dialogs().push_back(this);
  Show();
}

void Form::Close(ModalResult result) {
  // A second Close, such as one made from a close handler, returns here, so the handlers run once
  // per showing.
  if (!showing_) return;
  showing_ = false;
  SetVisible(false);
  std::erase(Dialogs(), this);
  RunEventHandler(onClose_);
  // The continuation and the freeing come last: either may end this form's life.
  auto done = std::move(done_);
  done_ = nullptr;
  // Clearing modal_ and done_ before the continuation lets a continuation that shows the form
  // again keep its new state.
  const bool wasModal = modal_;
  modal_ = false;
  // A local copy, because the call below may destroy this form and its onFree_ member with it.
  auto free = freeOnClose_ ? onFree_ : nullptr;
  if (wasModal && done) RunEventHandler([&] { done(result); });
  if (free) free(*this);
}

Button* Form::FindButton(bool wantDefault) {
  // A depth-first search from the form itself; children are popped last first, and the first
  // matching button wins.
  std::vector<Widget*> pending = {this};
  while (!pending.empty()) {
    Widget* widget = pending.back();
    pending.pop_back();
    if (auto* button = dynamic_cast<Button*>(widget)) {
      if (wantDefault ? button->Default() : button->Cancel()) return button;
    }
    for (const auto& child : widget->Children())
      pending.push_back(child.get());
  }
  return nullptr;
}

void Form::KeyDown(int key) {
  if (onKeyDown_) RunEventHandler([&] { onKeyDown_(key); });
  if (key != kKeyEnter && key != kKeyEscape) return;
  if (Button* button = FindButton(key == kKeyEnter)) button->Click();
}

Form* FormOf(Widget& widget) {
  for (Widget* w = &widget; w; w = w->Parent()) {
    if (auto* form = dynamic_cast<Form*>(w)) return form;
  }
  return nullptr;
}

}  // namespace dolmira::platform
