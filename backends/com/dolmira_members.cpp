// IDispatch through the type library, and the members of IDolmiraX: each converts its
// arguments and calls the control; a failure carries the control's message as error
// information. A caller the container marks untrusted loads files only from the page's folder.

#include "dolmira_object.h"
#include "message_catcher.h"
#include "page_files.h"
#include "text/codec.h"
#include "wide.h"

namespace dolmira::com {
namespace {

// Returns a getter's text in `out`, or the failure.
HRESULT Return(const control::HResultOf<std::u16string>& got, const char* member, BSTR* out) {
  if (!out) return Fail(E_POINTER, member, "the result pointer is null");
  *out = nullptr;
  if (!got.ok) return Fail(E_FAIL, member, got.message);
  *out = ToBstr(got.value);
  return *out ? S_OK : Fail(E_OUTOFMEMORY, member, "out of memory");
}

HRESULT Done(const control::HResult& done, const char* member) {
  return done.ok ? S_OK : Fail(E_FAIL, member, done.message);
}

}  // namespace

// ---- IDispatch ----

HRESULT DolmiraObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT DolmiraObject::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  const HRESULT loaded = LoadTypeInfo();
  if (FAILED(loaded)) return loaded;
  typeInfo_->AddRef();
  *info = typeInfo_;
  return S_OK;
}

HRESULT DolmiraObject::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!IsEqualIID(iid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
  const HRESULT loaded = LoadTypeInfo();
  if (FAILED(loaded)) return loaded;
  return typeInfo_->GetIDsOfNames(names, count, ids);
}

HRESULT DolmiraObject::Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params,
                              VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
  if (!IsEqualIID(iid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
  const HRESULT loaded = LoadTypeInfo();
  if (FAILED(loaded)) return loaded;
  return typeInfo_->Invoke(static_cast<IDolmiraX*>(this), id, flags, params, result, exception,
                           argumentError);
}

// ---- IDolmiraX ----

HRESULT DolmiraObject::get_INFO(BSTR* Value) {
  return Return(control_->INFO(), "INFO", Value);
}

HRESULT DolmiraObject::put_INFO(BSTR Value) {
  dirty_ = true;
  return Done(control_->SetINFO(FromBstr(Value)), "INFO");
}

HRESULT DolmiraObject::get_DATA(BSTR* Value) {
  return Return(control_->DATA(), "DATA", Value);
}

HRESULT DolmiraObject::put_DATA(BSTR Value) {
  dirty_ = true;
  return Done(control_->SetDATA(FromBstr(Value)), "DATA");
}

HRESULT DolmiraObject::get_OPTIONS(BSTR* Value) {
  return Return(control_->OPTIONS(), "OPTIONS", Value);
}

HRESULT DolmiraObject::put_OPTIONS(BSTR Value) {
  dirty_ = true;
  return Done(control_->SetOPTIONS(FromBstr(Value)), "OPTIONS");
}

HRESULT DolmiraObject::put_OrderNo(LONG Value) {
  return Done(control_->SetOrderNo(Value), "OrderNo");
}

HRESULT DolmiraObject::put_MarkNo(LONG Value) {
  return Done(control_->SetMarkNo(Value), "MarkNo");
}

HRESULT DolmiraObject::get_ObjectHTML(BSTR* Value) {
  if (!Value) return Fail(E_POINTER, "ObjectHTML", "the result pointer is null");
  return Return(control_->ObjectHTML(), "ObjectHTML", Value);
}

HRESULT DolmiraObject::LoadFile(BSTR FileName) {
  const std::u16string name = FromBstr(FileName);
  if (name.empty()) return Fail(E_INVALIDARG, "LoadFile", "no file name");
  if (!safety_.UntrustedCaller()) return Done(control_->LoadFile(name), "LoadFile");
  // A page's script: only record files beside the page, and what a reader would say in a box
  // comes back as the call's error instead of stopping the page.
  const PageFile file = ResolvePageFile(name, clientSite_);
  if (FAILED(file.result)) return Fail(file.result, "LoadFile", file.message);
  const MessageCatcher catcher;
  const control::HResult done =
      control_->LoadFile(std::u16string(file.path.begin(), file.path.end()));
  if (catcher.Caught()) return Fail(E_FAIL, "LoadFile", *catcher.Caught());
  return Done(done, "LoadFile");
}

}  // namespace dolmira::com
