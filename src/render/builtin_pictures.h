#pragma once

#include <string_view>

#include "platform/bitmap.h"

namespace dolmira::render {

// The four built-in pictures every board shares read-only. All four are decoded together on the
// first call of any function below, on any thread, and never change afterwards, so every thread
// may read them at once. They are decoded with the JPEG decoder of the thread that calls first:
// a program that decodes JPEG installs its decoder (platform::InstallJpegDecoder) before that
// first call, best by calling LoadBuiltinPictures right after; without a decoder BackBitmap
// stays empty.

// Decodes the four pictures now, unless that has happened already; may be called from any
// thread any number of times.
void LoadBuiltinPictures();

// The board's wood texture, 250 x 250.
const platform::Bitmap& WoodBitmap();

// The background tile of the control, 100 x 80; empty when no JPEG decoder was installed.
const platform::Bitmap& BackBitmap();

// The stones, 50 x 50 each, on a background whose colour is that of the top-left pixel.
const platform::Bitmap& BlackStoneBitmap();
const platform::Bitmap& WhiteStoneBitmap();

// Decodes the built-in JPEG resource `name` into `bitmap` with the installed JPEG decoder.
// Returns whether it did; when not (unknown name, no decoder, bad data) `bitmap` is empty.
bool LoadJpegResource(platform::Bitmap& bitmap, std::string_view name);

}  // namespace dolmira::render
