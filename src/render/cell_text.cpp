/*
 * Draws one centred line of text into a cell. It asks the platform rasterizer for a cached
 * coverage mask and blends that mask pixel by pixel onto the canvas. CellTextFont picks the height
 * and, for short numeric labels, a narrowed width. DrawText places the mask and clips it to the
 * cell, to the mask's own extent and to the canvas.
 */
#include "render/cell_text.h"

#include <algorithm>
#include <array>

#include "platform/glyph_rasterizer.h"
#include "render/rounding.h"

namespace dolmira::render {
namespace {

using platform::Color;

// Indexed by text length minus one: "12" at size 20 gets averageWidth ScaleRoundedSingle(20, 0.3f)
// = 6.
constexpr std::array<float, 5> kWidthFactors = {0.4f, 0.3f, 0.25f, 0.2f, 0.1f};

bool IsNumberText(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == '+' || c == '-' || (c >= '0' && c <= '9'); });
}

platform::FontSpec CellTextFont(bool rulerCell, const std::string& text, int size) {
  platform::FontSpec font{"Arial", rulerCell ? ScaleRounded(size, 7, 10) : size, 0};
  // Only texts of one to five characters are narrowed; "+1234" still is, while a six-digit label
  // keeps the natural width.
  if (text.size() <= kWidthFactors.size() && IsNumberText(text)) {
    font.averageWidth = ScaleRoundedSingle(size, kWidthFactors[text.size() - 1]);
  }
  return font;
}

// `color` laid over `under` with `coverage` out of 255.
Color Blend(Color under, Color color, int coverage) {
  const auto mix = [coverage](int a, int b) {
    // The +127 rounds to nearest: black under white at coverage 128 gives (32640 + 127) / 255 =
    // 128.
    return (a * (255 - coverage) + b * coverage + 127) / 255;
  };
  return platform::Rgb(mix(platform::RedOf(under), platform::RedOf(color)),
                       mix(platform::GreenOf(under), platform::GreenOf(color)),
                       mix(platform::BlueOf(under), platform::BlueOf(color)));
}

void DrawText(platform::Canvas& canvas, const platform::Rect& cell, const platform::FontSpec& font,
              const std::string& text, Color color) {
  if (text.empty()) return;
  // Only what shows in the cell is drawn: a label far wider than its cell costs no more.
  const platform::TextMask& mask =
      platform::RasterizeCentredCached(font, text, cell.Right - cell.Left);
  // The cell centres the line's box, and the mask's own offset then moves from the box corner to
  // where its pixels start.
  const int left =
      cell.Left + platform::CentredBoxLeft(cell.Right - cell.Left, mask.boxWidth) + mask.left;
  const int top =
      cell.Top + platform::CentredBoxLeft(cell.Bottom - cell.Top, mask.boxHeight) + mask.top;
  const platform::Bitmap& target = canvas.Target();
  // Clipping to the cell, the mask and the target bitmap keeps both mask.At and SetPixel within
  // their bounds, even for a cell partly off the canvas.
  const int clipLeft = std::max({cell.Left, left, 0});
  const int clipTop = std::max({cell.Top, top, 0});
  const int clipRight = std::min({cell.Right, left + mask.width, target.Width()});
  const int clipBottom = std::min({cell.Bottom, top + mask.height, target.Height()});
  for (int y = clipTop; y < clipBottom; ++y) {
    for (int x = clipLeft; x < clipRight; ++x) {
      const int coverage = mask.At(x - left, y - top);
      if (coverage == 0) continue;
      // Full coverage writes `color` directly, which is what Blend would give (b * 255 + 127) /
      // 255 = b, without reading the pixel.
      canvas.SetPixel(x, y, coverage == 255 ? color : Blend(canvas.Pixel(x, y), color, coverage));
    }
  }
}

}  // namespace

void DrawCellText(platform::Canvas& canvas, const platform::Rect& cell, bool rulerCell,
                  const std::string& text, int size, Color color) {
  // An empty text returns before any font is built.
  if (text.empty()) return;
  DrawText(canvas, cell, CellTextFont(rulerCell, text, size), text, color);
}

void DrawCentredText(platform::Canvas& canvas, const platform::Rect& box, const std::string& text,
                     int size, Color color) {
  DrawText(canvas, box, platform::FontSpec{"Arial", size, 0}, text, color);
}

}  // namespace dolmira::render
