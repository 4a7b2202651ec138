#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dolmira {

// What stands on a point. stHousing is never stored by the system; stPass is only the colour of
// a pass entry and the type of a point off the board.
enum stType : std::uint8_t { stNone, stBlack, stWhite, stChar, stInfo, stHousing, stPass };

// The mark drawn on a point.
enum shShape : std::uint8_t { shNone, shCircle, shTriangle, shCross, shPlus, shRect };

// The work flag of the region search (flTemp) and the marks a host may draw on a point (4..9);
// 2..9 also name the kinds of region the search looks for.
enum flFlag : std::uint8_t {
  flNone,
  flTemp,
  flBlackDead,
  flWhiteDead,
  flBlackStone,
  flWhiteStone,
  flBlackArea,
  flWhiteArea,
  flEmptyArea,
  flEmptyUser
};

// What mouse clicks on the board do.
enum ZInputmode : std::uint8_t { modeGame, modeEdit, modeView, modeHousing, modeQuiz };

enum ZAlignH : std::uint8_t { ahLeft, ahCenter, ahRight };
enum ZAlignV : std::uint8_t { avTop, avCenter, avBottom };

// Why a move was refused and taken back.
enum ZBadukError : std::uint8_t { erNone, erSuicide, erKo };

enum ZBorderStyle : std::uint8_t { bsNone, bsSingle };

enum ZMoveKind : std::uint8_t { mkStone, mkDead };

// One entry of a board's move list. Numbers keep their low 16 bits.
struct ZBadukMove {
  ZMoveKind Kind = mkStone;
  stType Color = stNone;
  std::int16_t X = 0;
  std::int16_t Y = 0;
  std::int16_t Number = 0;
  std::int16_t MoveNo = 0;
  std::int16_t Seconds = 0;

  bool operator==(const ZBadukMove&) const = default;
};

// A move the rules refused because its point already held a stone: the number and colour it
// would have had, and its point. The board keeps them for whoever reads a record, and nothing
// else (no event, no picture, no record text) knows of them.
struct ZRefusedMove {
  int Number = 0;
  stType Color = stNone;
  int X = 0;
  int Y = 0;

  bool operator==(const ZRefusedMove&) const = default;
};

// The range of move numbers an entry can hold; the board plays no move numbered outside it.
constexpr int kMinMoveNo = std::numeric_limits<std::int16_t>::min();
constexpr int kMaxMoveNo = std::numeric_limits<std::int16_t>::max();

// Seconds as an entry keeps them: held within its 16 bits, so that a long think is not cut to a
// small or negative number.
constexpr std::int16_t EntrySeconds(int seconds) {
  return static_cast<std::int16_t>(std::clamp<int>(
      seconds, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// Key state of a mouse click as the board reports it.
constexpr int kKeyLeft = 1;
constexpr int kKeyRight = 2;
constexpr int kKeyShift = 4;
constexpr int kKeyControl = 8;

}  // namespace dolmira
