// Checks that need a display: the control activated in place in a container window.

#include "host.h"

namespace com_host {

void CheckWindowed() {
  Check(false, "windowed checks");
}

}  // namespace com_host
