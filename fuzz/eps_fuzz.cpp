// The EPS diagram reader on arbitrary bytes, read through a memory stream.
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/go_board.h"
#include "formats/eps_file.h"
#include "formats/zero_byte_error.h"
#include "headless/headless_platform.h"
#include "platform/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dolmira::headless::HeadlessPlatform platform;
  dolmira::ZBadukTable table;
  dolmira::platform::MemoryStream stream(std::string(reinterpret_cast<const char*>(data), size));
  try {
    dolmira::LoadEpsStream(table, stream);
  } catch (const dolmira::ZeroByteError&) {
  }
  return 0;
}
