#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/widgets/widget.h"

namespace dolmira::platform {

class Action;

// A caption.
class Label : public Widget {
 public:
  using Widget::Widget;
};

// A rectangle that holds other widgets; a group box is a panel with a caption.
class Panel : public Widget {
 public:
  using Widget::Widget;
};

// A single-line text box. The user's typing (Type) runs OnChange; SetText by the program does not.
class TextBox : public Widget {
 public:
  using Widget::Widget;

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  // The most characters the user may type; 0 for no limit.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int maxLength) { maxLength_ = maxLength; }
  void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

  // The user replaces the text (cut to MaxLength); nothing happens to a read-only box.
  void Type(const std::string& text);

 private:
  bool readOnly_ = false;
  int maxLength_ = 0;
  std::function<void()> onChange_;
};

// What closing a modal form answers.
enum class ModalResult { None, Ok, Cancel };

// A push button, picture button or toggle button. A toggle button (GroupIndex above 0) stays
// down when clicked; with AllowAllUp a click on a down button brings it up again.
class Button : public Widget {
 public:
  using Widget::Widget;

  // The picture the button shows; empty for a caption only.
  const Bitmap& Picture() const { return picture_; }
  void SetPicture(Bitmap picture);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int groupIndex) { groupIndex_ = groupIndex; }
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool allowAllUp) { allowAllUp_ = allowAllUp; }
  bool Down() const { return down_; }
  void SetDown(bool down);
  // Closing result of a dialog button (OK or cancel); None for an ordinary button.
  ModalResult Result() const { return result_; }
  void SetResult(ModalResult result) { result_ = result; }
  bool Default() const { return default_; }  // answers Enter
  void SetDefault(bool isDefault) { default_ = isDefault; }
  bool Cancel() const { return cancel_; }  // answers Esc
  void SetCancel(bool isCancel) { cancel_ = isCancel; }

  void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
  // Runs its action instead of a click handler; the action's caption, hint and enabled state
  // are the button's.
  void SetAction(Action* action);
  Action* GetAction() const { return action_; }

  // The user clicks: a toggle changes its down state, then the handler or action runs, then a
  // dialog button closes its form with its result. A disabled button does nothing.
  void Click();

 private:
  Bitmap picture_;
  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  bool down_ = false;
  ModalResult result_ = ModalResult::None;
  bool default_ = false;
  bool cancel_ = false;
  std::function<void()> onClick_;
  Action* action_ = nullptr;
};

// A horizontal track bar with integer positions from Min to Max.
class TrackBar : public Widget {
 public:
  using Widget::Widget;

  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetRange(int min, int max);
  int Position() const { return position_; }
  // Moves the thumb (kept within the range); OnChange runs when the position changes.
  void SetPosition(int position);
  void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

 private:
  int min_ = 0;
  int max_ = 10;
  int position_ = 0;
  std::function<void()> onChange_;
};

// A combo box: a list of entries and a text. With typing allowed the user may also type. The
// user's typing or choosing runs OnChange; the program's SetText and list changes do not.
class ComboBox : public Widget {
 public:
  using Widget::Widget;

  std::vector<std::string>& Items() { return items_; }
  const std::vector<std::string>& Items() const { return items_; }
  bool AllowTyping() const { return allowTyping_; }
  void SetAllowTyping(bool allowTyping) { allowTyping_ = allowTyping; }
  // The chosen entry, -1 for none.
  int ItemIndex() const { return itemIndex_; }
  // Chooses an entry as the program does (-1 clears the choice and the text); no OnChange.
  void SetItemIndex(int index);
  void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

  // The user chooses the entry `index`.
  void Choose(int index);
  // The user types `text` (only where typing is allowed).
  void Type(const std::string& text);

 private:
  std::vector<std::string> items_;
  bool allowTyping_ = true;
  int itemIndex_ = -1;
  std::function<void()> onChange_;
};

// An integer box with up and down arrows. Setting the value brings a number below Min up to
// Min, else one above Max down to Max, unless the two are equal; the arrows never leave the
// bounds; reading the value converts the text as typed, unbounded, and gives Min for a text that
// is no integer.
class SpinEdit : public Widget {
 public:
  using Widget::Widget;

  int Min() const { return min_; }
  void SetMin(int min) { min_ = min; }
  int Max() const { return max_; }
  void SetMax(int max) { max_ = max; }
  int Value() const;
  void SetValue(int value);
  // The user presses an arrow: one up or down, within the bounds.
  void StepUp();
  void StepDown();
  // The user types into the box.
  void Type(const std::string& text) { SetText(text); }
  // A key pressed in the box; the handler may answer it.
  void SetOnKeyDown(std::function<void(int key)> handler) { onKeyDown_ = std::move(handler); }
  void KeyDown(int key);

 private:
  int min_ = 0;
  int max_ = 100;
  std::function<void(int)> onKeyDown_;
};

constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeyDelete = 46;

}  // namespace dolmira::platform
