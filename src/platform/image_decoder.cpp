/*
 * Holds the calling thread's JPEG decoder; without one, a shared decoder answers every Decode with
 * false and an empty picture.
 */
#include "platform/image_decoder.h"

namespace dolmira::platform {
namespace {

class NoJpegDecoder : public JpegDecoder {
 public:
  bool Decode(std::span<const std::uint8_t>, Bitmap& picture) override {
    picture = Bitmap();
    return false;
  }
};

// Stateless, so one serves every thread.
NoJpegDecoder noDecoder;
thread_local JpegDecoder* installed = nullptr;

}  // namespace

JpegDecoder& CurrentJpegDecoder() {
  return installed ? *installed : noDecoder;
}

void InstallJpegDecoder(JpegDecoder* decoder) {
  installed = decoder;
}

}  // namespace dolmira::platform
