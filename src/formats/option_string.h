#pragma once

#include <string>

#include "board/go_board.h"

namespace dolmira {

// The board's display options as "BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;
// ShowRuller=1;SoundEnabled=1;" (always all five, in this order). A plain board colour is
// written as "$" and at least six uppercase hexadecimal digits, a system colour as eight.
std::string OptionString(const ZBadukTable& table);

// Applies the items of an option string in order through the board's writers. Keys and the
// values "WoodColor" and "1" match exactly; other keys are ignored, settings not named keep
// their values.
void SetOptionString(ZBadukTable& table, const std::string& options);

}  // namespace dolmira
