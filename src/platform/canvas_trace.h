#pragma once

// The canvas's rasterizing steps, shared by its figures. Not part of the platform's interface.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace dolmira::platform::raster {

// Whether every coordinate of a figure lies in the range the canvas draws (+-2^27).
bool InRange(std::span<const int> coordinates);

// Writes `color` at (x, y) by `mode`; nothing outside the bitmap.
void Put(Bitmap& target, int x, int y, Color color, PenMode mode);
// Writes `color` by `mode` over columns [x0, x1) of row y, clipped to the bitmap.
void Span(Bitmap& target, int y, std::int64_t x0, std::int64_t x1, Color color, PenMode mode);

// The pixels of the line from `from` to `to` without `to`, by GDI's Bresenham (see canvas.h).
class LineWalk {
 public:
  LineWalk(Point from, Point to);

  // How many pixels the line has: the larger of |dx| and |dy|.
  std::int64_t Count() const { return count_; }
  bool XMajor() const { return x_major_; }
  // Pixel `i` of the line, 0 <= i < Count().
  Point At(std::int64_t i) const;
  // The steps [first, last) whose major coordinate lies in [0, limit).
  void VisibleSteps(int limit, std::int64_t& first, std::int64_t& last) const;

 private:
  std::int64_t major0_ = 0;
  std::int64_t minor0_ = 0;
  int major_step_ = 0;
  int minor_step_ = 0;
  std::int64_t count_ = 0;
  std::int64_t minor_delta_ = 0;
  bool x_major_ = false;
};

// Draws a figure's path with one pen: its width, its dot pattern (which runs on from segment to
// segment) and its mode.
class PenTrace {
 public:
  PenTrace(Bitmap& target, const Pen& pen);

  // The segment from `from` to `to`, without `to`.
  void Line(Point from, Point to);
  // Segments through the points, the last one back to the first when `closed`.
  void Path(std::span<const Point> points, bool closed);
  // Each point as one pixel (whatever the width), one step of the pattern each.
  void Points(std::span<const Point> points);

 private:
  void Dot(Point p, bool xMajor, std::int64_t index);

  Bitmap& target_;
  Color color_;
  PenMode mode_;
  bool wide_;
  bool dotted_;
  std::int64_t pattern_pos_ = 0;
};

// Fills the polygon through `points` (alternate rule, centres on left and top edges inside).
void FillPolygon(Bitmap& target, std::span<const Point> points, Color color, PenMode mode);

// The ellipse in a box of `width` x `height` pixels (both 3 to 2^18), relative to the box's
// top-left corner.
struct EllipseShape {
  // The outline pixels, each once, counterclockwise from the right end of the middle row.
  std::vector<Point> outline;
  // For each row, the leftmost outline pixel of the right half: the brush fills the columns
  // strictly between its mirror image and it.
  std::vector<int> inner_right;
};
EllipseShape TraceEllipse(int width, int height);
// The same shape, traced once per size and kept: boards draw the same few ellipses again and
// again. Each thread keeps its own; the reference stays valid until the thread's next call.
const EllipseShape& CachedEllipse(int width, int height);

}  // namespace dolmira::platform::raster
