// Option string reader: any bytes applied to a board; what the board then writes must read back
// to the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "board/go_board.h"
#include "formats/option_string.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  dolmira::ZBadukTable table;
  dolmira::SetOptionString(table, text);
  const std::string written = dolmira::OptionString(table);
  dolmira::ZBadukTable copy;
  dolmira::SetOptionString(copy, written);
  if (dolmira::OptionString(copy) != written) std::abort();
  return 0;
}
