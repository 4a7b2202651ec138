/*
 * Hands out a reference-counted class factory for the DolmiraX class only; the factory makes
 * unaggregated DolmiraObject instances and passes LockServer to the module's lock count.
 * GetClassObject builds the factory with one reference, lets QueryInterface add the caller's, then
 * drops its own. So an unsupported interface ID deletes the factory at once, and the caller gets
 * E_NOINTERFACE with a null pointer.
 */
#include "class_factory.h"

#include <new>

#include "Dolmira_h.h"
#include "dolmira_object.h"
#include "module.h"

namespace dolmira::com {
namespace {

// The factory of DolmiraX objects. Each factory is an object of the module while it lives.
class ClassFactory final : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
      *object = static_cast<IClassFactory*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    // Aggregation is refused: any outer unknown fails with CLASS_E_NOAGGREGATION before an object
    // is made.
    if (outer) return CLASS_E_NOAGGREGATION;
    return DolmiraObject::Create(iid, object);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    if (lock) {
      Module::Lock();
    } else {
      Module::Unlock();
    }
    return S_OK;
  }

 private:
  ModuleObject counted_;
  // Starts at one, the creator's reference, which GetClassObject drops right after its
  // QueryInterface.
  LONG references_ = 1;
};

}  // namespace

HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (!IsEqualCLSID(clsid, CLSID_DolmiraX)) return CLASS_E_CLASSNOTAVAILABLE;
  auto* factory = new (std::nothrow) ClassFactory;
  if (!factory) return E_OUTOFMEMORY;
  const HRESULT result = factory->QueryInterface(iid, object);
  factory->Release();
  return result;
}

}  // namespace dolmira::com
