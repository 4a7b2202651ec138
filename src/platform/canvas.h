#pragma once

// Drawing onto a Bitmap by the pixel rules of Windows GDI, which the board's painting assumes.
//
// Pixel (x, y) is the square whose centre has the integer coordinates (x, y); x grows to the
// right, y downward. Nothing is anti-aliased. Everything is clipped to the bitmap; a line,
// rectangle, ellipse, polyline or polygon with a coordinate beyond +-2^27 (GDI's device range)
// is not drawn at all.
//
// Lines. LineTo draws from the pen position up to, but not including, the given point: (0, 0) to
// (3, 0) sets (0, 0), (1, 0) and (2, 0). The pixels are GDI's Bresenham: the major axis is x when
// |dx| > |dy| (so a 45-degree line is y-major), one pixel per step along it, and on the minor axis
// the pixel nearest to the exact line, an exact half going to the smaller coordinate (GDI's bias
// in octants 3, 5, 6 and 8 gives exactly this in every direction, so a line covers the same
// pixels drawn either way, end points aside). A line from a point to itself draws nothing.
//
// Pen width. Width 0 or 1 draws the pixels above. Width 2 adds, for every pixel of the path, its
// neighbour on the minor axis toward smaller coordinates: a horizontal line at y covers rows
// y - 1 and y, a vertical line at x columns x - 1 and x (the path lies between the two, as GDI
// centres its even pens). The ends stay flat: a width-2 line covers the same steps as a thin one.
//
// Pen style. Solid, or dotted: GDI's PS_DOT for cosmetic pens, runs of 3 pixels drawn and 3 left
// alone, counted along the figure from its first pixel (a polyline's pattern runs on from one
// segment to the next; a rectangle's starts at its top-right corner and runs counterclockwise).
// The gaps are left untouched (the transparent background mode a clear brush selects).
//
// Pen mode. Copy writes the pen colour. NotXor writes ~(dest ^ pen) on the 24 colour bits, so
// drawing the same figure twice restores the picture. The mode applies to everything a figure
// draws, its interior with the brush included; FillRect, CopyRect, Draw and SetPixel ignore it.
//
// Rectangle (X1, Y1, X2, Y2) covers columns X1 to X2 - 1 and rows Y1 to Y2 - 1 (corners given in
// any order); an empty box draws nothing. A thin pen draws the box's edge pixels, each once, and
// the brush fills the rest. A width-2 pen draws the edges as width-2 lines from corner to corner
// of (X1, Y1)-(X2 - 1, Y2 - 1) and the brush fills columns X1 + 1 to X2 - 3, rows Y1 + 1 to Y2 - 3.
//
// Ellipse (X1, Y1, X2, Y2) lies in the same box. Its outline is the digital ellipse GDI draws
// (the midpoint method, stepping from the end of the horizontal axis to the end of the vertical
// one, mirrored into the other quadrants), each pixel once, one pixel wide whatever the pen's
// width; a dotted pattern runs counterclockwise from the right end of the middle row. The brush
// fills the pixels between the left and right outline of each row. A box 1 or 2 pixels wide or
// high draws as a Rectangle. Boxes over 2^18 pixels wide or high are not drawn.
//
// Polyline draws its segments one after the other, each without its end point; a closed one
// adds the segment from the last point back to the first, so every corner is drawn once.
// Polygon fills with the brush (alternate rule) the pixels whose centres lie inside, counting a
// centre on a left or top edge as inside and on a right or bottom edge as outside; then it draws
// the closed outline with the pen over the fill.
//
// FillRect fills the box (Left, Top)-(Right - 1, Bottom - 1) with the brush colour; a clear
// brush or an empty box fills nothing. CopyRect and Draw copy pixels; a transparent bitmap is
// drawn without its pixels of its transparent colour. Pixels written to a 5-6-5 bitmap are
// stored as it stores them.

#include <cstdint>
#include <span>

#include "platform/bitmap.h"
#include "platform/rect.h"

namespace dolmira::platform {

struct Point {
  int X = 0;
  int Y = 0;

  bool operator==(const Point&) const = default;
};

enum class PenStyle : std::uint8_t { Solid, Dot };
enum class PenMode : std::uint8_t { Copy, NotXor };
enum class BrushStyle : std::uint8_t { Solid, Clear };

// What lines and outlines are drawn with. Widths above 2 draw as 2.
struct Pen {
  Color color = Rgb(0, 0, 0);
  int width = 1;
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
};

// What interiors are filled with.
struct Brush {
  Color color = Rgb(255, 255, 255);
  BrushStyle style = BrushStyle::Solid;
};

// The drawing state on one bitmap: pen, brush and pen position. The bitmap must outlive it.
class Canvas {
 public:
  explicit Canvas(Bitmap& target) : target_(target) {}

  Bitmap& Target() { return target_; }

  const Pen& CurrentPen() const { return pen_; }
  void SetPen(const Pen& pen) { pen_ = pen; }
  const Brush& CurrentBrush() const { return brush_; }
  void SetBrush(const Brush& brush) { brush_ = brush; }

  // Where the next LineTo starts.
  Point PenPos() const { return pen_pos_; }
  void MoveTo(int x, int y) { pen_pos_ = {x, y}; }
  // Draws from the pen position to (x, y), without (x, y), and moves the pen position there.
  void LineTo(int x, int y);

  // Outline with the pen and interior with the brush of the box (x1, y1)-(x2 - 1, y2 - 1).
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const Rect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  // The ellipse inscribed in the box (x1, y1)-(x2 - 1, y2 - 1), outlined and filled.
  void Ellipse(int x1, int y1, int x2, int y2);
  // The box (Left, Top)-(Right - 1, Bottom - 1) in the brush colour, without the pen.
  void FillRect(const Rect& r);

  // Lines through the points, the last point left out; `closed` adds the line back to the first.
  // The pen position does not change.
  void Polyline(std::span<const Point> points, bool closed = false);
  // The polygon through the points, filled with the brush and outlined with the pen.
  void Polygon(std::span<const Point> points);

  // The colour of a pixel; black outside the bitmap.
  Color Pixel(int x, int y) const { return target_.Pixel(x, y); }
  // Writes one pixel as it is; writes outside the bitmap are ignored.
  void SetPixel(int x, int y, Color color) { target_.SetPixel(x, y, color); }

  // Copies the block `from` of `source` with its top-left corner at `to`; the parts outside
  // either bitmap are left out. `source` may be the canvas's own bitmap.
  void CopyRect(Point to, const Bitmap& source, const Rect& from);
  // Draws the whole of `bitmap` with its top-left corner at (x, y), without its transparent
  // pixels when it is transparent.
  void Draw(int x, int y, const Bitmap& bitmap);

 private:
  Bitmap& target_;
  Pen pen_;
  Brush brush_;
  Point pen_pos_;
};

}  // namespace dolmira::platform
