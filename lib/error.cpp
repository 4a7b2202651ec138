/*
 * Builds the library's errors, each a runtime_error message with an ErrorKind, and gives Position
 * its checked access to points, which throws such an error for any point off the board.
 */
#include "dolmira/error.h"

#include "dolmira/types.h"

namespace dolmira {

Error::Error(ErrorKind kind, const std::string& message)
    : std::runtime_error(message), kind_(kind) {}

const PointState& Position::at(int x, int y) const {
  if (x < 1 || y < 1 || x > boardSize || y > boardSize) {
    throw Error(ErrorKind::InvalidArgument,
                "point (" + std::to_string(x) + ", " + std::to_string(y) + ") is not on a " +
                    std::to_string(boardSize) + " x " + std::to_string(boardSize) + " board");
  }
  // Row-major index: on a 19-line board, point (3, 2) is (2 - 1) * 19 + (3 - 1) = 21.
  return points.at(static_cast<std::size_t>(y - 1) * boardSize + (x - 1));
}

PointState& Position::at(int x, int y) {
  // The non-const overload reuses the const one, so both share one bounds check.
  return const_cast<PointState&>(static_cast<const Position&>(*this).at(x, y));
}

}  // namespace dolmira
