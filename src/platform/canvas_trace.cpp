/*
 * Pixel-level drawing shared by the canvas figures: clipped pixel and span writes in copy or XNOR
 * mode, a line walker that computes any pixel of a segment from its index, and a pen tracer built
 * on both. PenTrace::Line limits a segment to its visible steps, fetches each one by LineWalk::At
 * and hands it to Dot, which applies the dot pattern and the wide pen before Put. The pattern
 * position carries over between calls on one PenTrace.
 */
#include "platform/canvas_trace.h"

#include <algorithm>
#include <cstdlib>

namespace dolmira::platform::raster {
namespace {

constexpr int kCoordinateLimit = 1 << 27;
// GDI's cosmetic PS_DOT: 3 pixels drawn, 3 left alone.
constexpr int kDotRun = 3;

// Rounds toward minus infinity: FloorDiv(-3, 2) takes q = -1 and, with a nonzero remainder of
// mixed signs, returns -2.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

bool InRange(std::span<const int> coordinates) {
  return std::all_of(coordinates.begin(), coordinates.end(),
                     [](int v) { return v >= -kCoordinateLimit && v <= kCoordinateLimit; });
}

void Put(Bitmap& target, int x, int y, Color color, PenMode mode) {
  if (!target.Contains(x, y)) return;
  Color& pixel = target.Row(y)[x];
  pixel = target.Stored(mode == PenMode::Copy ? color : ~(pixel ^ color));
}

// Clamping happens in 64 bits before narrowing, so far-off bounds from FillPolygon fit in an int.
void Span(Bitmap& target, int y, std::int64_t x0, std::int64_t x1, Color color, PenMode mode) {
  if (y < 0 || y >= target.Height()) return;
  const int first = static_cast<int>(std::max<std::int64_t>(x0, 0));
  const int last = static_cast<int>(std::min<std::int64_t>(x1, target.Width()));
  if (first >= last) return;
  Color* row = target.Row(y);
  if (mode == PenMode::Copy) {
    std::fill(row + first, row + last, target.Stored(color));
    return;
  }
  for (int x = first; x < last; ++x)
    row[x] = target.Stored(~(row[x] ^ color));
}

// When |dx| and |dy| tie, the walk runs along y; a zero-length segment has Count 0.
LineWalk::LineWalk(Point from, Point to) {
  const std::int64_t dx = std::int64_t{to.X} - from.X;
  const std::int64_t dy = std::int64_t{to.Y} - from.Y;
  x_major_ = std::abs(dx) > std::abs(dy);
  const std::int64_t major_delta = x_major_ ? dx : dy;
  const std::int64_t minor_delta = x_major_ ? dy : dx;
  major0_ = x_major_ ? from.X : from.Y;
  minor0_ = x_major_ ? from.Y : from.X;
  major_step_ = major_delta < 0 ? -1 : 1;
  minor_step_ = minor_delta < 0 ? -1 : 1;
  count_ = std::abs(major_delta);
  minor_delta_ = std::abs(minor_delta);
}

Point LineWalk::At(std::int64_t i) const {
  // The exact minor offset is i * m / n; the pixel is the nearest one, an exact half going to
  // the smaller coordinate (rounding the offset down when it grows, up when it shrinks).
  const std::int64_t twice = 2 * i * minor_delta_;
  // The offset carries its own sign. With Count 4 and minor delta 1, i = 2 (an exact half) gives 0
  // when growing and -1 when shrinking.
  const std::int64_t offset = minor_step_ > 0 ? -FloorDiv(count_ - twice, 2 * count_)
                                              : -FloorDiv(twice + count_, 2 * count_);
  const auto major = static_cast<int>(major0_ + major_step_ * i);
  const auto minor = static_cast<int>(minor0_ + offset);
  return x_major_ ? Point{major, minor} : Point{minor, major};
}

// With major0 = -5, step +1, limit 100 and Count 20, steps [5, 20) show; first >= last means none
// do.
void LineWalk::VisibleSteps(int limit, std::int64_t& first, std::int64_t& last) const {
  // major0 + step * i must lie in [0, limit).
  first = major_step_ > 0 ? -major0_ : major0_ - limit + 1;
  last = major_step_ > 0 ? limit - major0_ : major0_ + 1;
  first = std::max<std::int64_t>(first, 0);
  last = std::min(last, count_);
}

PenTrace::PenTrace(Bitmap& target, const Pen& pen)
    : target_(target),
      color_(pen.color),
      mode_(pen.mode),
      wide_(pen.width >= 2),
      dotted_(pen.style == PenStyle::Dot) {}

void PenTrace::Line(Point from, Point to) {
  const LineWalk walk(from, to);
  std::int64_t first = 0;
  std::int64_t last = 0;
  walk.VisibleSteps(walk.XMajor() ? target_.Width() : target_.Height(), first, last);
  // A wide pen reaches one pixel further on the minor axis only, so the visible steps stay.
  for (std::int64_t i = first; i < last; ++i)
    Dot(walk.At(i), walk.XMajor(), pattern_pos_ + i);
  // The pattern advances over clipped steps too, so dots stay in phase however the bitmap cuts the
  // line.
  pattern_pos_ += walk.Count();
}

void PenTrace::Path(std::span<const Point> points, bool closed) {
  for (std::size_t i = 1; i < points.size(); ++i)
    Line(points[i - 1], points[i]);
  if (closed && points.size() > 1) Line(points.back(), points.front());
}

void PenTrace::Points(std::span<const Point> points) {
  for (const Point& p : points) {
    // Of each six positions, 0 to 2 are drawn and 3 to 5 skipped.
    if (!dotted_ || pattern_pos_ % (2 * kDotRun) < kDotRun) Put(target_, p.X, p.Y, color_, mode_);
    ++pattern_pos_;
  }
}

void PenTrace::Dot(Point p, bool xMajor, std::int64_t index) {
  if (dotted_ && index % (2 * kDotRun) >= kDotRun) return;
  Put(target_, p.X, p.Y, color_, mode_);
  // The extra pixel lies one row up on x-major lines and one column left on y-major ones.
  if (wide_) Put(target_, p.X - (xMajor ? 0 : 1), p.Y - (xMajor ? 1 : 0), color_, mode_);
}

}  // namespace dolmira::platform::raster
