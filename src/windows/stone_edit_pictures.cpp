#include "windows/stone_edit_pictures.h"

#include "platform/canvas.h"

namespace dolmira {
namespace {

using platform::Bitmap;
using platform::Brush;
using platform::BrushStyle;
using platform::Canvas;
using platform::Color;
using platform::Pen;
using platform::Point;
using platform::Rgb;

constexpr int kSize = kStoneEditPictureSize;
constexpr Color kKey = Rgb(255, 0, 255);  // the transparent ground
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);

// A picture filled with the transparent key colour.
Bitmap TransparentPicture() {
  Bitmap bitmap(kSize, kSize);
  bitmap.SetTransparent(true);
  bitmap.SetTransparentColor(kKey);
  Canvas canvas(bitmap);
  canvas.SetBrush(Brush{kKey});
  canvas.FillRect({0, 0, kSize, kSize});
  return bitmap;
}

void Line(Canvas& canvas, Point from, Point to) {
  canvas.MoveTo(from.X, from.Y);
  canvas.LineTo(to.X, to.Y);
}

// The white mark of a shape, drawn over the stone.
void DrawMark(Canvas& canvas, shShape shape) {
  canvas.SetPen(Pen{kWhite, 2});
  canvas.SetBrush(Brush{kWhite, BrushStyle::Clear});
  switch (shape) {
    case shNone:
      break;
    case shCircle:  // two rings make a bold circle
      canvas.Ellipse(5, 5, 15, 15);
      canvas.Ellipse(6, 6, 14, 14);
      break;
    case shTriangle: {
      const Point corners[] = {{10, 5}, {15, 14}, {5, 14}};
      canvas.Polyline(corners, true);
      break;
    }
    case shCross:
      Line(canvas, {6, 6}, {15, 15});
      Line(canvas, {14, 6}, {5, 15});
      break;
    case shPlus:
      Line(canvas, {10, 4}, {10, 17});
      Line(canvas, {4, 10}, {17, 10});
      break;
    case shRect:  // two thin frames keep the corners square
      canvas.SetPen(Pen{kWhite});
      canvas.Rectangle(6, 6, 15, 15);
      canvas.Rectangle(7, 7, 14, 14);
      break;
  }
}

// A ring with a slash from top left to bottom right, shifted by `offset`; the ring's inside is
// the transparent ground.
void DrawNoSign(Canvas& canvas, int offset, Color color) {
  canvas.SetPen(Pen{color});
  canvas.SetBrush(Brush{color});
  canvas.Ellipse(2 + offset, 2 + offset, 18 + offset, 18 + offset);
  canvas.SetPen(Pen{kKey});
  canvas.SetBrush(Brush{kKey});
  canvas.Ellipse(4 + offset, 4 + offset, 16 + offset, 16 + offset);
  canvas.SetPen(Pen{color, 2});
  Line(canvas, {5 + offset, 5 + offset}, {15 + offset, 15 + offset});
}

}  // namespace

Bitmap ShapeButtonPicture(shShape shape) {
  Bitmap bitmap = TransparentPicture();
  Canvas canvas(bitmap);
  canvas.SetPen(Pen{kBlack});
  canvas.SetBrush(Brush{kBlack});
  canvas.Ellipse(1, 1, kSize - 1, kSize - 1);
  DrawMark(canvas, shape);
  return bitmap;
}

Bitmap InfoPointPicture() {
  Bitmap bitmap(kSize, kSize);
  Canvas canvas(bitmap);
  canvas.SetBrush(Brush{kWhite});
  canvas.FillRect({0, 0, kSize, kSize});
  canvas.SetPen(Pen{kBlack, 2});
  Line(canvas, {5, 5}, {16, 16});
  Line(canvas, {15, 5}, {4, 16});
  return bitmap;
}

Bitmap DeletePicture(bool enabled) {
  Bitmap bitmap = TransparentPicture();
  Canvas canvas(bitmap);
  if (enabled) {
    DrawNoSign(canvas, 0, Rgb(204, 0, 0));
  } else {
    // Grey with a white shade below and to the right, as disabled pictures look.
    DrawNoSign(canvas, 1, kWhite);
    DrawNoSign(canvas, 0, Rgb(128, 128, 128));
  }
  return bitmap;
}

}  // namespace dolmira
