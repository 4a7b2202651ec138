#include "render/cell_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/builtin_glyphs.h"
#include "platform/glyph_rasterizer.h"
#include "support/ascii_bitmap.h"
#include "text/codec.h"

namespace dolmira::render {
namespace {

using platform::Bitmap;
using platform::Canvas;
using platform::Color;
using platform::FontSpec;
using platform::Rect;
using platform::Rgb;
using platform::TextMask;
using test::AsciiBitmap;
using test::Picture;

constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kBlack = Rgb(0, 0, 0);

// Records every request; answers with a fixed mask when one is set, else with the built-in
// glyphs.
class RecordingRasterizer : public platform::GlyphRasterizer {
 public:
  struct Call {
    FontSpec font;
    std::string text;
  };

  TextMask Rasterize(const FontSpec& font, std::string_view text) override {
    calls.push_back({font, std::string(text)});
    return fixed ? *fixed : builtin.Rasterize(font, text);
  }

  std::vector<Call> calls;
  const TextMask* fixed = nullptr;
  platform::BuiltinGlyphRasterizer builtin;
};

class CellTextTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::InstallGlyphRasterizer(&rasterizer); }
  void TearDown() override { platform::InstallGlyphRasterizer(nullptr); }

  RecordingRasterizer rasterizer;
};

TEST_F(CellTextTest, FontFollowsSizeRulerAndNumberWidthTable) {
  const std::string square = text::Utf8ToCp949("■");
  const struct {
    std::string text;
    bool ruler;
    int size;
    int height;
    int averageWidth;
  } cases[] = {
      {"7", false, 20, 20, 8},       // 0.4 x 20
      {"12", false, 22, 22, 7},      // 0.3 x 22 = 6.6
      {"123", false, 20, 20, 5},     // 0.25 x 20
      {"1234", false, 20, 20, 4},    // 0.2 x 20
      {"12345", false, 20, 20, 2},   // 0.1 x 20
      {"12", false, 5, 5, 2},        // 0.3f x 5 lies above 1.5
      {"12345", false, 25, 25, 3},   // 0.1f x 25 lies above 2.5
      {"+-3", false, 10, 10, 2},     // 0.25 x 10 = 2.5 exactly: even
      {"-12", false, 14, 14, 4},     // 3.5 exactly: even
      {"+", false, 1, 1, 0},         // 0.4 rounds to 0: natural width
      {"123456", false, 20, 20, 0},  // longer than the table: natural width
      {"A", false, 20, 20, 0},       //
      {"1a", false, 20, 20, 0},      //
      {"1 2", false, 20, 20, 0},     //
      {square, false, 13, 13, 0},    //
      {"1", true, 22, 15, 9},        // ruler: height 0.7 x 22 = 15.4, width from Size
      {"12", true, 22, 15, 7},       //
      {"S", true, 22, 15, 0},        //
      {"10", true, 25, 18, 8},       // 17.5 exactly: even
      {"3", true, 15, 10, 6},        // 10.5 exactly: even
  };
  Bitmap bitmap(30, 30);
  Canvas canvas(bitmap);
  for (const auto& c : cases) {
    rasterizer.calls.clear();
    DrawCellText(canvas, Rect{0, 0, 25, 25}, c.ruler, c.text, c.size, kBlack);
    ASSERT_EQ(rasterizer.calls.size(), 1u) << c.text;
    const auto& call = rasterizer.calls[0];
    EXPECT_EQ(call.text, c.text);
    EXPECT_EQ(call.font.face, "Arial") << c.text;
    EXPECT_EQ(call.font.height, c.height) << c.text << " ruler " << c.ruler << " size " << c.size;
    EXPECT_EQ(call.font.averageWidth, c.averageWidth)
        << c.text << " ruler " << c.ruler << " size " << c.size;
  }
}

TEST_F(CellTextTest, EmptyTextDrawsNothing) {
  Bitmap bitmap(8, 8);
  Canvas canvas(bitmap);
  const Bitmap before = bitmap;
  DrawCellText(canvas, Rect{0, 0, 8, 8}, false, "", 8, kWhite);
  EXPECT_TRUE(rasterizer.calls.empty());
  EXPECT_EQ(bitmap, before);
}

