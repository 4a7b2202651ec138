#pragma once

#include "generator/images.h"

namespace dolmira::resources {

// The board's wood: 250 x 250 palette picture of light yellow-orange wood with long, gently
// wavy grain lines, averaging about RGB (253, 211, 121).
IndexedImage MakeWood();

enum class StoneKind { Black, White };

// A 50 x 50 stone on the flat background RGB (255, 208, 128): the black disc covers pixels 1
// to 48 of each axis, the white one 2 to 49; the light falls from the upper left.
Image24 MakeStone(StoneKind kind);

// A 100 x 80 tile of quiet, warm grey linen that repeats without seams.
Image24 MakePaperTile();

// 1710 samples at 11025 Hz: a stone set down on a wooden board.
Sound8 MakeStoneClick();

}  // namespace dolmira::resources
