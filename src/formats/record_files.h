#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/go_board.h"
#include "formats/game_facts.h"
#include "formats/game_tree.h"
#include "formats/read_note.h"
#include "formats/record_formats.h"
#include "formats/record_text.h"

namespace dolmira {

// What a load found the file to be.
enum class RecordVerdict : std::uint8_t {
  Loaded,        // a record of the format its name gives
  NoSignature,   // no record: a file of the fixed-layout family (.bdl, .bdt, the numbered
                 // parts) that does not begin with its signature; nothing was loaded
  NoRecord,      // no record: the reader found none of its format in the bytes (an SGF text
                 // without a game tree, a .bdx file without its section MAIN, a .bdw file
                 // without a record it knows, an EPS file without the converter's first lines)
  NotSupported,  // no reader takes the name's extension; nothing was read
};

// Whether the verdict says that the bytes hold no record of the format their name gives.
bool IsNoRecord(RecordVerdict verdict);

// What a load gave besides the board.
struct RecordLoad {
  RecordVerdict verdict = RecordVerdict::Loaded;
  std::string info;  // the info text of the facts, in UTF-8 (the formats that carry facts)
  GameFacts facts;   // the facts as the file has them, in UTF-8 (the formats that carry facts)
  RecordTextReading reading;  // what the record text reader met (.bdw only); the records it
                              // skipped only when the load was asked to keep them
  GameTree tree;  // the record's game tree (SGF and MGT; GIB, NGF and UGF when they hold comments;
                  // empty for the others)
  std::vector<int> mainLineMoves;  // per node of the tree's main line, the moves the board
                                   // played through it (see GameLine)
  std::vector<ReadNote> notes;     // what the reader left out, changed or could not decode of the
                                   // record (SGF and MGT: moves not played as the file has them;
                                   // .bdw: the records skipped, when kept; GIB, NGF and UGF: moves
                                   // and names)
  std::string damage;  // what a record cut short lacks at its end ("no closing parenthesis");
                       // empty for a whole one. The board holds what was read before it.
};

// Resets the board and loads the record file `fileName` with the reader its extension names
// (see ReaderOfExtension). The name is the one the file system knows (UTF-8), not code page 949
// like the texts of the system. Shows no message box: the verdict says what the file was. The
// board shows its stones again, sounds again and the cursor is the default afterwards, also
// when a reader throws (the error is passed on: the platform's file errors, ZeroByteError,
// ConversionError, SgfBoardSizeError, also for a GIB, NGF or UGF board outside 2 to 19 lines,
// ZMoveLimitError). With `keepSkipped` the records that the
// record text reader skipped are kept in the outcome, one string each.
RecordLoad ReadRecordFile(ZBadukTable& table, const std::string& fileName,
                          bool keepSkipped = false);

// ReadRecordFile on a record's bytes in memory, read under its file name (UTF-8): the name's
// extension chooses the reader and the name stands for the record in the readers' errors; no
// file is opened.
RecordLoad ReadRecordBytes(ZBadukTable& table, const std::string& fileName, std::string_view bytes,
                           bool keepSkipped = false);

// ReadRecordFile that also shows the viewer's message box for the verdict, before the board
// is shown again: an error that this is no record file for a fixed-layout file without its
// signature, a warning that the format is not supported yet for an extension no reader takes.
// Returns the info text in code page 949 (empty for the formats that carry no facts).
std::string LoadRecordFile(ZBadukTable& table, const std::string& fileName);

// LoadRecordFile on a record's bytes in memory under its file name, as ReadRecordBytes reads
// them. The bytes are the load's own: those of a record kept as text are let go once its text
// is made, so that a large record is held once while it is read.
std::string LoadRecordFileBytes(ZBadukTable& table, const std::string& fileName, std::string bytes);

// LoadRecordFile and LoadRecordFileBytes giving the load whole, its tree included, for a viewer
// that shows a line of the tree (the info text stays UTF-8 there).
RecordLoad ShowRecordFile(ZBadukTable& table, const std::string& fileName);
RecordLoad ShowRecordFileBytes(ZBadukTable& table, const std::string& fileName, std::string bytes);

}  // namespace dolmira
