/*
 * Declares the COM object that wraps one control::TDolmiraX and serves all the control interfaces
 * a container asks for. Only Create makes an instance, and only Release destroys it. The object
 * owns the control, the window host the control draws in, and the event connection point, which
 * shares this object's reference count. The container's pointers (client site, advise holder, view
 * sink, in-place site) are held with a reference each and released on replacement or destruction.
 * In-place activation must follow SetClientSite, and UI activation only ever happens on top of
 * in-place activation.
 */
#pragma once

#include <objsafe.h>
#include <ocidl.h>
#include <oleidl.h>
#include <windows.h>

#include <memory>

#include "Dolmira_h.h"
#include "connection_point.h"
#include "control/control_object.h"
#include "host_window.h"
#include "module.h"
#include "platform_use.h"
#include "safety_options.h"

namespace dolmira::com {

// The DolmiraX object a host creates: a thin COM layer over control::TDolmiraX. It converts the
// interface's wide strings and VARIANTs and calls the control; it offers the interfaces hosts
// ask of a control: automation through the type library, the event connection point,
// persistence in property bags and streams, object safety kept per interface, error information,
// and embedding (in-place activation in the host's window, drawing into any device context).
class DolmiraObject final : public IDolmiraX,
                            public IProvideClassInfo2,
                            public ISupportErrorInfo,
                            public IConnectionPointContainer,
                            public IPersistPropertyBag,
                            public IPersistStreamInit,
                            public IObjectSafety,
                            public IOleObject,
                            public IOleControl,
                            public IOleInPlaceObject,
                            public IOleInPlaceActiveObject,
                            public IViewObject2 {
 public:
  // A new object answering `iid` in `object`.
  static HRESULT Create(REFIID iid, void** object);

  // ---- IUnknown ----
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  // Each interface pointer shares this one count.
  ULONG STDMETHODCALLTYPE AddRef() override;
  // At zero the object is deleted; see the definition for the guard against a second delete while
  // sinks are called.
  ULONG STDMETHODCALLTYPE Release() override;

  // ---- IDispatch ----
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  // Only index 0 exists; the info is the cached IDolmiraX type info, with a reference added for
  // the caller.
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) override;

  // ---- IDolmiraX ----
  HRESULT STDMETHODCALLTYPE get_INFO(BSTR* Value) override;
  HRESULT STDMETHODCALLTYPE put_INFO(BSTR Value) override;
  HRESULT STDMETHODCALLTYPE get_DATA(BSTR* Value) override;
  HRESULT STDMETHODCALLTYPE put_DATA(BSTR Value) override;
  HRESULT STDMETHODCALLTYPE get_OPTIONS(BSTR* Value) override;
  HRESULT STDMETHODCALLTYPE put_OPTIONS(BSTR Value) override;
  HRESULT STDMETHODCALLTYPE put_OrderNo(LONG Value) override;
  HRESULT STDMETHODCALLTYPE put_MarkNo(LONG Value) override;
  HRESULT STDMETHODCALLTYPE get_ObjectHTML(BSTR* Value) override;
  HRESULT STDMETHODCALLTYPE LoadFile(BSTR FileName) override;

  // ---- IProvideClassInfo2 ----
  HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetGUID(DWORD kind, GUID* guid) override;

