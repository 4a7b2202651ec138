#include "support/sample_game.h"

#include <cstdint>

#include "board/go_board.h"

namespace dolmira::test {
namespace {

// A small deterministic generator, so the game is the same whatever the standard library.
class Lcg {
 public:
  int Next(int n) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
  }

 private:
  std::uint64_t state_ = 20261216;
};

// True when every neighbour on the board is a stone of `color`: playing there fills an eye.
bool IsOwnEye(ZBadukTable& board, int x, int y, stType color) {
  for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
    const ZBadukStone* cell = board.StoneAt(nx, ny);
    if (cell && cell->StoneType() != color) return false;
  }
  return true;
}

std::vector<std::pair<int, int>> Generate() {
  ZBadukTable board;
  board.SetSoundEnabled(false);
  Lcg random;
  // The opening, then a ko on the right edge at (18,10)/(19,10) fought with threats elsewhere
  // until black connects at move 29.
  std::vector<std::pair<int, int>> game = {
      {16, 4}, {4, 16},  {16, 16}, {4, 4},   {10, 10}, {16, 10}, {4, 10},  {10, 16},
      {18, 9}, {19, 9},  {17, 10}, {18, 10}, {18, 11}, {19, 11}, {19, 10}, {7, 3},
      {7, 4},  {18, 10}, {13, 17}, {13, 16}, {19, 10}, {7, 17},  {7, 16},  {18, 10},
      {13, 3}, {13, 4},  {19, 10}, {10, 3},  {18, 10}};
  for (auto [x, y] : game)
    board.PutStone(x, y, true, 0);
  while (game.size() < 250) {
    board.SetBadukError(erNone);
    const stType toPlay = board.CurrStoneType() == stBlack ? stWhite : stBlack;
    int x, y;
    const auto& moves = board.Moves();
    if (moves.back().Kind == mkDead && random.Next(2) == 0) {
      x = moves.back().X;  // retake where a stone was just taken: kos and ko fights
      y = moves.back().Y;
    } else {
      const auto [lx, ly] = game[game.size() - 1 - random.Next(2)];
      const int reach = random.Next(5) == 0 ? 19 : 2;
      x = lx + random.Next(2 * reach + 1) - reach;
      y = ly + random.Next(2 * reach + 1) - reach;
    }
    if (!board.StoneAt(x, y) || IsOwnEye(board, x, y, toPlay)) continue;
    if (board.PutStone(x, y, true, 0)) game.push_back({x, y});
  }
  return game;
}

}  // namespace

const std::vector<std::pair<int, int>>& SampleGame() {
  static const std::vector<std::pair<int, int>> game = Generate();
  return game;
}

}  // namespace dolmira::test
