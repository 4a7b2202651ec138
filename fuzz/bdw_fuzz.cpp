// BDW reader: any bytes read as the file's content.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/go_board.h"
#include "board/move_limit_error.h"
#include "formats/bdw_file.h"
#include "formats/record_text.h"
#include "formats/zero_byte_error.h"

// Feeds arbitrary bytes to the BDW reader, then writes the resulting table back out as record
// text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dolmira::ZBadukTable table;
  try {
    // Move-limit and zero-byte errors are expected on arbitrary input; any other exception escapes
    // to the fuzzer.
    dolmira::LoadBdwBytes(table, std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const dolmira::ZMoveLimitError&) {
  } catch (const dolmira::ZeroByteError&) {
  }
  // Whatever the table holds after the load, even a partial record, goes through the text writer.
  dolmira::GetRecordText(table);
  return 0;
}
