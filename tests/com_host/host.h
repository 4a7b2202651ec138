#pragma once

#include <objsafe.h>
#include <ocidl.h>
#include <olectl.h>
#include <windows.h>

#include <string>
#include <utility>

#include "Dolmira_h.h"
#include "platform/bitmap.h"

// The test host: checks the control as a real host would, through COM only.
namespace com_host {

// Records one check; `what` names it in the failure line.
void Check(bool passed, const std::string& what);
// Checks that `result` is `expected`.
void CheckResult(HRESULT result, HRESULT expected, const std::string& what);

// A reference to a COM interface, released when it goes.
template <typename T>
class Ref {
 public:
  Ref() = default;
  ~Ref() { Reset(); }
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  T* operator->() const { return pointer_; }
  T* Get() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }
  // For out-parameters: releases the current interface first.
  T** Out() {
    Reset();
    return &pointer_;
  }
  void** OutVoid() { return reinterpret_cast<void**>(Out()); }
  void Reset() {
    if (pointer_) std::exchange(pointer_, nullptr)->Release();
  }

 private:
  T* pointer_ = nullptr;
};

// A BSTR freed when it goes.
class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(const std::wstring& text) : text_(SysAllocStringLen(text.data(), text.size())) {}
  ~Bstr() { SysFreeString(text_); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  BSTR Get() const { return text_; }
  BSTR* Out() {
    SysFreeString(text_);
    text_ = nullptr;
    return &text_;
  }
  std::wstring Text() const { return text_ ? std::wstring(text_, SysStringLen(text_)) : L""; }

 private:
  BSTR text_ = nullptr;
};

// The control's file, as given on the command line.
const std::wstring& ControlPath();
// A new DolmiraX through CoCreateInstance.
bool CreateControl(Ref<IDolmiraX>& control);
// The description of the thread's error information (empty for none).
std::wstring ErrorDescription();

// The groups of checks.
void CheckTypeLibrary(const std::wstring& path, bool ownArchitecture);
void CheckRegistration();
void CheckCreation();
void CheckMembers();
void CheckDispatch();
void CheckEvents();
void CheckPersistence();
void CheckSafetyAndEmbedding();
// Object safety per interface, and LoadFile for callers the container marks untrusted.
void CheckPageFiles();
void CheckUnloading();
void CheckLeaks(int cycles);
// With a folder, the windowed checks leave screenshots of the control and a user board there.
void CheckWindowed(const std::wstring& screenshots);
// The keys of the shared key table pressed on the board window of `control`, activated in place
// in `window`: each leaves the move the table says shown in the panel's move box.
void CheckKeySteps(IDolmiraX* control, HWND window, HWND board);

// A record with variations loaded by LoadFile: the board window shows the markers of the node
// shown and its marks, and nothing else changes. Leaves the record shown at the node.
void CheckVariationMarkers(IDolmiraX* control, HWND board);

// The client area of `window` as it draws itself (PrintWindow).
dolmira::platform::Bitmap Printed(HWND window);

// Dispatches the thread's pending messages, three rounds with a short pause after each.
void Pump();

}  // namespace com_host
