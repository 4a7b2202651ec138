#pragma once

#include <string>
#include <string_view>

#include "board/go_board.h"
#include "formats/record_text.h"

namespace dolmira {

// Reads a .bdw file, a record text stored in a file (line breaks may stand between records),
// into the board. Throws platform::FileOpenError when the file cannot be opened; an empty file
// loads nothing. Throws ZeroByteError, loading nothing, for a zero byte with more text after it
// (zero bytes that pad the end are read as its end).
void LoadBdwFile(ZBadukTable& table, const std::string& fileName);

// The same for the file's bytes; what the record text reader met goes to `reading` when given.
void LoadBdwBytes(ZBadukTable& table, std::string_view bytes, RecordTextReading* reading = nullptr);

// The same for the file's text as RecordFileText makes it of the bytes; what the record text
// reader met goes to `reading`.
void LoadBdwText(ZBadukTable& table, const std::string& text, RecordTextReading& reading);

}  // namespace dolmira
