#pragma once

#include <stdexcept>
#include <string>

#include "platform/bitmap.h"

namespace dolmira::native {

// A PNG file that cannot be written or read; the message names the file and the reason.
class PngError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of an 8-bit RGB PNG file of `bitmap`, made in memory. Throws PngError when the bitmap
// is empty.
std::string EncodePng(const platform::Bitmap& bitmap);

// Writes `bitmap` to `path` as an 8-bit RGB PNG, replacing the file; the picture is encoded
// before the file is opened, so a picture that cannot be encoded leaves the file as it was.
// Throws PngError when the bitmap is empty or the file cannot be written.
void WritePng(const platform::Bitmap& bitmap, const std::string& path);

// Reads the PNG file at `path` into a full-colour bitmap; transparent pixels are laid over
// white. Throws PngError when the file cannot be opened, is not a valid PNG or holds more than
// 2^26 pixels.
platform::Bitmap ReadPng(const std::string& path);

}  // namespace dolmira::native
