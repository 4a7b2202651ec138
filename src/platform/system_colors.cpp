#include "platform/system_colors.h"

namespace dolmira::platform {

Color ResolveColor(ColorValue value) {
  if (value >= 0) return static_cast<Color>(value) & 0xFFFFFF;
  switch (value & 0xFF) {
    case 5:   // window
    case 14:  // highlighted text
      return Rgb(255, 255, 255);
    case 6:   // window frame
    case 7:   // menu text
    case 8:   // window text
    case 18:  // button text
      return Rgb(0, 0, 0);
    case 13:  // highlight
      return Rgb(0, 120, 215);
    case 16:  // button shadow
      return Rgb(160, 160, 160);
    case 23:  // tooltip text
      return Rgb(0, 0, 0);
    case 24:  // tooltip background
      return Rgb(255, 255, 225);
    default:  // button face and the rest of the scheme's greys
      return Rgb(240, 240, 240);
  }
}

}  // namespace dolmira::platform
