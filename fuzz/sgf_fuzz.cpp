// The SGF reader on arbitrary bytes, with the info text checked for its field layout.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "board/go_board.h"
#include "formats/sgf_file.h"
#include "formats/zero_byte_error.h"
#include "headless/headless_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dolmira::headless::HeadlessPlatform platform;
  dolmira::ZBadukTable table;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string info;
  try {
    info = dolmira::LoadSgfBytes(table, bytes);
  } catch (const dolmira::SgfBoardSizeError&) {
    return 0;  // a board size the board cannot show is refused
  } catch (const dolmira::ZeroByteError&) {
    return 0;  // so is a zero byte inside the text
  }
  // The info text always starts and ends with its empty fields.
  if (info.size() < 11 || info.front() != ';' || info.substr(info.size() - 3) != ";;;") {
    std::abort();
  }
  return 0;
}
