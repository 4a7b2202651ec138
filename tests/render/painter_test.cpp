#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "golden.h"
#include "render/builtin_pictures.h"
#include "render/stone_painter.h"
#include "render/table_painter.h"
#include "support/board_fixture.h"
#include "support/sample_game.h"

namespace dolmira::test {
namespace {

// A board placed in a headless window, with the painter attached. Text comes from the built-in
// glyphs, so every picture is the same in every build.
class PainterTest : public BoardTest {
 protected:
  void SetUp() override {
    table.SetParent(&window);
    auto painter = std::make_unique<render::TablePainter>(table);
    painter_ = painter.get();
    table.SetPainter(std::move(painter));
    table.SetShowImageBack(false);
    table.SetColor(platform::kColorInfoBk);
  }

  void Layout(int width, int height) { table.SetSize(width, height); }

  void PlaySample(int moves) {
    table.SetSoundEnabled(false);
    for (int i = 0; i < moves; ++i) {
      const auto [x, y] = SampleGame()[i];
      table.PutStone(x, y, true, 0);
    }
  }

  const platform::Bitmap& Painted() {
    window.PaintNow(table);
    return *window.Screen();
  }

  render::TablePainter* painter_ = nullptr;
};

TEST_F(PainterTest, ViewerPositionWithNumbers) {
  table.SetAlignVertical(avBottom);
  Layout(576, 362);
  PlaySample(120);
  EXPECT_TRUE(MatchesGolden(Painted(), "viewer_game", 0xa358216bf589b648ULL));
}

TEST_F(PainterTest, UserBoardWithRulerCentred) {
  table.SetShowRuller(true);
  table.SetAlignHorizontal(ahCenter);
  table.SetAlignVertical(avCenter);
  Layout(500, 500);
  PlaySample(30);
  EXPECT_TRUE(MatchesGolden(Painted(), "user_board_ruler", 0x6a0aab8f450a0f13ULL));
}

TEST_F(PainterTest, SmallBoardWithRuler) {
  table.SetBoardSize(9);
  table.SetShowRuller(true);
  Layout(220, 200);
  PlayMoves(table, {{3, 3}, {7, 7}, {5, 5}, {3, 7}});
  EXPECT_TRUE(MatchesGolden(Painted(), "board_9_ruler", 0x14ff445b2c95e559ULL));
}

// A record starting at -3: moves -3 to 3 show their numbers, 0 and the minus signs included; the
// set-up white stone at the top left shows none.
TEST_F(PainterTest, NumbersThroughZero) {
  table.SetBoardSize(7);
  Layout(200, 200);
  table.StoneAt(1, 1)->SetStoneType(stWhite);
  table.StoneAt(1, 1)->SetPreset(true);
  table.SetStartOrderNo(-3);
  PlayMoves(table, {{3, 3}, {5, 5}, {4, 3}, {5, 4}, {3, 4}, {4, 5}, {2, 1}});
  EXPECT_TRUE(MatchesGolden(Painted(), "numbers_through_zero", 0x56ee25125912b54dULL));
}

// A size other than the four usual ones: the grid ends at the seventh line, its star points and
// ruler (A to G, 1 to 7) go with it, and its edge closes the corner group.
TEST_F(PainterTest, SevenLineBoardWithRuler) {
  table.SetBoardSize(7);
  table.SetShowRuller(true);
  Layout(200, 200);
  // Move 5 takes the white stone in the bottom-left corner.
  PlayMoves(table, {{2, 6}, {1, 7}, {2, 7}, {6, 6}, {1, 6}, {6, 2}, {2, 2}, {7, 7}});
  EXPECT_TRUE(MatchesGolden(Painted(), "board_7_ruler", 0x7cb1dba40e91e910ULL));
}

TEST_F(PainterTest, ViewWindowShowsOnlyItsCells) {
  table.SetShowRuller(true);
  Layout(242, 242);
  PlaySample(60);
  table.SetViewRect({10, 10, 20, 20});
  EXPECT_TRUE(MatchesGolden(Painted(), "view_window", 0x8d4c883b86654cb0ULL));
}

TEST_F(PainterTest, FlatColourWithDrawnStones) {
  table.SetBoardSize(9);
  table.SetShowImageTable(false);
  table.SetShowImageStone(false);
  table.SetColor(platform::Rgb(200, 170, 110));
  Layout(180, 180);
  PlayMoves(table, {{3, 3}, {7, 7}, {5, 5}, {3, 7}, {7, 3}});
  EXPECT_TRUE(MatchesGolden(Painted(), "flat_drawn_stones", 0x7734df05a45e35cfULL));
}

// Every shape on black, white and empty points; area dots and crosses; the marked move; the
// hover frame drawn onto the screen after the paint.
TEST_F(PainterTest, ShapesMarksAndHover) {
  table.SetBoardSize(9);
  Layout(225, 225);
  const shShape shapes[] = {shCircle, shTriangle, shCross, shPlus, shRect};
  const stType types[] = {stBlack, stWhite, stNone};
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 5; ++i) {
      ZBadukStone& cell = *table.StoneAt(i + 1, row + 1);
      cell.SetStoneType(types[row] == stNone ? stInfo : types[row]);
      cell.SetStoneShape(shapes[i]);
    }
  }
  table.PutStone(5, 7, true, 0);  // the marked move; its capture step clears every flag
  const flFlag flags[] = {flBlackArea, flWhiteArea, flEmptyArea, flEmptyUser};
  for (int i = 0; i < 4; ++i)
    table.StoneAt(i + 1, 5)->SetFlag(flags[i]);
  table.StoneAt(1, 6)->SetStoneType(stBlack);
  table.StoneAt(1, 6)->SetFlag(flBlackStone);
  table.StoneAt(2, 6)->SetStoneType(stWhite);
  table.StoneAt(2, 6)->SetFlag(flWhiteStone);
  table.StoneAt(3, 6)->SetFlag(flTemp);
  table.StoneAt(8, 8)->SetStoneChar("A");
  Painted();
  table.StoneAt(7, 5)->Redraw(true);
  EXPECT_TRUE(MatchesGolden(*window.Screen(), "shapes_marks_hover", 0x79a0cf7b9fd0b3cfULL));
}

