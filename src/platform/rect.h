#pragma once

namespace dolmira::platform {

// A rectangle of four signed integers. For pixel rectangles Right and Bottom are exclusive; for
// ranges of cells or positions the owner says which.
struct Rect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  bool operator==(const Rect&) const = default;
};

}  // namespace dolmira::platform
