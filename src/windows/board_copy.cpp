#include "windows/board_copy.h"

#include <string>

#include "board/table_update.h"
#include "formats/option_string.h"
#include "formats/record_text.h"

namespace dolmira {
namespace {

// Every black and white stone of the 19 x 19 points, whatever the board size, as a preset
// stone; then the colour of the first move follows the stone of the move `source` shows.
void CopyPosition(ZBadukTable& target, ZBadukTable& source) {
  for (int x = 1; x <= 19; ++x) {
    for (int y = 1; y <= 19; ++y) {
      const ZBadukStone& from = *source.Cell(x, y);
      if (from.StoneType() != stBlack && from.StoneType() != stWhite) continue;
      ZBadukStone& to = *target.Cell(x, y);
      to.Assign(&from);
      if (!from.Preset()) {
        to.SetStoneChar("");
        to.SetStoneOrderNo(0);
      }
      to.SetPreset(true);
    }
  }
  const ZBadukStone* shown = source.GetMoveStone(source.OrderNo());
  target.SetStartStoneType(shown && shown->StoneType() == stBlack ? stWhite : stBlack);
}

// The whole record; GetRecordText moves `source` to its last move, so both boards are put
// back on the move it showed.
void CopyRecord(ZBadukTable& target, ZBadukTable& source) {
  const int shownMove = source.OrderNo();
  const std::string record = GetRecordText(source);
  SetRecordText(target, record);
  target.SetOrderNo(shownMove);
  source.SetOrderNo(shownMove);
}

}  // namespace

void CopyBoardFrom(ZBadukTable& target, ZBadukTable& source, bool positionOnly) {
  const ZTableUpdate update(target);
  target.ResetBoard();
  target.SetShowStone(false);
  source.SetShowStone(false);
  if (positionOnly) {
    CopyPosition(target, source);
  } else {
    CopyRecord(target, source);
  }
  SetOptionString(target, OptionString(source));
  target.SetShowStone(true);
  source.SetShowStone(true);
  target.SetViewRect(source.ViewRect());
}

}  // namespace dolmira
