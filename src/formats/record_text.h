#pragma once

#include <string>
#include <vector>

#include "board/go_board.h"

namespace dolmira {

// The board's record as text: "P=B,1;" (first colour and number), "V=l,t,r,b;" (view window),
// "Sn=x,y,type,shape,text;" (preset cells as they stood before the first move: a set-up stone
// taken in the game is written as a plain stone), then one "On=c,x,y[,seconds];" per move (a pass
// is "On=X,0,0;") and one "Dn=c,x,y;" per stone removed. Colours are read alternating from the
// first, so a move that breaks the alternation is preceded by "C=B;" or "C=W;", which names the
// colour of the next move. Moves the board to its last move first.
std::string GetRecordText(ZBadukTable& table);

// What reading a record text met besides the board: how many records it knew, and each record
// it skipped for a key it does not know (trimmed, code page 949), in the order of the text; a
// reader that only needs to know whether any record was known keeps none (`keepSkipped`).
struct RecordTextReading {
  int known = 0;
  std::vector<std::string> skipped;
  bool keepSkipped = true;
};

// Replaces the board's record with the one in `text`; an empty text changes nothing. Records
// are read up to the first empty one; unknown records and points off the board are skipped, and
// a number that does not convert takes its default. Moves are played without the rule checks
// and without sound, in alternating colours unless a C record names one; an O record at column
// 0, row 0 is a pass, and seconds are held within the 16 bits a move-list entry keeps. Throws
// ZMoveLimitError, with the moves before it read, for a move numbered beyond kMaxMoveNo, and
// ZeroByteError, leaving the board as it was, for a zero byte with more text after it.
void SetRecordText(ZBadukTable& table, const std::string& text);

// SetRecordText that also tells `reading` what it met, record by record as it goes.
void SetRecordTextWithReading(ZBadukTable& table, const std::string& text,
                              RecordTextReading& reading);

// Sets up the cell (X, Y) when it lies on the board: its type, then a shape other than shNone,
// then a non-empty text, then the preset flag. Only the low 8 bits of Typ and Shape are used.
void SetPresetStone(ZBadukTable& table, int X, int Y, int Typ, int Shape, const std::string& Text,
                    bool Preset);

}  // namespace dolmira
