#pragma once

// Resampling of pictures: a rectangle of one bitmap scaled into a rectangle of another, by box
// averaging when the picture shrinks in both directions and by bilinear interpolation otherwise.
// The board scales its stone pictures to the cell size with it at every layout.
//
// Destination rectangles are inclusive on all four sides: (0, 0, a, a) addresses a + 1 columns
// and rows, of which those outside the destination bitmap are left out. The scale of an axis is
// (destination extent + 1) / source extent. The arithmetic is fixed to the bit so that every
// build gives the same pixels: divisions and products of coordinates in extended precision,
// scales, positions, weights and sums in single precision, results rounded half to even.
// Samples past the source bitmap take its nearest edge pixel. Nothing is written when the source
// bitmap is empty or the source rectangle has no width or no height.

#include <cstdint>

#include "platform/bitmap.h"
#include "platform/rect.h"

namespace dolmira::render {

// ShrinkAverage when the destination rectangle is narrower and lower than the source rectangle
// (compared as |Right - Left| and |Bottom - Top|), StretchBilinear otherwise.
void StretchBitmap(const platform::Bitmap& source, platform::Bitmap& dest,
                   const platform::Rect& sourceRect, const platform::Rect& destRect);

// Each destination pixel becomes the average of its box of source pixels (ShrinkBox on both
// axes); a box that holds no pixel (a reversed rectangle) leaves its destination pixel alone.
void ShrinkAverage(const platform::Bitmap& source, platform::Bitmap& dest, int sourceLeft,
                   int sourceTop, int sourceRight, int sourceBottom, int destLeft, int destTop,
                   int destRight, int destBottom);

// Each destination pixel interpolates the 2 x 2 source pixels around its SamplePosition.
void StretchBilinear(const platform::Bitmap& source, platform::Bitmap& dest, int sourceLeft,
                     int sourceTop, int sourceRight, int sourceBottom, int destLeft, int destTop,
                     int destRight, int destBottom);

// The parts of a colour by signed division that truncates: red = color mod 256, green =
// (color div 256) mod 256, blue = color div 65536, the colour read as a signed 32-bit value.
void SplitRGB(platform::Color color, int& red, int& green, int& blue);

// red + green * 256 + blue * 65536, without clamping (modulo 2^32).
platform::Color MakeRGB(int red, int green, int blue);

// Marks the bitmap transparent, its transparent colour being that of its pixel (0, 0).
void MakeTransparent(platform::Bitmap& bitmap);

// The arithmetic of one axis, shared by both resamplers.

// (destHigh - destLow + 1) / (sourceHigh - sourceLow) in extended precision, stored as single.
float AxisScale(int sourceLow, int sourceHigh, int destLow, int destHigh);

// Source pixels first..last (inclusive) that box averaging takes for the destination pixel
// `offset` pixels from the destination's low edge: Trunc(offset / scale + sourceLow) to
// Trunc((offset + 1) / scale + sourceLow) - 1, each quotient and sum in extended precision.
struct SourceBox {
  int first = 0;
  int last = 0;
};
SourceBox ShrinkBox(std::int64_t offset, float scale, int sourceLow);

// Where bilinear interpolation samples the source for the destination pixel `offset` pixels
// from the destination's low edge: offset / scale + sourceLow, in extended precision, stored as
// single.
float SamplePosition(std::int64_t offset, float scale, int sourceLow);

}  // namespace dolmira::render
