// The members of IDolmiraX through the vtable and through IDispatch: values, the CR LF rule,
// Korean text both ways, ObjectHTML, argument checks and failures with error information.

#include <string>
#include <utility>
#include <vector>

#include "control/control_interface.h"
#include "host.h"

namespace com_host {
namespace {

using dolmira::control::DispAccess;
using dolmira::control::kDolmiraXInterface;

// kRecord has a CR LF pair between its entries. kRecordJoined is what get_DATA is expected to
// return after put_DATA: the same text with each pair removed.
const std::wstring kRecord = L"O1=B,4,16;\r\nO2=W,16,4;\r\nO3=B,16,16;";
const std::wstring kRecordJoined = L"O1=B,4,16;O2=W,16,4;O3=B,16,16;";

// The getter is called through a pointer to member. Bstr::Out frees any earlier string, and Text
// turns a null BSTR into an empty string, so a getter that leaves null yields "".
std::wstring Get(IDolmiraX* control, HRESULT (STDMETHODCALLTYPE IDolmiraX::*getter)(BSTR*)) {
  Bstr value;
  (control->*getter)(value.Out());
  return value.Text();
}

// A property put or a method call through IDispatch::Invoke with one argument.
HRESULT InvokeWith(IDispatch* control, DISPID id, WORD flags, VARIANT argument, VARIANT* result,
                   EXCEPINFO* exception) {
  // A property put through IDispatch needs its one argument named DISPID_PROPERTYPUT. A method
  // call passes it unnamed, so cNamedArgs stays 0 in that case.
  DISPID named = DISPID_PROPERTYPUT;
  // rgvarg points at the argument copy on this stack. The VARIANT is never cleared, so a BSTR it
  // holds stays owned by the caller's Bstr.
  DISPPARAMS params{&argument, nullptr, 1, 0};
  if (flags == DISPATCH_PROPERTYPUT) {
    params.rgdispidNamedArgs = &named;
    params.cNamedArgs = 1;
  }
  UINT argumentError = 0;
  return control->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, exception,
                         &argumentError);
}

// The property is read with no arguments. The exception's source and description are freed here
// because callers look only at the HRESULT and the result.
HRESULT InvokeGet(IDispatch* control, DISPID id, VARIANT* result) {
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  EXCEPINFO exception{};
  UINT argumentError = 0;
  const HRESULT done = control->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                                       &none, result, &exception, &argumentError);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  return done;
}

// The VARIANT borrows the Bstr's string without copying it. It must not be cleared, and the Bstr
// must outlive the Invoke call that uses it.
VARIANT Text(const Bstr& text) {
  VARIANT value;
  VariantInit(&value);
  V_VT(&value) = VT_BSTR;
  V_BSTR(&value) = text.Get();
  return value;
}

VARIANT Number(LONG number) {
  VARIANT value;
  VariantInit(&value);
  V_VT(&value) = VT_I4;
  V_I4(&value) = number;
  return value;
}

}  // namespace

