// Persistence: property bags in any order (as a page's PARAM elements come), absent and
// wrongly typed values, saving, and the stream round trip.

#include <map>
#include <string>
#include <vector>

#include "host.h"

namespace com_host {
namespace {

// A property bag with values in the order they were added; it records the names read.
class Bag final : public IPropertyBag {
 public:
  // Add stores a VariantCopy of the value, so the bag owns its own copy (a BSTR is duplicated),
  // and the destructor clears each stored copy; the caller keeps ownership of what it passed.
  void Add(const std::wstring& name, const VARIANT& value) {
    VARIANT copy;
    VariantInit(&copy);
    VariantCopy(&copy, const_cast<VARIANT*>(&value));
    values_.emplace_back(name, copy);
  }
  // AddText builds a temporary BSTR variant and hands it to Add, which stores its own copy, then
  // clears the temporary, so the bag never shares the string with the caller.
  void AddText(const std::wstring& name, const std::wstring& text) {
    VARIANT value;
    VariantInit(&value);
    V_VT(&value) = VT_BSTR;
    V_BSTR(&value) = SysAllocString(text.c_str());
    Add(name, value);
    VariantClear(&value);
  }
  ~Bag() {
    for (auto& [name, value] : values_)
      VariantClear(&value);
  }
  const std::vector<std::wstring>& Reads() const { return reads_; }
  // Find returns the first entry with that name, so if a name were added twice the later value
  // would never be seen; an absent name gives null.
  const VARIANT* Find(const std::wstring& name) const {
    for (const auto& [key, value] : values_) {
      if (key == name) return &value;
    }
    return nullptr;
  }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IPropertyBag)) {
      *object = this;
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The bag lives on the stack and belongs to the test, so AddRef and Release return fixed counts
  // and never delete it; this also lets a bag hold a pointer to itself as a VT_UNKNOWN value.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  // Read logs every requested name before looking it up, absent ones included, so Reads shows the
  // control's order of requests; an absent name answers E_INVALIDARG, and the checks below expect
  // Load to still succeed.
  HRESULT STDMETHODCALLTYPE Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override {
    reads_.emplace_back(name);
    const VARIANT* found = Find(name);
    if (!found) return E_INVALIDARG;
    // Clearing the output first releases whatever the caller passed in before the copy overwrites
    // it.
    VariantClear(value);
    return VariantCopy(value, const_cast<VARIANT*>(found));
  }
  HRESULT STDMETHODCALLTYPE Write(LPCOLESTR name, VARIANT* value) override {
    Add(name, *value);
    return S_OK;
  }

 private:
  std::vector<std::pair<std::wstring, VARIANT>> values_;
  std::vector<std::wstring> reads_;
};

// Get calls a BSTR property getter through a member pointer, e.g. &IDolmiraX::get_DATA, and
// returns the text the Bstr holds afterwards; the getter's HRESULT is not looked at.
std::wstring Get(IDolmiraX* control, HRESULT (STDMETHODCALLTYPE IDolmiraX::*getter)(BSTR*)) {
  Bstr value;
  (control->*getter)(value.Out());
  return value.Text();
}

}  // namespace

