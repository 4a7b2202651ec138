/*
 * Encodes a bitmap as lossy WebP with libwebp's one-shot WebPEncodeRGB, after flattening it with
 * RgbRows; libwebp allocates the output, which is copied into a string and freed.
 */
#include "native/webp_file.h"

#include <webp/encode.h>

#include <vector>

#include "native/rgb_rows.h"

namespace dolmira::native {

std::string EncodeWebp(const platform::Bitmap& bitmap, int quality) {
  if (bitmap.Empty()) throw WebpError("empty picture");
  // Checked before flattening, so an oversized picture costs no copy.
  if (bitmap.Width() > WEBP_MAX_DIMENSION || bitmap.Height() > WEBP_MAX_DIMENSION) {
    throw WebpError("a WebP picture is at most 16383 pixels a side");
  }
  const std::vector<std::uint8_t> pixels = RgbRows(bitmap);
  std::uint8_t* output = nullptr;
  // The stride width * 3 matches RgbRows' packing.
  const std::size_t size = WebPEncodeRGB(pixels.data(), bitmap.Width(), bitmap.Height(),
                                         bitmap.Width() * 3, static_cast<float>(quality), &output);
  // A size of zero means libwebp failed; the output is still freed on this path.
  if (size == 0) {
    WebPFree(output);
    throw WebpError("cannot make the WebP picture");
  }
  std::string bytes(reinterpret_cast<const char*>(output), size);
  WebPFree(output);
  return bytes;
}

}  // namespace dolmira::native
