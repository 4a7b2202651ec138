// Calls of the control's members by DISPID, and the persistent properties.

#include "control/control_object.h"

namespace dolmira::control {
namespace {

// Builds a failed result with the message; its value stays a default DispArg.
HResultOf<DispArg> Failure(std::string message) {
  HResultOf<DispArg> result;
  result.ok = false;
  result.message = std::move(message);
  return result;
}

// Copies only the status part (ok and message) into a dispatch result, for members that return
// nothing; the value stays default.
HResultOf<DispArg> FromResult(const HResult& done) {
  HResultOf<DispArg> result;
  static_cast<HResult&>(result) = done;
  return result;
}

// Carries a getter's status and its text over; the text lands in the variant as a u16string, which
// Save picks out again with get_if.
HResultOf<DispArg> FromValue(const HResultOf<std::u16string>& got) {
  HResultOf<DispArg> result = FromResult(got);
  result.value = got.value;
  return result;
}

// Whether `args` fit the entry: one value of the property's type for a put, none for a getter,
// the parameters' types for a method.
bool ArgumentsFit(const DispEntry& entry, const std::vector<DispArg>& args) {
  // An Int32 slot also takes a 16-bit value, which IntegerOf widens later; an Int16 slot takes
  // only Int16, and None fits nothing.
  const auto fits = [](DispType type, const DispArg& arg) {
    switch (type) {
      case DispType::Int16:
        return std::holds_alternative<std::int16_t>(arg);
      case DispType::Int32:
        return std::holds_alternative<std::int32_t>(arg) ||
               std::holds_alternative<std::int16_t>(arg);
      case DispType::WideString:
        return std::holds_alternative<std::u16string>(arg);
      case DispType::None:
        return false;
    }
    return false;
  };
  // An Event entry never fits, so an event DISPID cannot be called even if an entry were found for
  // it.
  switch (entry.access) {
    case DispAccess::Get:
      return args.empty();
    case DispAccess::Put:
      return args.size() == 1 && fits(entry.type, args[0]);
    case DispAccess::Method:
      // The count is compared with paramCount first, so params[i] is read only for declared
      // parameters.
      if (args.size() != static_cast<std::size_t>(entry.paramCount)) return false;
      for (std::size_t i = 0; i < args.size(); ++i) {
        if (!fits(entry.params[i].type, args[i])) return false;
      }
      return true;
    case DispAccess::Event:
      return false;
  }
  return false;
}

// Reached only after ArgumentsFit accepted an Int16 or an Int32, so a value that is not Int16 is
// an Int32.
std::int32_t IntegerOf(const DispArg& arg) {
  if (const auto* small = std::get_if<std::int16_t>(&arg)) return *small;
  return std::get<std::int32_t>(arg);
}

}  // namespace

HResultOf<DispArg> TDolmiraX::Invoke(std::int32_t dispId, DispAccess access,
                                     const std::vector<DispArg>& args) {
  // Event access is refused before the lookup, so an event DISPID reads as an unknown member.
  const DispEntry* entry = access == DispAccess::Event ? nullptr : FindDispEntry(dispId, access);
  if (!entry) return Failure("unknown member " + std::to_string(dispId));
  if (!ArgumentsFit(*entry, args))
    return Failure("wrong arguments for " + std::string(entry->name));
  // Evaluated only in the branches that write a property or call LoadFile, after ArgumentsFit has
  // checked args[0] against the entry's type; a getter never calls it.
  const auto text = [&] { return std::u16string_view(std::get<std::u16string>(args[0])); };
  switch (dispId) {
    case dispid::kINFO:
      return access == DispAccess::Get ? FromValue(INFO()) : FromResult(SetINFO(text()));
    case dispid::kDATA:
      return access == DispAccess::Get ? FromValue(DATA()) : FromResult(SetDATA(text()));
    case dispid::kOPTIONS:
      return access == DispAccess::Get ? FromValue(OPTIONS()) : FromResult(SetOPTIONS(text()));
    case dispid::kOrderNo:
      return FromResult(SetOrderNo(IntegerOf(args[0])));
    case dispid::kMarkNo:
      return FromResult(SetMarkNo(IntegerOf(args[0])));
    case dispid::kObjectHTML:
      return FromValue(ObjectHTML());
    case dispid::kLoadFile:
      return FromResult(LoadFile(text()));
    // A DISPID the table knows but this switch does not handle still fails as unknown.
    default:
      return Failure("unknown member " + std::to_string(dispId));
  }
}

// Walking kDolmiraXInterface, not the bag, fixes the order: a bag holding DATA and INFO iterates
// DATA first, yet INFO is written first. Names missing from the bag are skipped, and writes made
// before a failure stay made.
HResult TDolmiraX::Load(const PropertyBag& bag) {
  for (const DispEntry& entry : kDolmiraXInterface) {
    if (!IsPersistent(entry)) continue;
    const auto found = bag.find(std::string(entry.name));
    if (found == bag.end()) continue;
    // Going through Invoke checks the bag's value as a one-argument put; the dispatch result is
    // cut down to its HResult.
    HResult done = Invoke(entry.dispId, DispAccess::Put, {found->second});
    if (!done.ok) return done;
  }
  return {};
}

PropertyBag TDolmiraX::Save() {
  PropertyBag bag;
  for (const DispEntry& entry : kDolmiraXInterface) {
    if (!IsPersistent(entry)) continue;
    // A getter that fails leaves no string in the value, so its name is left out of the bag.
    const HResultOf<DispArg> got = Invoke(entry.dispId, DispAccess::Get, {});
    if (const auto* value = std::get_if<std::u16string>(&got.value))
      bag[std::string(entry.name)] = *value;
  }
  return bag;
}

}  // namespace dolmira::control
