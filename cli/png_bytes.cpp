/*
 * Turns a bitmap into PNG file bytes in memory with libpng's simplified API. The pixels are copied
 * into a packed RGB buffer, which is then written twice: first with no destination to learn the
 * size, then into a string of that size.
 */
#include "png_bytes.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace dolmira::cli {

std::string EncodePng(const platform::Bitmap& bitmap) {
  if (bitmap.Empty()) throw std::runtime_error("empty picture");
  png_image image;
  // libpng's simplified API wants the struct zeroed before the version and the picture's fields
  // are set.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.Width());
  image.height = static_cast<png_uint_32>(bitmap.Height());
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels;
  // Three bytes per pixel with no row padding, matching the row stride of 0 passed below. A 100×50
  // picture reserves 15000 bytes.
  pixels.reserve(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height() * 3);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const platform::Color c = bitmap.Pixel(x, y);
      pixels.insert(pixels.end(), {static_cast<png_byte>(platform::RedOf(c)),
                                   static_cast<png_byte>(platform::GreenOf(c)),
                                   static_cast<png_byte>(platform::BlueOf(c))});
    }
  }
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) {
    const std::string reason = image.message;
    png_image_free(&image);
    throw std::runtime_error("cannot make the PNG picture: " + reason);
  }
  std::string bytes(size, '\0');
  const bool done =
      png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr);
  // The message is copied out before png_image_free releases the struct.
  const std::string reason = image.message;
  png_image_free(&image);
  if (!done) throw std::runtime_error("cannot make the PNG picture: " + reason);
  // Trims the string to the byte count the second write reports.
  bytes.resize(size);
  return bytes;
}

}  // namespace dolmira::cli
