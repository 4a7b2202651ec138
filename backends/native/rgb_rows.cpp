/*
 * Flattens a bitmap into packed 8-bit RGB triples, left to right and top to bottom, with no row
 * padding, so row y starts at byte y * width * 3.
 */
#include "native/rgb_rows.h"

namespace dolmira::native {

std::vector<std::uint8_t> RgbRows(const platform::Bitmap& bitmap) {
  std::vector<std::uint8_t> pixels;
  pixels.reserve(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height() * 3);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const platform::Color c = bitmap.Pixel(x, y);
      // Each channel is cast to 8 bits.
      pixels.insert(pixels.end(), {static_cast<std::uint8_t>(platform::RedOf(c)),
                                   static_cast<std::uint8_t>(platform::GreenOf(c)),
                                   static_cast<std::uint8_t>(platform::BlueOf(c))});
    }
  }
  return pixels;
}

}  // namespace dolmira::native
