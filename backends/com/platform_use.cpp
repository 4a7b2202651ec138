#include "platform_use.h"

#include <algorithm>
#include <vector>

namespace dolmira::com {
namespace {

struct ThreadPlatform {
  DWORD thread = 0;
  win32::Win32Platform* platform = nullptr;
  int users = 0;
};

// The platforms of the threads that have controls. Plain statics without thread-local storage,
// which a DLL loaded and unloaded again and again would leak; the list is emptied, storage and
// all, when the last control goes.
SRWLOCK lock = SRWLOCK_INIT;
std::vector<ThreadPlatform>* platforms = nullptr;

}  // namespace

PlatformUse::PlatformUse() : thread_(GetCurrentThreadId()) {
  AcquireSRWLockExclusive(&lock);
  if (!platforms) platforms = new std::vector<ThreadPlatform>;
  auto found = std::find_if(platforms->begin(), platforms->end(),
                            [&](const ThreadPlatform& p) { return p.thread == thread_; });
  if (found == platforms->end()) {
    platforms->push_back({thread_, nullptr, 0});
    found = platforms->end() - 1;
  }
  // A platform belongs to its thread: only that thread makes it and frees it.
  if (found->users++ == 0) found->platform = new win32::Win32Platform;
  ReleaseSRWLockExclusive(&lock);
}

PlatformUse::~PlatformUse() {
  AcquireSRWLockExclusive(&lock);
  auto found = std::find_if(platforms->begin(), platforms->end(),
                            [&](const ThreadPlatform& p) { return p.thread == thread_; });
  win32::Win32Platform* unused = nullptr;
  if (found != platforms->end() && --found->users == 0) {
    unused = found->platform;
    platforms->erase(found);
  }
  if (platforms->empty()) {
    delete platforms;
    platforms = nullptr;
  }
  ReleaseSRWLockExclusive(&lock);
  delete unused;
}

}  // namespace dolmira::com
