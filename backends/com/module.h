#pragma once

#include <windows.h>

#include <string>

namespace dolmira::com {

// The DLL's own state: its handle, and the objects and locks that keep it loaded. Nothing else
// of the module outlives the last object.
class Module {
 public:
  static void SetHandle(HMODULE handle) { handle_ = handle; }
  static HMODULE Handle() { return handle_; }
  // The DLL's full path as the system loaded it.
  static std::wstring Path();

  // Live objects (controls, class factories, connection points) and server locks.
  static void AddObject() { InterlockedIncrement(&objects_); }
  static void RemoveObject() { InterlockedDecrement(&objects_); }
  static void Lock() { InterlockedIncrement(&locks_); }
  static void Unlock() { InterlockedDecrement(&locks_); }
  // True when neither an object nor a lock is left.
  static bool CanUnload() { return objects_ == 0 && locks_ == 0; }

 private:
  static inline HMODULE handle_ = nullptr;
  static inline LONG objects_ = 0;
  static inline LONG locks_ = 0;
};

// Counts an object of the module for its lifetime.
class ModuleObject {
 public:
  ModuleObject() { Module::AddObject(); }
  ~ModuleObject() { Module::RemoveObject(); }
  ModuleObject(const ModuleObject&) = delete;
  ModuleObject& operator=(const ModuleObject&) = delete;
};

}  // namespace dolmira::com
