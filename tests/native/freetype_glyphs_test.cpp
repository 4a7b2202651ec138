#include "native/freetype_glyphs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "render/cell_text.h"
#include "text/codec.h"

namespace dolmira::native {
namespace {

using platform::FontSpec;
using platform::TextMask;

// Metrics of the face that stands in for "Arial", in units of its 2048-unit em.
constexpr double kEm = 2048;
constexpr double kWinAscent = 1854;
constexpr double kWinDescent = 434;
constexpr double kCapHeight = 1409;
constexpr double kDigitAdvance = 1139;
constexpr double kAverageWidth = 904;

// Rows and columns of the mask with coverage of at least half, in box coordinates.
struct Ink {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool found = false;
};

Ink InkOf(const TextMask& mask) {
  Ink ink;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.At(x, y) < 128) continue;
      const int bx = mask.left + x, by = mask.top + y;
      if (!ink.found) ink = {bx, by, bx + 1, by + 1, true};
      ink.left = std::min(ink.left, bx);
      ink.top = std::min(ink.top, by);
      ink.right = std::max(ink.right, bx + 1);
      ink.bottom = std::max(ink.bottom, by + 1);
    }
  }
  return ink;
}

class FreeTypeGlyphsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { glyphs = std::make_unique<FreeTypeGlyphRasterizer>(); }
  static void TearDownTestSuite() { glyphs.reset(); }

  static TextMask Draw(const std::string& face, int height, int averageWidth,
                       const std::string& text) {
    return glyphs->Rasterize(FontSpec{face, height, averageWidth}, text);
  }

  static inline std::unique_ptr<FreeTypeGlyphRasterizer> glyphs;
  const std::string gulim = text::Utf8ToCp949("굴림");
};

TEST_F(FreeTypeGlyphsTest, FacesResolveToTheInstalledFonts) {
  EXPECT_EQ(glyphs->Resolve("Arial").family, "Liberation Sans");
  EXPECT_EQ(glyphs->Resolve(gulim).family.rfind("Nanum", 0), 0u) << glyphs->Resolve(gulim).family;
  EXPECT_EQ(glyphs->ResolveFallback("Arial").family.rfind("Nanum", 0), 0u);
  const ResolvedFace unknown = glyphs->Resolve("No Such Face");
  EXPECT_FALSE(unknown.file.empty());
  EXPECT_FALSE(unknown.family.empty());
}

// The character height is the em: capitals stand cap-height high on a baseline one ascent below
// the top of a box that is ascent plus descent high. (Below 12 pixels hinting may snap the
// capitals a further pixel up: 13 pixels give 10 rows for 8.9.)
TEST_F(FreeTypeGlyphsTest, CharacterHeightSetsTheEm) {
  for (const int height : {12, 16, 20, 25, 32, 48, 64}) {
    const TextMask mask = Draw("Arial", height, 0, "H");
    const int ascent = static_cast<int>(std::lround(kWinAscent * height / kEm));
    const int descent = static_cast<int>(std::lround(kWinDescent * height / kEm));
    EXPECT_EQ(mask.boxHeight, ascent + descent) << height;
    const Ink ink = InkOf(mask);
    ASSERT_TRUE(ink.found) << height;
    EXPECT_NEAR(ink.bottom - ink.top, kCapHeight * height / kEm, 1.0) << height;
    EXPECT_NEAR(ink.bottom, ascent, 1.0) << height;
  }
}

// A requested average width scales the face horizontally by requested / natural, the natural
// width being 904 units for this face: a digit advances 1139 / 904 of the requested width.
TEST_F(FreeTypeGlyphsTest, AverageWidthScalesTheAdvance) {
  const int height = 20;
  EXPECT_NEAR(Draw("Arial", height, 0, "0").boxWidth, kDigitAdvance * height / kEm, 1.0);
  for (const int average : {2, 3, 5, 6, 8, 10, 14}) {
    const int digit = Draw("Arial", height, average, "0").boxWidth;
    EXPECT_NEAR(digit, average * kDigitAdvance / kAverageWidth, 1.0) << average;
    // Whole-pixel advances, no kerning.
    EXPECT_EQ(Draw("Arial", height, average, "00000").boxWidth, 5 * digit) << average;
    // The height does not change with the width.
    EXPECT_EQ(Draw("Arial", height, average, "0").boxHeight,
              Draw("Arial", height, 0, "0").boxHeight);
  }
  // Asking for the natural width changes nothing (904 / 2048 of a 256-pixel em is 113).
  EXPECT_EQ(Draw("Arial", 256, 113, "0123456789").boxWidth,
            Draw("Arial", 256, 0, "0123456789").boxWidth);
}

