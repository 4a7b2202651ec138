// The option string: the board's display options as text.
#include "formats/option_string.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "board/table_update.h"
#include "text/byte_strings.h"

namespace dolmira {
namespace {

// Prints at least six digits, so 0x00C0FF gives "$00C0FF"; a value with bits above the low 24
// prints more, and the 16-byte buffer holds "$" with eight digits.
const char* Flag(bool on) {
  return on ? "1" : "0";
}

std::string ColorText(platform::ColorValue color) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "$%06X", static_cast<std::uint32_t>(color));
  return digits;
}

void ApplyItem(ZBadukTable& table, std::string_view key, std::string_view value) {
  if (key == "BoardSize") {
    // A value that TextToIntDef cannot read leaves 19 as the size.
    table.SetBoardSize(TextToIntDef(value, 19));
  } else if (key == "BoardColor") {
    // Any value other than "WoodColor" is taken as a colour: both images are turned off, and
    // HexToInt falls back to 0xFFFFFF.
    const bool wood = value == "WoodColor";
    table.SetShowImageTable(wood);
    table.SetShowImageStone(wood);
    if (!wood) table.SetColor(HexToInt(value, 0xFFFFFF));
  } else if (key == "ShowOrderNo") {
    table.SetShowOrderNo(value == "1");
  } else if (key == "ShowRuller") {
    table.SetShowRuller(value == "1");
  } else if (key == "SoundEnabled") {
    table.SetSoundEnabled(value == "1");
  }
}

}  // namespace

std::string OptionString(const ZBadukTable& table) {
  std::string out = "BoardSize=" + std::to_string(table.BoardSize()) + ";";
  out += "BoardColor=";
  out += table.ShowImageTable() ? std::string("WoodColor") : ColorText(table.Color());
  out += ";";
  out += std::string("ShowOrderNo=") + Flag(table.ShowOrderNo()) + ";";
  out += std::string("ShowRuller=") + Flag(table.ShowRuller()) + ";";
  out += std::string("SoundEnabled=") + Flag(table.SoundEnabled()) + ";";
  return out;
}

void SetOptionString(ZBadukTable& table, const std::string& options) {
  // Held across the whole loop, so every item goes through one board update.
  const ZTableUpdate update(table);
  std::string_view rest = options;
  while (!rest.empty()) {
    // From "BoardSize=13;ShowRuller=0;" the first item is "BoardSize=13"; taking the key leaves
    // "13" in `item` as its value.
    std::string_view item = TakeTokenView(rest, ";");
    const std::string_view key = TakeTokenView(item, "=");
    ApplyItem(table, key, item);
  }
}

}  // namespace dolmira
