#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace dolmira::render {

// The names of the built-in resources.
inline constexpr std::string_view kJpgBlank = "JPG_BLANK";
inline constexpr std::string_view kBmpTableWood = "BMP_TABLEWOOD";
inline constexpr std::string_view kBmpStoneBlack = "BMP_STONEBLACK_OPAQ";
inline constexpr std::string_view kBmpStoneWhite = "BMP_STONEWHITE_OPAQ";
inline constexpr std::string_view kWavSetStone = "WAV_SETSTONE";

// The bytes of the built-in resource `name` (one of the names above, exactly as written), as
// they are stored in its file; empty for any other name. The bytes live as long as the program.
std::span<const std::uint8_t> ResourceBytes(std::string_view name);

}  // namespace dolmira::render
