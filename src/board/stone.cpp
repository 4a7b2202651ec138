/*
 * Sets a cell's visible fields: each setter stores its value, clears what that value excludes and
 * has the board redraw the cell. The constructor runs through these setters to start empty.
 * PlaceStone instead puts a stone over the cell's text and shape, with a sound when the board
 * allows it, and Assign copies another cell's visible fields.
 */
#include "board/stone.h"

#include "board/go_board.h"
#include "platform/platform.h"
#include "text/byte_strings.h"

namespace dolmira {

// With no board yet, every Redraw here does nothing.
ZBadukStone::ZBadukStone() {
  SetStoneType(stNone);
  SetStoneShape(shNone);
  SetStoneChar("");
  SetStoneOrderNo(0);
  SetStoneMark(false);
  FPreset = false;
  FFlag = flNone;
}

void ZBadukStone::SetStoneType(stType v) {
  FStoneType = v;
  switch (v) {
    case stNone:
    case stBlack:
    case stWhite:
      FStoneChar.clear();
      FStoneShape = shNone;
      FStoneOrderNo = 0;
      FNumbered = false;
      FFlag = flNone;
      break;
    case stChar:
      FStoneShape = shNone;
      FStoneOrderNo = 0;
      FNumbered = false;
      break;
    case stInfo:
      FStoneChar.clear();
      FStoneOrderNo = 0;
      FNumbered = false;
      break;
    case stHousing:
    case stPass:
      break;
  }
  // Preset survives a stone or a label and is dropped only when the point empties.
  if (v == stNone) FPreset = false;
  Redraw(false);
}

void ZBadukStone::SetStoneShape(shShape v) {
  FStoneShape = v;
  // shNone only stores and does not redraw.
  if (v == shNone) return;
  FStoneChar.clear();
  FStoneOrderNo = 0;
  FNumbered = false;
  Redraw(false);
}

void ZBadukStone::SetStoneChar(const std::string& s) {
  if (s.empty()) {
    FStoneChar.clear();
    return;
  }
  FStoneChar = s;
  // An integer text on a stone, e.g. "12" on a black stone, keeps the stone; any other text, or
  // any text on an empty point, makes the cell a label, and stChar keeps the text just stored.
  if (!IsIntText(s) || FStoneType == stNone) SetStoneType(stChar);
  FStoneOrderNo = 0;
  FNumbered = false;
  FStoneShape = shNone;
  Redraw(false);
}

void ZBadukStone::SetStoneOrderNo(int n) {
  FStoneOrderNo = n;
  // Here FNumbered follows n, so a 0 hides the number; only PlaceStone shows a stone numbered 0 or
  // below.
  FNumbered = n != 0;
  Redraw(false);
}

void ZBadukStone::SetStoneMark(bool b) {
  FStoneMark = b;
  Redraw(false);
}

void ZBadukStone::SetFlag(flFlag v) {
  FFlag = v;
  // Only a set flag on a cell not yet listed is reported; clearing to flNone reports nothing.
  if (v != flNone && FTable && !FFlagListed) FTable->NoteFlagged(*this);
}

void ZBadukStone::PlaceStone(stType Typ, int OrderNo, bool Numbered) {
  if (Typ == stNone) {
    SetStoneType(stNone);
    return;
  }
  FStoneType = Typ;
  FStoneOrderNo = OrderNo;
  FNumbered = Numbered;
  Redraw(false);
  // The sound follows the redraw and plays without waiting.
  if (FTable && FTable->SoundEnabled()) platform::CurrentPlatform().PlaySoundAsync("WAV_SETSTONE");
}

void ZBadukStone::Assign(const ZBadukStone* Source) {
  if (!Source) return;
  FStoneType = Source->FStoneType;
  FStoneShape = Source->FStoneShape;
  FStoneChar = Source->FStoneChar;
  FStoneOrderNo = Source->FStoneOrderNo;
  FNumbered = Source->FNumbered;
  Redraw(false);
}

const platform::Rect& ZBadukStone::Rect() const {
  // A pending layout is done first so the rectangle is current.
  if (FTable) FTable->EnsureLayout();
  return FRect;
}

void ZBadukStone::Redraw(bool Highlight) {
  if (FTable) FTable->DrawCell(*this, Highlight);
}

}  // namespace dolmira
