#pragma once

#include <string>

#include "platform/bitmap.h"

namespace dolmira::cli {

// The picture as the bytes of an 8-bit RGB PNG file, made in memory so that it can be written
// safely or sent to standard output. Throws std::runtime_error for an empty picture.
std::string EncodePng(const platform::Bitmap& bitmap);

}  // namespace dolmira::cli