  // ---- ISupportErrorInfo ----
  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID iid) override;

  // ---- IConnectionPointContainer ----
  HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** out) override;

  // ---- IPersist, IPersistPropertyBag, IPersistStreamInit ----
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override;
  HRESULT STDMETHODCALLTYPE InitNew() override;
  HRESULT STDMETHODCALLTYPE Load(IPropertyBag* bag, IErrorLog* log) override;
  HRESULT STDMETHODCALLTYPE Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;
  HRESULT STDMETHODCALLTYPE IsDirty() override;
  HRESULT STDMETHODCALLTYPE Load(LPSTREAM stream) override;
  HRESULT STDMETHODCALLTYPE Save(LPSTREAM stream, BOOL clearDirty) override;
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) override;

  // ---- IObjectSafety ----
  HRESULT STDMETHODCALLTYPE GetInterfaceSafetyOptions(REFIID iid, DWORD* supported,
                                                      DWORD* enabled) override;
  HRESULT STDMETHODCALLTYPE SetInterfaceSafetyOptions(REFIID iid, DWORD mask,
                                                      DWORD enabled) override;

  // ---- IOleObject ----
  HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override;
  HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) override;
  HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR app, LPCOLESTR object) override;
  HRESULT STDMETHODCALLTYPE Close(DWORD saveOption) override;
  HRESULT STDMETHODCALLTYPE SetMoniker(DWORD which, IMoniker* moniker) override;
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) override;
  HRESULT STDMETHODCALLTYPE InitFromData(IDataObject* data, BOOL creation, DWORD reserved) override;
  HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD reserved, IDataObject** data) override;
  // Primary, show and UI-activate verbs activate fully, in-place-activate skips the UI, and hide
  // deactivates; a site that differs from the stored one replaces it first.
  HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, LPMSG message, IOleClientSite* site, LONG index,
                                   HWND parent, LPCRECT bounds) override;
  HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB** verbs) override;
  HRESULT STDMETHODCALLTYPE Update() override;
  HRESULT STDMETHODCALLTYPE IsUpToDate() override;
  HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* clsid) override;
  HRESULT STDMETHODCALLTYPE GetUserType(DWORD form, LPOLESTR* type) override;
  HRESULT STDMETHODCALLTYPE SetExtent(DWORD aspect, SIZEL* size) override;
  // Reports the control window's pixel size in HIMETRIC; the IViewObject2 overload forwards here.
  HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, SIZEL* size) override;
  HRESULT STDMETHODCALLTYPE Advise(IAdviseSink* sink, DWORD* connection) override;
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD connection) override;
  HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA** advise) override;
  HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD aspect, DWORD* status) override;
  HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE* palette) override;

  // ---- IOleControl ----
  HRESULT STDMETHODCALLTYPE GetControlInfo(CONTROLINFO* info) override;
  HRESULT STDMETHODCALLTYPE OnMnemonic(MSG* message) override;
  HRESULT STDMETHODCALLTYPE OnAmbientPropertyChange(DISPID id) override;
  HRESULT STDMETHODCALLTYPE FreezeEvents(BOOL freeze) override;

  // ---- IOleWindow, IOleInPlaceObject, IOleInPlaceActiveObject ----
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enter) override;
  HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override;
  HRESULT STDMETHODCALLTYPE UIDeactivate() override;
  HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT position, LPCRECT clip) override;
  HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override;
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG message) override;
  HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL active) override;
  HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL active) override;
  HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT border, IOleInPlaceUIWindow* window,
                                         BOOL frameWindow) override;
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL enable) override;

  // ---- IViewObject, IViewObject2 ----
  HRESULT STDMETHODCALLTYPE Draw(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* device,
                                 HDC targetDc, HDC dc, LPCRECTL bounds, LPCRECTL metafileBounds,
                                 BOOL(STDMETHODCALLTYPE* stop)(ULONG_PTR),
                                 ULONG_PTR stopArg) override;
  HRESULT STDMETHODCALLTYPE GetColorSet(DWORD aspect, LONG index, void* aspectInfo,
                                        DVTARGETDEVICE* device, HDC targetDc,
                                        LOGPALETTE** colors) override;
  HRESULT STDMETHODCALLTYPE Freeze(DWORD aspect, LONG index, void* aspectInfo,
                                   DWORD* freeze) override;
  HRESULT STDMETHODCALLTYPE Unfreeze(DWORD freeze) override;
  // Holds one view sink at a time; a new call replaces and releases the previous one.
  HRESULT STDMETHODCALLTYPE SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
  HRESULT STDMETHODCALLTYPE GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
  HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* device,
                                      LPSIZEL size) override;

  // The control inside (for the embedding code of this layer).
  control::TDolmiraX& Control() { return *control_; }

 private:
  // Private so that instances come only from Create, on the heap, with a count of one.
  DolmiraObject();
  // Reached only through Release at count zero.
  ~DolmiraObject();
  // Loads the type information of IDolmiraX from the module's type library.
  HRESULT LoadTypeInfo();
  // Writes the persistent properties a bag of values holds, in the interface's order.
  HRESULT LoadProperties(const control::PropertyBag& values);
  // Needs a client site that offers IOleInPlaceSite; with `userInterface` it also becomes
  // UI-active, and repeated calls do not activate twice.
  HRESULT ActivateInPlace(bool userInterface);
  // The control's window follows a new size in pixels.
  void SizeChanged(int width, int height);

  // Like the factory's member, makes this object one of the module's live objects for its
  // lifetime.
  ModuleObject counted_;
  // One for the reference Create holds until its QueryInterface returns.
  LONG references_ = 1;
  PlatformUse platform_;
  // Declared before control_, so it is built before the control receives its address and destroyed
  // after it; it has a window only while the object is in-place active.
  win32::HostWindow host_;
  std::unique_ptr<control::TDolmiraX> control_;
  // Declared after control_, and the destructor resets control_ first, so the control never
  // outlives its event point.
  std::unique_ptr<EventConnectionPoint> events_;
  // Cached by LoadTypeInfo and released in the destructor.
  ITypeInfo* typeInfo_ = nullptr;
  // Set by the INFO, DATA and OPTIONS setters; OrderNo and MarkNo leave it unchanged.
  bool dirty_ = false;
  // Kept per interface; LoadFile asks it whether the caller is untrusted.
  SafetyOptions safety_;
  // Referenced; replaced through SetClientSite, which DoVerb also calls when given another site.
  IOleClientSite* clientSite_ = nullptr;
  // Created on the first Advise; until then Unadvise reports no connection and EnumAdvise returns
  // none.
  IOleAdviseHolder* adviseHolder_ = nullptr;
  // Referenced, with the flags of the last SetAdvise call stored beside it.
  IAdviseSink* viewSink_ = nullptr;
  DWORD viewAdviseFlags_ = 0;
  // Non-null exactly while in-place active; it is cleared before the site is told of deactivation.
  IOleInPlaceSite* inPlaceSite_ = nullptr;
  // Set only while inPlaceSite_ is set, because InPlaceDeactivate calls UIDeactivate first.
  bool uiActive_ = false;
};

}  // namespace dolmira::com
