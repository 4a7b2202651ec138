/*
 * Converts text between ASCII, UTF-16 and BSTR for the automation members. Fail also records the
 * interface, the source and the description of a member's failure as the thread's error
 * information.
 */
#include "wide.h"

#include "Dolmira_h.h"
#include "control/control_interface.h"
#include "text/codec.h"

namespace dolmira::com {

std::wstring Widen(std::string_view ascii) {
  return std::wstring(ascii.begin(), ascii.end());
}

std::u16string FromBstr(BSTR text) {
  if (!text) return {};
  // SysStringLen gives the length in characters, so embedded null characters are kept.
  return std::u16string(reinterpret_cast<const char16_t*>(text), SysStringLen(text));
}

BSTR ToBstr(std::u16string_view text) {
  return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                           static_cast<UINT>(text.size()));
}

HRESULT Fail(HRESULT result, std::string_view member, const std::string& message) {
  ICreateErrorInfo* create = nullptr;
  // Without an error object, the failure code is still returned, only without a description.
  if (FAILED(CreateErrorInfo(&create))) return result;
  // The source reads as the program identifier, a dot and the member name.
  const std::wstring source = Widen(control::kTypeLibrary.programId) + L"." + Widen(member);
  const std::u16string wide = text::Cp949ToUtf16(message);
  const std::wstring description(wide.begin(), wide.end());
  create->SetGUID(IID_IDolmiraX);
  create->SetSource(const_cast<LPOLESTR>(source.c_str()));
  create->SetDescription(const_cast<LPOLESTR>(description.c_str()));
  IErrorInfo* info = nullptr;
  if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
    // SetErrorInfo takes its own reference, so this one is released afterwards.
    SetErrorInfo(0, info);
    info->Release();
  }
  create->Release();
  return result;
}

}  // namespace dolmira::com
