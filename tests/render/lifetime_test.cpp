// A board, the window it is placed in and its painter may go in any order.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "board/go_board.h"
#include "headless/headless_platform.h"
#include "render/table_painter.h"
#include "support/sample_game.h"

namespace dolmira::test {
namespace {

enum class Part { Board, Window, Painter };

std::string Describe(const std::array<Part, 3>& order) {
  std::string text;
  for (Part part : order) {
    text += part == Part::Board ? "board " : part == Part::Window ? "window " : "painter ";
  }
  return text;
}

// Each step ends one part; the parts left over are used in between, as a host goes on using
// them. The painter belongs to its board: ending it detaches it, and a board that ends takes
// its painter with it.
void EndInOrder(const std::array<Part, 3>& order) {
  headless::HeadlessPlatform host;
  auto window = std::make_unique<headless::HeadlessSurface>();
  auto board = std::make_unique<ZBadukTable>();
  board->SetParent(window.get());
  board->SetPainter(std::make_unique<render::TablePainter>(*board));
  board->SetSize(200, 200);
  int move = 0;
  const auto useWhatIsLeft = [&] {
    if (board) {
      const auto [x, y] = SampleGame()[move++];
      board->PutStone(x, y, true, 0);
      board->SetShowOrderNo(!board->ShowOrderNo());
      board->SetSize(board->Width() + 10, board->Height());
      if (window) window->PaintNow(*board);
      EXPECT_EQ(board->Parent(), window.get());
    }
    if (window) window->Invalidate();
  };
  useWhatIsLeft();
  for (Part part : order) {
    switch (part) {
      case Part::Board:
        board.reset();
        break;
      case Part::Window:
        window.reset();
        break;
      case Part::Painter:
        if (board) board->SetPainter(nullptr);
        break;
    }
    useWhatIsLeft();
  }
}

TEST(LifetimeTest, BoardWindowAndPainterEndInEveryOrder) {
  std::array<Part, 3> order{Part::Board, Part::Window, Part::Painter};
  do {
    SCOPED_TRACE(Describe(order));
    EndInOrder(order);
  } while (std::next_permutation(order.begin(), order.end()));
}

// The way a host writes it: the board declared first, so its window goes first at the end of
// the scope, and the board's own teardown must not reach the window.
TEST(LifetimeTest, BoardDeclaredBeforeItsWindow) {
  headless::HeadlessPlatform host;
  ZBadukTable board;
  headless::HeadlessSurface window;
  board.SetParent(&window);
  board.SetPainter(std::make_unique<render::TablePainter>(board));
  board.PutStone(4, 4, true, 0);
  window.PaintNow(board);
}

TEST(LifetimeTest, MovingToAnotherWindowLeavesTheFirst) {
  headless::HeadlessPlatform host;
  ZBadukTable board;
  {
    headless::HeadlessSurface first;
    board.SetParent(&first);
    headless::HeadlessSurface second;
    board.SetParent(&second);
    const int before = second.Invalidations();
    board.Invalidate();
    EXPECT_EQ(second.Invalidations(), before + 1);
    EXPECT_EQ(first.Invalidations(), 0);
  }
  EXPECT_FALSE(board.HasParent());
}

}  // namespace
}  // namespace dolmira::test
