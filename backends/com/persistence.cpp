// Persistence: the persistent properties (INFO, DATA, OPTIONS) in a host's property bag (a page's
// PARAM elements) and in a stream. Loading writes them in the interface's order, whatever the
// order of the source; absent values are skipped.

#include <cstdint>

#include "dolmira_object.h"
#include "wide.h"

namespace dolmira::com {
namespace {

// The stream's form: a mark and a version, then for each persistent property in the
// interface's order the count of its UTF-16 code units and the units.
constexpr std::uint32_t kStreamMark = 0x524D4C44;  // "DLMR"
// A stream from a later version is refused, because Load(LPSTREAM) demands this exact value.
constexpr std::uint32_t kStreamVersion = 1;
// A stream claiming more than this for one property is not ours.
constexpr std::uint32_t kLongestText = 64u << 20;

// A short read counts as a failure, so a truncated stream cannot pass for a whole one.
bool ReadExactly(IStream* stream, void* bytes, ULONG count) {
  ULONG read = 0;
  return SUCCEEDED(stream->Read(bytes, count, &read)) && read == count;
}

bool WriteExactly(IStream* stream, const void* bytes, ULONG count) {
  ULONG written = 0;
  return SUCCEEDED(stream->Write(bytes, count, &written)) && written == count;
}

template <typename Body>
void ForEachPersistent(Body&& body) {
  // Stream Load and stream Save both walk this same table order, which is what lets the
  // length-prefixed texts line up without names in the stream.
  for (const control::DispEntry& entry : control::kDolmiraXInterface) {
    if (control::IsPersistent(entry)) body(entry);
  }
}

}  // namespace

HRESULT DolmiraObject::GetClassID(CLSID* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = CLSID_DolmiraX;
  return S_OK;
}

HRESULT DolmiraObject::InitNew() {
  return S_OK;
}

HRESULT DolmiraObject::IsDirty() {
  return dirty_ ? S_OK : S_FALSE;
}

// `dirty_` is cleared even when the control's Load fails.
HRESULT DolmiraObject::LoadProperties(const control::PropertyBag& values) {
  const control::HResult done = control_->Load(values);
  dirty_ = false;
  return done.ok ? S_OK : Fail(E_FAIL, "Load", done.message);
}

HRESULT DolmiraObject::Load(IPropertyBag* bag, IErrorLog* log) {
  if (!bag) return E_POINTER;
  control::PropertyBag values;
  HRESULT failure = S_OK;
  ForEachPersistent([&](const control::DispEntry& entry) {
    // After the first type mismatch, the remaining properties are not read.
    if (FAILED(failure)) return;
    const std::wstring name = Widen(entry.name);
    VARIANT value;
    VariantInit(&value);
    // The VT_BSTR type asks the bag for the value as text.
    V_VT(&value) = VT_BSTR;
    // Any failed read is taken as an absent property rather than an error.
    if (FAILED(bag->Read(name.c_str(), &value, log))) return;  // absent: skipped
    // A value the bag returns in another type is converted to text in place. A value that cannot
    // be converted fails the whole load.
    if (V_VT(&value) != VT_BSTR &&
        FAILED(VariantChangeType(&value, &value, VARIANT_NOVALUEPROP, VT_BSTR))) {
      VariantClear(&value);
      failure = Fail(DISP_E_TYPEMISMATCH, entry.name,
                     "the value of " + std::string(entry.name) + " is not a text");
      return;
    }
    values[std::string(entry.name)] = FromBstr(V_BSTR(&value));
    VariantClear(&value);
  });
  if (FAILED(failure)) return failure;
  return LoadProperties(values);
}

// Writes whatever the control's Save returns. If a write fails, the earlier properties stay
// written and `dirty_` is kept.
HRESULT DolmiraObject::Save(IPropertyBag* bag, BOOL clearDirty, BOOL) {
  if (!bag) return E_POINTER;
  const control::PropertyBag values = control_->Save();
  for (const auto& [name, text] : values) {
    VARIANT value;
    VariantInit(&value);
    V_VT(&value) = VT_BSTR;
    V_BSTR(&value) = ToBstr(text);
    const std::wstring wideName = Widen(name);
    const HRESULT written = bag->Write(wideName.c_str(), &value);
    VariantClear(&value);
    if (FAILED(written)) return written;
  }
  if (clearDirty) dirty_ = false;
  return S_OK;
}

HRESULT DolmiraObject::Load(LPSTREAM stream) {
  if (!stream) return E_POINTER;
  std::uint32_t header[2] = {};
  // The first 8 bytes must be the mark and then the version; anything else is not a saved control.
  if (!ReadExactly(stream, header, sizeof header) || header[0] != kStreamMark ||
      header[1] != kStreamVersion)
    return Fail(E_FAIL, "Load", "the stream holds no saved control");
  control::PropertyBag values;
  bool whole = true;
  ForEachPersistent([&](const control::DispEntry& entry) {
    std::uint32_t length = 0;
    // The cap bounds the allocation below: 64 << 20 units is 134217728 bytes of text.
    if (!whole || !ReadExactly(stream, &length, sizeof length) || length > kLongestText) {
      whole = false;
      return;
    }
    std::u16string text(length, u'\0');
    // After a short read the partial text is still stored, but the load then fails on `whole`, so
    // it is never used.
    whole = ReadExactly(stream, text.data(), length * sizeof(char16_t));
    values[std::string(entry.name)] = std::move(text);
  });
  if (!whole) return Fail(E_FAIL, "Load", "the stream ends inside the saved control");
  return LoadProperties(values);
}

HRESULT DolmiraObject::Save(LPSTREAM stream, BOOL clearDirty) {
  if (!stream) return E_POINTER;
  const std::uint32_t header[2] = {kStreamMark, kStreamVersion};
  if (!WriteExactly(stream, header, sizeof header)) return STG_E_CANTSAVE;
  control::PropertyBag values = control_->Save();
  bool whole = true;
  ForEachPersistent([&](const control::DispEntry& entry) {
    // `operator[]` adds an empty text for a property the control did not save, so every persistent
    // property is written, absent ones with length 0. That is why `values` is not const.
    const std::u16string& text = values[std::string(entry.name)];
    const auto length = static_cast<std::uint32_t>(text.size());
    // The `&&` stops writing after the first failed write, leaving the header and earlier
    // properties in the stream.
    whole = whole && WriteExactly(stream, &length, sizeof length) &&
            WriteExactly(stream, text.data(), length * sizeof(char16_t));
  });
  if (!whole) return STG_E_CANTSAVE;
  if (clearDirty) dirty_ = false;
  return S_OK;
}

HRESULT DolmiraObject::GetSizeMax(ULARGE_INTEGER* size) {
  if (!size) return E_POINTER;
  // The size is 8 header bytes plus, for each saved property, 4 bytes of length and 2 per unit.
  // One property "abc" gives 8 + 4 + 6 = 18.
  std::uint64_t bytes = 2 * sizeof(std::uint32_t);
  for (const auto& [name, text] : control_->Save())
    bytes += sizeof(std::uint32_t) + text.size() * sizeof(char16_t);
  size->QuadPart = bytes;
  return S_OK;
}

}  // namespace dolmira::com
