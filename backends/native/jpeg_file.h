#pragma once

#include <stdexcept>
#include <string>

#include "platform/bitmap.h"

namespace dolmira::native {

// A picture that cannot be made into a JPEG file; the message says why.
class JpegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of a baseline JPEG file of `bitmap` at `quality` (1 to 100), made in memory with
// libjpeg: the photographic wood keeps its look at a fraction of a PNG's size. Throws JpegError
// when the bitmap is empty or libjpeg fails.
std::string EncodeJpeg(const platform::Bitmap& bitmap, int quality);

}  // namespace dolmira::native
