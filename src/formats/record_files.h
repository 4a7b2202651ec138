#pragma once

#include <string>
#include <string_view>

#include "board/go_board.h"
#include "formats/game_facts.h"
#include "formats/record_text.h"

namespace dolmira {

// The part of `fileName` after its last path separator ("/" or "\"), from its last "." on (the
// "." included); empty when that part has no ".".
std::string FileExtension(std::string_view fileName);

// Whether `a` and `b` are equal when the letters A to Z are compared without regard to case.
bool SameExtension(std::string_view a, std::string_view b);

// Whether `extension` names one of the parts of a game cut into diagram files: ".b01" to ".b99"
// (the letter in either case). The readers take a wider set; this is the set the tool and the
// library offer as record files.
bool IsGamePartExtension(std::string_view extension);

// Whether a reader takes records of `extension` (such as ".sgf", in either case): the names
// LoadRecordFile reads rather than warning that it does not know them.
bool IsRecordExtension(std::string_view extension);

// Resets the board and loads the record file `fileName` with the reader its extension names;
// returns the info text the reader built (empty for every kind but SGF and MGT). The name is the
// one the file system knows (UTF-8), not code page 949 like the texts of the system. Shows a
// warning for an extension no reader takes. The board shows its stones again, sounds again and
// the cursor is the default afterwards, also when a reader throws (the error is passed on).
std::string LoadRecordFile(ZBadukTable& table, const std::string& fileName);

// LoadRecordFile with the info text in UTF-8: the facts exactly as the file has them, also
// characters that code page 949 lacks (which LoadRecordFile's text shows as '?').
std::string LoadRecordFileUtf8Info(ZBadukTable& table, const std::string& fileName);

// Loads like LoadRecordFile and gives the facts of an SGF or MGT file exactly as the file has
// them, in UTF-8; empty facts for the other formats, which hold none.
GameFacts LoadRecordFileFacts(ZBadukTable& table, const std::string& fileName);

// LoadRecordFileFacts on a record's bytes in memory, read by the same readers as a file: the
// reader is the one that `extension` (such as ".sgf") names, .bdl read as a game and .bdt or a
// numbered part as a diagram. What the record text reader of a .bdw record met goes to
// `reading` when given.
GameFacts LoadRecordBytesFacts(ZBadukTable& table, std::string_view bytes,
                               std::string_view extension, RecordTextReading* reading = nullptr);

}  // namespace dolmira
