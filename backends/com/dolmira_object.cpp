// The control object's life, its interfaces, and its answers about itself: class information,
// error information, object safety and the connection point container.

#include "dolmira_object.h"

#include <olectl.h>

#include <new>

#include "wide.h"

namespace dolmira::com {
namespace {

// Writes `as` into `object` only when `iid` equals `wanted`, so a chain of these joined by ||
// stops at the first match; the caller adds the single reference afterwards.
template <typename Interface>
bool Answer(REFIID iid, REFIID wanted, Interface* as, void** object) {
  if (!IsEqualIID(iid, wanted)) return false;
  *object = as;
  return true;
}

}  // namespace

// The new object starts with one reference; QueryInterface adds the caller's and Release drops the
// creator's. So an unknown iid deletes the object and returns E_NOINTERFACE. Any std::exception
// from construction, not only bad_alloc, is reported as E_OUTOFMEMORY.
HRESULT DolmiraObject::Create(REFIID iid, void** object) {
  DolmiraObject* created = nullptr;
  try {
    created = new DolmiraObject;
  } catch (const std::exception&) {
    return E_OUTOFMEMORY;
  }
  const HRESULT result = created->QueryInterface(iid, object);
  created->Release();
  return result;
}

// Members are built in declaration order: host_ exists before control_ takes its address, and
// events_ comes after control_ because the connection point keeps a reference to the control. The
// host is attached last, once the control exists.
DolmiraObject::DolmiraObject()
    : control_(std::make_unique<control::TDolmiraX>(&host_)),
      events_(std::make_unique<EventConnectionPoint>(*this, *control_)) {
  host_.Attach(*control_);
}

// The order matters: deactivation destroys the window while the site is still held, and the COM
// pointers go next. The control is reset before events_, so events it raises while going still
// find the connection point and its sinks.
DolmiraObject::~DolmiraObject() {
  InPlaceDeactivate();
  if (clientSite_) clientSite_->Release();
  if (adviseHolder_) adviseHolder_->Release();
  if (viewSink_) viewSink_->Release();
  if (typeInfo_) typeInfo_->Release();
  // The window's destroy event still reaches the connected sinks; then they are let go.
  host_.Detach();
  control_.reset();
  events_.reset();
}

HRESULT DolmiraObject::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  const bool known =
      Answer(iid, IID_IUnknown, static_cast<IDolmiraX*>(this), object) ||
      Answer(iid, IID_IDispatch, static_cast<IDolmiraX*>(this), object) ||
      Answer(iid, IID_IDolmiraX, static_cast<IDolmiraX*>(this), object) ||
      Answer(iid, IID_IProvideClassInfo, static_cast<IProvideClassInfo2*>(this), object) ||
      Answer(iid, IID_IProvideClassInfo2, static_cast<IProvideClassInfo2*>(this), object) ||
      Answer(iid, IID_ISupportErrorInfo, static_cast<ISupportErrorInfo*>(this), object) ||
      Answer(iid, IID_IConnectionPointContainer, static_cast<IConnectionPointContainer*>(this),
             object) ||
      Answer(iid, IID_IPersist, static_cast<IPersistPropertyBag*>(this), object) ||
      Answer(iid, IID_IPersistPropertyBag, static_cast<IPersistPropertyBag*>(this), object) ||
      Answer(iid, IID_IPersistStreamInit, static_cast<IPersistStreamInit*>(this), object) ||
      Answer(iid, IID_IObjectSafety, static_cast<IObjectSafety*>(this), object) ||
      Answer(iid, IID_IOleObject, static_cast<IOleObject*>(this), object) ||
      Answer(iid, IID_IOleControl, static_cast<IOleControl*>(this), object) ||
      Answer(iid, IID_IOleWindow, static_cast<IOleInPlaceObject*>(this), object) ||
      Answer(iid, IID_IOleInPlaceObject, static_cast<IOleInPlaceObject*>(this), object) ||
      Answer(iid, IID_IOleInPlaceActiveObject, static_cast<IOleInPlaceActiveObject*>(this),
             object) ||
      Answer(iid, IID_IViewObject, static_cast<IViewObject2*>(this), object) ||
      Answer(iid, IID_IViewObject2, static_cast<IViewObject2*>(this), object);
  if (!known) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG DolmiraObject::AddRef() {
  return InterlockedIncrement(&references_);
}

ULONG DolmiraObject::Release() {
  const ULONG left = InterlockedDecrement(&references_);
  if (left == 0) {
    // Sinks called while the object goes (OnDestroy) may take and drop references again.
    references_ = 1;
    delete this;
  }
  return left;
}

// ---- Class and error information ----

HRESULT DolmiraObject::LoadTypeInfo() {
  // The type info is loaded once and kept until destruction; a failed LoadTypeLibEx leaves
  // typeInfo_ null, so the next call tries again.
  if (typeInfo_) return S_OK;
  ITypeLib* library = nullptr;
  HRESULT result = LoadTypeLibEx(Module::Path().c_str(), REGKIND_NONE, &library);
  if (FAILED(result)) return result;
  result = library->GetTypeInfoOfGuid(IID_IDolmiraX, &typeInfo_);
  library->Release();
  return result;
}

// Unlike LoadTypeInfo, this loads the library on each call and caches nothing; the caller owns the
// returned coclass type info.
HRESULT DolmiraObject::GetClassInfo(ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  ITypeLib* library = nullptr;
  HRESULT result = LoadTypeLibEx(Module::Path().c_str(), REGKIND_NONE, &library);
  if (FAILED(result)) return result;
  result = library->GetTypeInfoOfGuid(CLSID_DolmiraX, info);
  library->Release();
  return result;
}

HRESULT DolmiraObject::GetGUID(DWORD kind, GUID* guid) {
  if (!guid) return E_POINTER;
  // Only the default source dispatch interface kind is answered; any other kind clears `guid` and
  // fails.
  if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) {
    *guid = GUID_NULL;
    return E_INVALIDARG;
  }
  *guid = DIID_IDolmiraXEvents;
  return S_OK;
}

