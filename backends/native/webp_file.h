#pragma once

#include <stdexcept>
#include <string>

#include "platform/bitmap.h"

namespace dolmira::native {

// A picture that cannot be made into a WebP file; the message says why.
class WebpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of a lossy WebP file of `bitmap` at `quality` (0 to 100), made in memory with
// libwebp. Throws WebpError when the bitmap is empty, larger than WebP allows (16383 pixels a
// side) or libwebp fails.
std::string EncodeWebp(const platform::Bitmap& bitmap, int quality);

}  // namespace dolmira::native
