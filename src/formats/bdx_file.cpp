// The .bdx reader: the moves of a game listed in an INI file.
#include "formats/bdx_file.h"

#include <cstdint>

#include "formats/conversion_error.h"
#include "formats/ini_file.h"
#include "formats/zero_byte_error.h"
#include "platform/file_stream.h"
#include "text/byte_strings.h"

namespace dolmira {
namespace {

// `field` as an integer with the syntax of TextToIntDef; throws when it does not convert.
std::int32_t StrictInt(const std::string& field, const std::string& fileName,
                       const std::string& key) {
  // A text that converts gives its value whatever the default; one that does not gives the
  // default, so two different defaults tell the cases apart.
  const std::int32_t value = TextToIntDef(field, 0);
  if (value == 0 && TextToIntDef(field, 1) == 1) throw ConversionError(field, fileName, key);
  return value;
}

// A coordinate counted from 0 in the file, as the board counts it (from 1). Values that would
// leave the playable points all mean a pass.
int BoardCoordinate(std::int32_t fromZero) {
  const std::int64_t v = std::int64_t{fromZero} + 1;
  return v >= 1 && v <= 19 ? static_cast<int>(v) : 0;
}

void ReadBdx(ZBadukTable& table, const IniFile& ini, const std::string& fileName) {
  const std::int32_t n = ini.ReadInteger("MAIN", "EVENTNUM", 0);
  for (std::int64_t i = 1; i <= n; ++i) {
    const std::string key = "O" + std::to_string(i);
    std::string rest = ini.ReadString("MAIN", key, "");
    std::string first;
    std::string column;
    std::string row;
    TakeToken(rest, ",", first);
    TakeToken(rest, ",", column);
    TakeToken(rest, ",", row);
    StrictInt(first, fileName, key);
    const int x = BoardCoordinate(StrictInt(column, fileName, key));
    const int y = BoardCoordinate(StrictInt(row, fileName, key));
    table.PutStone(x, y, true, 0);
  }
}

}  // namespace

bool LoadBdxFile(ZBadukTable& table, const std::string& fileName) {
  return LoadBdxBytes(table, platform::ReadWholeFile(fileName), fileName);
}

bool LoadBdxBytes(ZBadukTable& table, std::string_view bytes, const std::string& fileName) {
  RefuseInnerZeroByte(bytes);
  const IniFile ini(bytes);
  ReadBdx(table, ini, fileName);
  return ini.HasSection("MAIN");
}

}  // namespace dolmira
