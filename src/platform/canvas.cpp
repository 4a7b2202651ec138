#include "platform/canvas.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/canvas_trace.h"

namespace dolmira::platform {
namespace {

// Whether every point lies in the device range of coordinates.
bool PointsInRange(std::span<const Point> points) {
  return std::all_of(points.begin(), points.end(), [](const Point& p) {
    const int coordinates[] = {p.X, p.Y};
    return raster::InRange(coordinates);
  });
}

constexpr int kMaxEllipseSide = 1 << 18;

// Puts the corners of a box in order: (x1, y1) top left, (x2, y2) past the bottom right.
void Order(int& x1, int& y1, int& x2, int& y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
}

// Whether the ordered box, widened by the pixel a wide pen adds above and left, meets the bitmap.
bool Touches(const Bitmap& target, int x1, int y1, int x2, int y2) {
  return x2 > 0 && y2 > 0 && x1 - 1 < target.Width() && y1 - 1 < target.Height();
}

// Copies the block `from` of `source` with its top-left corner at `to`, leaving out the pixels
// equal to `*key` when there is a key.
void CopyBlock(Bitmap& target, Point to, const Bitmap& source, const Rect& from, const Color* key) {
  if (&source == &target) {
    const Bitmap copy = source;
    CopyBlock(target, to, copy, from, key);
    return;
  }
  const std::int64_t shift_x = std::int64_t{to.X} - from.Left;
  const std::int64_t shift_y = std::int64_t{to.Y} - from.Top;
  const std::int64_t x0 = std::max({std::int64_t{from.Left}, std::int64_t{0}, -shift_x});
  const std::int64_t x1 =
      std::min({std::int64_t{from.Right}, std::int64_t{source.Width()}, target.Width() - shift_x});
  const std::int64_t y0 = std::max({std::int64_t{from.Top}, std::int64_t{0}, -shift_y});
  const std::int64_t y1 = std::min(
      {std::int64_t{from.Bottom}, std::int64_t{source.Height()}, target.Height() - shift_y});
  for (std::int64_t y = y0; y < y1; ++y) {
    const Color* in = source.Row(static_cast<int>(y));
    Color* out = target.Row(static_cast<int>(y + shift_y)) + shift_x;
    for (std::int64_t x = x0; x < x1; ++x) {
      if (key == nullptr || in[x] != *key) out[x] = target.Stored(in[x]);
    }
  }
}

}  // namespace

void Canvas::LineTo(int x, int y) {
  const Point to{x, y};
  if (raster::InRange(std::array{pen_pos_.X, pen_pos_.Y, x, y})) {
    raster::PenTrace(target_, pen_).Line(pen_pos_, to);
  }
  pen_pos_ = to;
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (!raster::InRange(std::array{x1, y1, x2, y2})) return;
  Order(x1, y1, x2, y2);
  if (x1 == x2 || y1 == y2) return;
  raster::PenTrace trace(target_, pen_);
  if (x2 - x1 == 1) {
    trace.Line({x1, y1}, {x1, y2});
  } else if (y2 - y1 == 1) {
    trace.Line({x2 - 1, y1}, {x1 - 1, y1});
  } else {
    // Counterclockwise from the top-right corner, as GDI traces a box.
    const std::array<Point, 4> corners{Point{x2 - 1, y1}, Point{x1, y1}, Point{x1, y2 - 1},
                                       Point{x2 - 1, y2 - 1}};
    trace.Path(corners, true);
  }
  if (brush_.style == BrushStyle::Clear) return;
  const int inset = pen_.width >= 2 ? 2 : 1;
  const int end = std::min(y2 - inset, target_.Height());
  for (int y = std::max(y1 + 1, 0); y < end; ++y) {
    raster::Span(target_, y, x1 + 1, x2 - inset, brush_.color, pen_.mode);
  }
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (!raster::InRange(std::array{x1, y1, x2, y2})) return;
  Order(x1, y1, x2, y2);
  const int width = x2 - x1;
  const int height = y2 - y1;
  if (width <= 2 || height <= 2) {
    Rectangle(x1, y1, x2, y2);
    return;
  }
  if (width > kMaxEllipseSide || height > kMaxEllipseSide) return;
  if (!Touches(target_, x1, y1, x2, y2)) return;
  const raster::EllipseShape& shape = raster::CachedEllipse(width, height);
  if (brush_.style == BrushStyle::Solid) {
    const int end = std::min(height, target_.Height() - y1);
    for (int row = std::max(0, -y1); row < end; ++row) {
      const int right = shape.inner_right[row];
      raster::Span(target_, y1 + row, std::int64_t{x1} + width - right, std::int64_t{x1} + right,
                   brush_.color, pen_.mode);
    }
  }
  // Reused from call to call on each thread, so that painting the same figures again does not
  // allocate.
  thread_local std::vector<Point> outline;
  outline.clear();
  for (const Point& p : shape.outline)
    outline.push_back({x1 + p.X, y1 + p.Y});
  raster::PenTrace(target_, pen_).Points(outline);
}

void Canvas::FillRect(const Rect& r) {
  if (brush_.style == BrushStyle::Clear) return;
  const int first = std::max(r.Top, 0);
  const int end = std::min(r.Bottom, target_.Height());
  for (int y = first; y < end; ++y) {
    raster::Span(target_, y, r.Left, r.Right, brush_.color, PenMode::Copy);
  }
}

void Canvas::Polyline(std::span<const Point> points, bool closed) {
  if (!PointsInRange(points)) return;
  raster::PenTrace(target_, pen_).Path(points, closed);
}

void Canvas::Polygon(std::span<const Point> points) {
  if (points.size() < 2 || !PointsInRange(points)) return;
  if (brush_.style == BrushStyle::Solid) {
    raster::FillPolygon(target_, points, brush_.color, pen_.mode);
  }
  raster::PenTrace(target_, pen_).Path(points, true);
}

void Canvas::CopyRect(Point to, const Bitmap& source, const Rect& from) {
  CopyBlock(target_, to, source, from, nullptr);
}

void Canvas::Draw(int x, int y, const Bitmap& bitmap) {
  const Color key = bitmap.TransparentColor();
  CopyBlock(target_, {x, y}, bitmap, {0, 0, bitmap.Width(), bitmap.Height()},
            bitmap.Transparent() ? &key : nullptr);
}

}  // namespace dolmira::platform
