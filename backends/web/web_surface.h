#pragma once

#include "platform/control.h"
#include "platform/rect.h"

namespace dolmira::web {

// The window a board is shown in on the page: its screen is a bitmap the page copies into a
// canvas. A request to repaint is remembered and carried out by Flush; pixels drawn straight onto
// the screen (a cell's redraw) are collected into one dirty rectangle that the page copies.
class WebSurface : public platform::Surface {
 public:
  explicit WebSurface(platform::ColorValue color) : color_(color) {}

  void Invalidate() override { invalid_ = true; }
  platform::ColorValue Color() const override { return color_; }
  platform::Bitmap* Screen() override { return &screen_; }
  void ScreenChanged(const platform::Rect& pixels) override;

  // Carries out a pending repaint of `control`, sizing the screen to it first.
  void Flush(platform::Control& control);
  // The pixels changed since the last call, within the screen; empty when none.
  platform::Rect TakeDirty();

 private:
  platform::ColorValue color_;
  bool invalid_ = true;
  platform::Bitmap screen_;
  platform::Rect dirty_;
};

}  // namespace dolmira::web
