#pragma once

#include <cstdint>
#include <span>

#include "platform/bitmap.h"

namespace dolmira::platform {

// Turns JPEG files into pictures. Natively libjpeg does it; the web build leaves it to the
// browser. A program installs its decoder before the built-in pictures are first used. One
// instance is used by one thread at a time.
class JpegDecoder {
 public:
  virtual ~JpegDecoder() = default;

  // Decodes the JPEG file in `bytes` into `picture` (full colour, the file's width and height).
  // Returns false and leaves `picture` empty when the bytes are not a JPEG file this decoder
  // reads completely.
  virtual bool Decode(std::span<const std::uint8_t> bytes, Bitmap& picture) = 0;
};

// The decoder installed on the calling thread. Without one, a decoder that decodes nothing is
// used.
JpegDecoder& CurrentJpegDecoder();

// Installs `decoder` for the calling thread only (not owned; it must outlive its use); nullptr
// restores the default.
void InstallJpegDecoder(JpegDecoder* decoder);

}  // namespace dolmira::platform
