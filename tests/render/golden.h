#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/bitmap.h"

namespace dolmira::test {

// A fingerprint of a picture's size and pixels (FNV-1a over the 24 colour bits).
std::uint64_t PictureHash(const platform::Bitmap& picture);

// Whether `actual` is the golden picture `name`: its hash must be `expectedHash` (checked in
// every build). Natively the picture is also compared pixel for pixel with golden/<name>.png;
// on a mismatch the actual picture and a difference picture are written next to the build, and
// with DOLMIRA_UPDATE_GOLDENS=1 in the environment the golden PNG is rewritten.
::testing::AssertionResult MatchesGolden(const platform::Bitmap& actual, const std::string& name,
                                         std::uint64_t expectedHash);

}  // namespace dolmira::test
