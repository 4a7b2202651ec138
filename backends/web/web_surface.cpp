/*
 * Keeps the bounding box of the changed screen area for the page to copy, and repaints the control
 * only when the surface is marked invalid or the control's size no longer matches the screen.
 */
#include "web_surface.h"

#include <algorithm>

namespace dolmira::web {

void WebSurface::ScreenChanged(const platform::Rect& pixels) {
  // Empty or inverted rectangles are ignored.
  if (pixels.Right <= pixels.Left || pixels.Bottom <= pixels.Top) return;
  if (dirty_.Right <= dirty_.Left || dirty_.Bottom <= dirty_.Top) {
    dirty_ = pixels;
    return;
  }
  // {0,0,10,10} joined with {20,5,30,15} gives {0,0,30,15}.
  dirty_ = {std::min(dirty_.Left, pixels.Left), std::min(dirty_.Top, pixels.Top),
            std::max(dirty_.Right, pixels.Right), std::max(dirty_.Bottom, pixels.Bottom)};
}

void WebSurface::Flush(platform::Control& control) {
  // A new screen size marks the surface invalid, so the control repaints.
  if (screen_.Width() != control.Width() || screen_.Height() != control.Height()) {
    screen_.SetSize(control.Width(), control.Height());
    invalid_ = true;
  }
  if (!invalid_) return;
  invalid_ = false;
  control.Paint();
}

platform::Rect WebSurface::TakeDirty() {
  platform::Rect r = dirty_;
  // Cleared, so the next call reports only later changes.
  dirty_ = {};
  // Clamped to the screen: {-5,0,700,10} on a screen 640 wide gives {0,0,640,10}.
  r.Left = std::max(r.Left, 0);
  r.Top = std::max(r.Top, 0);
  r.Right = std::min(r.Right, screen_.Width());
  r.Bottom = std::min(r.Bottom, screen_.Height());
  if (r.Right <= r.Left || r.Bottom <= r.Top) return {};
  return r;
}

}  // namespace dolmira::web
