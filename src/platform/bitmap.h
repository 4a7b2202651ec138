#pragma once

#include <cstdint>
#include <vector>

namespace dolmira::platform {

// A colour as the system stores it: red in the lowest byte, then green, then blue.
using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) {
  return c & 0xFF;
}
constexpr int GreenOf(Color c) {
  return (c >> 8) & 0xFF;
}
constexpr int BlueOf(Color c) {
  return (c >> 16) & 0xFF;
}

// How a bitmap stores its pixels: full colour, or 16 bits in 5-6-5 (the stone images).
enum class PixelFormat : std::uint8_t { Rgb24, Rgb565 };

// A picture in memory. It only stores pixels and checks bounds: writes outside the picture are
// ignored, reads outside it give black. A 5-6-5 bitmap keeps the colour it was given reduced to
// 5-6-5 and reads back that reduced colour widened again. A transparent bitmap is drawn without
// the pixels of its transparent colour (the canvas honours this).
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgb24);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  PixelFormat Format() const { return format_; }

  // New size; the content becomes black. Keeps its storage when it is large enough, so a resize
  // to a size the bitmap already had does not allocate.
  void SetSize(int width, int height);
  void SetFormat(PixelFormat format);

  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Rows of stored pixels, for fast loops of the painter.
  Color* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Color* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

  // The colour a pixel of this bitmap's format keeps of `color`.
  Color Stored(Color color) const;

  // Whether drawing leaves out the pixels whose stored colour equals TransparentColor().
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  // The key colour of transparent drawing, kept as this bitmap's format stores it.
  Color TransparentColor() const { return transparent_color_; }
  void SetTransparentColor(Color color) { transparent_color_ = Stored(color); }

  bool operator==(const Bitmap& other) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  PixelFormat format_ = PixelFormat::Rgb24;
  bool transparent_ = false;
  Color transparent_color_ = Rgb(0, 0, 0);
  std::vector<Color> pixels_;
};

}  // namespace dolmira::platform
