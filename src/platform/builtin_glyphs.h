#pragma once

// A small fixed bitmap font, the same in every build: digits, "+", "-", the letters A to Z and
// a to z, the space, "■" as a filled square and a hollow box for every other character. Each
// glyph is drawn on a grid of 5 x 9 units (7 above the baseline, 2 below) and advances 6 units.
// The grid is scaled to the requested size by area: a pixel's coverage is the share of it that
// inked units cover, so whole multiples are crisp and a glyph narrowed to fewer pixels than it
// has units keeps every stroke (as grey). The face name is ignored.
//
// Sizes: the character height is the grid's 9 units; the font's internal leading adds 2 units
// above them, rounded to whole pixels, so the line's box is that much higher and digits and
// capitals sit in its middle. The box is as wide as the glyphs without the gap after the last
// one. The natural average character width is half the character height, and a requested
// average width scales the line by requested / natural.

#include "platform/glyph_rasterizer.h"

namespace dolmira::platform {

// The built-in glyphs as a rasterizer: the default where no other is installed.
class BuiltinGlyphRasterizer : public GlyphRasterizer {
 public:
  // The mask covers the box below its leading. Masks over 2^24 pixels are refused (empty).
  TextMask Rasterize(const FontSpec& font, std::string_view text) override;
  // Draws only the columns in the window, however long the line.
  TextMask RasterizeCentred(const FontSpec& font, std::string_view text, int width) override;
};

}  // namespace dolmira::platform
