/*
 * Gives the standard controls their behaviour. Methods that stand for the user (Type, Choose,
 * Click, the arrows, KeyDown) run handlers through RunEventHandler, so a handler's std::exception
 * goes to the error hook instead of out of the control. Setters store their value and report it to
 * the observer through SetText or Changed. Button::Click also ties together toggle groups among
 * siblings, an attached Action and the closing of the enclosing form.
 */
#include "platform/widgets/controls.h"

#include <algorithm>

#include "platform/widgets/action.h"
#include "platform/widgets/form.h"
#include "text/byte_strings.h"

namespace dolmira::platform {

void TextBox::Type(const std::string& text) {
  if (readOnly_ || !Enabled()) return;
  // The limit counts bytes of the string: with MaxLength 3, typing "abcdef" stores "abc".
  SetText(maxLength_ > 0 && static_cast<int>(text.size()) > maxLength_ ? text.substr(0, maxLength_)
                                                                       : text);
  RunEventHandler(onChange_);
}

void Button::SetPicture(Bitmap picture) {
  picture_ = std::move(picture);
  Changed();
}

void Button::SetDown(bool down) {
  down_ = down;
  Changed();
}

void Button::SetAction(Action* action) {
  action_ = action;
  if (!action) return;
  SetText(action->Text());
  SetHint(action->Hint());
}

void Button::Click() {
  if (!Enabled() || (action_ && !action_->Enabled())) return;
  if (groupIndex_ > 0) {
    // The button ends up down unless it was already down with AllowAllUp set; a down button
    // without AllowAllUp stays down on a second click.
    const bool down = !(down_ && allowAllUp_);
    if (down && Parent()) {
      // Only buttons with the same group index under the same parent are released, before this one
      // goes down.
      for (const auto& sibling : Parent()->Children()) {
        auto* other = dynamic_cast<Button*>(sibling.get());
        if (other && other != this && other->groupIndex_ == groupIndex_) other->SetDown(false);
      }
    }
    SetDown(down);
  }
  // Taken before the handler runs, because the handler may close the form and have its owner free
  // it, destroying this button with it.
  const std::weak_ptr<const bool> alive = Lifetime();
  if (action_) {
    action_->Execute();
  } else {
    RunEventHandler(onClick_);
  }
  if (alive.expired()) return;  // the handler closed and freed the button's form
  // The form closes only after the handler, so the handler still sees it open; FormOf walks up to
  // the nearest enclosing form.
  if (result_ != ModalResult::None) {
    if (Form* form = FormOf(*this)) form->Close(result_);
  }
}

void TrackBar::SetRange(int min, int max) {
  min_ = min;
  // A max below min is raised to min, so SetRange(5, 2) gives 5..5; the position is then pulled
  // into the new range.
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
  Changed();
}

void TrackBar::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  // Clamping first means a request that lands on the current position runs no handler: at Max 10
  // and position 10, SetPosition(15) does nothing.
  if (position == position_) return;
  position_ = position;
  Changed();
  RunEventHandler(onChange_);
}

void ComboBox::SetItemIndex(int index) {
  // Any index outside the list, not just -1, clears both the choice and the text.
  itemIndex_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  SetText(itemIndex_ >= 0 ? items_[itemIndex_] : std::string());
}

void ComboBox::Choose(int index) {
  if (!Enabled() || index < 0 || index >= static_cast<int>(items_.size())) return;
  SetItemIndex(index);
  RunEventHandler(onChange_);
}

void ComboBox::Type(const std::string& text) {
  if (!Enabled() || !allowTyping_) return;
  const auto found = std::find(items_.begin(), items_.end(), text);
  // Text equal to an entry selects that entry; any other text clears the index but is still kept
  // as the text.
  itemIndex_ = found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
  SetText(text);
  RunEventHandler(onChange_);
}

int SpinEdit::Value() const {
  return TextToIntDef(Text(), min_);
}

void SpinEdit::SetValue(int value) {
  // Min is tested first: with Max below Min, a number below Min becomes Min and one above Max
  // becomes Max.
  if (min_ != max_) {
    if (value < min_) {
      value = min_;
    } else if (value > max_) {
      value = max_;
    }
  }
  SetText(std::to_string(value));
}

void SpinEdit::StepUp() {
  // std::max keeps the upper bound at least Min, since std::clamp needs low <= high; with Min 5
  // and Max 2 both arrows give 5.
  SetText(std::to_string(std::clamp(Value() + 1, min_, std::max(min_, max_))));
}

void SpinEdit::StepDown() {
  SetText(std::to_string(std::clamp(Value() - 1, min_, std::max(min_, max_))));
}

void SpinEdit::KeyDown(int key) {
  if (onKeyDown_) RunEventHandler([&] { onKeyDown_(key); });
}

}  // namespace dolmira::platform
