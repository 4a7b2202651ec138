// Object safety, and embedding without a window: the misc status and drawing into a memory
// bitmap as a container prints or previews.

#include "host.h"

namespace com_host {

// Creates the control and checks its IObjectSafety answers, its drawing through IViewObject2 into
// a memory bitmap and into no device context, and its misc status through IOleObject. It returns
// early if the control cannot be created or lacks IViewObject2.
void CheckSafetyAndEmbedding() {
  Ref<IDolmiraX> control;
  if (!CreateControl(control)) return;
  Ref<IObjectSafety> safety;
  control->QueryInterface(IID_IObjectSafety, safety.OutVoid());
  Check(static_cast<bool>(safety), "IObjectSafety");
  if (safety) {
    // The control must report both options as supported and none as enabled before a container
    // asks.
    const DWORD both = INTERFACESAFE_FOR_UNTRUSTED_CALLER | INTERFACESAFE_FOR_UNTRUSTED_DATA;
    DWORD supported = 0;
    DWORD enabled = 0;
    safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled);
    Check(supported == both && enabled == 0, "both options supported, none enabled at first");
    CheckResult(safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER,
                                                  INTERFACESAFE_FOR_UNTRUSTED_CALLER),
                S_OK, "safe for scripting enabled");
    CheckResult(
        safety->SetInterfaceSafetyOptions(IID_IPersistPropertyBag, INTERFACESAFE_FOR_UNTRUSTED_DATA,
                                          INTERFACESAFE_FOR_UNTRUSTED_DATA),
        S_OK, "safe for initialisation enabled");
    // Reading IID_IDispatch back shows only the caller option, since the data option was set for
    // IPersistPropertyBag.
    safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled);
    Check(enabled == INTERFACESAFE_FOR_UNTRUSTED_CALLER, "the container's request is enabled");
    CheckResult(safety->SetInterfaceSafetyOptions(IID_IDispatch, 0x100, 0x100), E_FAIL,
                "an unknown option is refused");
    // IClassFactory is not exposed by the control, so it gets E_NOINTERFACE rather than the E_FAIL
    // given for an unknown option.
    CheckResult(safety->SetInterfaceSafetyOptions(IID_IClassFactory, both, both), E_NOINTERFACE,
                "an interface the control lacks");
  }

  // Drawing into a memory bitmap, as a container prints or previews: the board's picture.
  Bstr record(L"O1=B,4,16;O2=W,16,4;");
  // A record is loaded first so that the drawing has more to show than the empty board.
  control->put_DATA(record.Get());
  Ref<IViewObject2> view;
  control->QueryInterface(IID_IViewObject2, view.OutVoid());
  Check(static_cast<bool>(view), "IViewObject2");
  if (!view) return;
  SIZEL extent{};
  CheckResult(view->GetExtent(DVASPECT_CONTENT, -1, nullptr, &extent), S_OK, "view extent");
  Check(extent.cx > 0 && extent.cy > 0, "the extent of the control's size");
  BITMAPINFO info{};
  // A negative height makes a top-down DIB, and 32 bits per pixel lets each pixel be read below as
  // one DWORD.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 348, -303, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const RECTL bounds{0, 0, 348, 303};
  CheckResult(
      view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0),
      S_OK, "Draw into a memory bitmap");
  const auto* pixels = static_cast<const DWORD*>(bits);
  int colours = 0;
  DWORD seen[8] = {};
  // Counts distinct colours with the top byte masked off, stopping at 8. Four or more are taken as
  // a drawn board rather than a flat fill.
  for (int i = 0; i < 348 * 303 && colours < 8; ++i) {
    const DWORD pixel = pixels[i] & 0xFFFFFF;
    bool known = false;
    for (int c = 0; c < colours; ++c)
      known = known || seen[c] == pixel;
    if (!known) seen[colours++] = pixel;
  }
  Check(colours >= 4, "the drawing shows the board, not a plain area");
  // The old object is selected back before the bitmap is deleted, as GDI requires for an object
  // still selected into a DC.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  // A null device context must be refused with E_INVALIDARG.
  CheckResult(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, nullptr, &bounds, nullptr,
                         nullptr, 0),
              E_INVALIDARG, "Draw without a device context");

  Ref<IOleObject> ole;
  control->QueryInterface(IID_IOleObject, ole.OutVoid());
  DWORD status = 0;
  // The && chain stops on a missing IOleObject, so GetMiscStatus is never called through a null
  // ole.
  Check(ole && ole->GetMiscStatus(DVASPECT_CONTENT, &status) == S_OK && status == 0x12000,
        "misc status $12000");
}

}  // namespace com_host
