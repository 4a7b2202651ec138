// The SGF reader on arbitrary bytes, with the info text checked for its field layout.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "board/baduk_table.h"
#include "formats/sgf_file.h"
#include "headless/headless_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dolmira::headless::HeadlessPlatform platform;
  dolmira::ZBadukTable table;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string info = dolmira::LoadSgfBytes(table, bytes);
  // The info text always starts and ends with its empty fields.
  if (info.size() < 11 || info.front() != ';' || info.substr(info.size() - 3) != ";;;") {
    std::abort();
  }
  return 0;
}
