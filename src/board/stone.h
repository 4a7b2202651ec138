#pragma once

#include <string>

#include "board/board_types.h"
#include "platform/rect.h"

namespace dolmira {

class ZBadukTable;

// One cell of a board's 20 x 20 grid: a point of the board, or a ruler cell beside it. Writing a
// visible field clears the fields it excludes and has the board draw the cell at once.
class ZBadukStone {
 public:
  // A cell of no board: it never draws and never sounds.
  ZBadukStone();
  ZBadukStone(const ZBadukStone&) = delete;
  ZBadukStone& operator=(const ZBadukStone&) = delete;

  stType StoneType() const { return FStoneType; }
  // stNone/stBlack/stWhite clear text, shape, number and flag; stChar keeps the text; stInfo keeps
  // the shape; stNone also clears Preset. Always redraws.
  void SetStoneType(stType v);

  shShape StoneShape() const { return FStoneShape; }
  // A shape other than shNone clears text and number and redraws.
  void SetStoneShape(shShape v);

  const std::string& StoneChar() const { return FStoneChar; }
  // A non-empty text becomes a label; an integer text stays on a stone as its label.
  void SetStoneChar(const std::string& s);

  int StoneOrderNo() const { return FStoneOrderNo; }
  // A number other than 0 becomes the stone's number; 0 takes the number away.
  void SetStoneOrderNo(int n);
  // Whether the cell shows a number: a move's stone carries one even when it is 0 or below,
  // a set-up stone only the one it was given.
  bool Numbered() const { return FNumbered; }

  bool StoneMark() const { return FStoneMark; }
  void SetStoneMark(bool b);

  bool Preset() const { return FPreset; }
  void SetPreset(bool b) { FPreset = b; }

  flFlag Flag() const { return FFlag; }
  // Plain store; the board keeps track of flagged cells so that clearing them is cheap.
  void SetFlag(flFlag v);

  ZBadukTable* Table() const { return FTable; }
  int PosX() const { return FPosX; }
  int PosY() const { return FPosY; }
  // The cell's pixel rectangle in the board's current layout.
  const platform::Rect& Rect() const;

  // Puts a stone with its move number, keeping text, shape, marker, preset and flag; sounds when
  // the board's SoundEnabled is set. stNone empties the point instead, silently.
  void PlaceStone(stType Typ, int OrderNo) { PlaceStone(Typ, OrderNo, true); }

  // Copies type, shape, text and number of another cell; anything else is ignored.
  void Assign(const ZBadukStone* Source);

  // Has the board draw this cell now; nothing without a board, a parent window or a cell size.
  void Redraw(bool Highlight);

 private:
  friend class ZBadukTable;

  // PlaceStone of a stone that may have no number (a set-up stone put back on the board).
  void PlaceStone(stType Typ, int OrderNo, bool Numbered);

  stType FStoneType = stNone;
  shShape FStoneShape = shNone;
  std::string FStoneChar;
  int FStoneOrderNo = 0;
  bool FNumbered = false;
  bool FStoneMark = false;
  bool FPreset = false;
  flFlag FFlag = flNone;
  bool FFlagListed = false;     // on the board's list of flagged cells
  bool FDrawNoted = false;      // on the held board's list of cells to draw
  bool FDrawHighlight = false;  // how it is to be drawn then
  ZBadukTable* FTable = nullptr;
  int FPosX = 0;
  int FPosY = 0;
  platform::Rect FRect;
};

}  // namespace dolmira
