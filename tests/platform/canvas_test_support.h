#pragma once

#include <map>
#include <string>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "support/ascii_bitmap.h"

namespace dolmira::platform {

inline constexpr Color kWhite = Rgb(255, 255, 255);
inline constexpr Color kBlack = Rgb(0, 0, 0);
inline constexpr Color kRed = Rgb(255, 0, 0);
inline constexpr Color kNavy = Rgb(0, 0, 128);

// A white bitmap with a canvas on it whose pen is black and whose brush is red; pictures print
// white as '.', black as '#' and red as 'o'.
class CanvasTest {
 public:
  CanvasTest(int width, int height) : bitmap(width, height), canvas(bitmap) {
    canvas.SetBrush({.color = kWhite});
    canvas.FillRect({0, 0, width, height});
    canvas.SetBrush({.color = kRed});
  }

  std::string Shown() const {
    return test::AsciiBitmap(bitmap, {{kWhite, '.'}, {kBlack, '#'}, {kRed, 'o'}});
  }

  Bitmap bitmap;
  Canvas canvas;
};

}  // namespace dolmira::platform
