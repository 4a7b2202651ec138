// The DLL's entry point and its four exports.

#include "module.h"

#include <olectl.h>

#include "class_factory.h"
#include "registration.h"

namespace dolmira::com {

std::wstring Module::Path() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    // When the buffer is too small, GetModuleFileNameW fills it completely and returns its size,
    // so a length below the size means the whole path fits.
    const DWORD length = GetModuleFileNameW(handle_, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    // The buffer grows 260, 520, 1040 ... until the path fits.
    path.resize(path.size() * 2);
  }
}

}  // namespace dolmira::com

using dolmira::com::Module;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    Module::SetHandle(instance);
    // DllMain does nothing on thread attach or detach, so those notifications are turned off.
    DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  return dolmira::com::GetClassObject(clsid, iid, object);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() {
  return Module::CanUnload() ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() {
  // Any registration failure becomes SELFREG_E_CLASS.
  return dolmira::com::RegisterServer() ? S_OK : SELFREG_E_CLASS;
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() {
  return dolmira::com::UnregisterServer() ? S_OK : SELFREG_E_CLASS;
}
