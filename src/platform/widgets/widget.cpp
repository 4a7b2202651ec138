/*
 * Provides the widget base: each setter stores its value and then calls Changed, which forwards to
 * the observer when one is attached. RunEventHandler wraps every handler so its std::exception
 * goes to a per-thread error hook.
 */
#include "platform/widgets/widget.h"

#include <exception>

namespace dolmira::platform {
namespace {

std::function<void(const std::exception&)>& ErrorHook() {
  thread_local std::function<void(const std::exception&)> hook;  // the calling thread's
  return hook;
}

}  // namespace

void RunEventHandler(const std::function<void()>& handler) {
  // Only std::exception is caught; with no hook set, the error is dropped.
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& error) {
    if (ErrorHook()) ErrorHook()(error);
  }
}

void SetApplicationErrorHook(std::function<void(const std::exception&)> hook) {
  ErrorHook() = std::move(hook);
}

Widget::Widget(std::string name, Widget* parent) : name_(std::move(name)), parent_(parent) {}

Widget::~Widget() = default;

// Depth-first: a child's own descendants are searched before its later siblings; the widget itself
// is never tested.
Widget* Widget::Find(std::string_view name) {
  for (const auto& child : children_) {
    if (child->Name() == name) return child.get();
    if (Widget* found = child->Find(name)) return found;
  }
  return nullptr;
}

void Widget::SetBounds(int left, int top, int width, int height) {
  // Width and height become exclusive Right and Bottom: SetBounds(10, 20, 30, 40) gives {10, 20,
  // 40, 60}.
  bounds_ = {left, top, left + width, top + height};
  Changed();
}

void Widget::SetText(const std::string& text) {
  text_ = text;
  Changed();
}

void Widget::SetHint(const std::string& hint) {
  hint_ = hint;
  Changed();
}

void Widget::SetVisible(bool visible) {
  visible_ = visible;
  Changed();
}

void Widget::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Changed();
}

void Widget::Changed() {
  if (observer_) observer_->WidgetChanged(*this);
}

}  // namespace dolmira::platform
