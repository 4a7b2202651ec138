#pragma once

#include <string>

#include "generator/images.h"

namespace dolmira::resources {

// Each writer replaces the file at `path` and throws std::runtime_error naming the path when it
// cannot be written.

// A Windows bitmap, 8 bits per pixel with the image's 256-colour palette, RLE8 compressed,
// rows stored bottom-up.
void WriteRle8Bmp(const std::string& path, const IndexedImage& image);

// A Windows bitmap, 24 bits per pixel, uncompressed, rows stored bottom-up.
void WriteBmp24(const std::string& path, const Image24& image);

// A progressive JPEG with a JFIF 1.01 header and three colour components.
void WriteProgressiveJpeg(const std::string& path, const Image24& image);

// A RIFF WAVE file: PCM, one channel, 8-bit unsigned samples.
void WriteWav8(const std::string& path, const Sound8& sound);

}  // namespace dolmira::resources
