/*
 * Registers and unregisters the backend's window classes and sends each handler window's messages
 * to a MessageHandler object. CreateHandlerWindow passes the handler as the creation parameter.
 * DispatchToHandler stores it in the window's user data on WM_NCCREATE and forwards every later
 * message to it. It falls back to DefWindowProcW while no handler is stored, or after
 * ForgetHandler clears it.
 */
#include "window_class.h"

namespace dolmira::win32 {

WindowClass::WindowClass(HINSTANCE module, const wchar_t* name, WNDPROC procedure, UINT style,
                         HBRUSH background)
    : module_(module), name_(name) {
  WNDCLASSEXW description{};
  description.cbSize = sizeof(description);
  description.style = style;
  description.lpfnWndProc = procedure;
  description.hInstance = module;
  description.hCursor = nullptr;  // each window answers WM_SETCURSOR itself
  description.hbrBackground = background;
  description.lpszClassName = name;
  // When registration fails (for example, because the name is already registered), owned_ stays
  // false, so the destructor leaves that class registered.
  owned_ = RegisterClassExW(&description) != 0;
}

WindowClass::~WindowClass() {
  if (owned_) UnregisterClassW(name_, module_);
}

HINSTANCE ThisModule() {
  HMODULE module = nullptr;
  // Looks up the module by this function's own address, so a DLL gets its own handle, not the
  // executable's; the reference count is left unchanged, so nothing needs freeing.
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&ThisModule), &module);
  return module;
}

}  // namespace dolmira::win32

namespace dolmira::win32 {

LRESULT CALLBACK DispatchToHandler(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(l);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* handler = reinterpret_cast<MessageHandler*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!handler) return DefWindowProcW(window, message, w, l);
  return handler->HandleMessage(window, message, w, l);
}

HWND CreateHandlerWindow(MessageHandler* handler, DWORD exStyle, const wchar_t* title, DWORD style,
                         int left, int top, int width, int height, HWND parent) {
  return CreateWindowExW(exStyle, kHandlerClass, title, style, left, top, width, height, parent,
                         nullptr, ThisModule(), handler);
}

void ForgetHandler(HWND window) {
  if (window) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
}

}  // namespace dolmira::win32
