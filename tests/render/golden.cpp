/*
 * Checks a rendered picture against a golden one. MatchesGolden compares PictureHash of the
 * picture with the expected hash in every build. Natively it also calls ComparePng, which may
 * first rewrite the golden PNG, then reads it back and compares pixels. On a mismatch ComparePng
 * writes the actual picture and a difference picture to the output directory. Both kinds of
 * problem go into one failure message.
 */
#include "golden.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#ifndef __EMSCRIPTEN__
#include "native/png_file.h"
#endif

namespace dolmira::test {

std::uint64_t PictureHash(const platform::Bitmap& picture) {
  std::uint64_t hash = 14695981039346656037ULL;
  // Each value is fed as four bytes, low byte first, so the hash does not depend on the host's
  // byte order.
  const auto mix = [&hash](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      hash ^= (value >> (8 * i)) & 0xFF;
      hash *= 1099511628211ULL;
    }
  };
  // The size is mixed first so that, for example, a 2 x 3 and a 3 x 2 picture of one colour hash
  // differently.
  mix(static_cast<std::uint32_t>(picture.Width()));
  mix(static_cast<std::uint32_t>(picture.Height()));
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x)
      mix(picture.Pixel(x, y) & 0xFFFFFF);
  }
  return hash;
}

#ifndef __EMSCRIPTEN__
namespace {

// Red where the pictures differ, the expected picture dimmed elsewhere.
platform::Bitmap DifferencePicture(const platform::Bitmap& expected,
                                   const platform::Bitmap& actual) {
  // The difference picture spans the larger of both sizes, and pixels outside either picture count
  // as differing.
  platform::Bitmap diff(std::max(expected.Width(), actual.Width()),
                        std::max(expected.Height(), actual.Height()));
  for (int y = 0; y < diff.Height(); ++y) {
    for (int x = 0; x < diff.Width(); ++x) {
      const platform::Color e = expected.Pixel(x, y);
      const bool same = expected.Contains(x, y) && actual.Contains(x, y) && e == actual.Pixel(x, y);
      // Matching pixels become c / 3 + 170 per channel, mapping 0..255 to 170..255, so red
      // differences stand out.
      diff.SetPixel(
          x, y,
          same ? platform::Rgb(platform::RedOf(e) / 3 + 170, platform::GreenOf(e) / 3 + 170,
                               platform::BlueOf(e) / 3 + 170)
               : platform::Rgb(255, 0, 0));
    }
  }
  return diff;
}

std::string ComparePng(const platform::Bitmap& actual, const std::string& name) {
  const std::string golden = std::string(DOLMIRA_GOLDEN_DIR) + "/" + name + ".png";
  // The golden is written before it is read, so an update run compares the picture with itself and
  // passes.
  if (std::getenv("DOLMIRA_UPDATE_GOLDENS")) native::WritePng(actual, golden);
  if (!std::filesystem::exists(golden)) return "no golden picture " + golden;
  const platform::Bitmap expected = native::ReadPng(golden);
  // If the sizes differ, the loops are skipped.
  bool same = expected.Width() == actual.Width() && expected.Height() == actual.Height();
  for (int y = 0; same && y < actual.Height(); ++y) {
    for (int x = 0; same && x < actual.Width(); ++x) {
      same = (expected.Pixel(x, y) & 0xFFFFFF) == (actual.Pixel(x, y) & 0xFFFFFF);
    }
  }
  if (same) return "";
  std::filesystem::create_directories(DOLMIRA_GOLDEN_OUT);
  const std::string out = std::string(DOLMIRA_GOLDEN_OUT) + "/" + name;
  native::WritePng(actual, out + ".actual.png");
  native::WritePng(DifferencePicture(expected, actual), out + ".diff.png");
  return "picture differs from " + golden + "; see " + out + ".actual.png and .diff.png";
}

}  // namespace
#endif

::testing::AssertionResult MatchesGolden(const platform::Bitmap& actual, const std::string& name,
                                         std::uint64_t expectedHash) {
  std::ostringstream problems;
#ifndef __EMSCRIPTEN__
  const std::string png = ComparePng(actual, name);
  if (!png.empty()) problems << png << "\n";
#endif
  const std::uint64_t hash = PictureHash(actual);
  if (hash != expectedHash) {
    problems << name << ": hash 0x" << std::hex << hash << " instead of 0x" << expectedHash;
  }
  // An empty message means both checks passed.
  if (problems.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << problems.str();
}

}  // namespace dolmira::test
