#pragma once

#include <string>
#include <vector>

namespace dolmira::com {

// One registry entry under HKEY_CLASSES_ROOT: a key, a value name (empty for the key's default
// value) and the value's text.
struct RegistryEntry {
  std::wstring key;
  std::wstring name;
  std::wstring value;
};

// What registration writes for the control at `modulePath`, parents before children. The keys
// of the first level (the class and the program identifier) are removed whole on
// unregistration.
std::vector<RegistryEntry> RegistryEntries(const std::wstring& modulePath);

// Writes every entry and registers the type library the module carries; false on the first
// failure (what was written stays until unregistration).
bool RegisterServer();
// Removes the keys and the type library's registration; true when nothing of them is left.
bool UnregisterServer();

}  // namespace dolmira::com