void CheckPersistence() {
  Ref<IDolmiraX> control;
  if (!CreateControl(control)) {
    Check(false, "a control for the persistence checks");
    return;
  }
  Ref<IPersistPropertyBag> persist;
  control->QueryInterface(IID_IPersistPropertyBag, persist.OutVoid());
  Check(static_cast<bool>(persist), "IPersistPropertyBag");
  if (!persist) return;
  CLSID clsid{};
  persist->GetClassID(&clsid);
  Check(IsEqualCLSID(clsid, CLSID_DolmiraX), "the persisted class");
  // InitNew comes before Load, as for a control that starts from a fresh state.
  CheckResult(persist->InitNew(), S_OK, "InitNew");

  // PARAM elements in the order OPTIONS, OrderNo, DATA, INFO: read as INFO, DATA, OPTIONS.
  Bag params;
  params.AddText(L"OPTIONS", L"ShowOrderNo=0;");
  params.AddText(L"OrderNo", L"1");
  // The DATA value has a line break between its two entries, and the check below expects
  // "O1=B,4,16;O2=W,16,4;" back, so the control drops the "\r\n" when it loads.
  params.AddText(L"DATA", L"O1=B,4,16;\r\nO2=W,16,4;");
  params.AddText(L"INFO", L"흑;백");
  CheckResult(persist->Load(&params, nullptr), S_OK, "Load from PARAMs in any order");
  // OrderNo is in the bag yet never requested, and the requests come as INFO, DATA, OPTIONS even
  // though the bag holds them as OPTIONS, OrderNo, DATA, INFO.
  Check(params.Reads() == std::vector<std::wstring>{L"INFO", L"DATA", L"OPTIONS"},
        "INFO, DATA, OPTIONS read in this order; OrderNo and MarkNo not read");
  Check(Get(control.Get(), &IDolmiraX::get_DATA) == L"O1=B,4,16;O2=W,16,4;" &&
            Get(control.Get(), &IDolmiraX::get_INFO) == L"흑;백" &&
            Get(control.Get(), &IDolmiraX::get_OPTIONS) == L"ShowOrderNo=0;",
        "the three values written");

  // A second control takes the partial and failing loads, so the first keeps the three values that
  // Save and the stream round trip check later.
  Ref<IDolmiraX> second;
  CreateControl(second);
  Ref<IPersistPropertyBag> secondPersist;
  second->QueryInterface(IID_IPersistPropertyBag, secondPersist.OutVoid());
  Bag onlyData;
  onlyData.AddText(L"DATA", L"O1=B,3,3;");
  // onlyData holds only DATA; the INFO and OPTIONS reads fail with E_INVALIDARG, yet Load must
  // succeed and INFO must stay empty.
  CheckResult(secondPersist->Load(&onlyData, nullptr), S_OK, "absent values are skipped");
  Check(Get(second.Get(), &IDolmiraX::get_INFO).empty() &&
            Get(second.Get(), &IDolmiraX::get_DATA) == L"O1=B,3,3;",
        "only the value the bag holds is written");
  Bag number;
  VARIANT five;
  VariantInit(&five);
  V_VT(&five) = VT_I4;
  V_I4(&five) = 5;
  number.Add(L"INFO", five);
  CheckResult(secondPersist->Load(&number, nullptr), S_OK, "a number converts to text");
  Check(Get(second.Get(), &IDolmiraX::get_INFO) == L"5", "the number as text");
  // wrong holds a VT_UNKNOWN that points to the bag itself; Load must fail on this object value,
  // and ErrorDescription must report a message for it.
  Bag wrong;
  VARIANT object;
  VariantInit(&object);
  V_VT(&object) = VT_UNKNOWN;
  V_UNKNOWN(&object) = &wrong;
  wrong.Add(L"DATA", object);
  Check(FAILED(secondPersist->Load(&wrong, nullptr)), "a value of a wrong type fails");
  Check(!ErrorDescription().empty(), "the wrong type's failure carries a message");

  Bag saved;
  // The two TRUE arguments are fClearDirty and fSaveAllProperties; Save runs on the first control,
  // so DATA must come out without the line break it was loaded with.
  CheckResult(persist->Save(&saved, TRUE, TRUE), S_OK, "Save to a bag");
  const VARIANT* savedData = saved.Find(L"DATA");
  Check(saved.Find(L"INFO") && saved.Find(L"OPTIONS") && savedData && V_VT(savedData) == VT_BSTR &&
            std::wstring(V_BSTR(savedData)) == L"O1=B,4,16;O2=W,16,4;",
        "Save writes INFO, DATA and OPTIONS");

  // The stream round trip into a new control.
  Ref<IPersistStreamInit> stream;
  control->QueryInterface(IID_IPersistStreamInit, stream.OutVoid());
  Ref<IStream> memory;
  // A null HGLOBAL with TRUE gives a memory stream that grows as Save writes and frees its memory
  // on the last release.
  CreateStreamOnHGlobal(nullptr, TRUE, memory.Out());
  CheckResult(stream->Save(memory.Get(), TRUE), S_OK, "Save to a stream");
  // Save with fClearDirty TRUE must leave the control clean, so IsDirty answers S_FALSE.
  CheckResult(stream->IsDirty(), S_FALSE, "clean after saving");
  ULARGE_INTEGER size{};
  ULARGE_INTEGER end{};
  stream->GetSizeMax(&size);
  // A zero seek from the current position reports where Save stopped, i.e. the bytes written from
  // offset 0; GetSizeMax must equal that exactly, not merely bound it.
  memory->Seek({}, STREAM_SEEK_CUR, &end);
  Check(size.QuadPart == end.QuadPart, "GetSizeMax is the saved size");
  // Rewinding lets the third control read from the first byte Save wrote.
  memory->Seek({}, STREAM_SEEK_SET, nullptr);
  Ref<IDolmiraX> third;
  CreateControl(third);
  Ref<IPersistStreamInit> thirdStream;
  third->QueryInterface(IID_IPersistStreamInit, thirdStream.OutVoid());
  CheckResult(thirdStream->Load(memory.Get()), S_OK, "Load from the stream");
  Check(Get(third.Get(), &IDolmiraX::get_DATA) == L"O1=B,4,16;O2=W,16,4;" &&
            Get(third.Get(), &IDolmiraX::get_INFO) == L"흑;백" &&
            Get(third.Get(), &IDolmiraX::get_OPTIONS) == L"ShowOrderNo=0;",
        "the stream carries the three values");
  Ref<IStream> garbage;
  CreateStreamOnHGlobal(nullptr, TRUE, garbage.Out());
  const char junk[] = "not a control";
  // sizeof junk counts the terminating zero, so 14 bytes are written: 13 characters and the zero.
  garbage->Write(junk, sizeof junk, nullptr);
  garbage->Seek({}, STREAM_SEEK_SET, nullptr);
  Check(FAILED(thirdStream->Load(garbage.Get())), "a foreign stream fails");
}

}  // namespace com_host
