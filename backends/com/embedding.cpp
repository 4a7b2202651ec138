// Embedding in a container: IOleObject (the client site, verbs, extent), IOleControl, in-place
// activation in the container's window, keyboard and focus, and drawing into the container's
// device contexts.

#include "dolmira_object.h"
#include "wide.h"

namespace dolmira::com {
namespace {

// A HIMETRIC unit is a hundredth of a millimetre, and an inch is 25.4 mm, so an inch has 2540
// units.
constexpr int kHimetricPerInch = 2540;

// Pixels on the screen to HIMETRIC units and back.
SIZEL ToHimetric(int width, int height) {
  // Uses the screen's logical DPI, which MulDiv scales with rounding; at 96 dpi a width of 100 px
  // gives 100 * 2540 / 96 = 2645.8, rounded to 2646.
  HDC screen = GetDC(nullptr);
  const int dpiX = GetDeviceCaps(screen, LOGPIXELSX);
  const int dpiY = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return {MulDiv(width, kHimetricPerInch, dpiX), MulDiv(height, kHimetricPerInch, dpiY)};
}

// The inverse of ToHimetric at the same DPI: 2646 units at 96 dpi give 2646 * 96 / 2540 = 100.0,
// so 100 px.
SIZE ToPixels(const SIZEL& himetric) {
  HDC screen = GetDC(nullptr);
  const int dpiX = GetDeviceCaps(screen, LOGPIXELSX);
  const int dpiY = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return {MulDiv(himetric.cx, dpiX, kHimetricPerInch), MulDiv(himetric.cy, dpiY, kHimetricPerInch)};
}

// The container's window context of an in-place site; the frame and document window it names
// are let go with it.
struct WindowContext {
  // Referenced by GetWindowContext on success and released by the destructor; either may be null.
  IOleInPlaceFrame* frame = nullptr;
  IOleInPlaceUIWindow* document = nullptr;
  RECT position{};
  RECT clip{};
  OLEINPLACEFRAMEINFO frameInfo{};
  // False when GetWindowContext failed; SetActiveObject then does nothing, and position stays all
  // zero.
  bool known = false;

  explicit WindowContext(IOleInPlaceSite& site) {
    // GetWindowContext requires the size field to be set before the call.
    frameInfo.cb = sizeof frameInfo;
    known = SUCCEEDED(site.GetWindowContext(&frame, &document, &position, &clip, &frameInfo));
  }
  ~WindowContext() {
    if (frame) frame->Release();
    if (document) document->Release();
  }
  WindowContext(const WindowContext&) = delete;
  WindowContext& operator=(const WindowContext&) = delete;

  // Tells the frame and the document window which object is active (nullptr: none).
  void SetActiveObject(IOleInPlaceActiveObject* active) const {
    if (!known) return;
    if (frame) frame->SetActiveObject(active, nullptr);
    if (document) document->SetActiveObject(active, nullptr);
  }
};

// The pointer is cleared before Release, so a call that comes back into the object during Release
// sees no stale pointer.
template <typename T>
void ReleaseAndClear(T*& pointer) {
  if (!pointer) return;
  T* held = pointer;
  pointer = nullptr;
  held->Release();
}

}  // namespace

// Empty or inverted sizes are ignored; for example, a rectangle 0 pixels wide leaves the window as
// it was.
void DolmiraObject::SizeChanged(int width, int height) {
  if (width > 0 && height > 0) control_->Window().Resize(width, height);
}

// ---- IOleObject ----

HRESULT DolmiraObject::SetClientSite(IOleClientSite* site) {
  // The new site is referenced before the old one is released, so passing the current site again
  // never drops its last reference.
  if (site) site->AddRef();
  ReleaseAndClear(clientSite_);
  clientSite_ = site;
  return S_OK;
}

HRESULT DolmiraObject::GetClientSite(IOleClientSite** site) {
  if (!site) return E_POINTER;
  *site = clientSite_;
  if (clientSite_) clientSite_->AddRef();
  return S_OK;
}

HRESULT DolmiraObject::SetHostNames(LPCOLESTR, LPCOLESTR) {
  return S_OK;
}

HRESULT DolmiraObject::Close(DWORD) {
  InPlaceDeactivate();
  // Advise sinks hear of the close only after the window and the in-place site are gone.
  if (adviseHolder_) adviseHolder_->SendOnClose();
  return S_OK;
}

HRESULT DolmiraObject::SetMoniker(DWORD, IMoniker*) {
  return E_NOTIMPL;
}

HRESULT DolmiraObject::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
  if (moniker) *moniker = nullptr;
  return E_NOTIMPL;
}

HRESULT DolmiraObject::InitFromData(IDataObject*, BOOL, DWORD) {
  return E_NOTIMPL;
}

HRESULT DolmiraObject::GetClipboardData(DWORD, IDataObject** data) {
  if (data) *data = nullptr;
  return E_NOTIMPL;
}

