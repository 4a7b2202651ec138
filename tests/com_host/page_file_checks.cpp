// The control on a page whose script the container does not trust: the object-safety options
// kept per interface, and LoadFile taking only record files in the page's folder, answering with
// errors and never with a message box. Without the option, LoadFile is the design's, boxes and all.

#include <string>
#include <vector>

#include "host.h"

namespace com_host {
namespace {

constexpr DWORD kCaller = INTERFACESAFE_FOR_UNTRUSTED_CALLER;
constexpr DWORD kData = INTERFACESAFE_FOR_UNTRUSTED_DATA;

// Counts the message boxes the thread opens while it lives, and stops each one before it shows,
// so that a box cannot block the host. A box is a window of the dialog class.
class BoxWatch {
 public:
  BoxWatch() {
    boxes = 0;
    hook_ = SetWindowsHookExW(WH_CBT, &Hooked, nullptr, GetCurrentThreadId());
  }
  ~BoxWatch() { UnhookWindowsHookEx(hook_); }
  BoxWatch(const BoxWatch&) = delete;
  BoxWatch& operator=(const BoxWatch&) = delete;

  bool Watching() const { return hook_ != nullptr; }
  // The boxes opened since the last call.
  int Take() { return std::exchange(boxes, 0); }

 private:
  static LRESULT CALLBACK Hooked(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_CREATEWND) {
      wchar_t name[16] = {};
      GetClassNameW(reinterpret_cast<HWND>(w), name, 16);
      if (std::wstring(name) == L"#32770") {
        ++boxes;
        return 1;
      }
    }
    return CallNextHookEx(nullptr, code, w, l);
  }

  static inline int boxes = 0;
  HHOOK hook_ = nullptr;
};

// A client site as a browser's page gives one: its container's moniker is the page's URL (a URL
// moniker of the system), or it has none.
class PageSite final : public IOleClientSite {
 public:
  explicit PageSite(const std::wstring& url) {
    using CreateUrlMoniker = HRESULT(WINAPI*)(IMoniker*, LPCWSTR, IMoniker**);
    HMODULE urlmon = LoadLibraryW(L"urlmon.dll");
    auto create = reinterpret_cast<CreateUrlMoniker>(
        reinterpret_cast<void*>(GetProcAddress(urlmon, "CreateURLMoniker")));
    if (create && !url.empty()) create(nullptr, url.c_str(), &moniker_);
  }
  ~PageSite() {
    if (moniker_) moniker_->Release();
  }
  PageSite(const PageSite&) = delete;
  PageSite& operator=(const PageSite&) = delete;

  bool HasMoniker() const { return moniker_ != nullptr; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IOleClientSite)) {
      return E_NOINTERFACE;
    }
    *object = static_cast<IOleClientSite*>(this);
    AddRef();
    return S_OK;
  }
  // Lives on the host's stack, longer than the control that holds it.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE SaveObject() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD which, IMoniker** moniker) override {
    if (!moniker) return E_POINTER;
    *moniker = nullptr;
    if (which != OLEWHICHMK_CONTAINER || !moniker_) return E_FAIL;
    moniker_->AddRef();
    *moniker = moniker_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** container) override {
    if (container) *container = nullptr;
    return E_NOINTERFACE;
  }
  HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }

 private:
  IMoniker* moniker_ = nullptr;
};

std::string Narrow(const std::wstring& text) {
  std::string narrow;
  for (const wchar_t c : text)
    narrow += c < 0x80 ? static_cast<char>(c) : '?';
  return narrow;
}

// The folder of the host's files (the control's folder), without a closing separator.
std::wstring HostFolder() {
  const std::wstring& control = ControlPath();
  return control.substr(0, control.find_last_of(L'\\'));
}

