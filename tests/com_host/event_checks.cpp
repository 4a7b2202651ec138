// The event connection point: finding and enumerating points and connections, sinks that fit
// and sinks that do not, and the destroy event reaching a sink still connected.

#include <vector>

#include "host.h"
#include "sink.h"

namespace com_host {

// The checks run in order on one control, and each Check counts a pass or a failure. The function
// returns early only when there is no control or no container, because every later step calls
// through them.
void CheckEvents() {
  Ref<IDolmiraX> control;
  if (!CreateControl(control)) {
    Check(false, "a control for the event checks");
    return;
  }
  Ref<IConnectionPointContainer> container;
  control->QueryInterface(IID_IConnectionPointContainer, container.OutVoid());
  Check(static_cast<bool>(container), "a connection point container");
  if (!container) return;
  Ref<IConnectionPoint> point;
  CheckResult(container->FindConnectionPoint(DIID_IDolmiraXEvents, point.Out()), S_OK,
              "the event connection point");
  Ref<IConnectionPoint> other;
  // Asking for IID_IPropertyNotifySink shows that the container offers no second point.
  CheckResult(container->FindConnectionPoint(IID_IPropertyNotifySink, other.Out()),
              CONNECT_E_NOCONNECTION, "no other connection point");
  IID iid{};
  point->GetConnectionInterface(&iid);
  Check(IsEqualIID(iid, DIID_IDolmiraXEvents), "the point's interface");

  Ref<IEnumConnectionPoints> points;
  container->EnumConnectionPoints(points.Out());
  // Two slots are asked for while one point exists, so Next must answer S_FALSE with fetched set
  // to 1. Each pointer it fills carries a reference, and the loop below releases them.
  IConnectionPoint* listed[2] = {};
  ULONG fetched = 0;
  Check(points && points->Next(2, listed, &fetched) == S_FALSE && fetched == 1 &&
            listed[0] == point.Get(),
        "the enumeration lists the one point");
  for (ULONG i = 0; i < fetched; ++i)
    listed[i]->Release();

  Ref<IProvideClassInfo2> classInfo;
  control->QueryInterface(IID_IProvideClassInfo2, classInfo.OutVoid());
  GUID source{};
  Check(classInfo && classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &source) == S_OK &&
            IsEqualGUID(source, DIID_IDolmiraXEvents),
        "IProvideClassInfo2 names the event interface");
  Ref<ITypeInfo> coclass;
  Check(classInfo && classInfo->GetClassInfo(coclass.Out()) == S_OK, "class information");

  EventSink* sink = EventSink::Make();
  EventSink* stranger = EventSink::Make(false);
  DWORD cookie = 0;
  DWORD refused = 0;
  CheckResult(point->Advise(stranger, &refused), CONNECT_E_CANNOTCONNECT,
              "a sink without the event interface is refused");
  CheckResult(point->Advise(sink, &cookie), S_OK, "a sink connects");
  Ref<IEnumConnections> connections;
  point->EnumConnections(connections.Out());
  // As with the points, two slots for one connection means S_FALSE and a count of 1. The pUnk of
  // each CONNECTDATA holds a reference that the loop below releases.
  CONNECTDATA data[2] = {};
  fetched = 0;
  Check(connections && connections->Next(2, data, &fetched) == S_FALSE && fetched == 1 &&
            data[0].dwCookie == cookie,
        "the enumeration lists the connection");
  for (ULONG i = 0; i < fetched; ++i)
    data[i].pUnk->Release();
  connections.Reset();
  // cookie + 100 is a cookie this point never handed out. For a cookie of 1 that is 101.
  CheckResult(point->Unadvise(cookie + 100), CONNECT_E_NOCONNECTION, "an unknown cookie");
  CheckResult(point->Unadvise(cookie), S_OK, "the sink disconnects");
  // The sink is connected again so that it is still connected when the control goes.
  CheckResult(point->Advise(sink, &cookie), S_OK, "the sink connects again");

  // Releasing the control while the sink is connected: OnDestroy reaches it.
  point.Reset();
  // Every reference this function holds on the control is released before control.Reset.
  points.Reset();
  container.Reset();
  classInfo.Reset();
  coclass.Reset();
  control.Reset();
  // Exactly one call may be recorded, so any other event sent on the way would fail this check.
  Check(sink->Calls().size() == 1 && sink->Calls()[0].dispId == 6,
        "OnDestroy (DISPID 6) reaches a connected sink, and nothing else was sent");
  // A count above 1 would mean the control still holds the sink after it has gone.
  Check(sink->References() == 1, "the control let go of the sink");
  // Both sinks came from EventSink::Make, and these releases hand back the references it gave.
  sink->Release();
  stranger->Release();
}

}  // namespace com_host
