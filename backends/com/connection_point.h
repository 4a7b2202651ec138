#pragma once

#include <ocidl.h>
#include <windows.h>

#include <memory>
#include <vector>

#include "control/control_object.h"

namespace dolmira::com {

// The connection point of IDolmiraXEvents, a part of the control object: it lives as long as the
// control, whose reference count it shares. While at least one sink is connected the control's
// events reach each sink as an automation call; with none the control sends nothing (and a key
// press stays as it was).
class EventConnectionPoint final : public IConnectionPoint {
 public:
  // `container` is the control object that holds this point; `control` receives the sink.
  EventConnectionPoint(IConnectionPointContainer& container, control::TDolmiraX& control);
  // Releases every sink still connected; the control is gone by then and hears nothing.
  ~EventConnectionPoint();
  EventConnectionPoint(const EventConnectionPoint&) = delete;
  EventConnectionPoint& operator=(const EventConnectionPoint&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return container_.AddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return container_.Release(); }

  HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
  HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** out) override;
  HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
  HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** out) override;

 private:
  class Forwarder;
  struct Connection {
    DWORD cookie = 0;
    IDispatch* sink = nullptr;  // referenced
  };
  void ConnectionsChanged();

  IConnectionPointContainer& container_;
  control::TDolmiraX& control_;
  std::vector<Connection> connections_;
  DWORD nextCookie_ = 1;
  std::shared_ptr<Forwarder> forwarder_;
};

// An enumeration holding the control's one connection point (referenced while it lives).
HRESULT NewConnectionPointEnumeration(IConnectionPoint* point, IEnumConnectionPoints** out);

}  // namespace dolmira::com
