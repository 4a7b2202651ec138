#pragma once

// The whole public API: games read from record files with their game trees, boards to play on,
// pictures of positions.
#include "dolmira/board.h"
#include "dolmira/error.h"
#include "dolmira/format.h"
#include "dolmira/game.h"
#include "dolmira/render.h"
#include "dolmira/tree.h"
#include "dolmira/types.h"
#include "dolmira/version.h"
