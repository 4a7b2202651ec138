#include "platform/control.h"

namespace dolmira::platform {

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
