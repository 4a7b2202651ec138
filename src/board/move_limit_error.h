#pragma once

#include <stdexcept>
#include <string>

#include "board/board_types.h"

namespace dolmira {

// A move was to be numbered beyond what a move-list entry holds. Readers do not catch it: a
// record that long fails to load with this message, the moves before it played.
class ZMoveLimitError : public std::runtime_error {
 public:
  explicit ZMoveLimitError(int moveNo)
      : std::runtime_error("too many moves: move numbers end at " + std::to_string(kMaxMoveNo) +
                           ", move " + std::to_string(moveNo) + " cannot be played") {}
};

}  // namespace dolmira
