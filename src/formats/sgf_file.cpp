// Last stage of the SGF reader: the main line played onto the board.
#include "formats/sgf_file.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "formats/record_text.h"
#include "formats/sgf_facts.h"
#include "formats/sgf_tokens.h"
#include "formats/sgf_tree.h"
#include "platform/file_stream.h"
#include "text/gen_utils.h"

namespace dolmira {
namespace {

constexpr int kPoints = 19;  // letters a to s
constexpr int kNoSetUp = -1;
constexpr std::size_t kSizeShown = 20;  // of an unusable size, in the error's message

bool IsCoordinate(char c) {
  return c >= 'a' && c <= 's';
}

// A point "xy" of letters a to s as column and row (a is 1).
bool ReadPoint(std::string_view value, int& x, int& y) {
  if (value.size() != 2 || !IsCoordinate(value[0]) || !IsCoordinate(value[1])) return false;
  x = value[0] - 'a' + 1;
  y = value[1] - 'a' + 1;
  return true;
}

// What AB, AW and AE set up, point by point: the last one naming a point decides it. The board
// is written once per point afterwards, however many values name it.
using SetUpGrid = std::array<int, kPoints * kPoints>;

// Marks every point of an AB, AW or AE value ("xy", or the rectangle "xy:xy") as `type`.
void SetUpPoints(SetUpGrid& grid, std::string_view raw, stType type) {
  const std::string value = SgfCompactValue(raw);
  const std::size_t colon = value.find(':');
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!ReadPoint(std::string_view(value).substr(0, colon), x1, y1)) return;
  if (colon == std::string::npos) {
    x2 = x1;
    y2 = y1;
  } else if (!ReadPoint(std::string_view(value).substr(colon + 1), x2, y2)) {
    return;
  }
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
      grid[static_cast<std::size_t>((y - 1) * kPoints + x - 1)] = type;
  }
}

// A board size as SZ writes it: decimal digits only.
int SizeNumber(std::string_view digits) {
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, error] = std::from_chars(digits.data(), end, value);
  return error == std::errc() && ptr == end ? value : 0;
}

// The board size the root's SZ names: a number from 2 to 19, or "n:n"; 0 without one.
int BoardSizeOf(const SgfNode& root) {
  const SgfProperty* size = root.Find("SZ");
  if (!size || size->values.empty()) return 0;
  const std::string value = SgfCompactValue(size->values.front());
  if (value.empty()) return 0;
  const std::size_t colon = value.find(':');
  const int columns = SizeNumber(std::string_view(value).substr(0, colon));
  const int rows =
      colon == std::string::npos ? columns : SizeNumber(std::string_view(value).substr(colon + 1));
  if (columns != rows || columns < 2 || columns > 19) throw SgfBoardSizeError(value);
  return columns;
}

// The root's board size, then its set-up stones as the properties leave them.
void SetUpRoot(ZBadukTable& table, const SgfNode& root) {
  if (const int size = BoardSizeOf(root); size != 0) table.SetBoardSize(size);
  SetUpGrid grid;
  grid.fill(kNoSetUp);
  for (const SgfProperty& property : root.properties) {
    const stType type = property.name == "AB"   ? stBlack
                        : property.name == "AW" ? stWhite
                        : property.name == "AE" ? stNone
                                                : stPass;
    if (type == stPass) continue;
    for (std::string_view value : property.values)
      SetUpPoints(grid, value, type);
  }
  for (int y = 1; y <= kPoints; ++y) {
    for (int x = 1; x <= kPoints; ++x) {
      const int type = grid[static_cast<std::size_t>((y - 1) * kPoints + x - 1)];
      if (type != kNoSetUp) SetPresetStone(table, x, y, type, shNone, "", type != stNone);
    }
  }
}

// Plays the node's move, if it has one, in the colour its property names. The board chooses
// colours itself, so the start colour (first move) or the colour of the move before is set so
// that its choice is the named one.
void PlayNode(ZBadukTable& table, const SgfNode& node) {
  const SgfProperty* move = nullptr;
  for (const SgfProperty& property : node.properties) {
    if (property.name == "B" || property.name == "W") {
      move = &property;
      break;
    }
  }
  if (!move) return;
  const std::string value = move->values.empty() ? "" : SgfCompactValue(move->values.front());
  int x = 0, y = 0;  // a pass: a point off the board
  if (!value.empty() && value != "tt" && !ReadPoint(value, x, y)) return;
  const stType color = move->name == "B" ? stBlack : stWhite;
  if (table.OrderNum() == 0) {
    table.SetStartStoneType(color);
  } else if ((table.CurrStoneType() == stWhite ? stBlack : stWhite) != color) {
    table.SetCurrStoneType(color == stBlack ? stWhite : stBlack);
  }
  table.PutStone(x, y, true, 0);
}

}  // namespace

SgfBoardSizeError::SgfBoardSizeError(const std::string& size)
    : std::runtime_error("board size " +
                         (size.size() > kSizeShown ? size.substr(0, kSizeShown) + "..." : size) +
                         " is not supported (square boards of 2 to 19 lines only)") {}

std::string LoadSgfBytes(ZBadukTable& table, std::string_view bytes) {
  const std::string text = WholeFileText(bytes);
  std::string info = SgfInfoText({});
  bool root = true;
  // Node by node: the root gives the facts and the set-up, and like every node its move.
  WalkSgfMainLine(text, [&](const SgfNode& node) {
    if (root) {
      info = SgfInfoText(ReadSgfFacts(node, SgfTextCharset(node, text)));
      SetUpRoot(table, node);
      root = false;
    }
    PlayNode(table, node);
  });
  return info;
}

std::string LoadSgfFile(ZBadukTable& table, const std::string& fileName) {
  return LoadSgfBytes(table, platform::ReadWholeFile(fileName));
}

}  // namespace dolmira
