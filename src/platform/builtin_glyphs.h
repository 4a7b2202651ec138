#pragma once

// A small fixed bitmap font, the same in every build: digits, "+", "-", the letters A to Z and
// a to z, the space, "■" as a filled square and a hollow box for every other character. Each
// glyph is drawn on a grid of 5 x 9 units (7 above the baseline, 2 below) and advances 6 units;
// the grid is scaled to the requested size by nearest neighbour, without grey levels. The face
// name is ignored.
//
// Sizes: the line's box is as high as the character height (the font has no internal leading)
// and as wide as its glyphs without the gap after the last one; its natural average character
// width is half the character height, and a requested average width scales the line by
// requested / natural.

#include "platform/glyph_rasterizer.h"

namespace dolmira::platform {

// The built-in glyphs as a rasterizer: the default where no other is installed.
class BuiltinGlyphRasterizer : public GlyphRasterizer {
 public:
  // The mask fills the box exactly. Masks over 2^24 pixels are refused (empty).
  TextMask Rasterize(const FontSpec& font, std::string_view text) override;
};

}  // namespace dolmira::platform
