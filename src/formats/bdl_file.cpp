// Reader of the fixed-layout record files: .bdl games, .bdt diagrams and the numbered parts
// .b01 to .b99 of a game cut into diagrams.
#include "formats/bdl_file.h"

#include "formats/record_formats.h"
#include "platform/file_stream.h"

namespace dolmira {
namespace {

constexpr std::size_t kSignatureSize = 10;
constexpr std::size_t kViewOffset = 42;
constexpr std::size_t kHeaderSize = 46;
constexpr std::size_t kLongBlockSize = 233;  // follows the header of "%%BADUK21" files only
constexpr std::size_t kCellSize = 4;
constexpr std::size_t kMoveSize = 8;
constexpr int kGridCells = 19;

// The byte at `offset`, or 0 when the data ends before it.
int ByteAt(std::string_view bytes, std::size_t offset) {
  return offset < bytes.size() ? static_cast<unsigned char>(bytes[offset]) : 0;
}

// The signature: the first ten bytes read as text up to the first zero byte.
std::string_view Signature(std::string_view bytes) {
  const std::string_view field = bytes.substr(0, kSignatureSize);
  return field.substr(0, field.find('\0'));
}

std::string CharOfByte(int b) {
  return b == 0 ? std::string() : std::string(1, static_cast<char>(b));
}

// Reads the 361 cells at `offset`, row by row; a cell cut short by the end is left out.
void ReadCells(ZBadukTable& table, std::string_view bytes, std::size_t offset) {
  for (int index = 0; index < kGridCells * kGridCells; ++index) {
    const std::size_t at = offset + static_cast<std::size_t>(index) * kCellSize;
    if (at + kCellSize > bytes.size()) return;
    const std::uint32_t value = static_cast<std::uint32_t>(ByteAt(bytes, at)) |
                                static_cast<std::uint32_t>(ByteAt(bytes, at + 1)) << 8 |
                                static_cast<std::uint32_t>(ByteAt(bytes, at + 2)) << 16 |
                                static_cast<std::uint32_t>(ByteAt(bytes, at + 3)) << 24;
    ReadBdlCell(table, index % kGridCells + 1, index / kGridCells + 1, value);
  }
}

// Plays the 8-byte move records from `offset` to the end. Byte 3 is the last byte read, so a
// record cut short after it still counts.
void ReadMoves(ZBadukTable& table, std::string_view bytes, std::size_t offset) {
  for (std::size_t at = offset; at + 4 <= bytes.size(); at += kMoveSize) {
    if (ByteAt(bytes, at + 3) != 0) continue;
    table.PutStone(ByteAt(bytes, at + 1) + 1, ByteAt(bytes, at + 2) + 1, true, 0);
  }
}

}  // namespace

void ReadBdlCell(ZBadukTable& table, int column, int row, std::uint32_t value) {
  ZBadukStone* cell = table.Cell(column, row);
  if (!cell) return;
  const int code = static_cast<int>(value & 0xFF);
  const int shape = static_cast<int>(value >> 8 & 0xFF);
  const int low = static_cast<int>(value >> 16 & 0xFF);
  const int high = static_cast<int>(value >> 24 & 0xFF);
  switch (code) {
    case 0:
      cell->SetStoneType(stNone);
      break;
    case 1:
    case 2:
      cell->SetStoneType(code == 1 ? stBlack : stWhite);
      // Shape codes the board does not know give a stone without shape.
      cell->SetStoneShape(shape <= shRect ? static_cast<shShape>(shape) : shNone);
      if (const int number = low | high << 8; number != 0) cell->SetStoneOrderNo(number);
      break;
    case 3:
      cell->SetStoneType(stInfo);
      if (shape == 0) {
        cell->SetStoneType(stChar);
        cell->SetStoneChar(CharOfByte(low) + CharOfByte(high));
      } else if (shape == 6) {
        cell->SetStoneShape(shCross);
      }
      break;
    default:
      break;
  }
  if (cell->StoneType() != stNone) cell->SetPreset(true);
}

bool LoadBdlBytes(ZBadukTable& table, std::string_view bytes, bool gameFile) {
  const std::string_view signature = Signature(bytes);
  const bool longHeader = signature == "%%BADUK21";
  if (!longHeader && signature != "%%BADUK10") return false;
  table.SetViewRect({ByteAt(bytes, kViewOffset), ByteAt(bytes, kViewOffset + 1),
                     ByteAt(bytes, kViewOffset + 2), ByteAt(bytes, kViewOffset + 3)});
  const std::size_t cells = kHeaderSize + (longHeader ? kLongBlockSize : 0);
  ReadCells(table, bytes, cells);
  if (gameFile) ReadMoves(table, bytes, cells + kGridCells * kGridCells * kCellSize);
  return true;
}

bool LoadBdlFile(ZBadukTable& table, const std::string& fileName) {
  const std::string bytes = platform::ReadWholeFile(fileName);
  return LoadBdlBytes(table, bytes, SameExtension(FileExtension(fileName), ".BDL"));
}

}  // namespace dolmira
