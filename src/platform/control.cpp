/*
 * Keeps the links between controls and their window consistent: SetParent moves a control from one
 * window's list to another's, and each side's destructor unlinks it from the other. Colour and
 * repaint requests pass to the parent while there is one; a followed colour falls back to the
 * stored one without it.
 */
#include "platform/control.h"

namespace dolmira::platform {

Surface::~Surface() {
  for (Control* control : controls_)
    control->parent_ = nullptr;
}

Control::~Control() {
  if (parent_) std::erase(parent_->controls_, this);
}

void Control::SetParent(Surface* parent) {
  if (parent_) std::erase(parent_->controls_, this);
  parent_ = parent;
  if (parent_) parent_->controls_.push_back(this);
  ParentChanged();
}

void Control::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  Resized();
}

void Control::Invalidate() {
  if (parent_) parent_->Invalidate();
}

ColorValue Control::Color() const {
  if (parentColor_ && parent_) return parent_->Color();
  return color_;
}

void Control::SetColor(ColorValue color) {
  color_ = color;
  parentColor_ = false;
  Invalidate();
}

void Control::SetParentColor(bool follow) {
  parentColor_ = follow;
  Invalidate();
}

}  // namespace dolmira::platform
