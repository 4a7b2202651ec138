#pragma once

#include "platform/canvas.h"

namespace dolmira::render {

// Fills a disc of `radius` pixels centred on pixel (cx, cy) with `fill`, ringed on its inside
// by `outlineWidth` pixels of `outline` (0 for none), blending each pixel at the edges by how
// much of it the disc covers (4 x 4 samples a pixel).
void PaintSmoothDisc(platform::Canvas& canvas, double cx, double cy, double radius,
                     platform::Color fill, platform::Color outline, double outlineWidth);

}  // namespace dolmira::render
