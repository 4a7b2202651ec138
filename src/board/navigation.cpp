// Navigation: showing the position after any move, cutting the record back, the marker.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "board/go_board.h"

namespace dolmira {

void ZBadukTable::AppendMove(const ZBadukMove& entry) {
  if (!FMoves.empty() && entry.MoveNo < FMoves.back().MoveNo) FMovesOrdered = false;
  FMoves.push_back(entry);
}

void ZBadukTable::DropLastMove() {
  FMoves.pop_back();
  if (FMoves.empty()) FMovesOrdered = true;
}

std::size_t ZBadukTable::FirstEntryAfter(int moveNo) const {
  // Entries before the result have MoveNo <= moveNo; the walks pass over them without effect.
  if (!FMovesOrdered) return 0;
  const auto it =
      std::upper_bound(FMoves.begin(), FMoves.end(), moveNo,
                       [](int value, const ZBadukMove& entry) { return value < entry.MoveNo; });
  return static_cast<std::size_t>(it - FMoves.begin());
}

bool ZBadukTable::TakenStoneNumbered(const ZBadukMove& E) {
  // A removal keeps the number of the stone it took, and 0 for a set-up stone, which has none;
  // the stone of move 0 is told apart by its own entry, at the same point before the removal.
  if (E.Number != 0) return true;
  if (E.MoveNo <= 0) return false;
  const ZBadukStone* moveZero = GetMoveStone(0);
  return moveZero && moveZero == Cell(E.X, E.Y);
}

void ZBadukTable::PutBackTakenStone(const ZBadukMove& E) {
  if (OnBoard(E.X, E.Y)) Cell(E.X, E.Y)->PlaceStone(E.Color, E.Number, TakenStoneNumbered(E));
}

void ZBadukTable::SetOrderNo(int V) {
  if (V < FStartOrderNo - 1 || V > FOrderNum) return;
  const bool sound = FSoundEnabled;
  if (std::int64_t{V} - FOrderNo > 1 || std::int64_t{FOrderNo} - V > 1) FSoundEnabled = false;

  if (V < FOrderNo) {
    std::size_t i = FMovesOrdered ? FirstEntryAfter(FOrderNo) : FMoves.size();
    while (i > 0) {
      const ZBadukMove& E = FMoves[--i];
      if (E.MoveNo <= V) break;
      if (E.MoveNo > FOrderNo) continue;
      if (E.Kind == mkDead) {
        PutBackTakenStone(E);
        if (E.Color == stBlack) --FDeadBlack;
        if (E.Color == stWhite) --FDeadWhite;
      } else if (OnBoard(E.X, E.Y)) {
        Cell(E.X, E.Y)->SetStoneType(stNone);
      }
      FOrderNo = E.MoveNo;
    }
  }

  if (V > FOrderNo) {
    bool Placed = false;
    for (std::size_t i = FirstEntryAfter(FOrderNo); i < FMoves.size(); ++i) {
      const ZBadukMove& E = FMoves[i];
      if (E.MoveNo > V) break;
      if (E.Kind == mkStone && E.MoveNo > FOrderNo) {
        if (OnBoard(E.X, E.Y)) Cell(E.X, E.Y)->PlaceStone(E.Color, E.Number);
        FOrderNo = E.MoveNo;
        Placed = true;
      } else if (E.Kind == mkDead && E.MoveNo >= FOrderNo && Placed) {
        if (OnBoard(E.X, E.Y)) Cell(E.X, E.Y)->SetStoneType(stNone);
        FOrderNo = E.MoveNo;
        if (E.Color == stBlack) ++FDeadBlack;
        if (E.Color == stWhite) ++FDeadWhite;
      }
    }
  }

  FOrderNo = V;
  SetMarkingNo(V);
  FSoundEnabled = sound;
  FireChangeOrderNo();
}

int ZBadukTable::LowestOrderNo() const {
  return std::min(0, FStartOrderNo - 1);
}

void ZBadukTable::SetOrderNum(int V) {
  if (FRecordEmpty || V < LowestOrderNo() || V >= FOrderNum) return;
  while (!FMoves.empty() && FMoves.back().MoveNo > V) {
    const ZBadukMove E = FMoves.back();
    stType R = stNone;
    if (OnBoard(E.X, E.Y)) {
      ZBadukStone& cell = *Cell(E.X, E.Y);
      if (E.Kind == mkDead) {
        R = E.Color;
        PutBackTakenStone(E);
        if (E.Color == stBlack) --FDeadBlack;
        if (E.Color == stWhite) --FDeadWhite;
      } else {
        FCurrStoneType = cell.StoneType() == stBlack ? stWhite : stBlack;
        cell.SetStoneType(stNone);
      }
    }
    FOrderNo = E.MoveNo - 1;
    SetMarkingNo(FOrderNo);
    DropLastMove();
    if (FOnDelStone) FOnDelStone(*this, E.X, E.Y, R);
  }
  FOrderNum = V;
  FRecordEmpty = V == LowestOrderNo();
  FireChangeOrderNo();
  FireChangeOrderNum();
}

void ZBadukTable::CutRecordAtOrderNo() {
  if (FOrderNo >= FOrderNum) return;
  while (!FMoves.empty() && FMoves.back().MoveNo > FOrderNo)
    DropLastMove();
  // The colour of the move shown, so that the board's own choice of the next colour holds.
  for (auto it = FMoves.rbegin(); it != FMoves.rend() && it->MoveNo == FOrderNo; ++it) {
    if (it->Kind == mkStone) {
      if (it->Color == stBlack || it->Color == stWhite) FCurrStoneType = it->Color;
      break;
    }
  }
  // A ko taken by a dropped move binds no move of the line that follows.
  if (FKoOrderNo > FOrderNo) FKoOrderNo = FKoX = FKoY = 0;
  FOrderNum = FOrderNo;
  FRecordEmpty = FOrderNo < FStartOrderNo;
  FireChangeOrderNum();
}

void ZBadukTable::SetMarkingNo(int V) {
  if (V < LowestOrderNo() || V > FOrderNo) return;
  if (ZBadukStone* old = GetMoveStone(FMarkingNo)) old->SetStoneMark(false);
  FMarkingNo = V;
  if (ZBadukStone* stone = GetMoveStone(V)) stone->SetStoneMark(true);
}

ZBadukStone* ZBadukTable::GetMoveStone(int N) {
  // Entries keep 16-bit numbers: no entry carries a number beyond that range, and a record that
  // long (whose numbers wrapped) would otherwise be searched in full for every move played.
  if (N < std::numeric_limits<std::int16_t>::min() || N > std::numeric_limits<std::int16_t>::max())
    return nullptr;
  // A stone entry's Number equals its MoveNo, so in an ordered list the search can start at the
  // last entry of move N.
  std::size_t i = FMovesOrdered ? FirstEntryAfter(N) : FMoves.size();
  while (i > 0) {
    const ZBadukMove& E = FMoves[--i];
    if (FMovesOrdered && E.MoveNo != N) break;
    if (E.Kind == mkStone && E.Number == N) {
      return E.X > 0 && E.Y > 0 ? Cell(E.X, E.Y) : nullptr;
    }
  }
  return nullptr;
}

}  // namespace dolmira
