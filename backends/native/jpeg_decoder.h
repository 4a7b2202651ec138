#pragma once

#include "platform/image_decoder.h"

namespace dolmira::native {

// Decodes JPEG files with libjpeg: baseline and progressive, colour and greyscale. Refuses
// files that libjpeg reports as corrupt or cut short, and pictures over 2^24 pixels.
class LibJpegDecoder : public platform::JpegDecoder {
 public:
  bool Decode(std::span<const std::uint8_t> bytes, platform::Bitmap& picture) override;
};

}  // namespace dolmira::native
