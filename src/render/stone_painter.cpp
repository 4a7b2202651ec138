/*
 * Paints one board cell onto a canvas: its surface, grid, stone, text, shapes and flags. PaintTo
 * is the entry point. It skips cells past the board that are not ruler cells, lets a mark shown
 * for the node take over a cell, and otherwise dispatches on the stone type. The helpers paint in
 * a fixed order so each layer lies over the one before: surface and grid, stone, label and shape,
 * then flags and the highlight frame. PaintStyle switches on scaled marks, the usual 9-line star
 * points and smooth stones, and the table's cell size sets every text height.
 */
#include "render/stone_painter.h"

#include <algorithm>
#include <string>

#include "platform/system_colors.h"
#include "render/builtin_pictures.h"
#include "render/cell_text.h"
#include "render/rounding.h"
#include "render/smooth_disc.h"
#include "text/codec.h"

namespace dolmira::render {
namespace {

using platform::Brush;
using platform::BrushStyle;
using platform::Canvas;
using platform::Color;
using platform::Pen;
using platform::Rgb;

constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kYellow = Rgb(255, 255, 0);
constexpr Color kSilver = Rgb(192, 192, 192);

// Cells at index kRuler on either axis are ruler cells. PaintTo paints them even though they lie
// past the board size.
constexpr int kRuler = ZBadukTable::kGridSize;

bool IsRulerCell(const ZBadukStone& cell) {
  return cell.PosX() == kRuler || cell.PosY() == kRuler;
}

void PaintStoneImage(const ZBadukTable& table, const ZBadukStone& cell, Canvas& canvas,
                     const platform::Bitmap& image, const PaintStyle& style) {
  // Without the wood picture or a stone picture the cell is left untouched, not even its surface
  // painted.
  if (WoodBitmap().Empty() || image.Empty()) return;
  PaintBackground(table, cell, canvas);
  PaintGrid(table, cell, canvas, style);
  // The picture is drawn unscaled at the cell's corner, so it must already have the cell's size.
  canvas.Draw(cell.Rect().Left, cell.Rect().Top, image);
}

void PaintDrawnStone(const ZBadukTable& table, const ZBadukStone& cell, Canvas& canvas,
                     Color stoneColor, const PaintStyle& style) {
  const platform::Rect& r = cell.Rect();
  if (style.smoothStones) {
    // The same disc as below (one pixel inside the cell, a one-pixel outline), with smooth edges
    // and on the board's surface; the outline grows a little with the stone.
    PaintBackground(table, cell, canvas);
    PaintGrid(table, cell, canvas, style);
    const int size = r.Right - r.Left;
    // A 25-pixel cell gets radius 11.5 with a 1-pixel outline; a 50-pixel cell gets radius 24 with
    // a 2-pixel outline.
    PaintSmoothDisc(canvas, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, size / 2.0 - 1,
                    stoneColor, kBlack, std::max(1.0, size / 25.0));
    return;
  }
  // The flat stone fills the whole cell with the table colour first, so no grid shows around it.
  canvas.SetBrush({platform::ResolveColor(table.Color())});
  canvas.FillRect(r);
  canvas.SetPen({kBlack, 1});
  canvas.SetBrush({stoneColor});
  canvas.Ellipse(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
}

void PaintStoneText(const ZBadukTable& table, const ZBadukStone& cell, Canvas& canvas,
                    const std::string& text) {
  if (text.empty()) return;
  // The text height is 80 % of the cell, 20 for a 25-pixel cell. Black stones take white text;
  // every other stone type takes black.
  DrawCellText(canvas, cell.Rect(), IsRulerCell(cell), text, ScaleRounded(table.CellSize(), 8, 10),
               cell.StoneType() == stBlack ? kWhite : kBlack);
}

void PaintLabel(const ZBadukTable& table, const ZBadukStone& cell, Canvas& canvas) {
  // The order number appears only when the table shows numbers and the stone is numbered.
  // Otherwise the stone's character is used, and an empty one draws nothing.
  PaintStoneText(table, cell, canvas,
                 table.ShowOrderNo() && cell.Numbered() ? std::to_string(cell.StoneOrderNo())
                                                        : cell.StoneChar());
}

void PaintShape(const ZBadukStone& cell, shShape shape, Canvas& canvas) {
  const platform::Rect& r = cell.Rect();
  // The box is widened one pixel up and left. For a cell 0..25: x1 = -1, x2 = 25, w = 26, half 13,
  // third 8, q 6, seventh 3.
  const int x1 = r.Left - 1, y1 = r.Top - 1, x2 = r.Right, y2 = r.Bottom;
  const int w = x2 - x1;
  const int half = w / 2, third = w / 3, q = w / 4, seventh = w / 7;
  canvas.SetPen({cell.StoneType() == stBlack ? kWhite : kBlack, 1});
  // The clear brush leaves the circle, triangle and rectangle as outlines over the stone.
  canvas.SetBrush({kBlack, BrushStyle::Clear});
  const auto line = [&](int ax, int ay, int bx, int by) {
    canvas.MoveTo(ax, ay);
    canvas.LineTo(bx, by);
  };
  switch (shape) {
    case shNone:
      break;
    case shCircle:
      canvas.Ellipse(x1 + q, y1 + q, x2 - q, y2 - q);
      break;
    case shTriangle: {
      const platform::Point corners[] = {
          {x1 + half, y1 + 3}, {x1 + seventh, y2 - third}, {x2 - seventh, y2 - third}};
      canvas.Polyline(corners, true);
      break;
    }
    case shCross:
      line(x1 + q, y1 + q, x2 - q, y2 - q);
      line(x1 + q, y2 - q, x2 - q, y1 + q);
      break;
    case shPlus:
      line(x1 + half, y1 + q, x1 + half, y2 - q);
      line(x1 + q, y1 + half, x2 - q, y1 + half);
      break;
    case shRect:
      canvas.Rectangle(x1 + q, y1 + q, x2 - q, y2 - q);
      break;
  }
}

void PaintDot(const ZBadukStone& cell, Canvas& canvas, Color color) {
  const platform::Rect& r = cell.Rect();
  // For a 25-pixel cell the dot has radius 25 / 4 + 1 = 7 around the centre moved one pixel right
  // and down.
  const int cx = (r.Left + r.Right) / 2 + 1, cy = (r.Top + r.Bottom) / 2 + 1;
  const int radius = (r.Right - r.Left) / 4 + 1;
  canvas.SetPen({color, 1});  // the outline in the fill colour: a dot without a frame
  canvas.SetBrush({color});
  canvas.Ellipse(cx - radius, cy - radius, cx + radius, cy + radius);
}

void PaintMarks(const ZBadukTable& table, const ZBadukStone& cell, Canvas& canvas,
                const PaintStyle& style) {
  const platform::Rect& r = cell.Rect();
  if (table.ShowMarkingNo() && cell.StoneMark()) {
    canvas.SetPen({kRed, 1});
    canvas.SetBrush({kRed});
    // Nine pixels on the panel's cells of 25; scaled, the same share of any cell.
    const int side = style.scaledMarks ? std::max(3, ScaleRounded(r.Right - r.Left, 9, 25)) : 9;
    const platform::Point flag[] = {
        {r.Left, r.Top}, {r.Left + side, r.Top}, {r.Left, r.Top + side}};
    canvas.Polygon(flag);
  }
  switch (cell.Flag()) {
    case flTemp: {
      // The square is converted to code page 949 once and kept; it is drawn at half the cell
      // height in yellow.
      static const std::string square = text::Utf8ToCp949("■");
      DrawCellText(canvas, r, IsRulerCell(cell), square, ScaleRounded(table.CellSize(), 5, 10),
                   kYellow);
      break;
    }
    case flBlackStone:
    case flWhiteStone: {
      // The red cross is inset by the same amount as a dot's radius and drawn with a 2-pixel pen.
      const int d = (r.Right - r.Left) / 4 + 1;
      canvas.SetPen({kRed, 2});
      canvas.MoveTo(r.Left + d, r.Top + d);
      canvas.LineTo(r.Right - d, r.Bottom - d);
      canvas.MoveTo(r.Right - d, r.Top + d);
      canvas.LineTo(r.Left + d, r.Bottom - d);
      break;
    }
    case flBlackArea:
      PaintDot(cell, canvas, kBlack);
      break;
    case flWhiteArea:
      PaintDot(cell, canvas, kWhite);
      break;
    case flEmptyArea:
      PaintDot(cell, canvas, kSilver);
      break;
    case flEmptyUser:
      PaintDot(cell, canvas, kRed);
      break;
    default:
      break;
  }
}

void PaintPointText(const ZBadukTable& table, const ZBadukStone& cell, Canvas& canvas,
                    const std::string& text, Color color = kBlack) {
  DrawCellText(canvas, cell.Rect(), IsRulerCell(cell), text, ScaleRounded(table.CellSize(), 9, 10),
               color);
}

void PaintStone(const ZBadukTable& table, const ZBadukStone& cell, Canvas& canvas,
                const StoneImages& images, const PaintStyle& style) {
  const bool black = cell.StoneType() == stBlack;
  if (table.ShowImageStone()) {
    PaintStoneImage(table, cell, canvas, black ? images.black : images.white, style);
  } else {
    PaintDrawnStone(table, cell, canvas, black ? kBlack : kWhite, style);
  }
}

// A mark of the node shown over the point: on a stone its label takes the place of the stone's
// number; elsewhere the bare board shows it as the point's own label or mark would stand.
void PaintShownMark(const ZBadukTable& table, const ZBadukStone& cell, Canvas& canvas,
                    const StoneImages& images, const ZPointMark& mark, const PaintStyle& style) {
  // On a stone a shown label replaces the stone's number. Without a label the number stays and the
  // mark's shape is drawn over it.
  if (cell.StoneType() == stBlack || cell.StoneType() == stWhite) {
    PaintStone(table, cell, canvas, images, style);
    if (mark.Label.empty()) {
      PaintLabel(table, cell, canvas);
      PaintShape(cell, mark.Shape, canvas);
    } else {
      PaintStoneText(table, cell, canvas, mark.Label);
    }
    PaintMarks(table, cell, canvas, style);
    return;
  }
  // A bare point under a shown mark gets its surface but no grid, so the label or shape stands
  // alone.
  PaintBackground(table, cell, canvas);
  if (mark.Label.empty()) {
    PaintShape(cell, mark.Shape, canvas);
  } else {
    PaintPointText(table, cell, canvas, mark.Label, mark.Chosen ? kRed : kBlack);
  }
}

void PaintHighlight(const ZBadukStone& cell, Canvas& canvas) {
  canvas.SetPen({kRed, 1});
  canvas.SetBrush({kBlack, BrushStyle::Clear});
  canvas.Rectangle(cell.Rect());
}

}  // namespace

bool IsStarPoint(int boardSize, int x, int y) {
  // Examples: 19 lines mark 4 and 16 with the centre 10 and the side middles, nine points in all.
  // 13 lines mark 4, 10 and the centre 7. 8 lines mark only 3 and 6 at the corners.
  const int middle = (boardSize + 1) / 2;
  // The 9 and 15 line boards mark their centre only.
  if (boardSize == 9 || boardSize == 15) return x == middle && y == middle;
  // Smaller boards have no sensible point to mark.
  if (boardSize < 7) return false;
  // Corner points on the third line below 13 lines, on the fourth from 13 on; odd boards add
  // the centre, and from 17 lines on the middle of each side as well.
  const int line = boardSize < 13 ? 3 : 4;
  const auto onCornerLine = [&](int i) { return i == line || i == boardSize + 1 - line; };
  if (onCornerLine(x) && onCornerLine(y)) return true;
  if (boardSize % 2 == 0) return false;
  if (x == middle && y == middle) return true;
  return boardSize >= 17 && ((x == middle && onCornerLine(y)) || (y == middle && onCornerLine(x)));
}

bool IsUsualStarPoint(int boardSize, int x, int y) {
  if (boardSize != 9) return IsStarPoint(boardSize, x, y);
  // On 9 lines the usual points are the four 3-3 points, at 3 and 7, plus the centre 5, where
  // IsStarPoint marks only the centre.
  const auto onLine = [](int i) { return i == 3 || i == 7; };
  return (onLine(x) && onLine(y)) || (x == 5 && y == 5);
}

void PaintBackground(const ZBadukTable& table, const ZBadukStone& cell, Canvas& canvas) {
  const platform::Rect& r = cell.Rect();
  const platform::Bitmap& wood = WoodBitmap();
  const int size = table.CellSize();
  if (!table.ShowImageTable() || wood.Empty()) {
    canvas.SetBrush({platform::ResolveColor(table.Color())});
    canvas.FillRect(r);
    return;
  }
  if (size < wood.Width() && size < wood.Height()) {
    // The modulo keeps the copied square inside the wood and shifts it from cell to cell. Wood 250
    // with cell 25 at Left 240 copies columns 15 to 40.
    const int left = r.Left % (wood.Width() - size);
    const int top = r.Top % (wood.Height() - size);
    canvas.CopyRect({r.Left, r.Top}, wood, {left, top, left + size, top + size});
    return;
  }
  // A cell as large as the wood or larger: the wood tiled from the cell's corner.
  for (int y = r.Top; y < r.Bottom; y += wood.Height()) {
    for (int x = r.Left; x < r.Right; x += wood.Width()) {
      // The last tile of a row or column is cut to what still fits in the cell.
      canvas.CopyRect(
          {x, y}, wood,
          {0, 0, std::min(wood.Width(), r.Right - x), std::min(wood.Height(), r.Bottom - y)});
    }
  }
}

void PaintGrid(const ZBadukTable& table, const ZBadukStone& cell, Canvas& canvas,
               const PaintStyle& style) {
  const int x = cell.PosX(), y = cell.PosY(), size = table.BoardSize();
  // Ruler cells lie past the board size and get no grid lines.
  if (x > size || y > size) return;
  const platform::Rect& r = cell.Rect();
  const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  canvas.SetBrush({kBlack});
  // The first and last lines of the board are drawn with a 2-pixel pen, the inner ones with 1
  // pixel.
  canvas.SetPen({kBlack, y == 1 || y == size ? 2 : 1});
  // On the edge columns the line starts or stops at the cell's centre, so nothing sticks out past
  // the board's border.
  canvas.MoveTo((x == 1 ? cx : r.Left) - 1, cy);
  canvas.LineTo(x == size ? cx : r.Right, cy);
  canvas.SetPen({kBlack, x == 1 || x == size ? 2 : 1});
  canvas.MoveTo(cx, (y == 1 ? cy : r.Top) - 1);
  canvas.LineTo(cx, y == size ? cy : r.Bottom);
  const bool star = style.usualStarPoints ? IsUsualStarPoint(size, x, y) : IsStarPoint(size, x, y);
  if (!star) return;
  if (style.scaledMarks) {
    // Seven pixels across on the panel's cells of 25; scaled, the same share of any cell.
    PaintSmoothDisc(canvas, cx, cy, std::max(1.5, (r.Right - r.Left) * 3.5 / 25), kBlack, kBlack,
                    0);
    return;
  }
  canvas.SetPen({kBlack, 1});
  // The bounding box runs from cx - 3 to cx + 4, seven pixels across.
  canvas.Ellipse(cx - 3, cy - 3, cx + 4, cy + 4);
}

void PaintTo(const ZBadukTable& table, const ZBadukStone& cell, Canvas& canvas, bool highlight,
             const StoneImages& images, const PaintStyle& style) {
  // Without a cell size every cell is empty: nothing of it may show, not even the 9-pixel flag.
  if (!table.ShowStone() || table.CellSize() <= 0) return;
  const int size = table.BoardSize();
  // On 13 lines, indexes 14 up to kRuler - 1 are skipped, while the ruler at kRuler is kept.
  const auto beyondBoard = [size](int i) { return i > size && i < kRuler; };
  if (beyondBoard(cell.PosX()) || beyondBoard(cell.PosY())) return;
  // A shown mark replaces the cell's own painting entirely; only the highlight is still added.
  if (const ZPointMark* shown = table.ShownMarkAt(cell.PosX(), cell.PosY())) {
    PaintShownMark(table, cell, canvas, images, *shown, style);
    if (highlight) PaintHighlight(cell, canvas);
    return;
  }
  switch (cell.StoneType()) {
    case stNone:
      PaintBackground(table, cell, canvas);
      // Empty ruler cells get their surface and marks but no grid lines.
      if (!IsRulerCell(cell)) PaintGrid(table, cell, canvas, style);
      PaintMarks(table, cell, canvas, style);
      break;
    case stBlack:
    case stWhite: {
      PaintStone(table, cell, canvas, images, style);
      PaintLabel(table, cell, canvas);
      PaintShape(cell, cell.StoneShape(), canvas);
      PaintMarks(table, cell, canvas, style);
      break;
    }
    case stChar:
      PaintBackground(table, cell, canvas);
      // A character point shows its character at 90 % of the cell height, in black.
      PaintPointText(table, cell, canvas, cell.StoneChar());
      break;
    case stInfo:
      PaintBackground(table, cell, canvas);
      PaintShape(cell, cell.StoneShape(), canvas);
      break;
    case stHousing:
    // Housing and pass cells paint nothing, not even the surface; only the highlight may still be
    // drawn.
    case stPass:
      break;
  }
  // The highlight frame comes last, so it lies over everything the cell drew.
  if (highlight) PaintHighlight(cell, canvas);
}

}  // namespace dolmira::render
