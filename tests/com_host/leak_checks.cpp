// Loading, creating, releasing and unloading the control again and again leaks neither handles
// nor memory.

#include "host.h"

#include <cstdint>
#include <cstdio>

namespace com_host {
namespace {

// What the process holds. Wine answers neither handle counts nor GDI and USER object counts,
// so handles are probed: the system gives a new handle the lowest free value, which rises when
// handles leak. Memory is the committed private memory of the whole address space.
struct Usage {
  std::uintptr_t kernelHandle = 0;
  std::uintptr_t gdiHandle = 0;
  int windows = 0;
  std::uint64_t memory = 0;
};

std::uint64_t CommittedPrivateMemory() {
  std::uint64_t total = 0;
  MEMORY_BASIC_INFORMATION region{};
  const char* address = nullptr;
  while (VirtualQuery(address, &region, sizeof region) == sizeof region) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    address = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    if (address < static_cast<const char*>(region.BaseAddress)) break;
  }
  return total;
}

BOOL CALLBACK CountWindow(HWND, LPARAM counter) {
  ++*reinterpret_cast<int*>(counter);
  return TRUE;
}

int ThreadWindows() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
  for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window;
       window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr))
    ++count;
  return count;
}

Usage Measure() {
  Usage usage;
  HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  usage.kernelHandle = reinterpret_cast<std::uintptr_t>(event);
  CloseHandle(event);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  usage.gdiHandle = reinterpret_cast<std::uintptr_t>(brush) & 0xFFFF;
  DeleteObject(brush);
  usage.windows = ThreadWindows();
  usage.memory = CommittedPrivateMemory();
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
  const auto grown = static_cast<long long>(after.memory) - static_cast<long long>(before.memory);
  std::printf(
      "leak check: %d cycles, next handle %#llx -> %#llx, next GDI handle %#llx -> %#llx, "
      "windows %d -> %d, committed memory %lld KB, %+lld KB after\n",
      cycles, static_cast<unsigned long long>(before.kernelHandle),
      static_cast<unsigned long long>(after.kernelHandle),
      static_cast<unsigned long long>(before.gdiHandle),
      static_cast<unsigned long long>(after.gdiHandle), before.windows, after.windows,
      static_cast<long long>(before.memory / 1024), grown / 1024);
  Check(after.kernelHandle <= before.kernelHandle, "no handles leak");
  Check(after.gdiHandle <= before.gdiHandle, "no GDI objects leak");
  Check(after.windows <= before.windows, "no windows leak");
  // Less than 64 bytes a cycle: a leak of the control, its board or its pictures would be
  // kilobytes a cycle.
  Check(grown < static_cast<long long>(cycles) * 64, "no memory leaks");
}

}  // namespace com_host
