#pragma once

#include <vector>

#include "dolmira/game.h"
#include "table_host.h"

namespace dolmira {

// A game's board with what its reader gave besides.
struct Game::Impl {
  library::TableHost host;
  GameInfo info;
  std::vector<Note> notes;
};

}  // namespace dolmira
