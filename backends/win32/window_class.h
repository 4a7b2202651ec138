#pragma once

#include <windows.h>

namespace dolmira::win32 {

// A window class of the module, registered while an object of this type lives (a class that is
// registered already is used as it is and left registered).
class WindowClass {
 public:
  WindowClass(HINSTANCE module, const wchar_t* name, WNDPROC procedure, UINT style = 0,
              HBRUSH background = nullptr);
  ~WindowClass();
  WindowClass(const WindowClass&) = delete;
  WindowClass& operator=(const WindowClass&) = delete;

  const wchar_t* Name() const { return name_; }
  HINSTANCE Module() const { return module_; }

 private:
  HINSTANCE module_;
  const wchar_t* name_;
  bool owned_ = false;
};

// The module that holds this code (the DLL or the program that links the backend).
HINSTANCE ThisModule();

}  // namespace dolmira::win32

namespace dolmira::win32 {

// Receives the messages of a window of the class kHandlerClass.
class MessageHandler {
 public:
  virtual ~MessageHandler() = default;
  virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM w, LPARAM l) = 0;
};

// The one window class of the backend's own windows; the platform registers it. Each window's
// messages go to the handler given at its creation.
inline constexpr const wchar_t* kHandlerClass = L"DolmiraWindow";
LRESULT CALLBACK DispatchToHandler(HWND window, UINT message, WPARAM w, LPARAM l);

// Creates a window of kHandlerClass whose messages go to `handler`; it stops receiving them when
// ForgetHandler is called on the window (before its handler goes).
HWND CreateHandlerWindow(MessageHandler* handler, DWORD exStyle, const wchar_t* title, DWORD style,
                         int left, int top, int width, int height, HWND parent);
void ForgetHandler(HWND window);

}  // namespace dolmira::win32
