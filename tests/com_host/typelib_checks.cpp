// The type library inside the built control, item by item against the interface table the
// control's code dispatches by (src/control/control_interface.h): the library and the table
// cannot drift apart unnoticed.

#include <string>

#include "control/control_interface.h"
#include "host.h"

namespace com_host {
namespace {

using dolmira::control::DispAccess;
using dolmira::control::DispEntry;
using dolmira::control::DispType;
using dolmira::control::kDolmiraXInterface;
using dolmira::control::kTypeLibrary;

// Each wchar_t is cut to a char, so names compare equal to the table's narrow strings only when
// they are ASCII.
std::string Narrow(const std::wstring& wide) {
  return std::string(wide.begin(), wide.end());
}

// The table writes GUIDs without braces, and CLSIDFromString needs them; its result is not
// checked.
GUID Guid(std::string_view text) {
  const std::wstring braced = L"{" + std::wstring(text.begin(), text.end()) + L"}";
  GUID guid{};
  CLSIDFromString(braced.c_str(), &guid);
  return guid;
}

struct Documentation {
  std::string name;
  std::string text;
};

// Document returns a member's name and doc string; MEMBERID_NIL gives those of the type itself.
Documentation Document(ITypeInfo* info, MEMBERID member) {
  Bstr name;
  Bstr text;
  info->GetDocumentation(member, name.Out(), text.Out(), nullptr, nullptr);
  return {Narrow(name.Text()), Narrow(text.Text())};
}

// The automation type a parameter of that table type has (by reference: a pointer to it).
bool TypeMatches(const TYPEDESC& type, DispType expected, bool byRef) {
  // By reference means a VT_PTR whose lptdesc is the plain type, checked by one recursion with
  // byRef false; e.g. Int16 by reference matches VT_PTR to VT_I2, and DispType::None never
  // matches.
  if (byRef) return type.vt == VT_PTR && TypeMatches(*type.lptdesc, expected, false);
  switch (expected) {
    case DispType::Int16:
      return type.vt == VT_I2;
    case DispType::Int32:
      return type.vt == VT_I4;
    case DispType::WideString:
      return type.vt == VT_BSTR;
    case DispType::None:
      return false;
  }
  return false;
}

// Method and Event both map to INVOKE_FUNC, but CheckFunction compares invkind only for entries
// that are not events.
INVOKEKIND KindOf(DispAccess access) {
  if (access == DispAccess::Get) return INVOKE_PROPERTYGET;
  if (access == DispAccess::Put) return INVOKE_PROPERTYPUT;
  return INVOKE_FUNC;
}

// One function of IDolmiraX's vtable or of the event interface against its table entry.
void CheckFunction(ITypeInfo* info, UINT index, const DispEntry& entry, const std::string& where) {
  // The index is the function's position in the type info, not its DISPID; the DISPID is compared
  // separately below.
  FUNCDESC* function = nullptr;
  if (FAILED(info->GetFuncDesc(index, &function))) {
    Check(false, where + ": no function " + std::to_string(index));
    return;
  }
  const std::string what = where + " " + std::string(entry.name);
  Check(Document(info, function->memid).name == entry.name, what + ": name");
  Check(function->memid == entry.dispId, what + ": DISPID");
  bool typesMatch = true;
  if (entry.access == DispAccess::Event) {
    // An event must return void and take exactly paramCount parameters, each matching the table's
    // type and by-reference flag.
    typesMatch =
        function->cParams == entry.paramCount && function->elemdescFunc.tdesc.vt == VT_VOID;
    for (int i = 0; typesMatch && i < entry.paramCount; ++i)
      typesMatch = TypeMatches(function->lprgelemdescParam[i].tdesc, entry.params[i].type,
                               entry.params[i].byRef);
  } else {
    Check(function->invkind == KindOf(entry.access), what + ": access");
    // Properties and methods must be pure virtual, i.e. real slots of the vtable interface.
    Check(function->funckind == FUNC_PUREVIRTUAL, what + ": in the vtable");
    if (entry.access == DispAccess::Method) {
      typesMatch = function->cParams == entry.paramCount;
      for (int i = 0; typesMatch && i < entry.paramCount; ++i)
        typesMatch = TypeMatches(function->lprgelemdescParam[i].tdesc, entry.params[i].type, false);
    } else {
      // A property's vtable function takes exactly one parameter: a get returns through a pointer,
      // so an Int32 get matches VT_PTR to VT_I4, while a put takes the value itself.
      typesMatch =
          function->cParams == 1 && TypeMatches(function->lprgelemdescParam[0].tdesc, entry.type,
                                                entry.access == DispAccess::Get);
    }
  }
  Check(typesMatch, what + ": argument types");
  info->ReleaseFuncDesc(function);
}

void CheckInterface(ITypeLib* library) {
  Ref<ITypeInfo> dispatch;
  if (FAILED(library->GetTypeInfoOfGuid(Guid(kTypeLibrary.interfaceId), dispatch.Out()))) {
    Check(false, "IDolmiraX in the library");
    return;
  }
  Check(Document(dispatch.Get(), MEMBERID_NIL).name == kTypeLibrary.interfaceName &&
            Document(dispatch.Get(), MEMBERID_NIL).text == kTypeLibrary.interfaceDescription,
        "IDolmiraX: name and description");
  TYPEATTR* attributes = nullptr;
  dispatch->GetTypeAttr(&attributes);
  // A dispatch interface with TYPEFLAG_FDUAL also has a vtable interface, reached below.
  Check(attributes->typekind == TKIND_DISPATCH && (attributes->wTypeFlags & TYPEFLAG_FDUAL),
        "IDolmiraX: dual");
  dispatch->ReleaseTypeAttr(attributes);

  // The vtable side: the members in table order after IDispatch's seven methods.
  HREFTYPE vtableRef = 0;
  Ref<ITypeInfo> vtable;
  // For a dual dispinterface, impl type index -1 gives the reference to its vtable interface.
  if (FAILED(dispatch->GetRefTypeOfImplType(static_cast<UINT>(-1), &vtableRef)) ||
      FAILED(dispatch->GetRefTypeInfo(vtableRef, vtable.Out()))) {
    Check(false, "IDolmiraX: its vtable interface");
    return;
  }
  vtable->GetTypeAttr(&attributes);
  Check(
      attributes->typekind == TKIND_INTERFACE && (attributes->wTypeFlags & TYPEFLAG_FOLEAUTOMATION),
      "IDolmiraX: automation-compatible");
  UINT members = 0;
  // Vtable function i is checked against table entry i, so the table must list every non-event
  // entry before any event.
  for (const DispEntry& entry : kDolmiraXInterface)
    members += entry.access != DispAccess::Event;
  Check(attributes->cFuncs == members, "IDolmiraX: ten members");
  vtable->ReleaseTypeAttr(attributes);
  short previousSlot = 0;
  for (UINT i = 0; i < members; ++i) {
    CheckFunction(vtable.Get(), i, kDolmiraXInterface[i], "IDolmiraX");
    FUNCDESC* function = nullptr;
    if (SUCCEEDED(vtable->GetFuncDesc(i, &function))) {
      // Slots follow IDispatch's seven methods, one pointer each: in a 64-bit host member 1 sits
      // at 7 × 8 = 56 and member 2 at 64; in a 32-bit host 28 and 32. The comparison with
      // previousSlot demands strictly rising slots.
      Check(function->oVft == static_cast<short>((7 + i) * sizeof(void*)) &&
                function->oVft > previousSlot,
            "IDolmiraX: slot of member " + std::to_string(i + 1));
      previousSlot = function->oVft;
      vtable->ReleaseFuncDesc(function);
    }
  }
}

void CheckEventInterface(ITypeLib* library) {
  Ref<ITypeInfo> events;
  if (FAILED(library->GetTypeInfoOfGuid(Guid(kTypeLibrary.eventsId), events.Out()))) {
    Check(false, "IDolmiraXEvents in the library");
    return;
  }
  Check(Document(events.Get(), MEMBERID_NIL).name == kTypeLibrary.eventsName &&
            Document(events.Get(), MEMBERID_NIL).text == kTypeLibrary.eventsDescription,
        "IDolmiraXEvents: name and description");
  TYPEATTR* attributes = nullptr;
  events->GetTypeAttr(&attributes);
  UINT count = 0;
  for (const DispEntry& entry : kDolmiraXInterface)
    count += entry.access == DispAccess::Event;
  Check(attributes->typekind == TKIND_DISPATCH && attributes->cFuncs == count,
        "IDolmiraXEvents: a dispatch interface of nine events");
  events->ReleaseTypeAttr(attributes);
  UINT index = 0;
  // index advances only on events, so the n-th event in the table is checked against the n-th
  // function of the event interface.
  for (const DispEntry& entry : kDolmiraXInterface) {
    if (entry.access == DispAccess::Event) CheckFunction(events.Get(), index++, entry, "event");
  }
}

void CheckClass(ITypeLib* library) {
  Ref<ITypeInfo> coclass;
  if (FAILED(library->GetTypeInfoOfGuid(Guid(kTypeLibrary.classId), coclass.Out()))) {
    Check(false, "DolmiraX in the library");
    return;
  }
  Check(Document(coclass.Get(), MEMBERID_NIL).name == kTypeLibrary.className &&
            Document(coclass.Get(), MEMBERID_NIL).text == kTypeLibrary.classDescription,
        "DolmiraX: name and description");
  TYPEATTR* attributes = nullptr;
  coclass->GetTypeAttr(&attributes);
  Check(attributes->typekind == TKIND_COCLASS && (attributes->wTypeFlags & TYPEFLAG_FCONTROL) &&
            (attributes->wTypeFlags & TYPEFLAG_FCANCREATE) && attributes->cImplTypes == 2,
        "DolmiraX: a creatable control with two interfaces");
  coclass->ReleaseTypeAttr(attributes);
  bool defaultFound = false;
  bool sourceFound = false;
  // Both implemented interfaces are looked at; one whose type info cannot be fetched is skipped,
  // which leaves its flag false and fails below.
  for (UINT i = 0; i < 2; ++i) {
    INT flags = 0;
    HREFTYPE reference = 0;
    Ref<ITypeInfo> implemented;
    coclass->GetImplTypeFlags(i, &flags);
    coclass->GetRefTypeOfImplType(i, &reference);
    if (FAILED(coclass->GetRefTypeInfo(reference, implemented.Out()))) continue;
    TYPEATTR* implementedAttributes = nullptr;
    implemented->GetTypeAttr(&implementedAttributes);
    const GUID id = implementedAttributes->guid;
    implemented->ReleaseTypeAttr(implementedAttributes);
    // The flags must match exactly: FDEFAULT alone for IDolmiraX and FDEFAULT with FSOURCE for the
    // events, so any further flag fails the check.
    defaultFound = defaultFound || (flags == IMPLTYPEFLAG_FDEFAULT &&
                                    IsEqualGUID(id, Guid(kTypeLibrary.interfaceId)));
    sourceFound = sourceFound || (flags == (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE) &&
                                  IsEqualGUID(id, Guid(kTypeLibrary.eventsId)));
  }
  Check(defaultFound, "DolmiraX: default interface IDolmiraX");
  Check(sourceFound, "DolmiraX: default source IDolmiraXEvents");
}

void CheckEnumerations(ITypeLib* library) {
  for (const auto& enumeration : kTypeLibrary.enums) {
    const std::string what(enumeration.name);
    Ref<ITypeInfo> info;
    if (FAILED(library->GetTypeInfoOfGuid(Guid(enumeration.id), info.Out()))) {
      Check(false, what + " in the library");
      continue;
    }
    TYPEATTR* attributes = nullptr;
    info->GetTypeAttr(&attributes);
    Check(attributes->typekind == TKIND_ENUM && attributes->cVars == enumeration.valueCount &&
              Document(info.Get(), MEMBERID_NIL).name == enumeration.name,
          what + ": an enumeration of its values");
    info->ReleaseTypeAttr(attributes);
    for (int i = 0; i < enumeration.valueCount; ++i) {
      VARDESC* variable = nullptr;
      if (FAILED(info->GetVarDesc(i, &variable))) continue;
      // Values are compared in table order, position i against the table's value i, with the
      // constant read as a 32-bit integer.
      Check(Document(info.Get(), variable->memid).name == enumeration.values[i].name &&
                variable->varkind == VAR_CONST &&
                V_I4(variable->lpvarValue) == enumeration.values[i].value,
            what + ": " + std::string(enumeration.values[i].name));
      info->ReleaseVarDesc(variable);
    }
  }
}

}  // namespace

void CheckTypeLibrary(const std::wstring& path, bool ownArchitecture) {
  Ref<ITypeLib> library;
  // REGKIND_NONE loads the library from the control's resource without writing it to the registry.
  const HRESULT loaded = LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.Out());
  CheckResult(loaded, S_OK, "type library loads from the control's resource");
  if (FAILED(loaded)) return;
  TLIBATTR* attributes = nullptr;
  library->GetLibAttr(&attributes);
  const bool host64 = sizeof(void*) == 8;
  // ownArchitecture says whether the file is built for the host's own architecture: a 64-bit host
  // expects SYS_WIN64 for its own build and SYS_WIN32 for the other, and a 32-bit host expects
  // SYS_WIN32 for its own and SYS_WIN64 for the other.
  const SYSKIND expected = (host64 == ownArchitecture) ? SYS_WIN64 : SYS_WIN32;
  Check(IsEqualGUID(attributes->guid, Guid(kTypeLibrary.libraryId)) &&
            attributes->wMajorVerNum == kTypeLibrary.majorVersion &&
            attributes->wMinorVerNum == kTypeLibrary.minorVersion &&
            attributes->lcid == static_cast<LCID>(kTypeLibrary.locale),
        "library: identifier, version 1.0, locale 1033");
  Check(attributes->syskind == expected, "library: built for the control's architecture");
  Check((attributes->wLibFlags & LIBFLAG_FCONTROL) != 0, "library: a control library");
  library->ReleaseTLibAttr(attributes);
  Bstr name;
  Bstr description;
  // Index -1 gives the library's own name and description.
  library->GetDocumentation(-1, name.Out(), description.Out(), nullptr, nullptr);
  Check(Narrow(name.Text()) == kTypeLibrary.name &&
            Narrow(description.Text()) == kTypeLibrary.description,
        "library: name and description");
  CheckInterface(library.Get());
  CheckEventInterface(library.Get());
  CheckClass(library.Get());
  CheckEnumerations(library.Get());
}

}  // namespace com_host
