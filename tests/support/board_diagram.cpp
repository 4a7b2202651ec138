/*
 * Renders a board's cells as text, sets up stones from a text diagram, plays move lists, and logs
 * board events as strings. BoardDiagram and SetUpDiagram use the same row-major order, starting at
 * (1, 1), and the same '.', 'X' and 'O' characters, so a diagram can be set up and printed back.
 * EventLog installs one handler per table callback; each handler captures the log's `this` and
 * appends one formatted text. Take hands over the texts gathered so far.
 */
#include "support/board_diagram.h"

#include <stdexcept>

namespace dolmira::test {

std::string TypeName(stType t) {
  switch (t) {
    case stNone:
      return "-";
    case stBlack:
      return "B";
    case stWhite:
      return "W";
    case stChar:
      return "C";
    case stInfo:
      return "I";
    case stHousing:
      return "H";
    case stPass:
      return "P";
  }
  // Reached only for a value none of the cases above names.
  return "?";
}

std::string BoardDiagram(ZBadukTable& table) {
  std::string out;
  for (int y = 1; y <= table.BoardSize(); ++y) {
    for (int x = 1; x <= table.BoardSize(); ++x) {
      // stHousing and stPass fall to the default and print as '?'.
      switch (table.StoneAt(x, y)->StoneType()) {
        case stNone:
          out += '.';
          break;
        case stBlack:
          out += 'X';
          break;
        case stWhite:
          out += 'O';
          break;
        case stChar:
          out += 'c';
          break;
        case stInfo:
          out += 'i';
          break;
        default:
          out += '?';
          break;
      }
    }
    out += '\n';
  }
  return out;
}

void SetUpDiagram(ZBadukTable& table, std::string_view diagram) {
  int index = 0;
  for (char c : diagram) {
    // Every other character is skipped, including blanks, newlines and letters like 'c', so a
    // diagram may be laid out freely.
    if (c != '.' && c != 'X' && c != 'O') continue;
    // The count fills rows left to right; on a 9 x 9 board the eleventh point (index 10) is x = 2,
    // y = 2.
    const int x = index % table.BoardSize() + 1;
    const int y = index / table.BoardSize() + 1;
    ++index;
    // A '.' leaves the cell as it was rather than clearing it.
    if (c != '.') table.StoneAt(x, y)->SetStoneType(c == 'X' ? stBlack : stWhite);
  }
  // The check runs only after the loop, so stones are already placed when a short or overlong
  // diagram throws.
  if (index != table.BoardSize() * table.BoardSize()) {
    throw std::invalid_argument("diagram does not cover the board");
  }
}

void PlayMoves(ZBadukTable& table, const std::vector<std::pair<int, int>>& moves) {
  // The result of PutStone is ignored, so a refused move does not stop the moves after it.
  for (const auto& [x, y] : moves)
    table.PutStone(x, y, true, 0);
}

EventLog::EventLog(ZBadukTable& table) {
  // Builds a handler for both the put and delete callbacks, which differ only in the name that
  // opens each text.
  const auto stone = [this](const char* name) {
    return [this, name](ZBadukTable&, int x, int y, stType t) {
      events_.push_back(std::string(name) + "(" + std::to_string(x) + "," + std::to_string(y) +
                        "," + TypeName(t) + ")");
    };
  };
  table.SetOnChangeOrderNo([this](ZBadukTable&) { events_.push_back("ChangeOrderNo"); });
  table.SetOnChangeOrderNum([this](ZBadukTable&) { events_.push_back("ChangeOrderNum"); });
  table.SetOnTimeTick([this](ZBadukTable&) { events_.push_back("TimeTick"); });
  table.SetOnPutStone(stone("PutStone"));
  table.SetOnDelStone(stone("DelStone"));
  table.SetOnClickStone([this](ZBadukTable&, int x, int y, int key, stType t) {
    events_.push_back("ClickStone(" + std::to_string(x) + "," + std::to_string(y) + "," +
                      std::to_string(key) + "," + TypeName(t) + ")");
  });
  table.SetOnDeadStone([this](ZBadukTable&, int x, int y, stType t, int n) {
    events_.push_back("DeadStone(" + std::to_string(x) + "," + std::to_string(y) + "," +
                      TypeName(t) + "," + std::to_string(n) + ")");
  });
  table.SetOnBadukError([this](ZBadukTable&, ZBadukError e) {
    // Any error other than ko or suicide is logged as "Error(?)".
    events_.push_back(e == erKo ? "Error(Ko)" : e == erSuicide ? "Error(Suicide)" : "Error(?)");
  });
}

std::vector<std::string> EventLog::Take() {
  std::vector<std::string> out;
  // Swapping leaves the log empty, so the next Take returns only events fired after this call.
  out.swap(events_);
  return out;
}

}  // namespace dolmira::test
