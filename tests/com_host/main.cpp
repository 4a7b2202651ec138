// The control's test host, run under Wine: com_host.exe CONTROL [--windowed [SCREENSHOTS]]
// [--typelib OTHER] checks CONTROL headless (or, with --windowed, in a container window on a
// display, leaving screenshots in the folder SCREENSHOTS when given), and with
// --typelib only reads the type library of OTHER (a control of the other architecture). Prints
// "N passed, M failed" and exits 1 on a failure.

#include <cstdio>
#include <string>

#include "host.h"

namespace com_host {
namespace {

int passed = 0;
int failed = 0;
std::wstring controlPath;

}  // namespace

void Check(bool ok, const std::string& what) {
  if (ok) {
    ++passed;
  } else {
    ++failed;
    std::printf("FAILED: %s\n", what.c_str());
  }
}

void CheckResult(HRESULT result, HRESULT expected, const std::string& what) {
  char codes[64];
  std::snprintf(codes, sizeof codes, " (0x%08lX, expected 0x%08lX)",
                static_cast<unsigned long>(result), static_cast<unsigned long>(expected));
  Check(result == expected, result == expected ? what : what + codes);
}

const std::wstring& ControlPath() {
  return controlPath;
}

bool CreateControl(Ref<IDolmiraX>& control) {
  return SUCCEEDED(CoCreateInstance(CLSID_DolmiraX, nullptr, CLSCTX_INPROC_SERVER, IID_IDolmiraX,
                                    control.OutVoid())) &&
         control;
}

std::wstring ErrorDescription() {
  Ref<IErrorInfo> info;
  if (GetErrorInfo(0, info.Out()) != S_OK || !info) return L"";
  Bstr description;
  info->GetDescription(description.Out());
  return description.Text();
}

}  // namespace com_host

int wmain(int argc, wchar_t** argv) {
  using namespace com_host;
  if (argc < 2) {
    std::printf("usage: com_host CONTROL [--windowed [SCREENSHOTS]] [--typelib OTHER]\n");
    return 2;
  }
  controlPath = argv[1];
  const std::wstring mode = argc > 2 ? argv[2] : L"";
  OleInitialize(nullptr);
  if (mode == L"--typelib" && argc > 3) {
    CheckTypeLibrary(argv[3], false);
  } else if (mode == L"--windowed") {
    CheckRegistration();
    CheckWindowed(argc > 3 ? argv[3] : L"");
  } else {
    CheckTypeLibrary(controlPath, true);
    CheckRegistration();
    CheckCreation();
    CheckMembers();
    CheckDispatch();
    CheckEvents();
    CheckPersistence();
    CheckSafetyAndEmbedding();
    CheckPageFiles();
    CheckUnloading();
    CheckLeaks(1000);
  }
  OleUninitialize();
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
