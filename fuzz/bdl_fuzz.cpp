// The BDL-family reader on arbitrary bytes; the first byte chooses game file or diagram.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/go_board.h"
#include "formats/bdl_file.h"
#include "headless/headless_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  dolmira::headless::HeadlessPlatform platform;
  dolmira::ZBadukTable table;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  dolmira::LoadBdlBytes(table, bytes, (data[0] & 1) != 0);
  return 0;
}
