#pragma once

#include <memory>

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
  static thread_local win32::Win32Platform* platform_;
  static thread_local int users_;
};

}  // namespace dolmira::com