HRESULT DolmiraObject::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND, LPCRECT) {
  if (site && site != clientSite_) SetClientSite(site);
  switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_UIACTIVATE:
      return ActivateInPlace(true);
    case OLEIVERB_INPLACEACTIVATE:
      return ActivateInPlace(false);
    case OLEIVERB_HIDE:
      return InPlaceDeactivate();
    default:
      // A negative verb not handled above, such as OLEIVERB_OPEN (-2), gets E_NOTIMPL; an unknown
      // positive verb gets OLEOBJ_S_INVALIDVERB.
      return verb < 0 ? E_NOTIMPL : OLEOBJ_S_INVALIDVERB;
  }
}

HRESULT DolmiraObject::EnumVerbs(IEnumOLEVERB** verbs) {
  if (!verbs) return E_POINTER;
  return OleRegEnumVerbs(CLSID_DolmiraX, verbs);
}

HRESULT DolmiraObject::Update() {
  return S_OK;
}

HRESULT DolmiraObject::IsUpToDate() {
  return S_OK;
}

HRESULT DolmiraObject::GetUserClassID(CLSID* clsid) {
  return GetClassID(clsid);
}

HRESULT DolmiraObject::GetUserType(DWORD form, LPOLESTR* type) {
  if (!type) return E_POINTER;
  return OleRegGetUserType(CLSID_DolmiraX, form, type);
}

HRESULT DolmiraObject::SetExtent(DWORD aspect, SIZEL* size) {
  if (!size) return E_POINTER;
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  // While the control has its window, the window's size is the control's (the container sets it
  // through SetObjectRects); the extent then only tells the container's own measure.
  if (host_.Handle()) return S_OK;
  // Without a window, the extent sets the control's size; for example, 2646 by 2646 HIMETRIC at 96
  // dpi resizes it to 100 by 100 pixels.
  const SIZE pixels = ToPixels(*size);
  SizeChanged(pixels.cx, pixels.cy);
  return S_OK;
}

HRESULT DolmiraObject::GetExtent(DWORD aspect, SIZEL* size) {
  if (!size) return E_POINTER;
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  *size = ToHimetric(control_->Window().Width(), control_->Window().Height());
  return S_OK;
}

HRESULT DolmiraObject::Advise(IAdviseSink* sink, DWORD* connection) {
  if (!sink || !connection) return E_POINTER;
  // The holder is made only when a sink first asks, so objects nobody advises never create one.
  if (!adviseHolder_) {
    const HRESULT made = CreateOleAdviseHolder(&adviseHolder_);
    if (FAILED(made)) return made;
  }
  return adviseHolder_->Advise(sink, connection);
}

HRESULT DolmiraObject::Unadvise(DWORD connection) {
  if (!adviseHolder_) return OLE_E_NOCONNECTION;
  return adviseHolder_->Unadvise(connection);
}

HRESULT DolmiraObject::EnumAdvise(IEnumSTATDATA** advise) {
  if (!advise) return E_POINTER;
  *advise = nullptr;
  // With no holder, there is nothing to enumerate: a null enumerator and S_OK.
  if (!adviseHolder_) return S_OK;
  return adviseHolder_->EnumAdvise(advise);
}

HRESULT DolmiraObject::GetMiscStatus(DWORD, DWORD* status) {
  if (!status) return E_POINTER;
  *status = control::kTypeLibrary.miscStatus;
  return S_OK;
}

HRESULT DolmiraObject::SetColorScheme(LOGPALETTE*) {
  return E_NOTIMPL;
}

// ---- IOleControl ----

HRESULT DolmiraObject::GetControlInfo(CONTROLINFO* info) {
  if (!info) return E_POINTER;
  info->cb = sizeof(CONTROLINFO);
  info->hAccel = nullptr;
  info->cAccel = 0;
  info->dwFlags = 0;
  return S_OK;
}

HRESULT DolmiraObject::OnMnemonic(MSG*) {
  return E_NOTIMPL;
}

HRESULT DolmiraObject::OnAmbientPropertyChange(DISPID) {
  return S_OK;
}

HRESULT DolmiraObject::FreezeEvents(BOOL) {
  // Events go to the sinks in the middle of the operation that raised them, frozen or not: a
  // held event could no longer change a key or reach a sink before the control goes.
  return S_OK;
}

// ---- In-place activation ----

