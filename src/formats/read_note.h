#pragma once

#include <string>

namespace dolmira {

// Something a reader met in a record and could not read as the record meant it, such as a move
// off the board or a name in no known charset; the rest of the record was read.
struct ReadNote {
  int move = 0;      // the number of the move concerned (0 when none is)
  std::string text;  // what happened, in English; names in UTF-8

  friend bool operator==(const ReadNote&, const ReadNote&) = default;
};

}  // namespace dolmira
