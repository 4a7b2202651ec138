/*
 * Encodes bitmaps as 8-bit RGB PNG bytes, writes them to files and reads PNG files back into
 * bitmaps, all through libpng's simplified png_image interface. Each function zeroes a png_image,
 * sets its version and hands it to an ImageGuard, so libpng's state is freed on every return and
 * every throw. Encoding flattens the pixels into packed RGB triples and calls libpng twice, first
 * for the size and then to write. Reading takes the header first and checks the picture's size
 * before it allocates the pixel buffer.
 */
#include "native/png_file.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace dolmira::native {
namespace {

// At 3 bytes a pixel this caps the read buffer at 2^26 * 3 bytes, that is 192 MiB.
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;

// Prefixes the path to the reason, as in "a.png: picture too large".
PngError Failure(const std::string& path, const char* reason) {
  return PngError(path + ": " + reason);
}

// Frees libpng's reading state on every way out.
struct ImageGuard {
  png_image& image;
  ~ImageGuard() { png_image_free(&image); }
};

}  // namespace

std::string EncodePng(const platform::Bitmap& bitmap) {
  if (bitmap.Empty()) throw PngError("empty picture");
  png_image image;
  // libpng's simplified API expects a zeroed png_image with only the version set.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.Width());
  image.height = static_cast<png_uint_32>(bitmap.Height());
  image.format = PNG_FORMAT_RGB;
  // Declared before the pixel loop, so a throw from the allocation below still frees the image.
  ImageGuard guard{image};
  std::vector<png_byte> pixels;
  // A 100 x 50 picture reserves 100 * 50 * 3 = 15000 bytes.
  pixels.reserve(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height() * 3);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const platform::Color c = bitmap.Pixel(x, y);
      pixels.insert(pixels.end(), {static_cast<png_byte>(platform::RedOf(c)),
                                   static_cast<png_byte>(platform::GreenOf(c)),
                                   static_cast<png_byte>(platform::BlueOf(c))});
    }
  }
  // The first call asks for the size, the second writes.
  png_alloc_size_t size = 0;
  // With a null buffer libpng only stores the needed size in `size`; a row stride of 0 means rows
  // packed at width * 3 bytes.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) {
    throw PngError(std::string("cannot make the PNG picture: ") + image.message);
  }
  std::string bytes(size, '\0');
  // `size` holds the buffer's length on the way in and the bytes written on the way out.
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
    throw PngError(std::string("cannot make the PNG picture: ") + image.message);
  }
  // Trims the string to the bytes actually written.
  bytes.resize(size);
  return bytes;
}

void WritePng(const platform::Bitmap& bitmap, const std::string& path) {
  // Checked here so that the message names the path.
  if (bitmap.Empty()) throw Failure(path, "empty picture");
  // Opening with trunc empties the file, so the bytes must exist before the stream is made.
  const std::string bytes = EncodePng(bitmap);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // Flushing here surfaces a write failure as a PngError instead of losing it when the stream
  // closes.
  if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
    throw Failure(path, "cannot be written");
  }
}

platform::Bitmap ReadPng(const std::string& path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ImageGuard guard{image};
  // Only the header is read here; image.message carries libpng's reason.
  if (!png_image_begin_read_from_file(&image, path.c_str())) throw Failure(path, image.message);
  // The 64-bit product cannot overflow even at 65536 x 65536, and the check comes before any
  // allocation.
  if (std::uint64_t{image.width} * image.height > kMaxPixels) {
    throw Failure(path, "picture too large");
  }
  // Asking for RGB makes libpng convert grey, palette and 16-bit files to 8-bit RGB.
  image.format = PNG_FORMAT_RGB;
  // For RGB this is width * height * 3 bytes.
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  const png_color white{255, 255, 255};
  // The background colour is what transparent pixels are composed over.
  if (!png_image_finish_read(&image, &white, pixels.data(), 0, nullptr)) {
    throw Failure(path, image.message);
  }
  platform::Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  // Rows are packed, so `p` steps 3 bytes a pixel straight through all rows.
  const png_byte* p = pixels.data();
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x, p += 3)
      bitmap.SetPixel(x, y, platform::Rgb(p[0], p[1], p[2]));
  }
  return bitmap;
}

}  // namespace dolmira::native
