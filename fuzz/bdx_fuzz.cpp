// BDX reader: any bytes read as the file's content.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/go_board.h"
#include "formats/bdx_file.h"
#include "formats/conversion_error.h"
#include "formats/zero_byte_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dolmira::ZBadukTable table;
  try {
    // A fixed file name goes with the bytes; conversion and zero-byte errors are expected and
    // ignored, and any other exception escapes to the fuzzer.
    dolmira::LoadBdxBytes(table, std::string_view(reinterpret_cast<const char*>(data), size),
                          "fuzz.bdx");
  } catch (const dolmira::ConversionError&) {
  } catch (const dolmira::ZeroByteError&) {
  }
  return 0;
}