void CheckMembers() {
  Ref<IDolmiraX> control;
  if (!CreateControl(control)) {
    Check(false, "a control for the member checks");
    return;
  }
  // A new control must answer an empty text for each of DATA, INFO and OPTIONS.
  Check(Get(control.Get(), &IDolmiraX::get_DATA).empty() &&
            Get(control.Get(), &IDolmiraX::get_INFO).empty() &&
            Get(control.Get(), &IDolmiraX::get_OPTIONS).empty(),
        "texts start empty");

  Bstr record(kRecord);
  CheckResult(control->put_DATA(record.Get()), S_OK, "put DATA");
  Check(Get(control.Get(), &IDolmiraX::get_DATA) == kRecordJoined, "DATA without its CR LF pairs");
  Bstr options(L"BoardSize=19;ShowOrderNo=0;\r\n");
  CheckResult(control->put_OPTIONS(options.Get()), S_OK, "put OPTIONS");
  Check(Get(control.Get(), &IDolmiraX::get_OPTIONS) == L"BoardSize=19;ShowOrderNo=0;",
        "OPTIONS as written, CR LF removed");
  CheckResult(control->put_OrderNo(1), S_OK, "put OrderNo");
  // 9999 lies past any move the three-entry record has, and the check still expects S_OK.
  CheckResult(control->put_OrderNo(9999), S_OK, "OrderNo out of range is no failure");
  CheckResult(control->put_MarkNo(2), S_OK, "put MarkNo");

  // Korean both ways, with 똠 (code page 949 but not EUC-KR) and é (in neither: '?').
  Bstr korean(L"흑 이창호;백 조훈현;똠방각하");
  CheckResult(control->put_INFO(korean.Get()), S_OK, "put INFO in Korean");
  Check(Get(control.Get(), &IDolmiraX::get_INFO) == L"흑 이창호;백 조훈현;똠방각하",
        "Korean INFO comes back whole, 똠 included");
  Bstr foreign(L"caf\u00e9");
  control->put_INFO(foreign.Get());
  Check(Get(control.Get(), &IDolmiraX::get_INFO) == L"caf?",
        "a character outside code page 949 becomes '?'");

  control->put_OrderNo(1);
  const std::wstring html = Get(control.Get(), &IDolmiraX::get_ObjectHTML);
  // rfind starting at position 0 works as a starts-with test on the HTML.
  Check(html.rfind(L"<OBJECT id=\"TABLE\" width=348 height=303\r\n", 0) == 0,
        "ObjectHTML of a 348 x 303 control");
  Check(html.find(L"   CLASSID=\"clsid:E42C1378-6B17-4849-B89C-DB698F535013\"\r\n") !=
                std::wstring::npos &&
            html.find(L"CODEBASE=\"cab/Dolmira.cab#version=1,1,0,8\">") != std::wstring::npos,
        "ObjectHTML names the class and the cab");
  // substr(html.size() - 9) takes the last nine characters, which is the length of "</OBJECT>".
  Check(html.find(L"O1=B,4,16;O2=W,16,4;O3=B,16,16;") != std::wstring::npos &&
            html.find(L"<param name=\"OPTIONS\" value=\"") != std::wstring::npos &&
            html.size() > 6 && html.substr(html.size() - 9) == L"</OBJECT>",
        "ObjectHTML carries the record and the options");

  // Arguments: null out-pointers fail, a null BSTR is the empty text, a missing file fails
  // with its message.
  CheckResult(control->get_DATA(nullptr), E_POINTER, "get DATA into a null pointer");
  // ErrorDescription reads the thread's error information through GetErrorInfo, which takes it
  // away. It is therefore read straight after the failing call, before any other call can replace
  // it.
  Check(!ErrorDescription().empty(), "a null pointer failure carries a message");
  CheckResult(control->get_ObjectHTML(nullptr), E_POINTER, "ObjectHTML into a null pointer");
  CheckResult(control->put_OPTIONS(nullptr), S_OK, "a null BSTR is an empty text");
  Check(Get(control.Get(), &IDolmiraX::get_OPTIONS).empty(), "OPTIONS emptied by a null BSTR");
  CheckResult(control->LoadFile(nullptr), E_INVALIDARG, "LoadFile without a name");
  Bstr missing(L"C:\\no\\such\\record.sgf");
  const HRESULT load = control->LoadFile(missing.Get());
  Check(FAILED(load), "LoadFile of a missing file fails");
  Check(!ErrorDescription().empty(), "the failure carries the error's message");
  // DATA still holds kRecordJoined from the earlier put, so this shows the failed load changed
  // nothing.
  Check(Get(control.Get(), &IDolmiraX::get_DATA) == kRecordJoined,
        "a failed LoadFile leaves the stored texts");
  // Record files beside the host (the test script puts the sample game there under an ASCII and
  // a Korean name): both load, and the stored texts stay.
  const std::pair<const wchar_t*, const char*> files[] = {
      {L"C:\\dolmira\\sample.sgf", "LoadFile of an ASCII name"},
      {L"C:\\dolmira\\기보.sgf", "LoadFile of a Korean name"}};
  for (const auto& [name, what] : files) {
    Bstr file(name);
    CheckResult(control->LoadFile(file.Get()), S_OK, what);
  }
  // Loading a file, even one that succeeds, must not overwrite the DATA text written earlier.
  Check(Get(control.Get(), &IDolmiraX::get_DATA) == kRecordJoined,
        "LoadFile leaves DATA as written");
  Ref<ISupportErrorInfo> errors;
  control->QueryInterface(IID_ISupportErrorInfo, errors.OutVoid());
  Check(errors && errors->InterfaceSupportsErrorInfo(IID_IDolmiraX) == S_OK,
        "IDolmiraX supports error information");
}

