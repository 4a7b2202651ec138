#include "connection_point.h"

#include <olectl.h>

#include <algorithm>
#include <new>
#include <stdexcept>

#include "Dolmira_h.h"
#include "enumeration.h"
#include "wide.h"

namespace dolmira::com {
namespace {

struct PointTraits {
  static void Copy(IConnectionPoint* point) { point->AddRef(); }
  static void Clear(IConnectionPoint* point) { point->Release(); }
};
struct ConnectionTraits {
  static void Copy(CONNECTDATA& data) { data.pUnk->AddRef(); }
  static void Clear(CONNECTDATA& data) { data.pUnk->Release(); }
};

// One argument of an event as automation passes it: a 16-bit integer, a BSTR, or a 16-bit
// integer by reference (which the sink may change).
class EventArguments {
 public:
  explicit EventArguments(const std::vector<control::DispArg>& args)
      : values_(args.size()), shorts_(args.size()) {
    // Automation passes arguments last to first.
    for (std::size_t i = 0; i < args.size(); ++i) {
      VARIANT& value = values_[args.size() - 1 - i];
      VariantInit(&value);
      if (const auto* number = std::get_if<std::int16_t>(&args[i])) {
        shorts_[i] = *number;
        V_VT(&value) = VT_I2 | VT_BYREF;
        V_I2REF(&value) = &shorts_[i];
      } else if (const auto* text = std::get_if<std::u16string>(&args[i])) {
        V_VT(&value) = VT_BSTR;
        V_BSTR(&value) = ToBstr(*text);
      } else {
        V_VT(&value) = VT_I4;
        V_I4(&value) = std::get<std::int32_t>(args[i]);
      }
    }
  }
  ~EventArguments() {
    for (VARIANT& value : values_)
      VariantClear(&value);
  }
  EventArguments(const EventArguments&) = delete;
  EventArguments& operator=(const EventArguments&) = delete;

  // Passes 16-bit integers by value, except those the event's table entry takes by reference.
  void ByValueExcept(const control::DispEntry* entry) {
    for (std::size_t i = 0; i < shorts_.size(); ++i) {
      VARIANT& value = values_[shorts_.size() - 1 - i];
      if (V_VT(&value) != (VT_I2 | VT_BYREF)) continue;
      const bool byRef = entry && static_cast<int>(i) < entry->paramCount && entry->params[i].byRef;
      if (!byRef) {
        V_VT(&value) = VT_I2;
        V_I2(&value) = shorts_[i];
      }
    }
  }
  DISPPARAMS Params() { return {values_.data(), nullptr, static_cast<UINT>(values_.size()), 0}; }
  // Writes the by-reference integers back, as the sink left them.
  void CopyBack(std::vector<control::DispArg>& args) const {
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (std::holds_alternative<std::int16_t>(args[i])) args[i] = shorts_[i];
    }
  }

 private:
  std::vector<VARIANT> values_;
  std::vector<SHORT> shorts_;
};

const control::DispEntry* EventEntry(std::int32_t dispId) {
  return control::FindDispEntry(dispId, control::DispAccess::Event);
}

}  // namespace

// The control's sink: each event goes to every connected sink in the order they connected. A
// sink's failure is raised as an error for the control's error policy, after every sink had
// the event.
class EventConnectionPoint::Forwarder final : public control::IDolmiraXEvents {
 public:
  explicit Forwarder(EventConnectionPoint& point) : point_(point) {}

  void Invoke(std::int32_t dispId, std::vector<control::DispArg>& args) override {
    // A sink may disconnect while it handles the event: the call goes to those connected when
    // the event was raised, each held for the call.
    std::vector<IDispatch*> sinks;
    for (const Connection& connection : point_.connections_) {
      connection.sink->AddRef();
      sinks.push_back(connection.sink);
    }
    HRESULT failure = S_OK;
    for (IDispatch* sink : sinks) {
      EventArguments arguments(args);
      arguments.ByValueExcept(EventEntry(dispId));
      DISPPARAMS params = arguments.Params();
      const HRESULT result = sink->Invoke(dispId, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                          &params, nullptr, nullptr, nullptr);
      arguments.CopyBack(args);
      if (FAILED(result) && SUCCEEDED(failure)) failure = result;
      sink->Release();
    }
    if (FAILED(failure)) throw std::runtime_error("event handler failed");
  }

 private:
  EventConnectionPoint& point_;
};

EventConnectionPoint::EventConnectionPoint(IConnectionPointContainer& container,
                                           control::TDolmiraX& control)
    : container_(container), control_(control) {}

EventConnectionPoint::~EventConnectionPoint() {
  // The control is gone by now: the sinks are only let go.
  for (const Connection& connection : connections_)
    connection.sink->Release();
}

void EventConnectionPoint::ConnectionsChanged() {
  if (connections_.empty()) {
    if (forwarder_) control_.EventSinkChanged(nullptr);
    forwarder_.reset();
  } else if (!forwarder_) {
    forwarder_ = std::make_shared<Forwarder>(*this);
    control_.EventSinkChanged(forwarder_);
  }
}

HRESULT EventConnectionPoint::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IConnectionPoint)) {
    *object = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT EventConnectionPoint::GetConnectionInterface(IID* iid) {
  if (!iid) return E_POINTER;
  *iid = DIID_IDolmiraXEvents;
  return S_OK;
}

HRESULT EventConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** out) {
  if (!out) return E_POINTER;
  *out = &container_;
  container_.AddRef();
  return S_OK;
}

HRESULT EventConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
  if (!cookie) return E_POINTER;
  *cookie = 0;
  if (!sink) return E_POINTER;
  IDispatch* events = nullptr;
  if (FAILED(sink->QueryInterface(DIID_IDolmiraXEvents, reinterpret_cast<void**>(&events))) ||
      !events)
    return CONNECT_E_CANNOTCONNECT;
  try {
    connections_.push_back({nextCookie_, events});
  } catch (const std::bad_alloc&) {
    events->Release();
    return E_OUTOFMEMORY;
  }
  *cookie = nextCookie_++;
  ConnectionsChanged();
  return S_OK;
}

HRESULT EventConnectionPoint::Unadvise(DWORD cookie) {
  const auto found = std::find_if(connections_.begin(), connections_.end(),
                                  [&](const Connection& c) { return c.cookie == cookie; });
  if (found == connections_.end()) return CONNECT_E_NOCONNECTION;
  IDispatch* sink = found->sink;
  connections_.erase(found);
  ConnectionsChanged();
  sink->Release();
  return S_OK;
}

HRESULT EventConnectionPoint::EnumConnections(IEnumConnections** out) {
  if (!out) return E_POINTER;
  std::vector<CONNECTDATA> items;
  for (const Connection& connection : connections_)
    items.push_back({connection.sink, connection.cookie});
  *out = new (std::nothrow) Enumeration<IEnumConnections, CONNECTDATA, ConnectionTraits>(
      IID_IEnumConnections, this, std::move(items));
  return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT NewConnectionPointEnumeration(IConnectionPoint* point, IEnumConnectionPoints** out) {
  if (!out) return E_POINTER;
  *out = new (std::nothrow) Enumeration<IEnumConnectionPoints, IConnectionPoint*, PointTraits>(
      IID_IEnumConnectionPoints, point, {point});
  return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace dolmira::com
