/*
 * Keeps each interface's enabled safety bits in a small vector, found by a linear search on the
 * IID. Keyed folds IDispatch onto IID_IDolmiraX, so both names read and write one entry.
 */
#include "safety_options.h"

#include <algorithm>

#include "Dolmira_h.h"

namespace dolmira::com {
namespace {

// The interface whose options `iid` names.
const IID& Keyed(REFIID iid) {
  return IsEqualIID(iid, IID_IDispatch) ? IID_IDolmiraX : iid;
}

}  // namespace

DWORD SafetyOptions::Enabled(REFIID iid) const {
  const IID& key = Keyed(iid);
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return IsEqualIID(entry.iid, key); });
  return found == entries_.end() ? 0 : found->enabled;
}

void SafetyOptions::Set(REFIID iid, DWORD mask, DWORD enabled) {
  const IID& key = Keyed(iid);
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& entry) { return IsEqualIID(entry.iid, key); });
  // The first Set on an interface creates its entry with nothing enabled, so only the bits in mask
  // can become set.
  if (found == entries_.end()) found = entries_.insert(entries_.end(), Entry{key, 0});
  // For example, with both untrusted-caller and untrusted-data enabled, mask caller and enabled 0
  // leave only data enabled.
  found->enabled = (found->enabled & ~mask) | (enabled & mask);
}

bool SafetyOptions::UntrustedCaller() const {
  return (Enabled(IID_IDolmiraX) & INTERFACESAFE_FOR_UNTRUSTED_CALLER) != 0;
}

}  // namespace dolmira::com
