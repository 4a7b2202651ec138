#pragma once

#include <cstdint>
#include <vector>

#include "platform/image_decoder.h"

namespace dolmira::web {

// JPEG pictures the browser decoded before the core asked for them: the page decodes the
// built-in JPEG resources when the module starts and hands their pixels over, so the first
// paint finds them ready.
class PredecodedJpegDecoder : public platform::JpegDecoder {
 public:
  // Keeps `picture` as the decoding of the file `bytes`.
  void Add(std::vector<std::uint8_t> bytes, platform::Bitmap picture);
  bool Decode(std::span<const std::uint8_t> bytes, platform::Bitmap& picture) override;

 private:
  struct Entry {
    std::vector<std::uint8_t> bytes;
    platform::Bitmap picture;
  };
  std::vector<Entry> entries_;
};

}  // namespace dolmira::web
