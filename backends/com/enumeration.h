/*
 * Presents a fixed list of items as a COM enumerator for the interface named by `iid_`. The
 * constructor takes its own reference on every item and on `owner`, and the destructor gives them
 * back. `Next`, `Skip` and `Reset` move a single cursor, `position_`, over `items_`. `Clone`
 * builds a new enumeration over the same items at the same cursor, with its own references. While
 * the object lives, `counted_` keeps the module loaded.
 */
#pragma once

#include <ocidl.h>
#include <windows.h>

#include <new>
#include <vector>

#include "module.h"

namespace dolmira::com {

// A COM enumeration over a fixed list of items (connection points or connections). `Traits`
// says how an item is referenced (Copy) and released (Clear). The enumeration is an object of
// the module while it lives and keeps a reference on `owner`.
template <typename Interface, typename Item, typename Traits>
class Enumeration final : public Interface {
 public:
  Enumeration(const IID& iid, IUnknown* owner, std::vector<Item> items, std::size_t position = 0)
      : iid_(iid), owner_(owner), items_(std::move(items)), position_(position) {
    // The items arrive by value, so each gets its own reference through `Traits::Copy`; the
    // destructor's `Clear` gives it back.
    owner_->AddRef();
    for (Item& item : items_)
      Traits::Copy(item);
  }
  ~Enumeration() {
    for (Item& item : items_)
      Traits::Clear(item);
    owner_->Release();
  }
  Enumeration(const Enumeration&) = delete;
  Enumeration& operator=(const Enumeration&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, iid_)) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE Next(ULONG count, Item* out, ULONG* fetched) override {
    // With `count` of 0 or 1 the caller may pass a null `fetched`; any larger count needs one.
    if (!out || (count > 1 && !fetched)) return E_POINTER;
    ULONG done = 0;
    while (done < count && position_ < items_.size()) {
      out[done] = items_[position_++];
      // Each item handed out carries its own reference, which the caller must release.
      Traits::Copy(out[done++]);
    }
    if (fetched) *fetched = done;
    // For example, with 3 items, cursor at 2 and `count` 5, one item is copied, `*fetched` is 1
    // and the result is S_FALSE.
    return done == count ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    const std::size_t left = items_.size() - position_;
    // The cursor stops at the end: with 2 items left, Skip(5) moves it 2 and returns S_FALSE.
    position_ += count < left ? count : left;
    return count <= left ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    position_ = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(Interface** out) override {
    if (!out) return E_POINTER;
    *out = new (std::nothrow) Enumeration(iid_, owner_, items_, position_);
    return *out ? S_OK : E_OUTOFMEMORY;
  }

 private:
  ModuleObject counted_;
  LONG references_ = 1;
  // Only a reference is kept, so the IID passed to the constructor must outlive the enumeration.
  const IID& iid_;
  IUnknown* owner_;
  std::vector<Item> items_;
  std::size_t position_;
};

}  // namespace dolmira::com
