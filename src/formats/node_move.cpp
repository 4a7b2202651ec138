// The move of an SGF node, read from a value and played onto the board.
#include "formats/node_move.h"

#include <algorithm>
#include <string>

namespace dolmira {
namespace {

bool IsCoordinate(char c) {
  return c >= 'a' && c <= 's';
}

}  // namespace

std::optional<NodeMove> ReadNodeMove(stType color, std::string_view value) {
  if (value.empty() || value == "tt") return NodeMove{color, 0, 0};
  if (value.size() != 2 || !IsCoordinate(value[0]) || !IsCoordinate(value[1])) return std::nullopt;
  // "pd" gives x 16, y 4.
  return NodeMove{color, value[0] - 'a' + 1, value[1] - 'a' + 1};
}

std::optional<NodeMove> MoveOfNode(const GameTree& tree, std::size_t node) {
  for (const GameTreeProperty& property : tree.Properties(node)) {
    // Only the first B or W property is read. If its value names no move, the node has none, even
    // when a later property would name one.
    if (property.name != "B" && property.name != "W") continue;
    const std::span<const std::string> values = tree.Values(property);
    std::string value = values.empty() ? std::string() : values.front();
    std::erase_if(value, [](char c) { return static_cast<unsigned char>(c) <= 32; });
    return ReadNodeMove(property.name == "B" ? stBlack : stWhite, value);
  }
  return std::nullopt;
}

void PlayNodeMove(ZBadukTable& table, const NodeMove& move) {
  // An empty record has no move before this one, so the start colour is set instead.
  if (table.RecordEmpty()) {
    table.SetStartStoneType(move.color);
  } else if ((table.CurrStoneType() == stWhite ? stBlack : stWhite) != move.color) {
    table.SetCurrStoneType(move.color == stBlack ? stWhite : stBlack);
  }
  table.PutStone(move.x, move.y, true, 0);
}

int MovesPlayed(const ZBadukTable& table) {
  // With the record starting at 1 and the order number at 10, ten moves have been played.
  return table.RecordEmpty() ? 0 : table.OrderNum() - table.StartOrderNo() + 1;
}

}  // namespace dolmira
