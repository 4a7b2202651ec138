#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// The control's host interface as data: the type library's identifiers, the members of
// IDolmiraX and the events of IDolmiraXEvents with their DISPIDs, access and argument types. The
// control object dispatches and persists by this table, and a host binding (the browser's
// element) reads it to offer the same members and events.
namespace dolmira::control {

// One argument or result of a member or event.
using DispArg = std::variant<std::int16_t, std::int32_t, std::u16string>;

// The type of an argument or property value.
enum class DispType : std::uint8_t { None, Int16, Int32, WideString };

// What an entry of the table is: a property's getter or put, a method, or an event.
enum class DispAccess : std::uint8_t { Get, Put, Method, Event };

// One parameter of a method or event; a by-reference parameter may be changed by the callee.
struct DispParam {
  std::string_view name;
  DispType type = DispType::None;
  bool byRef = false;
};

// One member of IDolmiraX or one event of IDolmiraXEvents. For a getter or put, `type` is the
// property's type and there are no parameters.
struct DispEntry {
  std::string_view name;
  std::int32_t dispId = 0;
  DispAccess access = DispAccess::Method;
  DispType type = DispType::None;
  std::array<DispParam, 4> params{};
  int paramCount = 0;
};

// The members of IDolmiraX in the order of its method table, then the events of
// IDolmiraXEvents.
inline constexpr std::array<DispEntry, 19> kDolmiraXInterface = {{
    {"INFO", 15, DispAccess::Get, DispType::WideString},
    {"INFO", 15, DispAccess::Put, DispType::WideString},
    {"DATA", 16, DispAccess::Get, DispType::WideString},
    {"DATA", 16, DispAccess::Put, DispType::WideString},
    {"OPTIONS", 17, DispAccess::Get, DispType::WideString},
    {"OPTIONS", 17, DispAccess::Put, DispType::WideString},
    {"OrderNo", 18, DispAccess::Put, DispType::Int32},
    {"MarkNo", 19, DispAccess::Put, DispType::Int32},
    {"ObjectHTML", 1, DispAccess::Get, DispType::WideString},
    {"LoadFile", 2, DispAccess::Method, DispType::None, {{{"FileName", DispType::WideString}}}, 1},
    {"OnActivate", 1, DispAccess::Event},
    {"OnClick", 2, DispAccess::Event},
    // Never raised: the window is created before a host can connect its sink.
    {"OnCreate", 3, DispAccess::Event},
    {"OnDblClick", 5, DispAccess::Event},
    {"OnDestroy", 6, DispAccess::Event},
    {"OnDeactivate", 7, DispAccess::Event},
    {"OnKeyPress", 11, DispAccess::Event, DispType::None, {{{"Key", DispType::Int16, true}}}, 1},
    {"OnPaint", 16, DispAccess::Event},
    {"OnClickStone",
     8,
     DispAccess::Event,
     DispType::None,
     {{{"posX", DispType::Int16},
       {"posY", DispType::Int16},
       {"stoneType", DispType::WideString},
       {"stoneChar", DispType::WideString}}},
     4},
}};

// DISPIDs of the members and of the events the control raises.
namespace dispid {
inline constexpr std::int32_t kObjectHTML = 1;
inline constexpr std::int32_t kLoadFile = 2;
inline constexpr std::int32_t kINFO = 15;
inline constexpr std::int32_t kDATA = 16;
inline constexpr std::int32_t kOPTIONS = 17;
inline constexpr std::int32_t kOrderNo = 18;
inline constexpr std::int32_t kMarkNo = 19;

inline constexpr std::int32_t kOnActivate = 1;
inline constexpr std::int32_t kOnClick = 2;
inline constexpr std::int32_t kOnCreate = 3;
inline constexpr std::int32_t kOnDblClick = 5;
inline constexpr std::int32_t kOnDestroy = 6;
inline constexpr std::int32_t kOnDeactivate = 7;
inline constexpr std::int32_t kOnClickStone = 8;
inline constexpr std::int32_t kOnKeyPress = 11;
inline constexpr std::int32_t kOnPaint = 16;
}  // namespace dispid

// The values of an enumeration of the type library; no member uses them.
struct EnumValue {
  std::string_view name;
  int value = 0;
};
struct EnumInfo {
  std::string_view name;
  std::string_view id;
  std::array<EnumValue, 4> values{};
  int valueCount = 0;
};

// Identifiers, names and descriptions of the type library and what it holds. Identifiers are
// 36 characters, upper case, without braces.
struct TypeLibraryInfo {
  std::string_view name = "Dolmira";
  std::string_view description = "Dolmira Library";
  std::string_view libraryId = "E9A9EA6F-184B-4DA5-8715-EE4908187F08";
  int majorVersion = 1;
  int minorVersion = 0;
  int locale = 1033;
  std::string_view interfaceName = "IDolmiraX";
  std::string_view interfaceDescription = "Dispatch interface for DolmiraX Control";
  std::string_view interfaceId = "D5A97A25-F05C-40D0-A46B-DF33CAF71449";
  std::string_view eventsName = "IDolmiraXEvents";
  std::string_view eventsDescription = "Events interface for DolmiraX Control";
  std::string_view eventsId = "9F70025C-59EA-409B-8466-A235CD29CE23";
  std::string_view className = "DolmiraX";
  std::string_view classDescription = "DolmiraX Control";
  std::string_view classId = "E42C1378-6B17-4849-B89C-DB698F535013";
  std::string_view programId = "Dolmira.DolmiraX";
  std::string_view fileVersion = "1.1.0.8";
  std::uint32_t miscStatus = 0x12000;  // simple frame, acts like a label
  std::string_view threadingModel = "Apartment";
  std::array<EnumInfo, 3> enums = {{
      {"TxActiveFormBorderStyle",
       "E7BFE729-444D-494E-A4E0-199164A32B51",
       {{{"afbNone", 0}, {"afbSingle", 1}, {"afbSunken", 2}, {"afbRaised", 3}}},
       4},
      {"TxPrintScale",
       "E4541468-29DF-4918-88C5-806F4C2A40E0",
       {{{"poNone", 0}, {"poProportional", 1}, {"poPrintToFit", 2}}},
       3},
      {"TxMouseButton",
       "5043341A-989E-454C-A96B-3554517F1207",
       {{{"mbLeft", 0}, {"mbRight", 1}, {"mbMiddle", 2}}},
       3},
  }};
};

inline constexpr TypeLibraryInfo kTypeLibrary{};

// The entry of that DISPID and access, or nullptr.
constexpr const DispEntry* FindDispEntry(std::int32_t dispId, DispAccess access) {
  for (const DispEntry& entry : kDolmiraXInterface) {
    if (entry.dispId == dispId && entry.access == access) return &entry;
  }
  return nullptr;
}

// Whether the property of that entry has both a getter and a put (it is saved and loaded with
// the host's page).
constexpr bool IsPersistent(const DispEntry& entry) {
  return entry.access == DispAccess::Put && FindDispEntry(entry.dispId, DispAccess::Get);
}

}  // namespace dolmira::control
