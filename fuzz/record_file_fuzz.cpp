// A record file the way a user opens one: the bytes written to a file of the chosen extension,
// loaded through the file layer, an option string applied, and the board painted at a few moves
// and sizes.
//
// Input: byte 0 chooses the extension (see RecordExtension), byte 1 the painting (bits 0-1 and
// 2-3 the two sizes, bits 4-6 the move of the second picture), then the option string up to
// the first zero byte, then the file's bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "board/go_board.h"
#include "board/move_limit_error.h"
#include "formats/conversion_error.h"
#include "formats/option_string.h"
#include "formats/record_files.h"
#include "formats/sgf_file.h"
#include "formats/zero_byte_error.h"
#include "headless/headless_platform.h"
#include "render/table_painter.h"
#include "scratch_folder.h"

namespace {

struct Size {
  int width;
  int height;
};
// Nothing to paint, a sliver, a small board and the control's designed size.
constexpr Size kSizes[] = {{0, 0}, {23, 17}, {161, 140}, {348, 303}};

// The move of the second picture: before the first move, the first, the middle, the last, and
// numbers the board refuses.
int ChosenMove(const dolmira::ZBadukTable& table, int choice) {
  const int first = table.StartOrderNo();
  const int last = table.OrderNum();
  switch (choice) {
    case 0:
      return first - 1;
    case 1:
      return first;
    case 2:
      return first + (last - first) / 2;
    case 3:
      return last;
    case 4:
      return first - 2;
    case 5:
      return last + 1;
    case 6:
      return -1;
    default:
      return 1;
  }
}

void Paint(dolmira::headless::HeadlessSurface& window, dolmira::ZBadukTable& table, Size size) {
  table.SetSize(size.width, size.height);
  window.PaintNow(table);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string fileName = std::string("record") + dolmira::fuzz::RecordExtension(data[0]);
  const unsigned painting = data[1];
  const std::string_view rest = input.substr(2);
  const std::size_t end = rest.find('\0');
  const std::string options(rest.substr(0, end));
  const std::string_view bytes =
      end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);

  dolmira::headless::HeadlessPlatform platform;
  dolmira::headless::HeadlessSurface window;
  dolmira::ZBadukTable table;
  table.SetParent(&window);
  table.SetPainter(std::make_unique<dolmira::render::TablePainter>(table));

  const std::string path = dolmira::fuzz::ScratchFolder::Write(fileName, bytes);
  try {
    dolmira::LoadRecordFile(table, path);
  } catch (const dolmira::ConversionError&) {
    // A BDX number that does not convert ends the reading; what was read stays on the board.
  } catch (const dolmira::ZMoveLimitError&) {
    // A record numbered past what an entry holds ends there, the moves before it played.
  } catch (const dolmira::SgfBoardSizeError&) {
    // An SGF board the viewer cannot show is refused before anything is set up.
  } catch (const dolmira::ZeroByteError&) {
    // A text record with a zero byte inside is refused.
  }
  dolmira::SetOptionString(table, options);

  Paint(window, table, kSizes[painting & 3]);
  const int move = ChosenMove(table, static_cast<int>((painting >> 4) & 7));
  table.SetOrderNo(move);
  table.SetMarkingNo(move);
  Paint(window, table, kSizes[(painting >> 2) & 3]);
  return 0;
}
