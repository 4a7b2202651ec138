/*
 * Swaps the thread's platform, glyph rasterizer and JPEG decoder for the given ones for its
 * lifetime, remembering only the services it actually replaced; the destructor puts them back in
 * reverse order.
 */
#include "thread_installs.h"

namespace dolmira::library {

ThreadInstalls::ThreadInstalls(platform::Platform& platform, platform::GlyphRasterizer* glyphs,
                               platform::JpegDecoder* jpeg)
    : platform_(&platform::CurrentPlatform()) {
  if (platform_ != &platform) {
    platform::InstallPlatform(&platform);
  } else {
    // Null means the platform was already in place, so the destructor leaves it.
    platform_ = nullptr;
  }
  if (glyphs && &platform::CurrentGlyphRasterizer() != glyphs) {
    glyphs_ = &platform::CurrentGlyphRasterizer();
    platform::InstallGlyphRasterizer(glyphs);
  }
  if (jpeg && &platform::CurrentJpegDecoder() != jpeg) {
    jpeg_ = &platform::CurrentJpegDecoder();
    platform::InstallJpegDecoder(jpeg);
  }
}

ThreadInstalls::~ThreadInstalls() {
  if (jpeg_) platform::InstallJpegDecoder(jpeg_);
  if (glyphs_) platform::InstallGlyphRasterizer(glyphs_);
  if (platform_) platform::InstallPlatform(platform_);
}

}  // namespace dolmira::library
