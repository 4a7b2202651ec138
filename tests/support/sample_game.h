#pragma once

#include <utility>
#include <vector>

namespace dolmira::test {

// A fixed 250-move game on 19 x 19, every move legal with the rules on: an opening on the star
// points, fighting close to the last moves, captures and a ko fight. The same list on every
// machine and every call. Moves are (column, row).
const std::vector<std::pair<int, int>>& SampleGame();

}  // namespace dolmira::test
