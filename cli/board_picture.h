#pragma once

#include <vector>

#include "board/go_board.h"
#include "diagram.h"
#include "platform/bitmap.h"

namespace dolmira::cli {

// How the board alone is labelled.
enum class Coordinates {
  None,
  Around,  // A to T without I left to right, 1 at the bottom, on all four sides of the window
  Ruler,   // the board's own ruler: A to S with I, 1 at the top, right and bottom
};

// What the picture of the board alone holds besides the board.
struct BoardPicture {
  int width = 500;
  int height = 500;
  Coordinates coordinates = Coordinates::Around;
  std::vector<DiagramNote> notes;  // written under the board
};

// Paints `table` (its record loaded, its move or diagram shown, without a window) as a picture
// of the board alone: the board's window as large as fits with the labels around it and the
// notes under it, centred. With the ruler the board lays itself out over the space above the
// notes as its window does. The table is placed in a window of its own and keeps it.
platform::Bitmap PaintBoardPicture(ZBadukTable& table, const BoardPicture& picture);

}  // namespace dolmira::cli
