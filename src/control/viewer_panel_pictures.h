#pragma once

#include <vector>

#include "platform/bitmap.h"

namespace dolmira::control {

// The ground of the panel's pictures, drawn transparent.
constexpr platform::Color kPictureGround = platform::Rgb(255, 0, 255);

// The nine 16 x 16 pictures of the panel's actions and menu items, black shapes on a transparent
// ground: first, previous, automatic play, go to (a funnel), next, last, user board (a plus),
// load (a hook) and paste (a letter P).
std::vector<platform::Bitmap> ActionPictures();

// The bar buttons' own 7 x 7 pictures of the same shapes.
enum class BarPicture { First, Prev, AutoPlay, GoTo, Next, Last, Plus };
platform::Bitmap BarButtonPicture(BarPicture which);

}  // namespace dolmira::control
