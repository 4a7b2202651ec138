/*
 * Compares a rendered bitmap with a PNG golden picture pixel for pixel, counting the pixels that
 * differ. On a mismatch it reports the count and can write the actual picture as a 24-bit BMP,
 * built whole in memory and written at once.
 */
#include "golden.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

namespace dolmira::win32::test {

bool MatchesGolden(const platform::Bitmap& actual, const std::string& name,
                   const std::string& pictures) {
  const std::string path = std::string(DOLMIRA_GOLDEN_DIR) + "/" + name + ".png";
  int width = 0, height = 0, channels = 0;
  // Asking for 3 channels makes stb_image convert any PNG to RGB, so `p` steps by 3 whatever
  // `channels` reports.
  stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
  if (!pixels) {
    std::printf("no golden picture %s\n", path.c_str());
    return false;
  }
  long differing = 0;
  if (width != actual.Width() || height != actual.Height()) {
    // -1 marks a size mismatch: the pixel loop is skipped and the printed count reads -1.
    differing = -1;
  } else {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const stbi_uc* p = pixels + (static_cast<std::size_t>(y) * width + x) * 3;
        if (actual.Pixel(x, y) != platform::Rgb(p[0], p[1], p[2])) ++differing;
      }
  }
  stbi_image_free(pixels);
  if (differing == 0) return true;
  std::printf("%s: %dx%d against %dx%d, %ld pixels differ\n", name.c_str(), actual.Width(),
              actual.Height(), width, height, differing);
  if (!pictures.empty()) WriteBmp(actual, pictures + "/" + name + ".actual.bmp");
  return false;
}

void WriteBmp(const platform::Bitmap& picture, const std::string& path) {
  const int width = picture.Width(), height = picture.Height();
  // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to
  // 16.
  const int stride = (width * 3 + 3) & ~3;
  const std::uint32_t dataSize = static_cast<std::uint32_t>(stride) * height;
  // 54 bytes is the 14-byte file header plus the 40-byte info header; zero fill leaves compression
  // and resolution at 0.
  std::vector<std::uint8_t> file(54 + dataSize, 0);
  const auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      file[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, static_cast<std::uint32_t>(file.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  // One plane at 24 bits per pixel.
  file[26] = 1;
  file[28] = 24;
  put32(34, dataSize);
  for (int y = 0; y < height; ++y) {
    // A positive height means rows are stored bottom-up, so picture row 0 is written last.
    std::uint8_t* row = file.data() + 54 + static_cast<std::size_t>(height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      const platform::Color c = picture.Pixel(x, y);
      // BMP pixels are stored blue, green, red.
      row[x * 3] = static_cast<std::uint8_t>(platform::BlueOf(c));
      row[x * 3 + 1] = static_cast<std::uint8_t>(platform::GreenOf(c));
      row[x * 3 + 2] = static_cast<std::uint8_t>(platform::RedOf(c));
    }
  }
  // A file that cannot be opened is skipped without a message.
  if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);
  }
}

}  // namespace dolmira::win32::test
