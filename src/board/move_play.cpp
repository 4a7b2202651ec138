// Playing moves: the rule engine of the board (occupied points, captures, suicide, ko).
#include <algorithm>

#include "board/go_board.h"
#include "board/move_limit_error.h"
#include "text/codec.h"

namespace dolmira {
namespace {

// A fixed 19-line extent, independent of BoardSize; PutStone treats any point outside it as a
// pass.
bool InPlayableExtent(int x, int y) {
  return x >= 1 && x <= 19 && y >= 1 && y <= 19;
}

// The symbol a replace note gives a colour: code page 949 "●" and "○".
const std::string& ReplaceSymbol(stType color) {
  static const std::string black = text::Utf8ToCp949("●");
  static const std::string white = text::Utf8ToCp949("○");
  static const std::string none;
  return color == stBlack ? black : color == stWhite ? white : none;
}

// neighbours is 4 (orthogonal) or 8 (with diagonals); region[t] means a cell of stType t belongs
// to the region, and wall[t] means it closes it. GroupEnclosed checks t <= stPass before indexing.
struct RegionKind {
  int neighbours;
  bool region[7];  // by stType
  bool wall[7];
};

// The region and wall sets of each kind of region; types in neither set are openings.
const RegionKind* RegionOf(flFlag kind) {
  //                                  None   Black  White  Char   Info   Housing Pass
  static const RegionKind blackDead{4,
                                    {false, true, false, false, false, false, false},
                                    {false, false, true, false, false, false, false}};
  static const RegionKind whiteDead{4,
                                    {false, false, true, false, false, false, false},
                                    {false, true, false, false, false, false, false}};
  static const RegionKind blackStone{8,
                                     {true, true, false, false, false, false, false},
                                     {false, false, true, false, false, false, false}};
  static const RegionKind whiteStone{8,
                                     {true, false, true, false, false, false, false},
                                     {false, true, false, false, false, false, false}};
  static const RegionKind blackArea{4,
                                    {true, false, false, false, false, false, false},
                                    {false, true, false, false, false, false, false}};
  static const RegionKind whiteArea{4,
                                    {true, false, false, false, false, false, false},
                                    {false, false, true, false, false, false, false}};
  static const RegionKind emptyArea{4,
                                    {true, false, false, false, false, false, false},
                                    {false, true, true, false, false, false, false}};
  // blackDead, for example, spreads over black stones and is closed only by white ones, so one
  // empty orthogonal neighbour, a liberty, opens it; the Stone kinds also spread over empty
  // points.
  switch (kind) {
    case flBlackDead:
      return &blackDead;
    case flWhiteDead:
      return &whiteDead;
    case flBlackStone:
      return &blackStone;
    case flWhiteStone:
      return &whiteStone;
    case flBlackArea:
      return &blackArea;
    case flWhiteArea:
      return &whiteArea;
    case flEmptyArea:
    case flEmptyUser:
      return &emptyArea;
    default:
      return nullptr;
  }
}

// Indices 0..3 are the orthogonal offsets x-1, x+1, y-1, y+1; indices 4..7 are the diagonals.
constexpr int kNeighbourDx[8] = {-1, +1, 0, 0, -1, +1, -1, +1};
constexpr int kNeighbourDy[8] = {0, 0, -1, +1, -1, -1, +1, +1};

}  // namespace

ZBadukMove* ZBadukTable::PutStone(int X, int Y, bool CheckRules, int Seconds) {
  const bool onGrid = InPlayableExtent(X, Y);
  const stType T = onGrid ? Cell(X, Y)->StoneType() : stPass;
  const int next = FRecordEmpty ? FStartOrderNo : FOrderNum + 1;
  // A refused move only leaves a RefusedMoves note; numbering, colour and the board stay as they
  // were.
  if (onGrid && CheckRules && T != stNone) {
    const stType color = FRecordEmpty                ? FStartStoneType
                         : FCurrStoneType == stWhite ? stBlack
                                                     : stWhite;
    FRefusedMoves.push_back({next, color, X, Y});
    return nullptr;
  }

  // Refused before anything changes, so the record read so far stays whole.
  if (next < kMinMoveNo || next > kMaxMoveNo) throw ZMoveLimitError(next);

  if (FRecordEmpty) {
    // Starting one below lets the shared increment give the first move StartOrderNo: with
    // StartOrderNo 1, OrderNum goes 0 then 1.
    FOrderNum = FStartOrderNo - 1;
    FCurrStoneType = FStartStoneType;
  } else {
    FCurrStoneType = FCurrStoneType == stWhite ? stBlack : stWhite;
  }
  FRecordEmpty = false;
  ++FOrderNum;
  FOrderNo = FOrderNum;

  const int number = FOrderNum;
  std::size_t entryIndex = 0;
  bool added = false;
  switch (T) {
    case stNone: {
      entryIndex = FMoves.size();
      // The caller's Seconds replace the clock count AddMove stored, and AddMove has already
      // zeroed that count.
      AddMove(mkStone, X, Y, FCurrStoneType)->Seconds = EntrySeconds(Seconds);
      added = true;
      SetMarkingNo(FOrderNo);
      if (CheckRules) {
        const int C = CheckCaptures(X, Y);
        // Both events fire only while the error state is erNone, so a move CheckCaptures rejected
        // as suicide is reported by neither.
        if (C > 0 && FLastError == erNone && FOnDeadStone) {
          FOnDeadStone(*this, X, Y, FCurrStoneType, C);
        }
        if (C < 0) {
          SetOrderNum(FOrderNum - 1);
          SetBadukError(erKo);
        }
      }
      if (FLastError == erNone) {
        if (FOnPutStone) FOnPutStone(*this, X, Y, FCurrStoneType);
        FireChangeOrderNum();
      }
      break;
    }
    case stBlack:
    case stWhite:
      // Without rule checks, a move onto a stone adds no entry and touches no cell, though number
      // and colour advance; a note is added only when a move put that stone. Example: white 52 on
      // black 37 appends ○52-●37, then a comma and a space.
      if (const ZBadukMove* M = FindMoveAt(X, Y)) {
        FReplaceList += ReplaceSymbol(FCurrStoneType) + std::to_string(FOrderNo) + "-" +
                        ReplaceSymbol(M->Color) + std::to_string(M->Number) + ", ";
      }
      break;
    case stPass:
      entryIndex = FMoves.size();
      AddMove(mkStone, 0, 0, stPass);
      added = true;
      SetMarkingNo(FOrderNo);
      break;
    default:
      break;
  }
  if (FLastError == erNone) FireChangeOrderNo();
  // number was taken before the checks: an OrderNum below it means a ko or suicide took the move
  // back, so no entry pointer is returned.
  const bool takenBack = FOrderNum < number;
  if (!added || takenBack || entryIndex >= FMoves.size()) return nullptr;
  return &FMoves[entryIndex];
}

ZBadukMove* ZBadukTable::AddMove(ZMoveKind Kind, int X, int Y, stType Color) {
  ZBadukMove E;
  if (Kind == mkStone) {
    // Stone entries carry the current move number and place the numbered stone when the point is
    // on the board; other kinds empty the cell and keep the number its stone had.
    E.Number = static_cast<std::int16_t>(FOrderNum);
    if (OnBoard(X, Y)) Cell(X, Y)->PlaceStone(Color, E.Number);
  } else if (OnBoard(X, Y)) {
    ZBadukStone& cell = *Cell(X, Y);
    E.Number = static_cast<std::int16_t>(cell.StoneOrderNo());
    cell.SetStoneType(stNone);
  }
  E.Kind = Kind;
  E.Color = Color;
  E.X = static_cast<std::int16_t>(X);
  E.Y = static_cast<std::int16_t>(Y);
  E.MoveNo = static_cast<std::int16_t>(FOrderNum);
  E.Seconds = EntrySeconds(FMoveSeconds);
  // MoveNo is the move being played, so removals recorded during a move share its number; zeroing
  // the count makes each Seconds the time since the previous entry, so removals right after a
  // stone get 0.
  FMoveSeconds = 0;
  AppendMove(E);
  return &FMoves.back();
}

int ZBadukTable::CheckCaptures(int X, int Y) {
  const stType C = Cell(X, Y)->StoneType();
  if (C != stBlack && C != stWhite) return 0;
  const flFlag Own = C == stBlack ? flBlackDead : flWhiteDead;
  const flFlag Other = C == stBlack ? flWhiteDead : flBlackDead;
  int Sum = 0;
  // Indices 0..3 test the opponent groups next to the stone, and 4 tests the mover's own group;
  // captures come first so a group they free is not taken for a suicide. Flags are cleared before
  // each test because flTemp also marks visited cells.
  for (int i = 0; i < 5; ++i) {
    ClearFlags();
    const int PX = i < 4 ? X + kNeighbourDx[i] : X;
    const int PY = i < 4 ? Y + kNeighbourDy[i] : Y;
    if (!OnBoard(PX, PY)) continue;
    if (!GroupEnclosed(PX, PY, i < 4 ? Other : Own)) continue;
    if (i == 4) {
      SetOrderNum(FOrderNum - 1);
      SetBadukError(erSuicide);
      continue;
    }
    const int N = RemoveMarkedStones();
    // Ko example: black's move 40 captures one white stone at (5,5), so the ko point becomes (5,5)
    // at 40; white's move 41 at (5,5) capturing one stone returns -1.
    if (N == 1) {
      if (X == FKoX && Y == FKoY && FKoOrderNo == FOrderNo - 1) return -1;
      FKoX = PX;
      FKoY = PY;
      FKoOrderNo = FOrderNo;
    }
    Sum += N;
  }
  ClearFlags();
  return Sum;
}

bool ZBadukTable::GroupEnclosed(int X, int Y, flFlag Kind) {
  const RegionKind* kind = RegionOf(Kind);
  // The region grows depth-first from (X, Y), each cell flagged flTemp as it joins; a start cell
  // outside the kind's region is no region.
  if (!kind || !OnBoard(X, Y)) return false;
  ZBadukStone& cell = *Cell(X, Y);
  if (cell.StoneType() > stPass || !kind->region[cell.StoneType()]) return false;
  cell.SetFlag(flTemp);
  const auto isWall = [&](int x, int y) {
    const stType t = Cell(x, y)->StoneType();
    return t <= stPass && kind->wall[t];
  };
  // Every neighbour must close the region; the first opening decides, since an open part makes
  // the whole region open (the flags left behind are cleared by the caller either way).
  for (int d = 0; d < kind->neighbours; ++d) {
    const int NX = X + kNeighbourDx[d];
    const int NY = Y + kNeighbourDy[d];
    if (!OnBoard(NX, NY)) continue;
    const ZBadukStone& neighbour = *Cell(NX, NY);
    const stType t = neighbour.StoneType();
    if (neighbour.Flag() == flTemp) continue;
    if (t <= stPass && kind->region[t]) {
      // A diagonal step is blocked when both orthogonal cells beside it are walls, so an eight-way
      // region cannot slip between two wall stones.
      if (d >= 4 && isWall(X, NY) && isWall(NX, Y)) continue;
      if (!GroupEnclosed(NX, NY, Kind)) return false;
    } else if (!(t <= stPass && kind->wall[t])) {
      return false;
    }
  }
  return true;
}

int ZBadukTable::RemoveMarkedStones() {
  // Only flagged cells can be taken; visit them in column-then-row order, as a scan would.
  std::vector<ZBadukStone*>& marked = FMarked;
  marked.clear();
  for (ZBadukStone* cell : FFlagged) {
    const flFlag f = cell->Flag();
    if ((f == flTemp || f == flBlackStone || f == flWhiteStone) &&
        OnBoard(cell->PosX(), cell->PosY())) {
      marked.push_back(cell);
    }
  }
  // FStones is column-major, so sorting by address orders by x, then y: (2,5) at index 24 comes
  // before (3,1) at index 40.
  std::sort(marked.begin(), marked.end());
  int count = 0;
  for (ZBadukStone* cell : marked) {
    if (cell->StoneType() == stBlack) ++FDeadBlack;
    if (cell->StoneType() == stWhite) ++FDeadWhite;
    cell->SetFlag(flNone);
    // The stone type is read before AddMove runs; AddMove's removal branch then empties the cell.
    AddMove(mkDead, cell->PosX(), cell->PosY(), cell->StoneType());
    ++count;
  }
  return count;
}

void ZBadukTable::ClearFlags() {
  // Cells beyond a smaller board keep their flags and stay listed.
  std::size_t kept = 0;
  for (ZBadukStone* cell : FFlagged) {
    // Only cells listed by NoteFlagged are visited, so the cost follows the last regions, not the
    // whole grid.
    if (OnBoard(cell->PosX(), cell->PosY())) {
      cell->FFlag = flNone;
      cell->FFlagListed = false;
    } else {
      FFlagged[kept++] = cell;
    }
  }
  FFlagged.resize(kept);
}

const ZBadukMove* ZBadukTable::FindMoveAt(int X, int Y) const {
  // Searching from the newest entry makes the latest stone at the point win; removal entries are
  // skipped.
  for (auto it = FMoves.rbegin(); it != FMoves.rend(); ++it) {
    if (it->Kind == mkStone && it->X == X && it->Y == Y) return &*it;
  }
  return nullptr;
}

}  // namespace dolmira
