#include "support/generated_game.h"

#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "formats/record_text.h"
#include "text/codec.h"

namespace dolmira::test {
namespace {

constexpr int kSize = kGeneratedGameSize;

stType Other(stType color) {
  return color == stBlack ? stWhite : stBlack;
}

// Plays (x, y) in `color` with the rules on, as the file readers play a move whose colour the
// file names.
void PlayIn(ZBadukTable& board, stType color, int x, int y, int seconds) {
  if (board.OrderNum() == 0) {
    board.SetStartStoneType(color);
  } else {
    board.SetCurrStoneType(Other(color));
  }
  if (board.PutStone(x, y, true, seconds) == nullptr) return;
  if (color == stBlack) board.SetTimeBlack(board.TimeBlack() + seconds);
  if (color == stWhite) board.SetTimeWhite(board.TimeWhite() + seconds);
}

}  // namespace

void GenerateGame(ZBadukTable& board, unsigned seed) {
  std::mt19937 random(seed);
  const auto roll = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto seconds = [&] { return seed % 2 ? 1 + roll(90) : 0; };
  board.SetStartOrderNo(1 + roll(3) * 20);

  // A random empty point in rows `top` to `bottom`; false when none is left.
  const auto emptyPoint = [&](int& x, int& y, int top = 1, int bottom = kSize) {
    std::vector<std::pair<int, int>> empty;
    for (int i = 1; i <= kSize; ++i) {
      for (int j = top; j <= bottom; ++j) {
        if (board.StoneAt(i, j)->StoneType() == stNone) empty.emplace_back(i, j);
      }
    }
    if (empty.empty()) return false;
    std::tie(x, y) = empty[static_cast<std::size_t>(roll(static_cast<int>(empty.size())))];
    return true;
  };

  // Set up before the first move, in rows 5 to 7, clear of the ko below.
  const std::string labels[] = {"A", text::Utf8ToCp949("가"), "7"};
  for (int i = 0; i < 3; ++i) {
    int x = 0, y = 0;
    emptyPoint(x, y, 5, 7);
    // The number label is written on a set-up stone; the others stand alone.
    SetPresetStone(board, x, y, i == 2 ? stWhite : stNone, shNone, labels[i], true);
    emptyPoint(x, y, 5, 7);
    SetPresetStone(board, x, y, i % 2 ? stBlack : stWhite, static_cast<shShape>(i), "", true);
  }

  // . X O .
  // X O . O    black takes at (3, 2), white's retake is refused, white plays (9, 9) instead,
  // . X O .    black answers at (9, 8), and now white retakes.
  const struct {
    stType color;
    int x, y;
  } ko[] = {{stBlack, 2, 1}, {stWhite, 3, 1}, {stBlack, 1, 2}, {stWhite, 2, 2},
            {stBlack, 2, 3}, {stWhite, 4, 2}, {stWhite, 3, 3}, {stBlack, 3, 2},
            {stWhite, 2, 2}, {stWhite, 9, 9}, {stBlack, 9, 8}, {stWhite, 2, 2}};
  for (const auto& move : ko)
    PlayIn(board, move.color, move.x, move.y, seconds());

  stType color = roll(2) ? stBlack : stWhite;
  for (int step = 0; step < 140; ++step) {
    const int kind = roll(100);
    color = kind < 8 ? color : Other(color);  // one side now and then plays twice
    int x = 0, y = 0;
    if (kind >= 95 || !emptyPoint(x, y)) {
      PlayIn(board, color, 0, 0, 0);
    } else {
      PlayIn(board, color, x, y, seconds());
    }
  }
}

}  // namespace dolmira::test
