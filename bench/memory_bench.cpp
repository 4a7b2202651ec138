// A long-running host's memory: steps through 600 generated games, each on a new board placed in
// a window with the painter, every move forward and back with the stone sound on, and prints the
// process's resident memory after the first 60 games and after all 600. The two figures should
// be about the same: nothing the core keeps grows with the number of games.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "board/go_board.h"
#include "headless/headless_platform.h"
#include "render/builtin_pictures.h"
#include "render/table_painter.h"
#include "support/generated_game.h"

namespace dolmira {
namespace {

long ResidentKilobytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void StepThroughGame(unsigned seed) {
  headless::HeadlessSurface window;
  ZBadukTable board;
  board.SetParent(&window);
  board.SetPainter(std::make_unique<render::TablePainter>(board));
  board.SetBoardSize(test::kGeneratedGameSize);
  test::GenerateGame(board, seed);
  window.PaintNow(board);
  for (int n = board.OrderNum(); n >= board.StartOrderNo() - 1; --n)
    board.SetOrderNo(n);
  for (int n = board.StartOrderNo(); n <= board.OrderNum(); ++n)
    board.SetOrderNo(n);
  window.PaintNow(board);
}

}  // namespace
}  // namespace dolmira

int main() {
  dolmira::headless::HeadlessPlatform platform;
  dolmira::render::LoadBuiltinPictures();
  long afterFirst = 0;
  for (unsigned game = 1; game <= 600; ++game) {
    dolmira::StepThroughGame(game);
    if (game == 60) afterFirst = dolmira::ResidentKilobytes();
  }
  const long afterAll = dolmira::ResidentKilobytes();
  std::printf("resident memory after 60 games: %ld kB\n", afterFirst);
  std::printf("resident memory after 600 games: %ld kB (%+ld kB)\n", afterAll,
              afterAll - afterFirst);
  return 0;
}
