#pragma once

#include "platform/bitmap.h"
#include "platform/control.h"

namespace dolmira::platform {

// The pixel colour of a control's colour value: the value itself, or the colour of the system
// colour it names (a fixed light desktop scheme; unknown system colours give the face grey).
Color ResolveColor(ColorValue value);

}  // namespace dolmira::platform