void CheckDispatch() {
  Ref<IDispatch> control;
  {
    Ref<IDolmiraX> created;
    if (!CreateControl(created) ||
        FAILED(created->QueryInterface(IID_IDispatch, control.OutVoid()))) {
      Check(false, "a control for the dispatch checks");
      return;
    }
  }
  UINT count = 0;
  control->GetTypeInfoCount(&count);
  Check(count == 1, "one type information");
  // Entries marked as events are skipped, and every other entry must map to its listed DISPID.
  // Names are widened one char per wchar_t.
  for (const auto& entry : kDolmiraXInterface) {
    if (entry.access == DispAccess::Event) continue;
    std::wstring name(entry.name.begin(), entry.name.end());
    LPOLESTR names[] = {name.data()};
    DISPID id = 0;
    control->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    Check(id == entry.dispId, "GetIDsOfNames " + std::string(entry.name));
  }
  std::wstring unknown = L"NoSuchMember";
  LPOLESTR unknownNames[] = {unknown.data()};
  DISPID none = 0;
  CheckResult(control->GetIDsOfNames(IID_NULL, unknownNames, 1, LOCALE_USER_DEFAULT, &none),
              DISP_E_UNKNOWNNAME, "an unknown name");

  Bstr record(kRecord);
  EXCEPINFO exception{};
  // 16, 18, 19, 1 and 2 are the DISPIDs these calls use for DATA, OrderNo, MarkNo, ObjectHTML and
  // LoadFile, as the check messages name them.
  CheckResult(
      InvokeWith(control.Get(), 16, DISPATCH_PROPERTYPUT, Text(record), nullptr, &exception), S_OK,
      "Invoke put DATA");
  VARIANT value;
  VariantInit(&value);
  CheckResult(InvokeGet(control.Get(), 16, &value), S_OK, "Invoke get DATA");
  Check(V_VT(&value) == VT_BSTR && std::wstring(V_BSTR(&value)) == kRecordJoined,
        "DATA through IDispatch");
  // VariantClear frees the BSTR that Invoke returned, so value can be reused for the next get.
  VariantClear(&value);
  CheckResult(InvokeWith(control.Get(), 18, DISPATCH_PROPERTYPUT, Number(2), nullptr, &exception),
              S_OK, "Invoke put OrderNo");
  // Through IDispatch, OrderNo and MarkNo accept a put but have no get, so both gets must fail
  // with DISP_E_MEMBERNOTFOUND.
  CheckResult(InvokeGet(control.Get(), 18, &value), DISP_E_MEMBERNOTFOUND, "OrderNo has no getter");
  CheckResult(InvokeGet(control.Get(), 19, &value), DISP_E_MEMBERNOTFOUND, "MarkNo has no getter");
  Bstr html(L"<OBJECT>");
  CheckResult(InvokeWith(control.Get(), 1, DISPATCH_PROPERTYPUT, Text(html), nullptr, &exception),
              DISP_E_MEMBERNOTFOUND, "ObjectHTML has no put");
  CheckResult(InvokeGet(control.Get(), 1, &value), S_OK, "Invoke get ObjectHTML");
  Check(V_VT(&value) == VT_BSTR &&
            std::wstring(V_BSTR(&value)).find(kRecordJoined) != std::wstring::npos,
        "ObjectHTML through IDispatch");
  VariantClear(&value);

  Bstr missing(L"C:\\no\\such\\record.bdx");
  // exception is reset so that the fields read below come only from this call.
  exception = EXCEPINFO{};
  const HRESULT load =
      InvokeWith(control.Get(), 2, DISPATCH_METHOD, Text(missing), nullptr, &exception);
  // A failing method through IDispatch answers DISP_E_EXCEPTION and carries the real failure code
  // in exception.scode.
  CheckResult(load, DISP_E_EXCEPTION, "Invoke LoadFile of a missing file");
  Check(FAILED(exception.scode) && exception.bstrDescription &&
            SysStringLen(exception.bstrDescription) > 0,
        "DISP_E_EXCEPTION carries the code and the message");
  // The three strings the failed Invoke filled in are freed here, since no helper freed them.
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
}

}  // namespace com_host