void WriteFile(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

// A page's folder beside the host's files: page\game.sgf, page\records\game.sgf and page\fake.bdl
// (bytes that are no record). The host's folder holds sample.sgf, one level up from the page.
std::wstring MakePageFolder() {
  const std::wstring page = HostFolder() + L"\\page";
  CreateDirectoryW(page.c_str(), nullptr);
  CreateDirectoryW((page + L"\\records").c_str(), nullptr);
  const std::wstring sample = HostFolder() + L"\\sample.sgf";
  CopyFileW(sample.c_str(), (page + L"\\game.sgf").c_str(), FALSE);
  CopyFileW(sample.c_str(), (page + L"\\records\\game.sgf").c_str(), FALSE);
  WriteFile(page + L"\\fake.bdl", "these bytes are no record\r\n");
  return page;
}

// The file: URL of a page in `folder`.
std::wstring PageUrlIn(const std::wstring& folder) {
  std::wstring url = L"file:///" + folder + L"/page.html";
  for (wchar_t& c : url) {
    if (c == L'\\') c = L'/';
  }
  return url;
}

struct Load {
  HRESULT result;
  std::wstring message;
  int boxes;
};

Load LoadThrough(IDolmiraX* control, BoxWatch& watch, const std::wstring& name) {
  Bstr file(name);
  SetErrorInfo(0, nullptr);
  const HRESULT result = control->LoadFile(file.Get());
  const std::wstring message = FAILED(result) ? ErrorDescription() : L"";
  return {result, message, watch.Take()};
}

bool SetSafety(IDolmiraX* control, REFIID iid, DWORD mask, DWORD enabled) {
  Ref<IObjectSafety> safety;
  control->QueryInterface(IID_IObjectSafety, safety.OutVoid());
  return safety && safety->SetInterfaceSafetyOptions(iid, mask, enabled) == S_OK;
}

// Each interface reads back the options set on it; IDispatch and IDolmiraX are one interface.
void CheckOptionsPerInterface() {
  Ref<IDolmiraX> control;
  if (!CreateControl(control)) return;
  Ref<IObjectSafety> safety;
  control->QueryInterface(IID_IObjectSafety, safety.OutVoid());
  if (!safety) return;
  CheckResult(safety->SetInterfaceSafetyOptions(IID_IDispatch, kCaller | kData, kCaller), S_OK,
              "IDispatch: untrusted caller");
  CheckResult(safety->SetInterfaceSafetyOptions(IID_IPersistPropertyBag, kCaller | kData, kData),
              S_OK, "IPersistPropertyBag: untrusted data");
  CheckResult(safety->SetInterfaceSafetyOptions(IID_IPersistStreamInit, kData, kData), S_OK,
              "IPersistStreamInit: untrusted data");
  struct Expected {
    const IID& iid;
    DWORD enabled;
    const char* what;
  };
  const Expected expected[] = {
      {IID_IDispatch, kCaller, "IDispatch reads back its own option"},
      {IID_IDolmiraX, kCaller, "IDolmiraX shares the options of IDispatch"},
      {IID_IPersistPropertyBag, kData, "IPersistPropertyBag reads back its own option"},
      {IID_IPersistStreamInit, kData, "IPersistStreamInit reads back its own option"},
      {IID_IOleObject, 0, "an interface no option was set on has none"},
  };
  for (const auto& e : expected) {
    DWORD supported = 0;
    DWORD enabled = 0xFFFF;
    const HRESULT got = safety->GetInterfaceSafetyOptions(e.iid, &supported, &enabled);
    Check(got == S_OK && supported == (kCaller | kData) && enabled == e.enabled, e.what);
  }
  // A mask changes only its own options: clearing data leaves the caller option.
  safety->SetInterfaceSafetyOptions(IID_IDolmiraX, kData, 0);
  DWORD supported = 0;
  DWORD enabled = 0;
  safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled);
  Check(enabled == kCaller, "a mask leaves the options outside it");
  safety->SetInterfaceSafetyOptions(IID_IDispatch, kCaller, 0);
  safety->GetInterfaceSafetyOptions(IID_IDolmiraX, &supported, &enabled);
  Check(enabled == 0, "the caller option is cleared again");
}

