// Registration as regsvr32 does it (the exports called from the loaded module), the keys and
// values it writes, and unregistration that removes all of them; creation by class and program
// identifier; DllCanUnloadNow.

#include <string>
#include <vector>

#include "control/control_interface.h"
#include "host.h"

namespace com_host {
namespace {

using dolmira::control::kTypeLibrary;

// Each char becomes one wchar_t with the same code, so only plain ASCII text comes through as the
// same characters.
std::wstring Wide(std::string_view text) {
  return std::wstring(text.begin(), text.end());
}

// Registry key paths under HKEY_CLASSES_ROOT; the table's identifiers are written without braces,
// so braces are added around the GUIDs here.
const std::wstring kClassKey = L"CLSID\\{" + Wide(kTypeLibrary.classId) + L"}";
const std::wstring kProgramId = Wide(kTypeLibrary.programId);
const std::wstring kLibraryKey = L"TypeLib\\{" + Wide(kTypeLibrary.libraryId) + L"}";

// The text value `name` (empty for the default) of key `key` under HKEY_CLASSES_ROOT; nullopt
// style: `found` tells whether it exists.
std::wstring Value(const std::wstring& key, const wchar_t* name, bool* found = nullptr) {
  // The buffer holds 1024 wide characters, and RegGetValueW takes its size in bytes, hence sizeof;
  // RRF_RT_REG_SZ accepts only REG_SZ, so another type, a missing value or a value too long for
  // the buffer all read as an empty string with found false.
  wchar_t buffer[1024] = {};
  DWORD bytes = sizeof buffer;
  const LONG read =
      RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, buffer, &bytes);
  if (found) *found = read == ERROR_SUCCESS;
  return read == ERROR_SUCCESS ? buffer : L"";
}

bool KeyExists(const std::wstring& key) {
  HKEY handle = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
    return false;
  RegCloseKey(handle);
  return true;
}

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text)
    c = towlower(c);
  return text;
}

// CallExport looks the export up by name in the loaded module and calls it as an HRESULT function
// with no arguments, the signature of all three exports used here; a missing export reports
// E_NOTIMPL instead of calling through null.
HRESULT CallExport(HMODULE module, const char* name) {
  using Export = HRESULT(STDAPICALLTYPE*)();
  auto function = reinterpret_cast<Export>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  return function ? function() : E_NOTIMPL;
}

void CheckKeys(const std::wstring& modulePath) {
  const std::wstring server = Value(kClassKey + L"\\InprocServer32", nullptr);
  // Both paths are lowercased because the path in the registry may differ in letter case from the
  // one GetModuleFileNameW reports.
  Check(Lower(server) == Lower(modulePath), "InprocServer32 is the control's path");
  Check(Value(kClassKey + L"\\InprocServer32", L"ThreadingModel") == L"Apartment",
        "threading model Apartment");
  Check(Value(kClassKey, nullptr) == Wide(kTypeLibrary.classDescription), "class description");
  Check(Value(kClassKey + L"\\ProgID", nullptr) == kProgramId, "program identifier");
  Check(Value(kClassKey + L"\\VersionIndependentProgID", nullptr) == kProgramId,
        "version-independent program identifier");
  Check(KeyExists(kClassKey + L"\\Control"), "Control key");
  // 73728 is the decimal form of 0x12000, the value the message writes in hex.
  Check(Value(kClassKey + L"\\MiscStatus\\1", nullptr) == L"73728", "MiscStatus $12000");
  // The ", 1" suffix names resource 1, the same bitmap CheckRegistration loads from the module.
  Check(Lower(Value(kClassKey + L"\\ToolboxBitmap32", nullptr)) == Lower(modulePath + L", 1"),
        "ToolboxBitmap32 names resource 1");
  Check(Value(kClassKey + L"\\TypeLib", nullptr) == L"{" + Wide(kTypeLibrary.libraryId) + L"}",
        "TypeLib key");
  Check(Value(kClassKey + L"\\Version", nullptr) == L"1.0", "Version key");
  Check(Value(kProgramId + L"\\CLSID", nullptr) == L"{" + Wide(kTypeLibrary.classId) + L"}",
        "program identifier names the class");
  Check(KeyExists(kLibraryKey + L"\\1.0"), "type library registered");
}

