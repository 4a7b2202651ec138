/*
 * Decodes JPEG bytes with stb_image, compiled here with only its JPEG decoder and no stdio, HDR or
 * linear support, and copies the packed RGB rows into a platform Bitmap.
 */
#include "stb_jpeg_decoder.h"

#include <climits>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

namespace dolmira::win32 {

bool StbJpegDecoder::Decode(std::span<const std::uint8_t> bytes, platform::Bitmap& picture) {
  picture = platform::Bitmap();
  // stb takes the length as int, so larger inputs are refused.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return false;
  int width = 0, height = 0, channels = 0;
  // Asking for 3 channels makes every row width times 3 bytes, whatever channel count the file
  // has.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                          &height, &channels, 3);
  if (!pixels) return false;
  picture.SetSize(width, height);
  for (int y = 0; y < height; ++y) {
    const stbi_uc* from = pixels + static_cast<std::size_t>(y) * width * 3;
    platform::Color* to = picture.Row(y);
    for (int x = 0; x < width; ++x, from += 3)
      to[x] = platform::Rgb(from[0], from[1], from[2]);
  }
  stbi_image_free(pixels);
  return true;
}

}  // namespace dolmira::win32
