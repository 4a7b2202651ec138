#pragma once

#include <string>
#include <string_view>

#include "board/go_board.h"

namespace dolmira {

// Plays the moves of a .bdx file (an INI file: section MAIN, EVENTNUM moves O1..On, each
// "n,column-1,row-1") onto the board with the rule checks on; returns whether the file has the
// section MAIN (a file without it is no move list). Throws platform::FileOpenError when the file
// cannot be opened. Throws ConversionError when a move is missing or a field is no integer; the
// moves played before it stay. Throws ZeroByteError, playing nothing, for a zero byte with more
// text after it.
bool LoadBdxFile(ZBadukTable& table, const std::string& fileName);

// The same for the file's bytes; `fileName` only names the source in errors.
bool LoadBdxBytes(ZBadukTable& table, std::string_view bytes, const std::string& fileName);

}  // namespace dolmira
