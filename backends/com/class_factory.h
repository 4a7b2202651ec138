#pragma once

#include <windows.h>

namespace dolmira::com {

// DllGetClassObject: a new class factory of DolmiraX when `clsid` is its class identifier.
HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object);

}  // namespace dolmira::com
