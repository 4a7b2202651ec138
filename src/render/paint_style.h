#pragma once

namespace dolmira::render {

// How a painter draws the few things that look best done otherwise at sizes the panel never
// has. The defaults draw exactly what the panel draws; a picture meant to be read on its own
// (the tool's board alone) asks for the rest.
struct PaintStyle {
  // The last-move flag and the star points in proportion to the cell, not fixed in pixels.
  bool scaledMarks = false;
  // The star points players know: on 9 lines the four 3-3 points with the centre.
  bool usualStarPoints = false;
  // Flat stones with smooth edges, on the board's surface and grid rather than a square of the
  // board's colour.
  bool smoothStones = false;
};

}  // namespace dolmira::render
