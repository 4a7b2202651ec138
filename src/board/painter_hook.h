#pragma once

namespace dolmira {

class ZBadukStone;

// What the board asks of the code that draws it. The board owns its painter; the program that
// shows the board attaches one.
class ZTablePainter {
 public:
  virtual ~ZTablePainter() = default;

  // The cell size changed: rebuild the stone images for it.
  virtual void PrepareStoneImages(int cellSize) = 0;
  // The control changed size: the back buffer follows.
  virtual void ResizeBackBuffer(int width, int height) = 0;
  // Draws one cell straight onto the screen, with the hover frame when `highlight` is set.
  virtual void DrawCell(const ZBadukStone& cell, bool highlight) = 0;
  // Paints the whole control into the back buffer and copies that to the screen.
  virtual void Paint() = 0;
};

}  // namespace dolmira
