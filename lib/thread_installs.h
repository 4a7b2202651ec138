#pragma once

#include "platform/glyph_rasterizer.h"
#include "platform/image_decoder.h"
#include "platform/platform.h"

namespace dolmira::library {

// Puts a platform (and, for drawing, a glyph rasterizer and a JPEG decoder) in place on the
// calling thread for one operation of the library, and the ones the host had back afterwards,
// also when the operation throws. A service already in place is left alone, so that the
// rasterizer keeps its cached glyphs from one picture to the next.
class ThreadInstalls {
 public:
  explicit ThreadInstalls(platform::Platform& platform, platform::GlyphRasterizer* glyphs = nullptr,
                          platform::JpegDecoder* jpeg = nullptr);
  ~ThreadInstalls();
  ThreadInstalls(const ThreadInstalls&) = delete;
  ThreadInstalls& operator=(const ThreadInstalls&) = delete;

 private:
  platform::Platform* platform_;
  platform::GlyphRasterizer* glyphs_ = nullptr;
  platform::JpegDecoder* jpeg_ = nullptr;
};

}  // namespace dolmira::library
