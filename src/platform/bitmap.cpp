/*
 * Keeps pixels reduced to the bitmap's format: every write, the transparent key and SetFormat pass
 * colours through Stored, so stored colours compare equal whenever they read back alike.
 */
#include "platform/bitmap.h"

#include <algorithm>

namespace dolmira::platform {
namespace {

Color ReduceTo565(Color c) {
  // 5-6-5 keeps the high bits; reading widens them again by repeating the high bits.
  const int r5 = RedOf(c) >> 3;
  const int g6 = GreenOf(c) >> 2;
  const int b5 = BlueOf(c) >> 3;
  // Repeating the high bits fills the low ones: red 255 gives r5 = 31, then 248 | 7 = 255; green
  // 132 gives g6 = 33, then 132 | 2 = 134.
  return Rgb((r5 << 3) | (r5 >> 2), (g6 << 2) | (g6 >> 4), (b5 << 3) | (b5 >> 2));
}

}  // namespace

Bitmap::Bitmap(int width, int height, PixelFormat format) : format_(format) {
  SetSize(width, height);
}

void Bitmap::SetSize(int width, int height) {
  // Negative sizes become 0, so such a bitmap holds no pixels and Contains is false everywhere.
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, Rgb(0, 0, 0));
}

void Bitmap::SetFormat(PixelFormat format) {
  format_ = format;
  for (Color& c : pixels_)
    c = Stored(c);
  transparent_color_ = Stored(transparent_color_);
}

Color Bitmap::Stored(Color color) const {
  return format_ == PixelFormat::Rgb565 ? ReduceTo565(color) : (color & 0xFFFFFF);
}

Color Bitmap::Pixel(int x, int y) const {
  return Contains(x, y) ? pixels_[static_cast<std::size_t>(y) * width_ + x] : Rgb(0, 0, 0);
}

void Bitmap::SetPixel(int x, int y, Color color) {
  if (Contains(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = Stored(color);
}

}  // namespace dolmira::platform
