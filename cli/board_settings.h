#pragma once

#include "board/go_board.h"
#include "cli_options.h"

namespace dolmira::cli {

// Which picture of the board render draws.
enum class Picture {
  Board,      // the board alone: square, the whole board with its coordinates, 500 x 500
  Viewer,     // the viewer panel's board: 576 x 362, left and bottom, no ruler, tooltip colour
  UserBoard,  // the user board window's: 500 x 500, centred, with the ruler
};

Picture PictureOf(const Options& options);

// Gives `table` the settings of the picture; none shows the background picture.
void ApplyBoardSettings(ZBadukTable& table, Picture picture);

// Applies the display switches: the option string first, then each switch given, mapped onto
// the option string's keys where it has one (numbers, coordinates, board colour) and onto the
// board's own settings otherwise (stone pictures, marker, view window).
void ApplyDisplayFlags(ZBadukTable& table, const DisplayFlags& flags);

}  // namespace dolmira::cli
