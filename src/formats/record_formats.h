#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dolmira {

// The one table of the record file formats: which names each takes, the reader its bytes go
// to, whether it carries game facts and whether it can be written, and how the viewer's
// file-open dialog offers it. The dispatcher, the library, the tool and the viewer's dialog all
// read it, so a format is added in one row.

// The record file formats, in the order of the table (the order the file-open dialog lists
// them in).
enum class RecordFormat : std::uint8_t {
  Bdl,       // .bdl: a game with its moves
  Bdt,       // .bdt: a diagram
  Bdx,       // .bdx: a move list
  Bdw,       // .bdw: a record text stored in a file
  Eps,       // .eps: a diagram page
  GamePart,  // .b01 to .b99: one part of a game cut into diagrams
  Mgt,       // .mgt: SGF as an older editor stores it
  Sgf,       // .sgf
  Gib,       // .gib: a game as a Korean server saves it
  Ngf,       // .ngf: a game as other Korean servers save it
  Ugf,       // .ugf: a game as a Japanese server saves it
  Ugi,       // .ugi: the same format under its other extension
};

// The readers a record's bytes go to.
enum class RecordReader : std::uint8_t {
  BdlGame,     // the fixed-layout family, read with the moves after the cells
  BdlDiagram,  // the fixed-layout family, cells only
  Sgf,
  Bdx,
  Bdw,
  Eps,
  Gib,
  Ngf,
  Ugf,
};

// How the viewer's file-open dialog offers a format (texts in UTF-8). Consecutive rows of the
// same name form one entry of the dialog.
struct OpenDialogEntry {
  std::string_view name;      // the entry's description before its patterns
  std::string_view shown;     // the patterns as the description shows them
  std::string_view patterns;  // the patterns the entry filters by
  bool shownInAll;            // the entry of every record file lists `shown` in its description
  std::string_view inAll;     // what it adds to the patterns of the entry of every record file
                              // (empty when the pattern of a row before it takes its files)
};

struct RecordFormatRow {
  RecordFormat format;
  std::string_view name;       // how the tool names it ("sgf"; "b01-b99" for the game parts)
  std::string_view extension;  // its extension with the dot; empty for the game parts
  RecordReader reader;
  bool facts;     // it carries game facts (and the readers build an info text of them)
  bool writable;  // a writer of ours makes files of it
  OpenDialogEntry dialog;
};

// Every row, in the order of RecordFormat.
std::span<const RecordFormatRow> RecordFormats();

// The row of `format`.
const RecordFormatRow& RecordFormatOf(RecordFormat format);

// The row whose files have `extension` (such as ".sgf", in either case; ".b01" to ".b99" for
// the game parts), or nullptr: the names offered as record files.
const RecordFormatRow* FindRecordFormat(std::string_view extension);

// The reader of the record file `extension` names, or nothing when no reader takes it. The
// readers take a wider set than the table offers: an extension whose second and third
// characters after the dot read as a positive number (.x12, .b1) is read as a diagram.
std::optional<RecordReader> ReaderOfExtension(std::string_view extension);

// Whether a reader takes records of `extension`: the names LoadRecordFile reads rather than
// warning that it does not know them.
bool IsRecordExtension(std::string_view extension);

// The part of `fileName` after its last path separator ("/" or "\"), from its last "." on (the
// "." included); empty when that part has no ".".
std::string FileExtension(std::string_view fileName);

// Whether `a` and `b` are equal when the letters A to Z are compared without regard to case.
bool SameExtension(std::string_view a, std::string_view b);

}  // namespace dolmira
