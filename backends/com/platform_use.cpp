#include "platform_use.h"

namespace dolmira::com {

thread_local win32::Win32Platform* PlatformUse::platform_ = nullptr;
thread_local int PlatformUse::users_ = 0;

PlatformUse::PlatformUse() {
  if (users_++ == 0) platform_ = new win32::Win32Platform;
}

PlatformUse::~PlatformUse() {
  if (--users_ == 0) {
    delete platform_;
    platform_ = nullptr;
  }
}

}  // namespace dolmira::com
