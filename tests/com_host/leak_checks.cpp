// Loading, creating, releasing and unloading the control again and again leaks neither handles
// nor memory.

#include "host.h"

#include <psapi.h>

#include <cstdio>

namespace com_host {
namespace {

struct Usage {
  DWORD handles = 0;
  DWORD gdi = 0;
  DWORD user = 0;
  SIZE_T memory = 0;
};

Usage Measure() {
  Usage usage;
  GetProcessHandleCount(GetCurrentProcess(), &usage.handles);
  usage.gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  usage.user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                       sizeof counters);
  usage.memory = counters.PrivateUsage;
  return usage;
}

// One cycle: load the module, create a control through its class factory, give it a record,
// release everything and unload the module. False when a step failed.
bool Cycle(const Bstr& record) {
  HMODULE module = LoadLibraryW(ControlPath().c_str());
  if (!module) return false;
  using GetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
  using CanUnloadNow = HRESULT(STDAPICALLTYPE*)();
  auto getClassObject = reinterpret_cast<GetClassObject>(
      reinterpret_cast<void*>(GetProcAddress(module, "DllGetClassObject")));
  auto canUnloadNow = reinterpret_cast<CanUnloadNow>(
      reinterpret_cast<void*>(GetProcAddress(module, "DllCanUnloadNow")));
  bool ok = getClassObject && canUnloadNow;
  if (ok) {
    Ref<IClassFactory> factory;
    Ref<IDolmiraX> control;
    ok = SUCCEEDED(getClassObject(CLSID_DolmiraX, IID_IClassFactory, factory.OutVoid())) &&
         SUCCEEDED(factory->CreateInstance(nullptr, IID_IDolmiraX, control.OutVoid())) &&
         SUCCEEDED(control->put_DATA(record.Get()));
  }
  ok = ok && canUnloadNow() == S_OK;
  FreeLibrary(module);
  return ok;
}

}  // namespace

void CheckLeaks(int cycles) {
  const Bstr record(L"O1=B,4,16;O2=W,16,4;O3=B,16,16;O4=W,4,4;");
  // The first cycles settle what the process keeps once (the system's own caches).
  bool ok = true;
  for (int i = 0; i < 20 && ok; ++i)
    ok = Cycle(record);
  const Usage before = Measure();
  for (int i = 0; i < cycles && ok; ++i)
    ok = Cycle(record);
  const Usage after = Measure();
  Check(ok, "every cycle loads, creates, releases and unloads");
  const long long grown =
      static_cast<long long>(after.memory) - static_cast<long long>(before.memory);
  std::printf(
      "leak check: %d cycles, handles %lu -> %lu, GDI %lu -> %lu, USER %lu -> %lu, "
      "private memory %+lld KB\n",
      cycles, before.handles, after.handles, before.gdi, after.gdi, before.user, after.user,
      grown / 1024);
  Check(after.handles <= before.handles, "no handles leak");
  Check(after.gdi <= before.gdi && after.user <= before.user, "no GDI or USER objects leak");
  // Less than 64 bytes a cycle: a leak of the control, its board or its pictures would be
  // kilobytes a cycle.
  Check(grown < static_cast<long long>(cycles) * 64, "no memory leaks");
}

}  // namespace com_host
