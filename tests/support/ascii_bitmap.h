#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace dolmira::test {

// A small picture as text: one character per pixel, rows separated by '\n', no newline after
// the last row. Colours found in `legend` print as their character, any other colour as '?'.
std::string AsciiBitmap(const platform::Bitmap& bitmap,
                        const std::map<platform::Color, char>& legend);

// The same with '.' for `background` and '#' for every other colour.
std::string AsciiBitmap(const platform::Bitmap& bitmap, platform::Color background);

// A picture written in a raw string, as AsciiBitmap prints it: blank lines before and after and
// the blanks around each row are dropped.
std::string Picture(std::string_view text);

// The bitmap a picture shows, each character's colour taken from `legend` (a character missing
// from it throws).
platform::Bitmap BitmapFromPicture(std::string_view text,
                                   const std::map<char, platform::Color>& legend,
                                   platform::PixelFormat format = platform::PixelFormat::Rgb24);

}  // namespace dolmira::test
