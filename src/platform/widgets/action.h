#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/widgets/widget.h"

namespace dolmira::platform {

// A command with a caption, a hint and a picture, run by buttons and menu items alike.
class Action : public Widget {
 public:
  using Widget::Widget;

  const Bitmap& Picture() const { return picture_; }
  void SetPicture(Bitmap picture) { picture_ = std::move(picture); }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index) { imageIndex_ = index; }
  void SetOnExecute(std::function<void()> handler) { onExecute_ = std::move(handler); }
  // Runs the command (through the application's error hook); nothing while disabled.
  void Execute();

 private:
  Bitmap picture_;
  int imageIndex_ = -1;
  std::function<void()> onExecute_;
};

// A popup menu: items that run actions, and separators (a null action).
class PopupMenu : public Widget {
 public:
  using Widget::Widget;

  struct Item {
    std::string name;
    Action* action;  // nullptr for a separator
  };
  const std::vector<Item>& Items() const { return items_; }
  void AddItem(std::string name, Action* action) { items_.push_back({std::move(name), action}); }
  void AddSeparator() { items_.push_back({"", nullptr}); }
  // The user chooses the item of that name.
  void Choose(const std::string& name);

 private:
  std::vector<Item> items_;
};

}  // namespace dolmira::platform
