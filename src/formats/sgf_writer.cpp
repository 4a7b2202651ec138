// Writing a record as an SGF file.
#include "formats/sgf_writer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "text/codec.h"

namespace dolmira {
namespace {

constexpr int kPoints = ZBadukTable::kMaxBoardSize;
constexpr int kMovesPerLine = 12;

// `value` inside "[" and "]": "]" would end the value and "\" escape the byte after it, so
// each gets a backslash; so does ":" in the text of a label, where it would end the point.
std::string Escaped(std::string_view value, bool colonToo = false) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    if (c == ']' || c == '\\' || (colonToo && c == ':')) out += '\\';
    out += c;
  }
  return out;
}

std::string Point(int x, int y) {
  return {static_cast<char>('a' + x - 1), static_cast<char>('a' + y - 1)};
}

void AddFact(std::string& out, std::string_view name, const std::string& fact) {
  if (fact.empty()) return;
  out += std::string(name) + "[" + Escaped(text::WellFormedUtf8(fact)) + "]";
}

void AddFacts(std::string& out, const GameFacts& f) {
  const std::pair<std::string_view, const std::string*> facts[] = {
      {"PB", &f.black},  {"BR", &f.blackRank}, {"PW", &f.white},    {"WR", &f.whiteRank},
      {"EV", &f.event},  {"RO", &f.round},     {"DT", &f.date},     {"PC", &f.place},
      {"RE", &f.result}, {"KM", &f.komi},      {"HA", &f.handicap}, {"TM", &f.timeLimit}};
  std::string line;
  for (const auto& [name, fact] : facts)
    AddFact(line, name, *fact);
  if (!line.empty()) out += "\n" + line;
}

// What stood on each point before the first move: the stones on the board now, with the moves
// shown so far taken back (played stones lifted, captured stones put back).
using StartGrid = std::array<stType, kPoints * kPoints>;

StartGrid StartPosition(const ZBadukTable& table) {
  StartGrid grid{};
  const auto at = [&grid](int x, int y) -> stType& {
    return grid[static_cast<std::size_t>((y - 1) * kPoints + x - 1)];
  };
  const int size = table.BoardSize();
  for (int y = 1; y <= size; ++y) {
    for (int x = 1; x <= size; ++x) {
      const stType type = table.Cell(x, y)->StoneType();
      at(x, y) = type == stBlack || type == stWhite ? type : stNone;
    }
  }
  const auto& moves = table.Moves();
  for (auto m = moves.rbegin(); m != moves.rend(); ++m) {
    if (m->MoveNo > table.OrderNo() || m->X < 1 || m->X > size || m->Y < 1 || m->Y > size) continue;
    at(m->X, m->Y) = m->Kind == mkDead ? m->Color : stNone;
  }
  return grid;
}

// The set-up stones of one colour as a property, or nothing when there are none.
std::string SetUp(const StartGrid& grid, int size, stType color) {
  std::string values;
  for (int y = 1; y <= size; ++y) {
    for (int x = 1; x <= size; ++x) {
      if (grid[static_cast<std::size_t>((y - 1) * kPoints + x - 1)] == color)
        values += "[" + Point(x, y) + "]";
    }
  }
  return values.empty() ? values : (color == stBlack ? "AB" : "AW") + values;
}

// The property of a mark shape; nullptr for shapes SGF has no mark for.
const char* MarkProperty(shShape shape) {
  switch (shape) {
    case shCircle:
      return "CR";
    case shTriangle:
      return "TR";
    case shCross:
      return "MA";
    case shRect:
      return "SQ";
    default:
      return nullptr;
  }
}

// The marks and labels of the preset cells, one property per kind.
std::string Markings(const ZBadukTable& table) {
  constexpr shShape kShapes[] = {shCircle, shTriangle, shCross, shRect};
  std::string marks[std::size(kShapes)];
  std::string labels;
  for (int y = 1; y <= table.BoardSize(); ++y) {
    for (int x = 1; x <= table.BoardSize(); ++x) {
      const ZBadukStone& cell = *table.Cell(x, y);
      if (!cell.Preset() || cell.StoneType() == stNone) continue;
      if (!cell.StoneChar().empty()) {
        labels +=
            "[" + Point(x, y) + ":" + Escaped(text::Cp949ToUtf8(cell.StoneChar()), true) + "]";
      }
      for (std::size_t i = 0; i < std::size(kShapes); ++i) {
        if (cell.StoneShape() == kShapes[i]) marks[i] += "[" + Point(x, y) + "]";
      }
    }
  }
  std::string out;
  for (std::size_t i = 0; i < std::size(kShapes); ++i) {
    if (!marks[i].empty()) out += MarkProperty(kShapes[i]) + marks[i];
  }
  if (!labels.empty()) out += "LB" + labels;
  return out;
}