TEST_F(PainterTest, BorderShowsWhereNoCellCovers) {
  table.SetBoardSize(9);
  table.SetBorderStyle(bsSingle);
  Layout(200, 190);
  EXPECT_TRUE(MatchesGolden(Painted(), "border_left_top", 0xd4750bf8a55dbf43ULL));
}

TEST_F(PainterTest, TooSmallControlPaintsOnlyItsBackground) {
  table.SetBorderStyle(bsSingle);
  Layout(10, 12);
  PlayMoves(table, {{4, 4}});
  const platform::Bitmap& screen = Painted();
  EXPECT_EQ(table.CellSize(), 0);
  const platform::Color background = platform::Rgb(255, 255, 225);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool edge = x == 0 || y == 0 || x == 9 || y == 11;
      EXPECT_EQ(screen.Pixel(x, y), edge ? platform::Rgb(0, 0, 0) : background) << x << "," << y;
    }
  }
}

TEST_F(PainterTest, RedrawTouchesOnlyItsCellAndAPaintOverwritesIt) {
  table.SetBoardSize(9);
  Layout(180, 180);
  const platform::Bitmap before = Painted();
  EXPECT_EQ(window.TakeChanged(), (std::vector<platform::Rect>{{0, 0, 180, 180}}));
  table.StoneAt(4, 4)->Redraw(true);  // the red frame, straight onto the screen
  const platform::Rect cell = table.StoneAt(4, 4)->Rect();
  // The window hears of exactly the cell, so a screen shown elsewhere copies only it.
  EXPECT_EQ(window.TakeChanged(), std::vector<platform::Rect>{cell});
  for (int y = 0; y < 180; ++y) {
    for (int x = 0; x < 180; ++x) {
      const bool inside = x >= cell.Left && x < cell.Right && y >= cell.Top && y < cell.Bottom;
      if (!inside) {
        ASSERT_EQ(window.Screen()->Pixel(x, y), before.Pixel(x, y)) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(window.Screen()->Pixel(cell.Left, cell.Top), platform::Rgb(255, 0, 0));
  EXPECT_EQ(Painted(), before);
}

TEST_F(PainterTest, ShowStoneOffLeavesOnlyTheBackground) {
  table.SetBoardSize(9);
  Layout(90, 90);
  PlayMoves(table, {{4, 4}});
  table.SetShowStone(false);
  const platform::Bitmap& screen = Painted();
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 90; ++x)
      ASSERT_EQ(screen.Pixel(x, y), platform::Rgb(255, 255, 225));
  }
}

TEST_F(PainterTest, WoodBlocksFollowTheCellPosition) {
  table.SetAlignVertical(avBottom);
  Layout(576, 362);
  const platform::Bitmap& screen = Painted();
  // Cell (2, 1) of the viewer's board lies at (19, 1); its wood block starts at (19, 1) of the
  // wood, 250 - 19 = 231 being the period. Its top-left pixel is clear of the grid lines.
  const platform::Rect cell = table.StoneAt(2, 1)->Rect();
  ASSERT_EQ(cell.Left, 19);
  ASSERT_EQ(cell.Top, 1);
  EXPECT_EQ(screen.Pixel(19, 1), render::WoodBitmap().Pixel(19, 1));
  const platform::Rect far = table.StoneAt(14, 19)->Rect();  // L = 247, T = 343
  EXPECT_EQ(screen.Pixel(far.Left + 1, far.Top + 1),
            render::WoodBitmap().Pixel(247 % 231 + 1, 343 % 231 + 1));
}

TEST_F(PainterTest, StoneImagesAreScaledPerLayoutAndTransparentByTheirCorner) {
  Layout(500, 500);
  ASSERT_EQ(table.CellSize(), 26);
  const platform::Bitmap& black = painter_->BlackStoneImage();
  EXPECT_EQ(black.Width(), 26);
  EXPECT_EQ(black.Format(), platform::PixelFormat::Rgb565);
  EXPECT_TRUE(black.Transparent());
  EXPECT_EQ(black.TransparentColor(), black.Stored(platform::Rgb(255, 208, 128)));
  EXPECT_LT(platform::RedOf(black.Pixel(13, 13)), 100) << "the middle of a black stone is dark";
  table.SetShowRuller(true);
  EXPECT_EQ(painter_->WhiteStoneImage().Width(), 25);
}

TEST(StarPoints, EachBoardSizeHasItsPoints) {
  using Points = std::vector<std::pair<int, int>>;
  const std::pair<int, Points> cases[] = {
      {2, {}},
      {6, {}},
      {7, {{3, 3}, {3, 5}, {4, 4}, {5, 3}, {5, 5}}},
      {8, {{3, 3}, {3, 6}, {6, 3}, {6, 6}}},
      {9, {{5, 5}}},
      {11, {{3, 3}, {3, 9}, {6, 6}, {9, 3}, {9, 9}}},
      {12, {{3, 3}, {3, 10}, {10, 3}, {10, 10}}},
      {13, {{4, 4}, {4, 10}, {7, 7}, {10, 4}, {10, 10}}},
      {14, {{4, 4}, {4, 11}, {11, 4}, {11, 11}}},
      {15, {{8, 8}}},
      {17, {{4, 4}, {4, 9}, {4, 14}, {9, 4}, {9, 9}, {9, 14}, {14, 4}, {14, 9}, {14, 14}}},
      {18, {{4, 4}, {4, 15}, {15, 4}, {15, 15}}},
      {19, {{4, 4}, {4, 10}, {4, 16}, {10, 4}, {10, 10}, {10, 16}, {16, 4}, {16, 10}, {16, 16}}},
  };
  for (const auto& [size, expected] : cases) {
    Points found;
    for (int x = 1; x <= 20; ++x) {
      for (int y = 1; y <= 20; ++y) {
        if (render::IsStarPoint(size, x, y)) found.emplace_back(x, y);
      }
    }
    EXPECT_EQ(found, expected) << size;
  }
}

}  // namespace
}  // namespace dolmira::test
