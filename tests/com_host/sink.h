#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host.h"

namespace com_host {

// A host's event sink: it records every event with its arguments' types and values, and may
// answer OnKeyPress with another key or fail OnClickStone.
class EventSink final : public IDispatch {
 public:
  struct Call {
    DISPID dispId = 0;
    std::vector<VARTYPE> types;
    std::vector<std::wstring> texts;
    std::vector<LONG> numbers;
  };

  // `answersEvents` false makes a sink that lacks the event interface.
  static EventSink* Make(bool answersEvents = true) { return new EventSink(answersEvents); }

  const std::vector<Call>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  ULONG References() const { return references_; }
  // The key OnKeyPress hands back (-1: leave it).
  void SetKeyAnswer(int key) { keyAnswer_ = key; }
  // OnClickStone fails with this result (S_OK: it succeeds).
  void SetClickFailure(HRESULT result) { clickFailure_ = result; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
        (answersEvents_ && IsEqualIID(iid, DIID_IDolmiraXEvents))) {
      *object = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*,
                                   EXCEPINFO*, UINT*) override {
    Call call;
    call.dispId = id;
    // Arguments arrive last to first.
    for (UINT i = params->cArgs; i-- > 0;) {
      VARIANT& value = params->rgvarg[i];
      call.types.push_back(V_VT(&value));
      if (V_VT(&value) == VT_BSTR) {
        call.texts.emplace_back(V_BSTR(&value) ? V_BSTR(&value) : L"");
      } else if (V_VT(&value) == VT_I2) {
        call.numbers.push_back(V_I2(&value));
      } else if (V_VT(&value) == (VT_I2 | VT_BYREF)) {
        call.numbers.push_back(*V_I2REF(&value));
        if (keyAnswer_ >= 0) *V_I2REF(&value) = static_cast<SHORT>(keyAnswer_);
      }
    }
    calls_.push_back(call);
    return id == 8 ? clickFailure_ : S_OK;
  }

 private:
  explicit EventSink(bool answersEvents) : answersEvents_(answersEvents) {}

  bool answersEvents_;
  ULONG references_ = 1;
  std::vector<Call> calls_;
  int keyAnswer_ = -1;
  HRESULT clickFailure_ = S_OK;
};

}  // namespace com_host
