#include <algorithm>
#include <map>
#include <vector>

#include "platform/canvas_trace.h"

namespace dolmira::platform::raster {
namespace {

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {  // b > 0
  const std::int64_t q = a / b;
  return (a % b > 0) ? q + 1 : q;
}

// The lower right quarter of the ellipse by the midpoint method, from the end of the horizontal
// axis (width - 1, height / 2) to the bottom (width / 2, height - 1).
std::vector<Point> Quadrant(int width, int height) {
  const std::int64_t a = width - 1;
  const std::int64_t b = height - 1;
  const std::int64_t a_step = 8 * a * a;
  const std::int64_t b_step = 8 * b * b;
  std::int64_t dx = 4 * b * b * (1 - a);
  std::int64_t dy = 4 * a * a * (1 + b % 2);
  std::int64_t err = dx + dy + a * a * (b % 2);
  std::vector<Point> points;
  Point p{width - 1, height / 2};
  while (p.X >= width / 2) {
    points.push_back(p);
    const std::int64_t e2 = 2 * err;
    if (e2 >= dx) {
      --p.X;
      err += dx += b_step;
    }
    if (e2 <= dy) {
      ++p.Y;
      err += dy += a_step;
    }
  }
  // A narrow ellipse leaves the loop before its tip; the tip runs on down the middle column.
  for (int y = points.back().Y + 1; y < height; ++y)
    points.push_back({width / 2, y});
  return points;
}

}  // namespace

void FillPolygon(Bitmap& target, std::span<const Point> points, Color color, PenMode mode) {
  if (points.size() < 3) return;
  const auto [low, high] = std::minmax_element(
      points.begin(), points.end(), [](const Point& a, const Point& b) { return a.Y < b.Y; });
  const int first_row = std::max(low->Y, 0);
  const int end_row = std::min(high->Y, target.Height());
  // Reused: filling allocates only once per thread.
  thread_local std::vector<std::int64_t> crossings;
  for (int y = first_row; y < end_row; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      Point a = points[i];
      Point b = points[(i + 1) % points.size()];
      if (a.Y > b.Y) std::swap(a, b);
      if (y < a.Y || y >= b.Y) continue;  // also skips horizontal edges
      // The first pixel centre at or right of the edge.
      crossings.push_back(a.X + CeilDiv(std::int64_t{y - a.Y} * (b.X - a.X), b.Y - a.Y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      Span(target, y, crossings[k], crossings[k + 1], color, mode);
    }
  }
}

EllipseShape TraceEllipse(int width, int height) {
  const std::vector<Point> quarter = Quadrant(width, height);
  EllipseShape shape;
  shape.inner_right.assign(height, width - 1);
  for (const Point& p : quarter) {
    for (int row : {p.Y, height - 1 - p.Y}) {
      shape.inner_right[row] = std::min(shape.inner_right[row], p.X);
    }
  }
  // Pixels on a middle column or row belong to two quarters; the first one keeps them.
  const auto on_column_axis = [&](const Point& p) { return width - 1 - p.X == p.X; };
  const auto on_row_axis = [&](const Point& p) { return height - 1 - p.Y == p.Y; };
  std::vector<Point>& out = shape.outline;
  out.reserve(4 * quarter.size());
  for (const Point& p : quarter)
    out.push_back({p.X, height - 1 - p.Y});
  for (auto p = quarter.rbegin(); p != quarter.rend(); ++p) {
    if (!on_column_axis(*p)) out.push_back({width - 1 - p->X, height - 1 - p->Y});
  }
  for (const Point& p : quarter) {
    if (!on_row_axis(p)) out.push_back({width - 1 - p.X, p.Y});
  }
  for (auto p = quarter.rbegin(); p != quarter.rend(); ++p) {
    if (!on_column_axis(*p) && !on_row_axis(*p)) out.push_back(*p);
  }
  return shape;
}

const EllipseShape& CachedEllipse(int width, int height) {
  // Per thread, so that boards painted on separate threads share nothing.
  thread_local std::map<std::pair<int, int>, EllipseShape> shapes;
  const auto found = shapes.find({width, height});
  if (found != shapes.end()) return found->second;
  if (shapes.size() >= 256) shapes.clear();  // a board uses a handful of sizes
  return shapes.emplace(std::pair{width, height}, TraceEllipse(width, height)).first->second;
}

}  // namespace dolmira::platform::raster
