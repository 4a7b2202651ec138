#pragma once

#include "board/board_types.h"
#include "platform/bitmap.h"

namespace dolmira {

// The pictures of the stone edit dialog's buttons, kStoneEditPictureSize pixels square. The
// stone and delete pictures are transparent around their figure.
constexpr int kStoneEditPictureSize = 20;

// A black stone with the white mark of `shape` (a plain stone for shNone).
platform::Bitmap ShapeButtonPicture(shShape shape);

// A black X on white ground: the X-marked point.
platform::Bitmap InfoPointPicture();

// A crossed-out circle, red when enabled, grey and embossed when disabled.
platform::Bitmap DeletePicture(bool enabled);

}  // namespace dolmira
