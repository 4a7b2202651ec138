#pragma once

#include "board/go_board.h"
#include "board/painter_hook.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "render/paint_style.h"

namespace dolmira::render {

// Paints a board: the whole control through a back buffer, single cells straight onto the
// screen, and the stone images scaled to the cell size at every layout.
class TablePainter : public ZTablePainter {
 public:
  explicit TablePainter(ZBadukTable& table) : table_(table) {}

  // Scales the built-in stones to cellSize x cellSize in 5-6-5, transparent by their corner.
  void PrepareStoneImages(int cellSize) override;
  void ResizeBackBuffer(int width, int height) override;
  // Paints one cell onto the screen of the board's window, when it has one.
  void DrawCell(const ZBadukStone& cell, bool highlight) override;
  // Background, border and cells into the back buffer, then the buffer onto the screen.
  void Paint() override;

  // Paints every cell of the view window onto `canvas`, the ruler cells last once more.
  void DrawBoard(platform::Canvas& canvas);

  // How the cells are drawn from now on; the panel's own look until this is called.
  void SetStyle(const PaintStyle& style) { style_ = style; }

  const platform::Bitmap& BackBuffer() const { return backBuffer_; }
  const platform::Bitmap& BlackStoneImage() const { return blackStone_; }
  const platform::Bitmap& WhiteStoneImage() const { return whiteStone_; }

 private:
  void PaintBackgroundOf(platform::Canvas& canvas);

  ZBadukTable& table_;
  platform::Bitmap backBuffer_;
  platform::Bitmap blackStone_{0, 0, platform::PixelFormat::Rgb565};
  platform::Bitmap whiteStone_{0, 0, platform::PixelFormat::Rgb565};
  PaintStyle style_;
};

}  // namespace dolmira::render