// An untrusted caller: every name outside the page's folder is refused alike, whether the file
// exists or not, before anything is read; names in the folder load; failures are errors, not boxes.
void CheckUntrustedLoads(BoxWatch& watch) {
  const std::wstring page = MakePageFolder();
  const std::wstring host = HostFolder();
  PageSite site(PageUrlIn(page));
  Check(site.HasMoniker(), "a URL moniker of the page");
  Ref<IDolmiraX> control;
  if (!CreateControl(control)) return;
  Ref<IOleObject> ole;
  control->QueryInterface(IID_IOleObject, ole.OutVoid());
  Check(ole && ole->SetClientSite(&site) == S_OK, "the page's client site");
  Check(SetSafety(control.Get(), IID_IDispatch, kCaller, kCaller), "untrusted caller set");

  const Load existing = LoadThrough(control.Get(), watch, host + L"\\sample.sgf");
  const std::vector<std::wstring> refused = {
      host + L"\\sample.sgf",
      L"C:\\no\\such\\record.sgf",
      L"\\dolmira\\sample.sgf",
      L"C:sample.sgf",
      L"\\\\host\\share\\game.sgf",
      L"//host/share/game.sgf",
      L"\\\\?\\" + host + L"\\sample.sgf",
      L"\\\\.\\" + host + L"\\sample.sgf",
      L"..\\sample.sgf",
      L"../sample.sgf",
      L"records\\..\\..\\sample.sgf",
      L"...\\sample.sgf",
      L"game.sgf:hidden.sgf",
      L"CON.sgf",
      L"records\\nul.sgf",
      L"game.sgf.",
      L"file:///" + host + L"/sample.sgf",
  };
  for (const std::wstring& name : refused) {
    const Load load = LoadThrough(control.Get(), watch, name);
    const std::string what = "untrusted LoadFile refuses " + Narrow(name);
    CheckResult(load.result, E_ACCESSDENIED, what);
    Check(load.message == existing.message && !load.message.empty(),
          what + " with the one message");
    Check(load.boxes == 0, what + " without a box");
  }

  struct Case {
    std::wstring name;
    HRESULT result;
    std::wstring message;  // empty: any non-empty message for a failure
  };
  const std::vector<Case> cases = {
      {L"game.sgf", S_OK, L""},
      {L"./game.sgf", S_OK, L""},
      {L"records/game.sgf", S_OK, L""},
      {L"records\\game.sgf", S_OK, L""},
      {L"notes.txt", E_INVALIDARG, L""},
      {L"game", E_INVALIDARG, L""},
      {L"missing.sgf", E_FAIL, L""},
      // The reader's box, as the call's error.
      {L"fake.bdl", E_FAIL, L"\uAE30\uBCF4 \uD654\uC77C\uC774 \uC544\uB2D9\uB2C8\uB2E4."},
  };
  for (const Case& c : cases) {
    const Load load = LoadThrough(control.Get(), watch, c.name);
    const std::string what = "untrusted LoadFile of " + Narrow(c.name);
    CheckResult(load.result, c.result, what);
    if (FAILED(c.result)) {
      Check(c.message.empty() ? !load.message.empty() : load.message == c.message,
            what + " carries its message");
    }
    Check(load.boxes == 0, what + " without a box");
  }

  // Through IDispatch, as a page's script calls: the exception carries the refusal.
  Ref<IDispatch> dispatch;
  control->QueryInterface(IID_IDispatch, dispatch.OutVoid());
  Bstr outside(L"..\\sample.sgf");
  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_BSTR;
  argument.bstrVal = outside.Get();
  DISPPARAMS params{&argument, nullptr, 1, 0};
  EXCEPINFO exception{};
  const HRESULT invoked =
      dispatch->Invoke(2, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, &exception, nullptr);
  Check(invoked == DISP_E_EXCEPTION && exception.scode == E_ACCESSDENIED,
        "Invoke LoadFile: DISP_E_EXCEPTION with E_ACCESSDENIED");
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  Check(watch.Take() == 0, "Invoke LoadFile without a box");
  ole->SetClientSite(nullptr);
}

// A relative name needs a page that is a file in a folder: without a site, without a moniker,
// or on a web page, the untrusted caller loads nothing.
void CheckNoPageFolder(BoxWatch& watch) {
  PageSite none(L"");
  PageSite web(L"http://example.com/games/page.html");
  struct Case {
    IOleClientSite* site;
    const char* what;
  };
  const Case cases[] = {{nullptr, "without a client site"},
                        {&none, "without the page's moniker"},
                        {&web, "on a web page"}};
  for (const Case& c : cases) {
    Ref<IDolmiraX> control;
    if (!CreateControl(control)) return;
    Ref<IOleObject> ole;
    control->QueryInterface(IID_IOleObject, ole.OutVoid());
    if (c.site) ole->SetClientSite(c.site);
    SetSafety(control.Get(), IID_IDolmiraX, kCaller, kCaller);
    const Load load = LoadThrough(control.Get(), watch, L"game.sgf");
    CheckResult(load.result, E_ACCESSDENIED, std::string("a relative name ") + c.what);
    Check(!load.message.empty() && load.boxes == 0,
          std::string("a relative name ") + c.what + ": a message, no box");
    ole->SetClientSite(nullptr);
  }
}

// Without the caller option (a desktop program, or untrusted data only): any path, and the
// design's message box for a name no reader takes.
void CheckTrustedLoads(BoxWatch& watch) {
  const std::wstring page = HostFolder() + L"\\page";
  Ref<IDolmiraX> control;
  if (!CreateControl(control)) return;
  SetSafety(control.Get(), IID_IPersistPropertyBag, kData, kData);
  const Load absolute = LoadThrough(control.Get(), watch, HostFolder() + L"\\sample.sgf");
  Check(absolute.result == S_OK && absolute.boxes == 0,
        "trusted LoadFile of an absolute path loads (untrusted data only)");
  const Load unknown = LoadThrough(control.Get(), watch, page + L"\\notes.txt");
  Check(unknown.result == S_OK && unknown.boxes == 1,
        "trusted LoadFile of a name no reader takes: the design's box, S_OK");
  const Load fake = LoadThrough(control.Get(), watch, page + L"\\fake.bdl");
  Check(fake.result == S_OK && fake.boxes == 1,
        "trusted LoadFile of bytes that are no record: the design's box, S_OK");
}

}  // namespace

void CheckPageFiles() {
  CheckOptionsPerInterface();
  BoxWatch watch;
  Check(watch.Watching(), "a watch on message boxes");
  CheckUntrustedLoads(watch);
  CheckNoPageFolder(watch);
  CheckTrustedLoads(watch);
}

}  // namespace com_host
