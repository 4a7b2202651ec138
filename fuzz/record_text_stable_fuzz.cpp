// Record text after one write is stable: text -> board -> text2 -> board -> text3 must give
// text2 == text3, so a record handed on (a pasted snippet, a .bdw file, a user board's copy)
// comes back the same however often it is read and written again.
//
// Three kinds of input are left out, because the board they build cannot be written as a
// record at all; each is a limit of the record text itself, not of this reading and writing:
// - start values or preset cells after the first move, one cell preset twice, or an empty
//   cell preset: the writer puts the start values and one record per preset stone or mark
//   before the moves, so the text it writes for such a board reads as another (a preset written
//   over a move's stone takes the move away, a start number read late renumbers the moves, a
//   move onto an empty preset cell is written as a preset stone as well);
// - a view window reaching the ruler position while the ruler is off: the window is kept as
//   normalised (a left column of 20 is swapped to the right), but reading it again normalises
//   that right column to 19;
// - a label ending in a blank or control character (a label followed by a further field keeps
//   it): the writer ends the record right after the label and the reader trims the record;
// - a move onto an occupied cell: it takes a number and a colour but the board keeps no entry
//   for it (only a replace note), so the text written has a gap in its numbers that the next
//   reading closes.
// A text numbered past what an entry holds is refused with the move limit error, as a reading
// error, not as a change.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "board/go_board.h"
#include "board/move_limit_error.h"
#include "formats/record_text.h"
#include "formats/zero_byte_error.h"
#include "headless/headless_platform.h"
#include "text/byte_strings.h"

namespace {

// Whether `text` sets start values or preset cells after a move, presets one cell twice or
// presets an empty cell; its records are cut as the reader cuts them.
bool OutOfWriterOrder(std::string text) {
  bool moved = false;
  std::set<std::pair<int, int>> presets;
  std::string record;
  std::string key;
  std::string x;
  std::string y;
  std::string type;
  while (!text.empty()) {
    dolmira::TakeTrimmedToken(text, ";", record);
    if (record.empty()) break;
    dolmira::TakeToken(record, "=", key);
    if (key.empty()) continue;
    if (key[0] == 'O' || key[0] == 'D') moved = true;
    if (key[0] == 'P' && moved) return true;
    if (key[0] == 'S') {
      if (moved) return true;
      dolmira::TakeToken(record, ",", x);
      dolmira::TakeToken(record, ",", y);
      dolmira::TakeToken(record, ",", type);
      if ((dolmira::TextToIntDef(type, 0) & 0xFF) == 0) return true;
      if (!presets.emplace(dolmira::TextToIntDef(x, 0), dolmira::TextToIntDef(y, 0)).second)
        return true;
    }
  }
  return false;
}

bool ViewReachesHiddenRuler(const dolmira::ZBadukTable& table) {
  const int size = table.BoardSize();
  return !table.ShowRuller() && (table.ViewRect().Right > size || table.ViewRect().Bottom > size);
}

bool LabelEndsInBlank(const dolmira::ZBadukTable& table) {
  for (int y = 1; y <= table.BoardSize(); ++y) {
    for (int x = 1; x <= table.BoardSize(); ++x) {
      const std::string& label = table.Cell(x, y)->StoneChar();
      if (table.Cell(x, y)->Preset() && !label.empty() &&
          static_cast<unsigned char>(label.back()) <= ' ')
        return true;
    }
  }
  return false;
}

// Whether some move of the record left no entry: the moves numbered so far outnumber the stones
// and passes in the move list.
bool MoveLeftNoEntry(const dolmira::ZBadukTable& table) {
  std::size_t entries = 0;
  for (const dolmira::ZBadukMove& move : table.Moves())
    entries += move.Kind == dolmira::mkStone ? 1 : 0;
  const int numbered = table.OrderNum() == 0 ? 0 : table.OrderNum() - table.StartOrderNo() + 1;
  return static_cast<std::size_t>(numbered) != entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dolmira::headless::HeadlessPlatform platform;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (OutOfWriterOrder(text)) return 0;
  dolmira::ZBadukTable table;
  try {
    dolmira::SetRecordText(table, text);
  } catch (const dolmira::ZMoveLimitError&) {
    return 0;
  } catch (const dolmira::ZeroByteError&) {
    return 0;
  }
  if (ViewReachesHiddenRuler(table) || LabelEndsInBlank(table) || MoveLeftNoEntry(table)) return 0;
  const std::string text2 = dolmira::GetRecordText(table);
  dolmira::ZBadukTable copy;
  dolmira::SetRecordText(copy, text2);
  const std::string text3 = dolmira::GetRecordText(copy);
  if (text2 != text3) {
    std::fprintf(stderr, "record text changed on its second reading:\n  %s\n  %s\n", text2.c_str(),
                 text3.c_str());
    std::abort();
  }
  return 0;
}
