#pragma once

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

namespace dolmira::native {

// The bitmap's pixels as rows of 8-bit red, green and blue, top row first, as the encoders take
// them.
std::vector<std::uint8_t> RgbRows(const platform::Bitmap& bitmap);

}  // namespace dolmira::native
