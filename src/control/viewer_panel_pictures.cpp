/*
 * Draws the panel's button and menu pictures in code as black shapes on a magenta ground that is
 * marked transparent. Small helpers fill a blank square, lay solid bars and left-pointing
 * triangles, build funnels and plus signs, and turn a picture over; each right-pointing picture is
 * a mirror of a left-pointing one. ActionPictures gives the nine 16-pixel pictures in the order
 * the actions' image indices expect, and BarButtonPicture gives a 7-pixel one for each bar button.
 */
#include "control/viewer_panel_pictures.h"

#include "platform/canvas.h"

namespace dolmira::control {
namespace {

using platform::Bitmap;
using platform::Canvas;

constexpr platform::Color kInk = platform::Rgb(0, 0, 0);

// Every picture starts here: the whole square is filled with the ground colour, which is then made
// the transparent colour, so only what is inked later shows.
Bitmap Blank(int size) {
  Bitmap bitmap(size, size);
  Canvas canvas(bitmap);
  canvas.SetBrush({kPictureGround});
  canvas.FillRect({0, 0, size, size});
  bitmap.SetTransparent(true);
  bitmap.SetTransparentColor(kPictureGround);
  return bitmap;
}

// Pen and brush are both set to black, so fills and outlines come out in the same colour.
void Ink(Canvas& canvas) {
  canvas.SetPen({kInk});
  canvas.SetBrush({kInk});
}

void Bar(Canvas& canvas, int left, int top, int right, int bottom) {
  Ink(canvas);
  canvas.FillRect({left, top, right, bottom});
}

// A triangle pointing left, its tip at (tipX, midY), `half` rows above and below the tip and
// half + 1 columns wide: each row one column shorter than the one nearer the middle.
void LeftTriangle(Canvas& canvas, int tipX, int midY, int half) {
  Ink(canvas);
  for (int dy = -half; dy <= half; ++dy) {
    // Each row starts |dy| columns right of the tip. With tipX 5, midY 7 and half 5, the middle
    // row 7 starts at column 5, while rows 2 and 12 start at column 10 and are one column wide.
    const int from = tipX + (dy < 0 ? -dy : dy);
    canvas.FillRect({from, midY + dy, tipX + half + 1, midY + dy + 1});
  }
}

// The picture turned over left to right, so that the right-pointing shapes match their
// left-pointing twins pixel for pixel.
Bitmap Mirrored(const Bitmap& source) {
  // Starts from a copy so that the size and transparency settings carry over; every pixel is then
  // overwritten from its mirror position.
  Bitmap result = source;
  for (int y = 0; y < source.Height(); ++y) {
    for (int x = 0; x < source.Width(); ++x)
      result.SetPixel(source.Width() - 1 - x, y, source.Pixel(x, y));
  }
  return result;
}

// A funnel: rows narrowing by one column on each side from `top`, then a neck `neck` columns
// wide down to `bottom`.
Bitmap Funnel(int size, int margin, int top, int bottom, int neck) {
  Bitmap bitmap = Blank(size);
  Canvas canvas(bitmap);
  Ink(canvas);
  int left = margin;
  int right = size - margin;
  // Example: Funnel(16, 1, 3, 13, 2) starts 14 columns wide at row 3 and narrows through 14, 12,
  // 10, 8, 6, 4 and 2 up to row 9. Rows 10 to 12 keep the 2-column neck, because the width only
  // shrinks while it is above `neck`.
  for (int y = top; y < bottom; ++y) {
    canvas.FillRect({left, y, right, y + 1});
    if (right - left > neck) {
      ++left;
      --right;
    }
  }
  return bitmap;
}

Bitmap Plus(int size, int margin, int thickness) {
  Bitmap bitmap = Blank(size);
  Canvas canvas(bitmap);
  // Centres both bars: with size 16 and thickness 3, `from` is 6, so the bars run from 6 to 9
  // across and down, and from margin 2 to 14 along.
  const int from = (size - thickness) / 2;
  Bar(canvas, margin, from, size - margin, from + thickness);
  Bar(canvas, from, margin, from + thickness, size - margin);
  return bitmap;
}

Bitmap Previous16() {
  Bitmap bitmap = Blank(16);
  Canvas canvas(bitmap);
  LeftTriangle(canvas, 5, 7, 5);
  return bitmap;
}

Bitmap First16() {
  Bitmap bitmap = Blank(16);
  Canvas canvas(bitmap);
  Bar(canvas, 3, 2, 5, 13);
  LeftTriangle(canvas, 6, 7, 5);
  return bitmap;
}

Bitmap AutoPlay16() {
  Bitmap bitmap = Blank(16);
  Canvas canvas(bitmap);
  // Two triangles side by side, with tips at columns 2 and 8, then turned over so that they point
  // right.
  LeftTriangle(canvas, 2, 7, 5);
  LeftTriangle(canvas, 8, 7, 5);
  return Mirrored(bitmap);
}

Bitmap Hook16() {
  Bitmap bitmap = Blank(16);
  Canvas canvas(bitmap);
  Bar(canvas, 4, 2, 7, 13);
  Bar(canvas, 4, 10, 13, 13);
  return bitmap;
}

Bitmap LetterP16() {
  Bitmap bitmap = Blank(16);
  Canvas canvas(bitmap);
  Bar(canvas, 4, 2, 7, 14);
  Bar(canvas, 4, 2, 11, 4);
  Bar(canvas, 4, 7, 11, 9);
  Bar(canvas, 10, 3, 12, 8);
  return bitmap;
}

Bitmap Previous7() {
  Bitmap bitmap = Blank(7);
  Canvas canvas(bitmap);
  LeftTriangle(canvas, 1, 3, 3);
  return bitmap;
}

Bitmap First7() {
  Bitmap bitmap = Blank(7);
  Canvas canvas(bitmap);
  Bar(canvas, 0, 0, 1, 7);
  LeftTriangle(canvas, 2, 3, 3);
  return bitmap;
}

Bitmap AutoPlay7() {
  Bitmap bitmap = Blank(7);
  Canvas canvas(bitmap);
  LeftTriangle(canvas, 0, 3, 3);
  LeftTriangle(canvas, 3, 3, 3);
  return Mirrored(bitmap);
}

}  // namespace

std::vector<Bitmap> ActionPictures() {
  const Bitmap first = First16();
  const Bitmap previous = Previous16();
  // The order fixes the image indices 0 to 8 that the actions use; next and last reuse previous
  // and first turned over.
  return {first,
          previous,
          AutoPlay16(),
          Funnel(16, 1, 3, 13, 2),
          Mirrored(previous),
          Mirrored(first),
          Plus(16, 2, 3),
          Hook16(),
          LetterP16()};
}

Bitmap BarButtonPicture(BarPicture which) {
  switch (which) {
    case BarPicture::First:
      return First7();
    case BarPicture::Prev:
      return Previous7();
    case BarPicture::AutoPlay:
      return AutoPlay7();
    case BarPicture::GoTo:
      return Funnel(7, 0, 0, 7, 1);
    case BarPicture::Next:
      return Mirrored(Previous7());
    case BarPicture::Last:
      return Mirrored(First7());
    case BarPicture::Plus:
      return Plus(7, 0, 1);
  }
  // Reached only for a value that is none of the enumerators, and gives an empty picture.
  return Blank(7);
}

}  // namespace dolmira::control
