// Record text reader: any bytes read onto a board, written back, and read again. A text may be
// refused for running past the move limit; what was read up to there still round trips.
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/go_board.h"
#include "board/move_limit_error.h"
#include "formats/record_text.h"
#include "formats/zero_byte_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  dolmira::ZBadukTable table;
  try {
    dolmira::SetRecordText(table, text);
  } catch (const dolmira::ZMoveLimitError&) {
  } catch (const dolmira::ZeroByteError&) {
  }
  const std::string written = dolmira::GetRecordText(table);
  dolmira::ZBadukTable copy;
  dolmira::SetRecordText(copy, written);
  dolmira::GetRecordText(copy);
  return 0;
}