// The version resource: file version 1.1.0.8, marked self-registering.
void CheckVersion(const wchar_t* path) {
  DWORD ignored = 0;
  // GetFileVersionInfoSizeW returns 0 when the file has no version resource, which leaves the
  // vector empty and is reported below.
  std::vector<char> data(GetFileVersionInfoSizeW(path, &ignored));
  if (data.empty() || !GetFileVersionInfoW(path, 0, static_cast<DWORD>(data.size()), data.data())) {
    Check(false, "a version resource");
    return;
  }
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // The "\\" query gives the fixed block; MAKELONG(low, high) puts the minor number low and the
  // major number high, so 1.1 is MAKELONG(1, 1) and 0.8 is MAKELONG(8, 0), giving 1.1.0.8.
  VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length);
  Check(
      fixed && fixed->dwFileVersionMS == MAKELONG(1, 1) && fixed->dwFileVersionLS == MAKELONG(8, 0),
      "file version 1.1.0.8");
  void* mark = nullptr;
  // Only the presence of the OleSelfRegister string is checked, not its value.
  Check(VerQueryValueW(data.data(), L"\\StringFileInfo\\040904E4\\OleSelfRegister", &mark,
                       &length) != 0,
        "marked OleSelfRegister");
}

}  // namespace

void CheckRegistration() {
  // The control is loaded directly, without COM, and its exports are called the way regsvr32 calls
  // them.
  HMODULE module = LoadLibraryW(ControlPath().c_str());
  Check(module != nullptr, "the control loads");
  if (!module) return;
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(module, path, MAX_PATH);
  CheckVersion(path);
  HANDLE toolbox = LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_BITMAP, 0, 0, 0);
  Check(toolbox != nullptr, "toolbox bitmap resource 1");
  if (toolbox) DeleteObject(toolbox);

  // Unregistering first must succeed even when nothing is registered, and it removes leftovers, so
  // the keys checked after DllRegisterServer come from this run.
  CheckResult(CallExport(module, "DllUnregisterServer"), S_OK, "unregistering when not registered");
  CheckResult(CallExport(module, "DllRegisterServer"), S_OK, "DllRegisterServer");
  CheckKeys(path);
  CheckResult(CallExport(module, "DllUnregisterServer"), S_OK, "DllUnregisterServer");
  Check(!KeyExists(kClassKey), "unregistration removes the class");
  Check(!KeyExists(kProgramId), "unregistration removes the program identifier");
  Check(!KeyExists(kLibraryKey + L"\\1.0"), "unregistration removes the type library");
  // Registering again leaves the control registered, which CheckCreation needs to create it
  // through CoCreateInstance and the program identifier.
  CheckResult(CallExport(module, "DllRegisterServer"), S_OK, "registering again");
  FreeLibrary(module);
}

void CheckCreation() {
  Ref<IDolmiraX> byClass;
  Check(CreateControl(byClass), "created by class identifier");
  CLSID clsid{};
  CheckResult(CLSIDFromProgID(Wide(kTypeLibrary.programId).c_str(), &clsid), S_OK,
              "program identifier resolves");
  Ref<IDispatch> byProgram;
  Check(SUCCEEDED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                   byProgram.OutVoid())),
        "created by program identifier");
  Ref<IUnknown> aggregated;
  Ref<IClassFactory> factory;
  if (SUCCEEDED(CoGetClassObject(CLSID_DolmiraX, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                 factory.OutVoid()))) {
    // A non-null outer unknown asks for aggregation; byClass only serves as that outer pointer,
    // and the factory must answer CLASS_E_NOAGGREGATION.
    CheckResult(factory->CreateInstance(byClass.Get(), IID_IUnknown, aggregated.OutVoid()),
                CLASS_E_NOAGGREGATION, "aggregation refused");
  }
}

void CheckUnloading() {
  // GetModuleHandleW finds the module only if it is already loaded in this process, and it takes
  // no reference of its own.
  HMODULE module = GetModuleHandleW(L"Dolmira.ocx");
  Check(module != nullptr, "the control is loaded");
  if (!module) return;
  {
    Ref<IDolmiraX> control;
    CreateControl(control);
    CheckResult(CallExport(module, "DllCanUnloadNow"), S_FALSE, "not unloadable with an object");
  }
  CheckResult(CallExport(module, "DllCanUnloadNow"), S_OK, "unloadable after the last object");
  Ref<IClassFactory> factory;
  CoGetClassObject(CLSID_DolmiraX, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                   factory.OutVoid());
  if (factory) {
    // The lock is taken and then the factory is released, so only the lock keeps DllCanUnloadNow
    // at S_FALSE.
    factory->LockServer(TRUE);
    factory.Reset();
    CheckResult(CallExport(module, "DllCanUnloadNow"), S_FALSE, "not unloadable while locked");
    Ref<IClassFactory> again;
    CoGetClassObject(CLSID_DolmiraX, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                     again.OutVoid());
    // The first factory is gone, so a second one is fetched to drop the lock; after that,
    // unloading is allowed again.
    if (again) again->LockServer(FALSE);
  }
  CheckResult(CallExport(module, "DllCanUnloadNow"), S_OK, "unloadable after the lock");
}

}  // namespace com_host
