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

}  // namespace dolmira::platform