// The line's box is centred in the cell (an odd pixel left over goes right and down), the mask
// sits at its offset in the box, and partial coverage blends with what is under it.
TEST_F(CellTextTest, CentresTheLineBoxAndBlendsByCoverage) {
  TextMask mask;
  mask.width = 3;
  mask.height = 2;
  mask.coverage = {255, 128, 0, 0, 255, 255};
  mask.left = 1;
  mask.top = 1;
  mask.boxWidth = 4;
  mask.boxHeight = 3;
  rasterizer.fixed = &mask;
  Bitmap bitmap(10, 9);
  Canvas canvas(bitmap);
  canvas.FillRect(Rect{0, 0, 10, 9});  // white brush
  DrawCellText(canvas, Rect{1, 1, 8, 7}, false, "x", 9, kBlack);
  EXPECT_EQ(AsciiBitmap(bitmap, {{kWhite, '.'}, {kBlack, '#'}, {Rgb(127, 127, 127), '+'}}),
            Picture(R"(
              ..........
              ..........
              ..........
              ...#+.....
              ....##....
              ..........
              ..........
              ..........
              ..........)"));
}

// A mask larger than the cell shows only the part inside the cell; a box wider or higher than
// the cell overhangs it by half the difference on each side, rounded toward the top-left.
TEST_F(CellTextTest, ClipsToTheCell) {
  TextMask mask;
  mask.width = mask.boxWidth = 6;
  mask.height = mask.boxHeight = 4;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      mask.coverage.push_back(y == 2 && x % 2 == 0 ? 255 : 0);
    }
  }
  rasterizer.fixed = &mask;
  Bitmap bitmap(8, 5);
  Canvas canvas(bitmap);
  // Box at (2 - 2, 2 - 2): mask row 2 lands on row 2, mask columns 2..4 on columns 2..4.
  DrawCellText(canvas, Rect{2, 2, 5, 3}, false, "x", 9, kWhite);
  EXPECT_EQ(AsciiBitmap(bitmap, kBlack), Picture(R"(
              ........
              ........
              ..#.#...
              ........
              ........)"));

  // A cell reaching past the bitmap's edges draws only inside the bitmap: the box lies at
  // (-3, -1), so of mask row 2 (bitmap row 1) only mask column 4 (bitmap column 1) is inside.
  Bitmap small(3, 3);
  Canvas smallCanvas(small);
  DrawCellText(smallCanvas, Rect{-3, -1, 4, 4}, false, "x", 9, kWhite);
  EXPECT_EQ(AsciiBitmap(small, kBlack), Picture(R"(
              ...
              .#.
              ...)"));
}

// At 9 pixels a grid unit is one pixel: "A" is drawn crisply, its box 5 wide and 2 + 9 high.
TEST_F(CellTextTest, BuiltinGlyphsCentredInACell) {
  Bitmap bitmap(11, 13);
  Canvas canvas(bitmap);
  DrawCellText(canvas, Rect{0, 0, 11, 13}, false, "A", 9, kWhite);
  EXPECT_EQ(AsciiBitmap(bitmap, kBlack), Picture(R"(
              ...........
              ...........
              ...........
              ....###....
              ...#...#...
              ...#...#...
              ...#...#...
              ...#####...
              ...#...#...
              ...#...#...
              ...........
              ...........
              ...........)"));
}

// The built-in glyphs draw only what shows of a line in its cell, with the pixels of the whole
// line drawn and clipped to the cell: for lines that fit and for lines far wider than the cell,
// at natural and narrowed widths.
TEST_F(CellTextTest, ALineDrawsOnlyWhatShowsWithThePixelsOfTheWholeLine) {
  platform::BuiltinGlyphRasterizer builtin;
  const std::string texts[] = {"A", "12", "Wide label", std::string(5001, 'W'),
                               "x" + std::string(3000, '8') + "yz"};
  for (const std::string& text : texts) {
    for (const int cellWidth : {7, 20, 33}) {
      for (const int size : {9, 13}) {
        const Rect cell{3, 2, 3 + cellWidth, 18};
        const auto draw = [&](platform::GlyphRasterizer& glyphs) {
          platform::InstallGlyphRasterizer(&glyphs);
          Bitmap bitmap(40, 20);
          Canvas canvas(bitmap);
          canvas.FillRect(Rect{0, 0, 40, 20});
          DrawCellText(canvas, cell, false, text, size, kBlack);
          return bitmap;
        };
        // The recording rasterizer has the default: the whole line, cut to the cell.
        const Bitmap whole = draw(rasterizer);
        const Bitmap shown = draw(builtin);
        EXPECT_EQ(shown, whole) << text.size() << " bytes, cell " << cellWidth << ", size " << size;
        const Bitmap blank = [&] {
          Bitmap b(40, 20);
          Canvas(b).FillRect(Rect{0, 0, 40, 20});
          return b;
        }();
        EXPECT_NE(shown, blank);
      }
    }
    const TextMask mask = builtin.RasterizeCentred(FontSpec{"Arial", 9, 0}, text, 20);
    EXPECT_LE(mask.width, 20);
    EXPECT_EQ(mask.boxWidth, builtin.Rasterize(FontSpec{"Arial", 9, 0}, text).boxWidth);
  }
}

// Rows and columns of `mask` that hold coverage, as [first, last] ranges.
struct InkBounds {
  int left = -1, top = -1, right = -1, bottom = -1;
};

InkBounds Ink(const TextMask& mask) {
  InkBounds b;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.At(x, y) == 0) continue;
      if (b.left < 0 || x < b.left) b.left = x;
      if (b.top < 0) b.top = y;
      b.right = std::max(b.right, x);
      b.bottom = y;
    }
  }
  return b;
}

