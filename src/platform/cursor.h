#pragma once

namespace dolmira::platform {

// A mouse cursor: the application-wide one, or the one a control shows while the mouse is over
// it.
enum class Cursor { Default, HourGlass, HandPoint };

}  // namespace dolmira::platform
