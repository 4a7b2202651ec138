/*
 * Maps each built-in resource name to the byte array the build links in, and returns an empty span
 * for any other name.
 */
#include "render/resources.h"

#include <cstddef>

namespace dolmira::render {
namespace embedded {

// Defined by sources the build makes from the files in resources/.
extern const std::uint8_t kBlankJpg[];
// Each array has its own size object because an extern array of unknown bound carries no size.
extern const std::size_t kBlankJpgSize;
extern const std::uint8_t kTableWoodBmp[];
extern const std::size_t kTableWoodBmpSize;
extern const std::uint8_t kStoneBlackBmp[];
extern const std::size_t kStoneBlackBmpSize;
extern const std::uint8_t kStoneWhiteBmp[];
extern const std::size_t kStoneWhiteBmpSize;
extern const std::uint8_t kSetStoneWav[];
extern const std::size_t kSetStoneWavSize;

}  // namespace embedded

std::span<const std::uint8_t> ResourceBytes(std::string_view name) {
  using namespace embedded;
  // Matching is exact, case included: "jpg_blank" falls through to the empty span, which
  // LoadJpegResource reports as a failure.
  if (name == kJpgBlank) return {kBlankJpg, kBlankJpgSize};
  if (name == kBmpTableWood) return {kTableWoodBmp, kTableWoodBmpSize};
  if (name == kBmpStoneBlack) return {kStoneBlackBmp, kStoneBlackBmpSize};
  if (name == kBmpStoneWhite) return {kStoneWhiteBmp, kStoneWhiteBmpSize};
  if (name == kWavSetStone) return {kSetStoneWav, kSetStoneWavSize};
  return {};
}

}  // namespace dolmira::render
