/*
 * Checks how a Bitmap stores colours: Rgb565 keeps each channel's high bits and refills the low
 * bits by repeating them, the transparent colour is reduced the same way, and reads and writes
 * outside the bitmap have no effect.
 */
#include "platform/bitmap.h"

#include <gtest/gtest.h>

namespace dolmira::platform {
namespace {

TEST(Bitmap, FiveSixFiveKeepsTheHighBitsAndWidensThemByRepetition) {
  Bitmap b(2, 1, PixelFormat::Rgb565);
  b.SetPixel(0, 0, Rgb(255, 208, 128));
  b.SetPixel(1, 0, Rgb(7, 3, 7));
  // Green 208 keeps 208 >> 2 = 52 and widens to 52 << 2 | 52 >> 4 = 211; blue 128 keeps 16 and
  // widens to 128 | 4 = 132.
  EXPECT_EQ(b.Pixel(0, 0), Rgb(255, 211, 132));
  EXPECT_EQ(b.Pixel(1, 0), Rgb(0, 0, 0));
}

TEST(Bitmap, TransparentColourIsKeptAsTheFormatStoresIt) {
  Bitmap b(1, 1);
  b.SetTransparentColor(Rgb(255, 208, 128));
  EXPECT_EQ(b.TransparentColor(), Rgb(255, 208, 128));
  b.SetFormat(PixelFormat::Rgb565);
  EXPECT_EQ(b.TransparentColor(), Rgb(255, 211, 132));
  b.SetTransparentColor(Rgb(1, 2, 3));
  EXPECT_EQ(b.TransparentColor(), Rgb(0, 0, 0));
  EXPECT_FALSE(b.Transparent());
}

TEST(Bitmap, WritesOutsideAreIgnoredAndReadsGiveBlack) {
  Bitmap b(2, 2);
  b.SetPixel(-1, 0, Rgb(1, 1, 1));
  b.SetPixel(2, 1, Rgb(1, 1, 1));
  EXPECT_EQ(b, Bitmap(2, 2));
  EXPECT_EQ(b.Pixel(0, -1), Rgb(0, 0, 0));
}

}  // namespace
}  // namespace dolmira::platform