// Hangul comes from the Korean face when the face lacks it: each syllable has its own glyph,
// wider than a digit, not the missing-glyph box.
TEST_F(FreeTypeGlyphsTest, KoreanTextRendersFromAKoreanFace) {
  const std::string ga = text::Utf8ToCp949("가");
  const std::string na = text::Utf8ToCp949("나");
  for (const std::string& face : {std::string("Arial"), gulim}) {
    const TextMask first = Draw(face, 20, 0, ga);
    const TextMask second = Draw(face, 20, 0, na);
    EXPECT_FALSE(first.Blank()) << face;
    EXPECT_NE(first.coverage, second.coverage) << face;
    EXPECT_GT(first.boxWidth, Draw(face, 20, 0, "0").boxWidth) << face;
    const TextMask mixed = Draw(face, 20, 0, "1" + ga + "2");
    EXPECT_EQ(mixed.boxWidth,
              Draw(face, 20, 0, "1").boxWidth + first.boxWidth + Draw(face, 20, 0, "2").boxWidth)
        << face;
  }
}

TEST_F(FreeTypeGlyphsTest, UnknownFaceFallsBackToAFaceWithGlyphs) {
  const TextMask zero = Draw("No Such Face", 20, 0, "0");
  const TextMask one = Draw("No Such Face", 20, 0, "1");
  EXPECT_FALSE(zero.Blank());
  EXPECT_NE(zero.coverage, one.coverage);
  EXPECT_FALSE(Draw("No Such Face", 20, 0, text::Utf8ToCp949("가")).Blank());
}

TEST_F(FreeTypeGlyphsTest, NothingForEmptyTextOrNoHeight) {
  for (const auto& [height, text] : {std::pair{0, "1"}, {-3, "1"}, {20, ""}, {5000, "1"}}) {
    const TextMask mask = Draw("Arial", height, 0, text);
    EXPECT_EQ(mask.width, 0) << height;
    EXPECT_EQ(mask.boxWidth, 0) << height;
    EXPECT_EQ(mask.boxHeight, 0) << height;
  }
  // An absurd average width is refused rather than rendered.
  EXPECT_EQ(Draw("Arial", 20, 1'000'000, "1").width, 0);
  // A space has an advance but no ink.
  const TextMask space = Draw("Arial", 20, 0, " ");
  EXPECT_GT(space.boxWidth, 0);
  EXPECT_TRUE(space.Blank());
}

// Cell text drawn with these glyphs: "123" on a 25-pixel cell at size 20 is 5 pixels average
// width, centred in the cell.
TEST_F(FreeTypeGlyphsTest, CellTextIsCentredInItsCell) {
  platform::InstallGlyphRasterizer(glyphs.get());
  platform::Bitmap bitmap(45, 45);
  platform::Canvas canvas(bitmap);
  render::DrawCellText(canvas, platform::Rect{10, 10, 35, 35}, false, "123", 20,
                       platform::Rgb(255, 255, 255));
  platform::InstallGlyphRasterizer(nullptr);
  int left = 45, right = 0, top = 45, bottom = 0;
  for (int y = 0; y < 45; ++y) {
    for (int x = 0; x < 45; ++x) {
      if (platform::RedOf(bitmap.Pixel(x, y)) < 128) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  ASSERT_LT(left, right);
  EXPECT_GE(left, 10);
  EXPECT_LE(right, 35);
  EXPECT_NEAR((left + right) / 2.0, 22.5, 1.5);
  EXPECT_NEAR((top + bottom) / 2.0, 22.5, 2.0);
  EXPECT_NEAR(right - left, 3 * 5 * kDigitAdvance / kAverageWidth, 2.0);
}

// What shows of a line in a window is the whole line's mask cut to the window, pixel for pixel,
// for lines that fit it and lines far wider, in Latin and Korean faces, narrowed or not.
TEST_F(FreeTypeGlyphsTest, ACentredWindowShowsTheWholeLinesPixels) {
  const std::string texts[] = {"A", "123", "Wide label", text::Utf8ToCp949("흑 백 가나다"),
                               std::string(3000, 'W') + "|" + std::string(3001, 'i')};
  for (const std::string& face : {std::string("Arial"), gulim}) {
    for (const std::string& text : texts) {
      for (const int width : {1, 12, 40}) {
        for (const int averageWidth : {0, 5}) {
          const FontSpec font{face, 17, averageWidth};
          const TextMask whole = glyphs->Rasterize(font, text);
          const int from = -platform::CentredBoxLeft(width, whole.boxWidth);
          const TextMask expected = platform::CutColumns(whole, from, from + width);
          const TextMask shown = glyphs->RasterizeCentred(font, text, width);
          EXPECT_EQ(shown.boxWidth, expected.boxWidth);
          EXPECT_EQ(shown.boxHeight, expected.boxHeight);
          for (int y = -2; y < whole.height + 2; ++y) {
            for (int x = from; x < from + width; ++x) {
              ASSERT_EQ(shown.At(x - shown.left, y + whole.top - shown.top),
                        expected.At(x - expected.left, y + whole.top - expected.top))
                  << text.size() << " bytes, window " << width << " at " << x << "," << y;
            }
          }
          EXPECT_LE(shown.width, width);
        }
      }
    }
  }
}

}  // namespace
}  // namespace dolmira::native