HRESULT DolmiraObject::InterfaceSupportsErrorInfo(REFIID iid) {
  // Only IDolmiraX members report error information; S_FALSE tells a caller not to look for it
  // after calls on other interfaces.
  return IsEqualIID(iid, IID_IDolmiraX) ? S_OK : S_FALSE;
}

// ---- Object safety ----

HRESULT DolmiraObject::GetInterfaceSafetyOptions(REFIID iid, DWORD* supported, DWORD* enabled) {
  if (!supported || !enabled) return E_POINTER;
  // The interface must be one that QueryInterface answers; the probe reference is released at once
  // because only the answer is needed.
  void* probe = nullptr;
  if (FAILED(QueryInterface(iid, &probe))) {
    *supported = *enabled = 0;
    return E_NOINTERFACE;
  }
  static_cast<IUnknown*>(probe)->Release();
  *supported = SafetyOptions::kSupported;
  *enabled = safety_.Enabled(iid);
  return S_OK;
}

HRESULT DolmiraObject::SetInterfaceSafetyOptions(REFIID iid, DWORD mask, DWORD enabled) {
  void* probe = nullptr;
  if (FAILED(QueryInterface(iid, &probe))) return E_NOINTERFACE;
  static_cast<IUnknown*>(probe)->Release();
  // A mask bit outside the supported set fails the whole call without changing any stored option.
  if (mask & ~SafetyOptions::kSupported) return E_FAIL;
  safety_.Set(iid, mask, enabled);
  return S_OK;
}

// ---- Connection points ----

HRESULT DolmiraObject::EnumConnectionPoints(IEnumConnectionPoints** out) {
  // The enumeration holds the one event connection point.
  return NewConnectionPointEnumeration(events_.get(), out);
}

HRESULT DolmiraObject::FindConnectionPoint(REFIID iid, IConnectionPoint** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // Only the event interface has a connection point; any other IID gets CONNECT_E_NOCONNECTION
  // with a null result.
  if (!IsEqualIID(iid, DIID_IDolmiraXEvents)) return CONNECT_E_NOCONNECTION;
  *out = events_.get();
  (*out)->AddRef();
  return S_OK;
}

}  // namespace dolmira::com