// The box is the character height plus 2/9 of it as leading; digits fill the 7 rows of the
// grid above the baseline, so they sit in the middle of the box.
TEST(BuiltinGlyphs, DigitsSitInTheMiddleOfTheBox) {
  platform::BuiltinGlyphRasterizer glyphs;
  for (const int height : {7, 9, 12, 15, 20, 27, 40}) {
    const TextMask mask = glyphs.Rasterize(FontSpec{"Arial", height, 0}, "0");
    EXPECT_NEAR(mask.boxHeight, height * 11.0 / 9.0, 0.5) << height;
    const InkBounds ink = Ink(mask);
    const int top = mask.top + ink.top;
    const int bottom = mask.top + ink.bottom + 1;
    EXPECT_NEAR(bottom - top, height * 7.0 / 9.0, 1.0) << height;
    EXPECT_LE(std::abs((top + bottom) - mask.boxHeight), 1) << height;
  }
}

TEST(BuiltinGlyphs, AverageWidthScalesTheLine) {
  platform::BuiltinGlyphRasterizer glyphs;
  for (const int height : {10, 16, 24}) {
    const int natural = glyphs.Rasterize(FontSpec{"Arial", height, 0}, "123").boxWidth;
    // The natural average width is half the character height.
    EXPECT_EQ(glyphs.Rasterize(FontSpec{"Arial", height, height / 2}, "123").boxWidth, natural);
    for (const int average : {2, 3, 5, 8}) {
      const int width = glyphs.Rasterize(FontSpec{"Arial", height, average}, "123").boxWidth;
      EXPECT_NEAR(width, natural * average / (height / 2.0), 1.0) << height << " " << average;
    }
  }
}

// "+" narrowed to 2 pixels: its vertical bar (the middle one of 5 grid columns) falls between
// the pixels and must still show in the rows where it stands alone.
TEST(BuiltinGlyphs, NarrowedGlyphsKeepEveryStroke) {
  platform::BuiltinGlyphRasterizer glyphs;
  const TextMask plus = glyphs.Rasterize(FontSpec{"Arial", 9, 2}, "+");
  ASSERT_EQ(plus.width, 2);
  for (int row = 0; row < 9; ++row) {
    const bool bar = row >= 1 && row <= 5;
    EXPECT_EQ(plus.At(0, row) + plus.At(1, row) > 0, bar) << row;
  }
}

TEST(BuiltinGlyphs, CodePage949CharactersAreOneGlyphEach) {
  platform::BuiltinGlyphRasterizer glyphs;
  const FontSpec font{"Arial", 18, 0};
  const int oneGlyph = glyphs.Rasterize(font, "A").boxWidth;
  const int twoGlyphs = glyphs.Rasterize(font, "AB").boxWidth;
  const std::string hangul = text::Utf8ToCp949("가");
  ASSERT_EQ(hangul.size(), 2u);
  const TextMask box = glyphs.Rasterize(font, hangul);
  EXPECT_EQ(box.boxWidth, oneGlyph);
  EXPECT_FALSE(box.Blank());
  EXPECT_EQ(glyphs.Rasterize(font, hangul + "A").boxWidth, twoGlyphs);
  // A lead byte without its trail byte is a character of its own.
  EXPECT_EQ(glyphs.Rasterize(font, "A\xB0").boxWidth, twoGlyphs);

  // "■" is a filled square: its middle pixel is covered, unlike the middle of a hollow box.
  // (Row 7 of the mask lies in the middle of the grid's row 3.)
  const TextMask square = glyphs.Rasterize(font, text::Utf8ToCp949("■"));
  EXPECT_EQ(square.At(square.width / 2, 7), 255);
  EXPECT_EQ(box.At(box.width / 2, 7), 0);
  EXPECT_EQ(box.At(0, 7), 255);
}

TEST(BuiltinGlyphs, NothingForEmptyTextOrNoHeight) {
  platform::BuiltinGlyphRasterizer glyphs;
  for (const auto& [height, text] : {std::pair{0, "1"}, {-5, "1"}, {12, ""}}) {
    const TextMask mask = glyphs.Rasterize(FontSpec{"Arial", height, 0}, text);
    EXPECT_EQ(mask.width, 0);
    EXPECT_EQ(mask.boxWidth, 0);
    EXPECT_EQ(mask.boxHeight, 0);
  }
}

}  // namespace
}  // namespace dolmira::render
