#pragma once

#include "board/go_board.h"
#include "board/stone.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "render/paint_style.h"

namespace dolmira::render {

// The board's stone images, scaled to its cell size.
struct StoneImages {
  const platform::Bitmap& black;
  const platform::Bitmap& white;
};

// Paints one cell of `table` on `canvas`: its surface, grid, stone, label, shape and marks as
// its content asks, and the red hover frame when `highlight` is set. Nothing while the board's
// ShowStone is off or its cell size is 0, and nothing for a cell beyond a smaller board.
void PaintTo(const ZBadukTable& table, const ZBadukStone& cell, platform::Canvas& canvas,
             bool highlight, const StoneImages& images, const PaintStyle& style = {});

// The board surface of the cell: a block of the wood, or the board's colour.
void PaintBackground(const ZBadukTable& table, const ZBadukStone& cell, platform::Canvas& canvas);

// The grid lines through a board point and its star point.
void PaintGrid(const ZBadukTable& table, const ZBadukStone& cell, platform::Canvas& canvas,
               const PaintStyle& style = {});

// Whether (x, y) is a star point of a board of `boardSize` lines: the centre of 9 and 15;
// below 7 none; else the four corner points on the third line (below 13) or the fourth, with the
// centre on odd sizes and the middle of each side from 17 on. 13 and 19 thus keep their 5 and 9.
bool IsStarPoint(int boardSize, int x, int y);

// The star points players know: those above, but on 9 lines the four 3-3 points and the centre.
bool IsUsualStarPoint(int boardSize, int x, int y);

}  // namespace dolmira::render
