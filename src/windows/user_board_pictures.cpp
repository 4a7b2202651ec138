/*
 * Draws the 16 x 16 button pictures of the user board window. Each picture starts from Blank, a
 * bitmap filled with kPictureKey and marked transparent in that colour, so only what is drawn
 * afterwards shows. Small private helpers then paint filled polygons, left and right triangles,
 * bars, outlined stones and pixel strokes, in coordinates 0 to 15.
 */
#include "windows/user_board_pictures.h"

#include <initializer_list>
#include <vector>

#include "platform/canvas.h"

namespace dolmira::user_board_pictures {
namespace {

using platform::Bitmap;
using platform::Canvas;
using platform::Color;
using platform::Point;
using platform::Rgb;

constexpr int kSize = 16;
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kGrey = Rgb(128, 128, 128);

Bitmap Blank() {
  Bitmap picture(kSize, kSize);
  Canvas canvas(picture);
  canvas.SetBrush({.color = kPictureKey});
  canvas.FillRect({0, 0, kSize, kSize});
  picture.SetTransparent(true);
  picture.SetTransparentColor(kPictureKey);
  return picture;
}

// Pen and brush share the colour, so the outline does not differ from the fill.
void Fill(Canvas& canvas, Color color, std::initializer_list<Point> points) {
  canvas.SetPen({.color = color});
  canvas.SetBrush({.color = color});
  const std::vector<Point> corners(points);
  canvas.Polygon(corners);
}

// A triangle pointing left with its tip at column `tip`, 4 columns wide, rows 3 to 12.
void LeftTriangle(Canvas& canvas, int tip, Color color) {
  // The tip is two pixels high, on rows 7 and 8. E.g. tip 6 gives a triangle over columns 6 to 10.
  Fill(canvas, color, {{tip, 7}, {tip + 4, 3}, {tip + 4, 12}, {tip, 8}});
}

// Mirrors LeftTriangle: the base lies 4 columns left of the tip, e.g. tip 10 with its base at
// column 6.
void RightTriangle(Canvas& canvas, int tip, Color color) {
  Fill(canvas, color, {{tip, 7}, {tip - 4, 3}, {tip - 4, 12}, {tip, 8}});
}

void Bar(Canvas& canvas, int left) {
  canvas.SetBrush({.color = kBlack});
  canvas.FillRect({left, 3, left + 2, 13});
}

void Stone(Canvas& canvas, int left, int top, Color face) {
  canvas.SetPen({.color = kBlack});
  canvas.SetBrush({.color = face});
  canvas.Ellipse(left, top, left + 9, top + 9);
}

// Draws a connected run of pixel lines, each end point included.
void Strokes(Canvas& canvas, Color color, std::initializer_list<Point> points) {
  canvas.SetPen({.color = color});
  const std::vector<Point> path(points);
  canvas.Polyline(path);
  // The final point is set by hand so that a stroke ends on it, e.g. {10, 6} to {10, 9} reaches
  // row 9.
  canvas.SetPixel(path.back().X, path.back().Y, color);
}

}  // namespace

Bitmap Hand() {
  Bitmap picture = Blank();
  Canvas canvas(picture);
  Stone(canvas, 0, 7, kBlack);
  // The white stone is drawn second, so it covers the black one where they overlap, at columns 7
  // to 9.
  Stone(canvas, 7, 7, kWhite);
  // The hand above the stones: a palm and two fingers reaching down to the white stone.
  const Color skin = Rgb(240, 190, 140);
  const Color outline = Rgb(150, 90, 40);
  canvas.SetPen({.color = outline});
  canvas.SetBrush({.color = skin});
  canvas.Rectangle(4, 0, 13, 5);
  canvas.Rectangle(9, 4, 12, 10);
  canvas.Rectangle(12, 4, 15, 9);
  return picture;
}

Bitmap GoFirst() {
  Bitmap picture = Blank();
  Canvas canvas(picture);
  Bar(canvas, 3);
  LeftTriangle(canvas, 6, kBlack);
  return picture;
}

Bitmap GoPrev() {
  Bitmap picture = Blank();
  Canvas canvas(picture);
  LeftTriangle(canvas, 5, kBlack);
  return picture;
}

Bitmap GoBack(bool enabled) {
  Bitmap picture = Blank();
  Canvas canvas(picture);
  if (enabled) {
    LeftTriangle(canvas, 2, kBlack);
    LeftTriangle(canvas, 8, kBlack);
    return picture;
  }
  // Greyed as engraved: a white copy one pixel down and right under the grey one.
  for (const auto& [shift, color] : {std::pair{1, kWhite}, std::pair{0, kGrey}}) {
    // The white copy runs first and the grey one at shift 0 goes over it, so the white shows only
    // where the shifted copy reaches past the grey, along the lower and right edges.
    Fill(canvas, color,
         {{2 + shift, 7 + shift},
          {6 + shift, 3 + shift},
          {6 + shift, 12 + shift},
          {2 + shift, 8 + shift}});
    Fill(canvas, color,
         {{8 + shift, 7 + shift},
          {12 + shift, 3 + shift},
          {12 + shift, 12 + shift},
          {8 + shift, 8 + shift}});
  }
  return picture;
}

Bitmap GoNext() {
  Bitmap picture = Blank();
  Canvas canvas(picture);
  RightTriangle(canvas, 10, kBlack);
  return picture;
}

Bitmap GoLast() {
  Bitmap picture = Blank();
  Canvas canvas(picture);
  RightTriangle(canvas, 9, kBlack);
  // The triangle's tip at column 9 sits just before the bar that starts at column 11.
  Bar(canvas, 11);
  return picture;
}

Bitmap ShowNum() {
  Bitmap picture = Blank();
  Canvas canvas(picture);
  Stone(canvas, 0, 0, kWhite);
  Stone(canvas, 7, 7, kBlack);
  // Black strokes draw the 1 on the white stone, and white strokes draw the 2 on the black one.
  Strokes(canvas, kBlack, {{3, 3}, {4, 2}, {4, 6}});                                    // 1
  Strokes(canvas, kWhite, {{10, 9}, {12, 9}, {12, 11}, {10, 11}, {10, 13}, {12, 13}});  // 2
  return picture;
}

Bitmap Sound() {
  Bitmap picture = Blank();
  Canvas canvas(picture);
  // The box and the cone of the speaker, then three waves.
  Fill(canvas, kBlack, {{1, 5}, {4, 5}, {8, 1}, {8, 14}, {4, 10}, {1, 10}});
  // The waves grow outward: each stroke sits two columns further right and spans more rows.
  Strokes(canvas, kBlack, {{10, 6}, {10, 9}});
  Strokes(canvas, kBlack, {{12, 4}, {13, 6}, {13, 9}, {12, 11}});
  Strokes(canvas, kBlack, {{14, 2}, {15, 5}, {15, 10}, {14, 13}});
  return picture;
}

}  // namespace dolmira::user_board_pictures
