// Checks of GDI text drawn only as far as it shows in a window: the same pixels as the whole
// line cut to the window, and a cost of the window for a line far wider than it.
#include <string>
#include <vector>

#include "check.h"
#include "gdi_glyphs.h"
#include "platform/glyph_rasterizer.h"
#include "text/codec.h"

namespace dolmira::win32::test {
namespace {

using platform::FontSpec;
using platform::TextMask;

// Whether `shown` has the pixels of `expected` over the window's columns, from `from` on, in
// rows of the box from `top` up to `bottom`.
bool SamePixels(const TextMask& shown, const TextMask& expected, int from, int width, int top,
                int bottom) {
  for (int y = top; y < bottom; ++y) {
    for (int x = from; x < from + width; ++x) {
      if (shown.At(x - shown.left, y - shown.top) !=
          expected.At(x - expected.left, y - expected.top))
        return false;
    }
  }
  return true;
}

bool SameMask(const TextMask& a, const TextMask& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
         a.boxWidth == b.boxWidth && a.boxHeight == b.boxHeight && a.coverage == b.coverage;
}

}  // namespace

void CheckCentredGlyphs() {
  GdiGlyphRasterizer gdi;
  const std::string gulim = text::Utf8ToCp949("굴림");
  // √ reaches a column past its advance to the right and ∫ one to the left (in the faces these
  // resolve to here), into the spaces beside them.
  std::string overhangs;
  for (int i = 0; i < 6; ++i)
    overhangs += text::Utf8ToCp949("√ ∫ ");
  const std::string texts[] = {"8", "Wide label", overhangs, text::Utf8ToCp949("흑 백 가나다"),
                               std::string(300, 'W') + "|" + std::string(301, 'i')};
  for (const std::string& face : {std::string("Arial"), gulim}) {
    for (const std::string& label : texts) {
      for (const int averageWidth : {0, 5}) {
        const FontSpec font{face, 17, averageWidth};
        const TextMask whole = gdi.Rasterize(font, label);
        CHECK(!whole.Blank());
        // Windows narrower than the line (each width up to 48, so that a window's edges fall at
        // every place within a character), one exactly as wide as its box, and a wider one.
        std::vector<int> widths = {40, whole.boxWidth, whole.boxWidth + 7};
        for (int width = 1; width <= 48; ++width)
          widths.push_back(width);
        for (const int width : widths) {
          const TextMask expected = gdi.GlyphRasterizer::RasterizeCentred(font, label, width);
          const TextMask shown = gdi.RasterizeCentred(font, label, width);
          const int from = -platform::CentredBoxLeft(width, whole.boxWidth);
          CHECK(shown.boxWidth == expected.boxWidth && shown.boxHeight == expected.boxHeight);
          CHECK(SamePixels(shown, expected, from, width, whole.top - 2,
                           whole.top + whole.height + 2));
          CHECK(shown.width <= width);
          // A line that fits its window gives the very mask of the whole line cut to it.
          if (whole.boxWidth <= width) CHECK(SameMask(shown, expected));
        }
      }
    }
  }
  // An empty line, a zero height and a refused height as Rasterize gives them.
  for (const FontSpec& font : {FontSpec{"Arial", 0, 0}, FontSpec{"Arial", 5000, 0}})
    CHECK(SameMask(gdi.RasterizeCentred(font, "8", 20), TextMask()));
  CHECK(SameMask(gdi.RasterizeCentred({"Arial", 12, 0}, "", 20), TextMask()));

  // A 1 MB line: the window shows what it shows of a short line of the same characters placed
  // alike (an even count of one character puts the window at the same place in a character).
  const FontSpec font{"Arial", 17, 0};
  const std::string huge(std::size_t{1} << 20, 'W');
  const std::string shortLine(200, 'W');
  const int width = 40;
  const TextMask shown = gdi.RasterizeCentred(font, huge, width);
  const TextMask few = gdi.GlyphRasterizer::RasterizeCentred(font, shortLine, width);
  const int advance = gdi.Rasterize(font, "W").boxWidth;
  CHECK(advance > 0);
  CHECK(shown.boxWidth == (1 << 20) * advance && shown.boxHeight == few.boxHeight);
  CHECK(shown.width <= width && shown.width >= width - advance);
  const int shift = ((1 << 20) - 200) / 2 * advance;
  const int from = -platform::CentredBoxLeft(width, few.boxWidth);
  TextMask moved = few;
  moved.left += shift;
  CHECK(SamePixels(shown, moved, from + shift, width, few.top - 2, few.top + few.height + 2));
}

}  // namespace dolmira::win32::test
