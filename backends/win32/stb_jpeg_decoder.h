#pragma once

#include "platform/image_decoder.h"

namespace dolmira::win32 {

// JPEG decoding with the stb image decoder (baseline and progressive files), compiled from its
// single-header source: no system library is needed for it on any Windows version.
class StbJpegDecoder : public platform::JpegDecoder {
 public:
  bool Decode(std::span<const std::uint8_t> bytes, platform::Bitmap& picture) override;
};

}  // namespace dolmira::win32
