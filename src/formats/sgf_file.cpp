// Last stage of the SGF reader: the main line played onto the board.
#include "formats/sgf_file.h"

#include <algorithm>
#include <vector>

#include "formats/record_text.h"
#include "formats/sgf_facts.h"
#include "formats/sgf_tokens.h"
#include "formats/sgf_tree.h"
#include "platform/file_stream.h"
#include "text/gen_utils.h"

namespace dolmira {
namespace {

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

// Sets every point of an AB, AW or AE value ("xy", or the rectangle "xy:xy") to `type`. The
// stones become preset cells; a point emptied by AE is none.
void SetUpPoints(ZBadukTable& table, std::string_view raw, stType type) {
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
  for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
      SetPresetStone(table, x, y, type, shNone, "", type != stNone);
  }
}

// The root's board size, then its set-up stones in the order the properties stand.
void SetUpRoot(ZBadukTable& table, const SgfNode& root) {
  if (const SgfProperty* size = root.Find("SZ"); size && !size->values.empty()) {
    const int boardSize = TextToIntDef(SgfCompactValue(size->values.front()), 0);
    if (boardSize == 9 || boardSize == 13 || boardSize == 15 || boardSize == 19) {
      table.SetBoardSize(boardSize);
    }
  }
  for (const SgfProperty& property : root.properties) {
    const stType type = property.name == "AB"   ? stBlack
                        : property.name == "AW" ? stWhite
                        : property.name == "AE" ? stNone
                                                : stPass;
    if (type == stPass) continue;
    for (std::string_view value : property.values)
      SetUpPoints(table, value, type);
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

std::string LoadSgfBytes(ZBadukTable& table, std::string_view bytes) {
  const std::string text = WholeFileText(bytes);
  const SgfMainLine mainLine(text);
  const std::vector<SgfNode>& nodes = mainLine.Nodes();
  if (nodes.empty()) return SgfInfoText({});
  std::string info = SgfInfoText(ReadSgfFacts(nodes.front()));
  SetUpRoot(table, nodes.front());
  for (const SgfNode& node : nodes)
    PlayNode(table, node);
  return info;
}

std::string LoadSgfFile(ZBadukTable& table, const std::string& fileName) {
  return LoadSgfBytes(table, platform::ReadWholeFile(fileName));
}

}  // namespace dolmira
