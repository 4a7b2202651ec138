/*
 * Builds an SGF record of the first `count` sample moves, Black at even indexes, writing each
 * 1-based coordinate as a letter from 'a', so (4, 16) becomes "dp".
 */
#include "control_host.h"

#include "support/sample_game.h"

namespace dolmira::control::test {

std::string SampleSgf(int count) {
  std::string sgf = "(;GM[1]SZ[19]EV[Meijin]PB[Kim]PW[Lee]DT[2003-05-01]";
  const auto& moves = dolmira::test::SampleGame();
  for (int i = 0; i < count; ++i) {
    const auto [x, y] = moves[i];
    sgf += std::string(";") + (i % 2 == 0 ? "B" : "W") + "[" + static_cast<char>('a' + x - 1) +
           static_cast<char>('a' + y - 1) + "]";
  }
  return sgf + ")";
}

}  // namespace dolmira::control::test
