/*
 * Registers and unregisters the control's in-process server in HKEY_CLASSES_ROOT.
 * `RegistryEntries` builds the full list of keys and values from the module path and the type
 * library description, and registration writes that list before registering the type library
 * embedded in the module. Unregistration rebuilds the same list and deletes each top-level tree
 * once. It then removes the type library registration, but only if its version key exists.
 */
#include "registration.h"

#include <windows.h>

#include "control/control_interface.h"
#include "module.h"
#include "wide.h"

namespace dolmira::com {
namespace {

using control::kTypeLibrary;

std::wstring Braced(std::string_view id) {
  return L"{" + Widen(id) + L"}";
}

bool WriteEntry(const RegistryEntry& entry) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, entry.key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  // The byte count includes the terminating null, so "0" is written as 4 bytes.
  const auto bytes = static_cast<DWORD>((entry.value.size() + 1) * sizeof(wchar_t));
  const LONG written =
      RegSetValueExW(key, entry.name.empty() ? nullptr : entry.name.c_str(), 0, REG_SZ,
                     reinterpret_cast<const BYTE*>(entry.value.c_str()), bytes);
  RegCloseKey(key);
  return written == ERROR_SUCCESS;
}

// The top-level keys of the entries (a class key counts as "CLSID\{...}").
std::vector<std::wstring> TopKeys(const std::vector<RegistryEntry>& entries) {
  std::vector<std::wstring> keys;
  for (const RegistryEntry& entry : entries) {
    const bool isClass = entry.key.rfind(L"CLSID\\", 0) == 0;
    // For class keys the search starts after "CLSID\\", so the top of "CLSID\\{id}\\ProgID" is
    // "CLSID\\{id}". Unregistration therefore deletes this class only, never the whole CLSID key.
    const std::size_t end = entry.key.find(L'\\', isClass ? 6 : 0);
    std::wstring top = entry.key.substr(0, end);
    bool known = false;
    for (const std::wstring& key : keys)
      known = known || key == top;
    // Duplicate tops are dropped, so each tree is deleted only once.
    if (!known) keys.push_back(std::move(top));
  }
  return keys;
}

// The type library the module carries, loaded without registering it; nullptr when it fails.
ITypeLib* ModuleTypeLibrary() {
  ITypeLib* library = nullptr;
  // REGKIND_NONE loads the library without touching the registry, which is left to RegisterTypeLib
  // below.
  if (FAILED(LoadTypeLibEx(Module::Path().c_str(), REGKIND_NONE, &library))) return nullptr;
  return library;
}

}  // namespace

std::vector<RegistryEntry> RegistryEntries(const std::wstring& modulePath) {
  const std::wstring classKey = L"CLSID\\" + Braced(kTypeLibrary.classId);
  const std::wstring programId = Widen(kTypeLibrary.programId);
  const std::wstring description = Widen(kTypeLibrary.classDescription);
  const std::wstring version = std::to_wstring(kTypeLibrary.majorVersion) + L"." +
                               std::to_wstring(kTypeLibrary.minorVersion);
  return {
      {classKey, L"", description},
      {classKey + L"\\InprocServer32", L"", modulePath},
      {classKey + L"\\InprocServer32", L"ThreadingModel", Widen(kTypeLibrary.threadingModel)},
      {classKey + L"\\ProgID", L"", programId},
      {classKey + L"\\VersionIndependentProgID", L"", programId},
      {classKey + L"\\Control", L"", L""},
      {classKey + L"\\MiscStatus", L"", L"0"},
      {classKey + L"\\MiscStatus\\1", L"", std::to_wstring(kTypeLibrary.miscStatus)},
      {classKey + L"\\ToolboxBitmap32", L"", modulePath + L", 1"},
      {classKey + L"\\TypeLib", L"", Braced(kTypeLibrary.libraryId)},
      {classKey + L"\\Version", L"", version},
      {programId, L"", description},
      {programId + L"\\CLSID", L"", Braced(kTypeLibrary.classId)},
  };
}

bool RegisterServer() {
  // The first failed write stops registration, leaving the entries already written in place.
  for (const RegistryEntry& entry : RegistryEntries(Module::Path())) {
    if (!WriteEntry(entry)) return false;
  }
  ITypeLib* library = ModuleTypeLibrary();
  if (!library) return false;
  std::wstring path = Module::Path();
  // The path is held in a non-const string because RegisterTypeLib takes a non-const pointer.
  const HRESULT registered = RegisterTypeLib(library, path.data(), nullptr);
  library->Release();
  return SUCCEEDED(registered);
}

bool UnregisterServer() {
  bool done = true;
  for (const std::wstring& key : TopKeys(RegistryEntries(Module::Path()))) {
    const LONG removed = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    // A key that is already gone counts as removed, so unregistering twice still succeeds.
    done = done && (removed == ERROR_SUCCESS || removed == ERROR_FILE_NOT_FOUND);
  }
  // The type library's registration, when there is one.
  const std::wstring libraryKey = L"TypeLib\\" + Braced(kTypeLibrary.libraryId) + L"\\" +
                                  std::to_wstring(kTypeLibrary.majorVersion) + L"." +
                                  std::to_wstring(kTypeLibrary.minorVersion);
  HKEY key = nullptr;
  // Without a registered type library version there is nothing more to remove, and the result is
  // that of the key deletions.
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, libraryKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return done;
  RegCloseKey(key);
  GUID libraryId{};
  if (FAILED(CLSIDFromString(Braced(kTypeLibrary.libraryId).c_str(), &libraryId))) return false;
  const HRESULT unregistered = UnRegisterTypeLib(
      libraryId, static_cast<WORD>(kTypeLibrary.majorVersion),
      static_cast<WORD>(kTypeLibrary.minorVersion), static_cast<LCID>(kTypeLibrary.locale),
      sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32);
  return done && SUCCEEDED(unregistered);
}

}  // namespace dolmira::com
