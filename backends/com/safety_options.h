#pragma once

#include <objsafe.h>
#include <windows.h>

#include <vector>

namespace dolmira::com {

// The object-safety options a container enabled, interface by interface, as it set them with
// SetInterfaceSafetyOptions. IDispatch and IDolmiraX are one interface (the dual one) under two
// names and share their options.
class SafetyOptions {
 public:
  // The options the control honours on every interface it answers.
  static constexpr DWORD kSupported =
      INTERFACESAFE_FOR_UNTRUSTED_CALLER | INTERFACESAFE_FOR_UNTRUSTED_DATA;

  // The options enabled on `iid` (none until a container sets some).
  DWORD Enabled(REFIID iid) const;
  // Sets the options of `mask` on `iid` to those of `enabled`; the others stay.
  void Set(REFIID iid, DWORD mask, DWORD enabled);
  // Whether the container marked the callers of the dispatch interface untrusted (a page's
  // script): then the members take nothing from the machine beyond the page's own folder.
  bool UntrustedCaller() const;

 private:
  struct Entry {
    IID iid;
    DWORD enabled;
  };
  std::vector<Entry> entries_;
};

}  // namespace dolmira::com
