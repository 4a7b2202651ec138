// Marks drawn over points while a node of a record's tree is shown.
#include <utility>

#include "board/go_board.h"

namespace dolmira {

// Every slot holds -1, which ShownMarkAt reads as "no mark at this point".
std::array<int, ZBadukTable::kGridSize * ZBadukTable::kGridSize> ZBadukTable::NoShownMarks() {
  std::array<int, kGridSize * kGridSize> none;
  none.fill(-1);
  return none;
}

void ZBadukTable::SetShownMarks(std::vector<ZPointMark> marks) {
  // The index array maps point (X, Y) to slot (X - 1) * kGridSize + Y - 1, e.g. (2, 3) gives 22,
  // and holds that mark's place in FShownMarks; the old marks' slots are reset first so only the
  // new list is indexed.
  const std::vector<ZPointMark> old = std::exchange(FShownMarks, {});
  for (const ZPointMark& mark : old)
    FShownMarkIndex[static_cast<std::size_t>((mark.X - 1) * kGridSize + mark.Y - 1)] = -1;
  for (ZPointMark& mark : marks) {
    if (!OnBoard(mark.X, mark.Y)) continue;
    int& index = FShownMarkIndex[static_cast<std::size_t>((mark.X - 1) * kGridSize + mark.Y - 1)];
    // A second mark for the same point merges into the first: its shape and label override only
    // when set, and Chosen is kept if either has it.
    if (index < 0) {
      index = static_cast<int>(FShownMarks.size());
      FShownMarks.push_back(std::move(mark));
      continue;
    }
    ZPointMark& kept = FShownMarks[static_cast<std::size_t>(index)];
    if (mark.Shape != shNone) kept.Shape = mark.Shape;
    if (!mark.Label.empty()) kept.Label = std::move(mark.Label);
    kept.Chosen = kept.Chosen || mark.Chosen;
  }
  // The old points are redrawn too, so marks no longer listed disappear.
  for (const ZPointMark& mark : old)
    Cell(mark.X, mark.Y)->Redraw(false);
  for (const ZPointMark& mark : FShownMarks)
    Cell(mark.X, mark.Y)->Redraw(false);
}

const ZPointMark* ZBadukTable::ShownMarkAt(int X, int Y) const {
  // Points outside the grid have no slot and so never carry a mark.
  if (X < 1 || Y < 1 || X > kGridSize || Y > kGridSize) return nullptr;
  const int index = FShownMarkIndex[static_cast<std::size_t>((X - 1) * kGridSize + Y - 1)];
  return index < 0 ? nullptr : &FShownMarks[static_cast<std::size_t>(index)];
}

}  // namespace dolmira
