/*
 * Renders a board into a back buffer or straight onto the parent window's screen. Paint tiles or
 * fills the background, draws the optional single border and then every cell into the back buffer.
 * It then copies the whole buffer to the screen and reports that area as changed. DrawCell paints
 * one cell directly and reports only that cell's rectangle. Both hand PaintTo the stone images
 * that PrepareStoneImages scaled to the cell size.
 */
#include "render/table_painter.h"

#include "platform/system_colors.h"
#include "render/builtin_pictures.h"
#include "render/graphic_library.h"
#include "render/stone_painter.h"

namespace dolmira::render {
namespace {

void ScaleStone(const platform::Bitmap& source, platform::Bitmap& image, int cellSize) {
  image.SetFormat(platform::PixelFormat::Rgb565);
  image.SetSize(cellSize, cellSize);
  // When shrinking, the source rectangle reaches two pixels past the source's right and bottom
  // edges; for example a 40-pixel stone drawn into a 30-pixel cell reads 0..42.
  const int extra = cellSize < source.Width() ? 2 : 0;
  StretchBitmap(source, image, {0, 0, source.Width() + extra, source.Height() + extra},
                {0, 0, cellSize, cellSize});
  MakeTransparent(image);
}

}  // namespace

void TablePainter::PrepareStoneImages(int cellSize) {
  ScaleStone(BlackStoneBitmap(), blackStone_, cellSize);
  ScaleStone(WhiteStoneBitmap(), whiteStone_, cellSize);
}

void TablePainter::ResizeBackBuffer(int width, int height) {
  // Resizes only on a real change, so repeated paints at the same size keep the existing buffer.
  if (backBuffer_.Width() != width || backBuffer_.Height() != height) {
    backBuffer_.SetSize(width, height);
  }
}

void TablePainter::DrawCell(const ZBadukStone& cell, bool highlight) {
  // Without a parent or a screen nothing is drawn and no change is reported.
  platform::Bitmap* screen = table_.Parent() ? table_.Parent()->Screen() : nullptr;
  if (!screen) return;
  platform::Canvas canvas(*screen);
  PaintTo(table_, cell, canvas, highlight, {blackStone_, whiteStone_}, style_);
  table_.Parent()->ScreenChanged(cell.Rect());
}

void TablePainter::Paint() {
  ResizeBackBuffer(table_.Width(), table_.Height());
  platform::Canvas canvas(backBuffer_);
  PaintBackgroundOf(canvas);
  // The border goes in before the cells, so cells painted over its edge cover it; the clear brush
  // keeps the background inside.
  if (table_.BorderStyle() == bsSingle) {
    canvas.SetPen({platform::Rgb(0, 0, 0), 1});
    canvas.SetBrush({platform::Rgb(0, 0, 0), platform::BrushStyle::Clear});
    canvas.Rectangle(0, 0, table_.Width(), table_.Height());
  }
  DrawBoard(canvas);
  platform::Bitmap* screen = table_.Parent() ? table_.Parent()->Screen() : nullptr;
  if (screen) {
    platform::Canvas(*screen).CopyRect({0, 0}, backBuffer_,
                                       {0, 0, backBuffer_.Width(), backBuffer_.Height()});
    table_.Parent()->ScreenChanged({0, 0, backBuffer_.Width(), backBuffer_.Height()});
  }
}

void TablePainter::PaintBackgroundOf(platform::Canvas& canvas) {
  const platform::Bitmap& back = BackBitmap();
  if (table_.ShowImageBack() && !back.Empty()) {
    // Tiles the image from the top-left corner, stepping by its own width and height.
    for (int y = 0; y < table_.Height(); y += back.Height()) {
      for (int x = 0; x < table_.Width(); x += back.Width())
        canvas.Draw(x, y, back);
    }
    return;
  }
  canvas.SetBrush({platform::ResolveColor(table_.Color())});
  canvas.FillRect({0, 0, table_.Width(), table_.Height()});
}

void TablePainter::DrawBoard(platform::Canvas& canvas) {
  // The view rectangle is normalized before it is read, so the loops below see its adjusted
  // bounds.
  table_.NormalizeViewRect();
  const platform::Rect view = table_.ViewRect();
  const int size = table_.BoardSize();
  // Any coordinate past the board size maps to kGridSize; on a 9-line board, x = 10 reads column
  // kGridSize.
  const auto cellAt = [&](int px, int py) -> const ZBadukStone& {
    return *table_.Cell(px > size ? ZBadukTable::kGridSize : px,
                        py > size ? ZBadukTable::kGridSize : py);
  };
  const StoneImages images{blackStone_, whiteStone_};
  for (int x = view.Left; x <= view.Right; ++x) {
    for (int y = view.Top; y <= view.Bottom; ++y) {
      PaintTo(table_, cellAt(x, y), canvas, false, images, style_);
    }
  }
  if (!table_.ShowRuller()) return;
  // With size 19 and view.Bottom at 19 or more, the ruler row y = 20 is painted once more after
  // the main loop.
  const bool rulerRow = view.Bottom >= size;
  const bool rulerColumn = view.Right >= size;
  if (rulerRow) {
    for (int x = view.Left; x <= view.Right; ++x) {
      PaintTo(table_, cellAt(x, size + 1), canvas, false, images, style_);
    }
  }
  if (rulerColumn) {
    for (int y = view.Top; y <= view.Bottom; ++y) {
      PaintTo(table_, cellAt(size + 1, y), canvas, false, images, style_);
    }
  }
  // The corner cell is painted only when both the ruler row and the ruler column are shown.
  if (rulerRow && rulerColumn)
    PaintTo(table_, cellAt(size + 1, size + 1), canvas, false, images, style_);
}

}  // namespace dolmira::render