HRESULT DolmiraObject::ActivateInPlace(bool userInterface) {
  // Activation needs a site to ask; without SetClientSite or a site passed to DoVerb it fails.
  if (!clientSite_) return E_UNEXPECTED;
  if (!inPlaceSite_) {
    IOleInPlaceSite* site = nullptr;
    if (FAILED(clientSite_->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&site))))
      return E_NOTIMPL;
    // Anything other than S_OK, including S_FALSE, refuses activation, and the site reference
    // taken above is dropped.
    if (site->CanInPlaceActivate() != S_OK) {
      site->Release();
      return E_FAIL;
    }
    inPlaceSite_ = site;
    // The site is stored before it is told, so a failed window creation below can undo through
    // InPlaceDeactivate, which then calls OnInPlaceDeactivate and releases it.
    inPlaceSite_->OnInPlaceActivate();
    HWND parent = nullptr;
    inPlaceSite_->GetWindow(&parent);
    const WindowContext context(*inPlaceSite_);
    // The window is created at the context's position; if GetWindowContext failed, that position
    // is all zero.
    if (!parent || !host_.Create(parent, context.position)) {
      InPlaceDeactivate();
      return E_FAIL;
    }
  }
  // A second UI activation while already UI-active does nothing, so the site hears OnUIActivate
  // once.
  if (userInterface && !uiActive_) {
    uiActive_ = true;
    inPlaceSite_->OnUIActivate();
    // The temporary context releases the frame and document window at the end of this statement.
    WindowContext(*inPlaceSite_).SetActiveObject(this);
    SetFocus(host_.Handle());
    host_.Activate();
  }
  return S_OK;
}

HRESULT DolmiraObject::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  *window = host_.Handle();
  return *window ? S_OK : E_FAIL;
}

HRESULT DolmiraObject::ContextSensitiveHelp(BOOL) {
  return E_NOTIMPL;
}

HRESULT DolmiraObject::InPlaceDeactivate() {
  if (!inPlaceSite_) return S_OK;
  // The order is UI deactivation, then the window, then the site; the member is cleared before
  // OnInPlaceDeactivate, so a call back into this method returns early.
  UIDeactivate();
  host_.Destroy();
  IOleInPlaceSite* site = inPlaceSite_;
  inPlaceSite_ = nullptr;
  site->OnInPlaceDeactivate();
  site->Release();
  return S_OK;
}

HRESULT DolmiraObject::UIDeactivate() {
  if (!uiActive_) return S_OK;
  uiActive_ = false;
  // The host is deactivated before the frame and document window are told that no object is
  // active.
  host_.Deactivate();
  if (inPlaceSite_) WindowContext(*inPlaceSite_).SetActiveObject(nullptr);
  if (inPlaceSite_) inPlaceSite_->OnUIDeactivate(FALSE);
  return S_OK;
}

HRESULT DolmiraObject::SetObjectRects(LPCRECT position, LPCRECT) {
  if (!position) return E_POINTER;
  host_.SetBounds(*position);
  // Without a window, the control's size follows the rectangle directly; for example,
  // (10,20)-(210,170) gives 200 by 150 pixels.
  if (!host_.Handle())
    SizeChanged(position->right - position->left, position->bottom - position->top);
  return S_OK;
}

HRESULT DolmiraObject::ReactivateAndUndo() {
  return E_NOTIMPL;
}

HRESULT DolmiraObject::TranslateAccelerator(LPMSG) {
  // The control has no accelerators; its windows receive their keys themselves.
  return S_FALSE;
}

HRESULT DolmiraObject::OnFrameWindowActivate(BOOL) {
  return S_OK;
}

HRESULT DolmiraObject::OnDocWindowActivate(BOOL) {
  return S_OK;
}

HRESULT DolmiraObject::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) {
  return S_OK;
}

HRESULT DolmiraObject::EnableModeless(BOOL) {
  return S_OK;
}

// ---- IViewObject2 ----

HRESULT DolmiraObject::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc,
                            LPCRECTL bounds, LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR),
                            ULONG_PTR) {
  if (!dc || !bounds) return E_INVALIDARG;
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  // RECTL is copied field by field into the RECT that the host's Draw takes.
  const RECT area{bounds->left, bounds->top, bounds->right, bounds->bottom};
  host_.Draw(dc, area);
  return S_OK;
}

HRESULT DolmiraObject::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors) {
  if (colors) *colors = nullptr;
  // S_FALSE with a null palette means the object has no color set to report.
  return S_FALSE;
}

HRESULT DolmiraObject::Freeze(DWORD, LONG, void*, DWORD*) {
  return E_NOTIMPL;
}

HRESULT DolmiraObject::Unfreeze(DWORD) {
  return E_NOTIMPL;
}

HRESULT DolmiraObject::SetAdvise(DWORD, DWORD flags, IAdviseSink* sink) {
  if (sink) sink->AddRef();
  ReleaseAndClear(viewSink_);
  viewSink_ = sink;
  // The flags are only stored and returned by GetAdvise.
  viewAdviseFlags_ = flags;
  return S_OK;
}

HRESULT DolmiraObject::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
  // Always reports the content aspect, whatever aspects were passed to SetAdvise.
  if (aspects) *aspects = DVASPECT_CONTENT;
  if (flags) *flags = viewAdviseFlags_;
  if (sink) {
    *sink = viewSink_;
    if (viewSink_) viewSink_->AddRef();
  }
  return S_OK;
}

HRESULT DolmiraObject::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size) {
  // The index and target device are ignored; only the aspect and the size matter.
  return GetExtent(aspect, size);
}

}  // namespace dolmira::com
