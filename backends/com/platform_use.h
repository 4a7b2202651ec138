#pragma once

#include <windows.h>

#include "win32_platform.h"

namespace dolmira::com {

// The Win32 platform of the calling thread, shared by the controls made on it: the first control
// of a thread makes it, the last one frees it, so that nothing of it stays when the module may
// unload.
class PlatformUse {
 public:
  PlatformUse();
  ~PlatformUse();
  PlatformUse(const PlatformUse&) = delete;
  PlatformUse& operator=(const PlatformUse&) = delete;

 private:
  DWORD thread_;
};

}  // namespace dolmira::com
