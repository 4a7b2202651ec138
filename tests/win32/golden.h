#pragma once

#include <string>

#include "platform/bitmap.h"

namespace dolmira::win32::test {

// Whether `actual` equals the golden picture tests/render/golden/<name>.png pixel for pixel.
// On a difference it says how many pixels differ and writes the actual picture as
// <pictures>/<name>.actual.bmp when a folder is given.
bool MatchesGolden(const platform::Bitmap& actual, const std::string& name,
                   const std::string& pictures);

// Writes `picture` as a 24-bit BMP file.
void WriteBmp(const platform::Bitmap& picture, const std::string& path);

}  // namespace dolmira::win32::test
