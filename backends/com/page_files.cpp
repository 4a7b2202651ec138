#include "page_files.h"

#include <shlwapi.h>

#include <array>
#include <cwchar>

#include "formats/record_files.h"
#include "text/codec.h"

namespace dolmira::com {
namespace {

constexpr const char* kOutsideFolder =
    "a page may load only record files in its own folder or below, named relative to the page";
constexpr const char* kNoPageFolder =
    "a page may load record files only when it is a file in a folder (a file: URL)";
constexpr const char* kNotARecord =
    "not the name of a record file (.sgf, .mgt, .bdl, .bdt, .bdx, .bdw, .eps, .gib, .ngf, .ugf, "
    ".ugi or a numbered part such as .b01)";

bool IsSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

wchar_t UpperAscii(wchar_t c) {
  return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

// Whether `segment` names one of the system's devices (CON, NUL, COM1 ...), which the system
// finds in every folder and whatever extension follows.
bool IsDeviceName(std::wstring_view segment) {
  std::wstring base(segment.substr(0, segment.find(L'.')));
  while (!base.empty() && base.back() == L' ')
    base.pop_back();
  for (wchar_t& c : base)
    c = UpperAscii(c);
  for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$", L"CLOCK$"}) {
    if (base == device) return true;
  }
  const bool numbered =
      base.size() == 4 && (base.compare(0, 3, L"COM") == 0 || base.compare(0, 3, L"LPT") == 0);
  return numbered && ((base[3] >= L'0' && base[3] <= L'9') || base[3] == L'\u00B9' ||
                      base[3] == L'\u00B2' || base[3] == L'\u00B3');
}

// Whether `name` is a plain relative name that stays in the folder it is taken in: no root, drive
// or stream (no ":"), no wildcard or control character, no empty, "..", or dotted or spaced
// segment end (the system drops those), no device.
bool StaysInFolder(std::wstring_view name) {
  if (name.empty() || IsSeparator(name.front())) return false;
  for (const wchar_t c : name) {
    if (c < 0x20 || std::wcschr(L":*?\"<>|", c)) return false;
  }
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = start;
    while (end < name.size() && !IsSeparator(name[end]))
      ++end;
    const std::wstring_view segment = name.substr(start, end - start);
    if (segment != L"." && (segment.empty() || segment.back() == L'.' || segment.back() == L' ' ||
                            IsDeviceName(segment))) {
      return false;
    }
    start = end + 1;
  }
  return true;
}

// The URL of the page the control is on, as its container names it; empty when it names none.
std::wstring PageUrl(IOleClientSite* site) {
  if (!site) return {};
  IMoniker* moniker = nullptr;
  if (FAILED(site->GetMoniker(OLEGETMONIKER_TEMPFORUSER, OLEWHICHMK_CONTAINER, &moniker)) ||
      !moniker) {
    return {};
  }
  std::wstring url;
  IBindCtx* context = nullptr;
  if (SUCCEEDED(CreateBindCtx(0, &context))) {
    LPOLESTR display = nullptr;
    if (SUCCEEDED(moniker->GetDisplayName(context, nullptr, &display)) && display) {
      url = display;
      CoTaskMemFree(display);
    }
    context->Release();
  }
  moniker->Release();
  return url;
}

// The full path the system makes of `path`, without looking at any file.
std::wstring FullPath(const std::wstring& path) {
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return {};
  std::wstring full(needed, L'\0');
  const DWORD written = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  if (written == 0 || written >= needed) return {};
  full.resize(written);
  return full;
}

// The folder of the page at `url` when the page is a file (a file: URL of a drive or a share),
// without a closing separator; empty otherwise.
std::wstring PageFolder(const std::wstring& url) {
  if (_wcsnicmp(url.c_str(), L"file:", 5) != 0) return {};
  const std::wstring bare = url.substr(0, url.find_first_of(L"?#"));
  std::array<wchar_t, 32768> buffer{};
  DWORD size = static_cast<DWORD>(buffer.size());
  if (PathCreateFromUrlW(bare.c_str(), buffer.data(), &size, 0) != S_OK) return {};
  const std::wstring path = FullPath(buffer.data());
  const bool drive = path.size() > 3 && path[1] == L':' && path[2] == L'\\';
  const bool share =
      path.size() > 4 && path.compare(0, 2, L"\\\\") == 0 && path[2] != L'?' && path[2] != L'.';
  if (!drive && !share) return {};
  return path.substr(0, path.find_last_of(L'\\'));
}

}  // namespace

PageFile ResolvePageFile(std::u16string_view name, IOleClientSite* site) {
  std::wstring relative(name.begin(), name.end());
  if (!StaysInFolder(relative)) return {E_ACCESSDENIED, kOutsideFolder, {}};
  if (!IsRecordExtension(FileExtension(text::Utf16ToUtf8(name)))) {
    return {E_INVALIDARG, kNotARecord, {}};
  }
  const std::wstring folder = PageFolder(PageUrl(site));
  if (folder.empty()) return {E_ACCESSDENIED, kNoPageFolder, {}};
  for (wchar_t& c : relative) {
    if (c == L'/') c = L'\\';
  }
  // The system's own reading of the joined path must still lie under the folder.
  const std::wstring inside = folder + L'\\';
  const std::wstring path = FullPath(inside + relative);
  if (path.size() <= inside.size() || _wcsnicmp(path.c_str(), inside.c_str(), inside.size()) != 0) {
    return {E_ACCESSDENIED, kOutsideFolder, {}};
  }
  return {S_OK, {}, path};
}

}  // namespace dolmira::com