stType Other(stType color) {
  return color == stBlack ? stWhite : stBlack;
}

// One node per move. A pass takes the colour the board gave it: the start colour for the first
// move, else the other colour of the move before.
std::string Moves(const ZBadukTable& table) {
  std::string out;
  stType previous = stNone;
  int written = 0;
  for (const ZBadukMove& m : table.Moves()) {
    if (m.Kind != mkStone) continue;
    const bool onBoard =
        m.X >= 1 && m.X <= table.BoardSize() && m.Y >= 1 && m.Y <= table.BoardSize();
    stType color = m.Color;
    if (color != stBlack && color != stWhite) {
      color = previous == stNone ? (table.StartStoneType() == stWhite ? stWhite : stBlack)
                                 : Other(previous);
    }
    out += written % kMovesPerLine == 0 ? "\n;" : ";";
    out += color == stBlack ? "B[" : "W[";
    if (onBoard) out += Point(m.X, m.Y);
    out += "]";
    if (written == 0 && table.StartOrderNo() != 1)
      out += "MN[" + std::to_string(table.StartOrderNo()) + "]";
    previous = color;
    ++written;
  }
  return out;
}

// A node of a game tree that takes little room: at most one property with one short value, as
// a move. Such nodes share a line.
bool ShortNode(const GameTree& tree, std::size_t node) {
  const auto properties = tree.Properties(node);
  return properties.empty() ||
         (properties.size() == 1 && properties[0].valueCount <= 1 &&
          (properties[0].valueCount == 0 || tree.Values(properties[0])[0].size() <= 2));
}

// Writes the properties of one node. The root's FF, CA and AP are left out.
void AddProperties(std::string& out, const GameTree& tree, std::size_t node) {
  for (const GameTreeProperty& property : tree.Properties(node)) {
    if (node == 0 && (property.name == "FF" || property.name == "CA" || property.name == "AP"))
      continue;
    out += property.name;
    for (const std::string& value : tree.Values(property)) {
      out += '[';
      out += Escaped(value);
      out += ']';
    }
  }
}

}  // namespace

std::string WriteSgfTree(const GameTree& tree, std::string_view application) {
  std::string out = "(;FF[4]CA[UTF-8]AP[" + Escaped(text::WellFormedUtf8(application)) + "]";
  if (tree.Empty()) return out + ")\n";
  // What is left to write, last first: a node (opening a variation or continuing its
  // sequence), or the ")" that closes a variation.
  struct Step {
    std::size_t node;  // GameTree::kNone: a ")"
    bool opens;
  };
  std::vector<Step> steps;
  const auto addChildren = [&](std::size_t node) {
    const std::size_t first = steps.size();
    const bool branch = tree.ChildCount(node) > 1;
    for (std::size_t child = tree.FirstChild(node); child != GameTree::kNone;
         child = tree.NextSibling(child)) {
      steps.push_back({child, branch});
      if (branch) steps.push_back({GameTree::kNone, false});
    }
    // Pushed first to last, each child before its ")"; reversed, the first child comes off the
    // stack first.
    std::reverse(steps.begin() + static_cast<std::ptrdiff_t>(first), steps.end());
  };
  AddProperties(out, tree, 0);
  addChildren(0);
  int onLine = kMovesPerLine;  // short nodes on the line so far
  while (!steps.empty()) {
    const Step step = steps.back();
    steps.pop_back();
    if (step.node == GameTree::kNone) {
      out += ')';
      continue;
    }
    const bool shortNode = ShortNode(tree, step.node);
    if (step.opens || !shortNode || onLine >= kMovesPerLine) {
      out += '\n';
      onLine = 0;
    }
    out += step.opens ? "(;" : ";";
    AddProperties(out, tree, step.node);
    onLine = shortNode ? onLine + 1 : kMovesPerLine;
    addChildren(step.node);
  }
  out += ")\n";
  return out;
}

std::string WriteSgf(const ZBadukTable& table, const GameFacts& facts,
                     std::string_view application) {
  const int size = table.BoardSize();
  std::string out = "(;FF[4]GM[1]CA[UTF-8]SZ[" + std::to_string(size) + "]AP[" +
                    Escaped(text::WellFormedUtf8(application)) + "]";
  AddFacts(out, facts);
  const StartGrid start = StartPosition(table);
  const std::string setUp = SetUp(start, size, stBlack) + SetUp(start, size, stWhite);
  if (!setUp.empty()) out += "\n" + setUp;
  const std::string markings = Markings(table);
  if (!markings.empty()) out += "\n" + markings;
  out += Moves(table);
  out += ")\n";
  return out;
}

}  // namespace dolmira
