/*
 * Builds a printed-style diagram in two passes: ShowDiagram picks each point's first stone among
 * moves `first` to `last`, then rewrites the board's cells; later moves on those points come back
 * as notes, which NotesText joins into one line.
 */
#include "diagram.h"

#include <array>

namespace dolmira::cli {
namespace {

struct FirstStone {
  stType color = stNone;
  int number = 0;
};

}  // namespace

std::vector<DiagramNote> ShowDiagram(ZBadukTable& table, int first, int last) {
  table.SetOrderNo(last);
  const int size = table.BoardSize();
  std::array<std::array<FirstStone, ZBadukTable::kGridSize + 1>, ZBadukTable::kGridSize + 1>
      shown{};
  std::vector<DiagramNote> notes;
  for (const ZBadukMove& move : table.Moves()) {
    if (move.Kind != mkStone || move.MoveNo < first || move.MoveNo > last) continue;
    if (move.X < 1 || move.X > size || move.Y < 1 || move.Y > size) continue;  // a pass
    FirstStone& point = shown[move.X][move.Y];
    // The first stone of the diagram wins: moves 5 and 9 on one point leave it showing 5 and add
    // the note "9 at 5".
    if (point.color == stNone) {
      point = {move.Color, move.Number};
    } else {
      notes.push_back({move.Number, move.Color, point.number, point.color});
    }
  }
  const bool sound = table.SoundEnabled();
  // Cells are rewritten with sound switched off, and the earlier setting is put back afterwards.
  table.SetSoundEnabled(false);
  for (int x = 1; x <= size; ++x) {
    for (int y = 1; y <= size; ++y) {
      ZBadukStone& cell = *table.StoneAt(x, y);
      const FirstStone& point = shown[x][y];
      if (point.color != stNone) {
        cell.PlaceStone(point.color, point.number);
      } else if (cell.StoneType() == stBlack || cell.StoneType() == stWhite) {
        // A stone played before `first` stays on the board but loses its number.
        cell.SetStoneOrderNo(0);
      }
    }
  }
  table.SetSoundEnabled(sound);
  return notes;
}

std::string NotesText(const std::vector<DiagramNote>& notes) {
  std::string text;
  for (const DiagramNote& note : notes) {
    if (!text.empty()) text += ", ";
    text += std::to_string(note.number) + " at " + std::to_string(note.at);
  }
  return text;
}

}  // namespace dolmira::cli
