#pragma once

#include <windows.h>

#include <cstdio>
#include <functional>

namespace dolmira::win32::test {

// The test program's tally: each check prints what failed and where.
struct Tally {
  int passed = 0;
  int failed = 0;
  void Check(bool ok, const char* what, const char* file, int line) {
    if (ok) {
      ++passed;
      return;
    }
    ++failed;
    std::printf("FAILED %s:%d: %s\n", file, line, what);
  }
};

Tally& Results();

#define CHECK(condition)                                                                      \
  ::dolmira::win32::test::Results().Check(static_cast<bool>(condition), #condition, __FILE__, \
                                          __LINE__)

// Dispatches the thread's messages until `done` answers true; false when it did not within
// `limitMs` (a guard against a hang, not a measure of speed).
inline bool PumpUntil(const std::function<bool()>& done, DWORD limitMs = 5000) {
  const ULONGLONG end = GetTickCount64() + limitMs;
  while (!done()) {
    const ULONGLONG now = GetTickCount64();
    if (now >= end) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return true;
}

// Dispatches what is queued now.
inline void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace dolmira::win32::test
