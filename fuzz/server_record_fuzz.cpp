// The readers of the servers' records (GIB, NGF, UGF): any bytes read as the content of a file of
// the extension DOLMIRA_FUZZ_EXTENSION names. The board must have played the moves the load's
// game tree (of a record with comments) gives its line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "board/go_board.h"
#include "board/move_limit_error.h"
#include "formats/node_move.h"
#include "formats/record_files.h"
#include "formats/sgf_file.h"
#include "formats/zero_byte_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dolmira::ZBadukTable table;
  try {
    const dolmira::RecordLoad load = dolmira::ReadRecordBytes(
        table, "fuzz." DOLMIRA_FUZZ_EXTENSION, std::string_view(reinterpret_cast<const char*>(data), size));
    if (load.verdict != dolmira::RecordVerdict::Loaded || load.tree.Empty()) return 0;
    if (load.tree.NodeCount() != load.mainLineMoves.size()) std::abort();
    if (load.mainLineMoves.back() != dolmira::MovesPlayed(table)) std::abort();
  } catch (const dolmira::ZeroByteError&) {
  } catch (const dolmira::SgfBoardSizeError&) {
  } catch (const dolmira::ZMoveLimitError&) {
  }
  return 0;
}
