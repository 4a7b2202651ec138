#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rect.h"

namespace dolmira::platform {

class Widget;

// Follows the changes of a widget; a backend that shows widgets on a screen attaches one to
// mirror them. The headless backend needs none: the widgets themselves are its model.
class WidgetObserver {
 public:
  virtual ~WidgetObserver() = default;
  virtual void WidgetChanged(Widget& widget) = 0;
};

// Runs an event handler of a window. An error it raises ends it and goes to the application's
// error hook, which by default discards it without a message.
void RunEventHandler(const std::function<void()>& handler);

// Replaces the application's error hook of the calling thread, whose windows run their handlers
// there; nullptr restores the default that discards errors.
void SetApplicationErrorHook(std::function<void(const std::exception&)> hook);

// Base of every widget: a name, a place in its parent (left, top, width, height), a text (caption
// or content, code page 949), a hint, visibility, an enabled state and a tag. A widget owns the
// children created with it as parent.
class Widget {
 public:
  Widget(std::string name, Widget* parent);
  virtual ~Widget();
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  const std::string& Name() const { return name_; }
  Widget* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Widget>>& Children() const { return children_; }
  // The widget of that name among this widget's descendants, or nullptr.
  Widget* Find(std::string_view name);
  // The same, as the kind the caller expects; nullptr when the kind differs.
  template <typename Kind>
  Kind* FindAs(std::string_view name) {
    return dynamic_cast<Kind*>(Find(name));
  }

  // Creates a child widget owned by this one.
  template <typename Kind, typename... Args>
  Kind& Add(std::string name, Args&&... args) {
    auto child = std::make_unique<Kind>(std::move(name), this, std::forward<Args>(args)...);
    Kind& result = *child;
    children_.push_back(std::move(child));
    return result;
  }

  const Rect& Bounds() const { return bounds_; }  // Left, Top, Right, Bottom in the parent
  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Right - bounds_.Left; }
  int Height() const { return bounds_.Bottom - bounds_.Top; }
  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

  const std::string& Text() const { return text_; }
  // Sets the text as the program does; handlers that follow the user's typing do not run.
  void SetText(const std::string& text);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  void SetObserver(WidgetObserver* observer) { observer_ = observer; }

  // A token that expires when the widget is destroyed: code that runs a handler which may free
  // the widget checks it before touching the widget again.
  std::weak_ptr<const bool> Lifetime() const { return lifetime_; }

 protected:
  // Tells the observer, if any, that something shown changed.
  void Changed();

 private:
  std::string name_;
  Widget* parent_;
  std::vector<std::unique_ptr<Widget>> children_;
  Rect bounds_;
  std::string text_;
  std::string hint_;
  bool visible_ = true;
  bool enabled_ = true;
  int tag_ = 0;
  WidgetObserver* observer_ = nullptr;
  std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace dolmira::platform
