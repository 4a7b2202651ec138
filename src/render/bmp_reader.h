#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

#include "platform/bitmap.h"

namespace dolmira::render {

// A file that is no Windows bitmap this reader understands, or one that ends too early. The
// message says what is wrong.
class BmpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decodes a Windows bitmap file held in `bytes` into a full-colour Bitmap of the same size.
// Understood: a BITMAPINFOHEADER or a later, larger header; 8 bits per pixel with a palette,
// uncompressed or RLE8 (bottom-up only), and 24 bits per pixel uncompressed; rows bottom-up or
// top-down. Pixels that RLE8 data skips (end of line, delta, an early end of bitmap) take palette
// colour 0, and indices beyond the palette read as black. Pictures larger than 16384 pixels on
// a side or 2^24 pixels in all are refused. Throws BmpError on anything else and never reads
// outside `bytes`.
platform::Bitmap ReadBmp(std::span<const std::uint8_t> bytes);

}  // namespace dolmira::render
