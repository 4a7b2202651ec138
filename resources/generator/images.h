#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace dolmira::resources {

struct Rgb8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

// A full-colour picture, top row first.
struct Image24 {
  int width = 0;
  int height = 0;
  std::vector<Rgb8> pixels;

  Rgb8& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A picture of palette indices, top row first.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::array<Rgb8, 256> palette{};
  std::vector<std::uint8_t> indices;
};

// Unsigned 8-bit mono samples (silence is 128).
struct Sound8 {
  int rate = 0;
  std::vector<std::uint8_t> samples;
};

}  // namespace dolmira::resources
