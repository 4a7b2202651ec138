#pragma once

#include <vector>

namespace dolmira {

struct BoardPoint {
  int x = 0;  // column from 1, left to right
  int y = 0;  // row from 1, top to bottom

  friend bool operator==(const BoardPoint&, const BoardPoint&) = default;
};

// The fixed points of a handicap of `stones` (2 to 9) on a board of `size` lines, as games on
// the servers place them: the star points on the fourth line (the third below 13 lines), the
// upper right and lower left corners first, then lower right, upper left, the centre for an
// odd count, the sides' middles left and right from six stones, top and bottom from eight.
// Empty for any other count, and on boards below 7 lines or of an even size above 4 stones
// (where no centre or middle lies on a line).
std::vector<BoardPoint> HandicapPoints(int size, int stones);

}  // namespace dolmira
