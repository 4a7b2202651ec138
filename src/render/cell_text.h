#pragma once

#include <string>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/rect.h"

namespace dolmira::render {

// Writes `text` (code page 949) in "Arial" as one line centred in the pixel rectangle `cell`,
// clipped to it, in `color` on a clear background, with the installed glyph rasterizer. The
// line's box (advance width by ascent plus descent) is centred, an odd pixel left over going
// right and down; partial coverage blends `color` with the pixels under it.
// The character height is `size`, or `size` x 0.7 rounded in a ruler cell. A text of one to
// five characters made only of "+", "-" and digits is narrowed to an average character width
// of F x `size` rounded, F being 0.4, 0.3, 0.25, 0.2 or 0.1 (single precision) by its length;
// any other text keeps the face's natural width. An empty text draws nothing.
void DrawCellText(platform::Canvas& canvas, const platform::Rect& cell, bool rulerCell,
                  const std::string& text, int size, platform::Color color);

// Writes `text` as DrawCellText does, in "Arial" at the character height `size` and the face's
// natural width, whatever the text.
void DrawCentredText(platform::Canvas& canvas, const platform::Rect& box, const std::string& text,
                     int size, platform::Color color);

}  // namespace dolmira::render
