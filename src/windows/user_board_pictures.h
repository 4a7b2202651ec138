#pragma once

#include "platform/bitmap.h"

// The pictures of the user board window's buttons: 16 x 16, transparent by kPictureKey.
namespace dolmira::user_board_pictures {

// The colour that stands for "no picture here".
constexpr platform::Color kPictureKey = platform::Rgb(255, 0, 255);

// A hand placing stones (the try-out button).
platform::Bitmap Hand();
// A bar before a left-pointing triangle (first move).
platform::Bitmap GoFirst();
// A left-pointing triangle (previous move).
platform::Bitmap GoPrev();
// Two left-pointing triangles (delete the last move), in black, or greyed when not `enabled`.
platform::Bitmap GoBack(bool enabled);
// A right-pointing triangle (next move).
platform::Bitmap GoNext();
// A right-pointing triangle before a bar (last move).
platform::Bitmap GoLast();
// A white stone numbered 1 and a black stone numbered 2 (move numbers).
platform::Bitmap ShowNum();
// A loudspeaker (stone sound).
platform::Bitmap Sound();

}  // namespace dolmira::user_board_pictures
