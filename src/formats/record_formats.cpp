// The table of record file formats and the look-ups by extension.
#include "formats/record_formats.h"

#include <array>

#include "text/byte_strings.h"

namespace dolmira {
namespace {

constexpr std::array<RecordFormatRow, 12> kRows = {{
    {RecordFormat::Bdl,
     "bdl",
     ".bdl",
     RecordReader::BdlGame,
     false,
     false,
     {"BDL 바둑 파일", "*.bdl", "*.bdl", true, "*.b??"}},
    {RecordFormat::Bdt,
     "bdt",
     ".bdt",
     RecordReader::BdlDiagram,
     false,
     false,
     {"BDT 바둑 파일", "*.bdt", "*.bdt", true, ""}},
    {RecordFormat::Bdx,
     "bdx",
     ".bdx",
     RecordReader::Bdx,
     false,
     false,
     {"BDX 바둑 파일", "*.bdx", "*.bdx", true, ""}},
    {RecordFormat::Bdw,
     "bdw",
     ".bdw",
     RecordReader::Bdw,
     false,
     true,
     {"BDW 바둑 파일", "*.bdw", "*.bdw", true, ""}},
    {RecordFormat::Eps,
     "eps",
     ".eps",
     RecordReader::Eps,
     false,
     false,
     {"EPS 바둑 파일", "*.bdt.eps", "*.b??.eps", true, "*.b??.eps"}},
    {RecordFormat::GamePart,
     "b01-b99",
     "",
     RecordReader::BdlDiagram,
     false,
     false,
     {"BDT 바둑 나뉜 파일", "*.b01~b99",
      "*.b0?;*.b1?;*.b2?;*.b3?;*.b4?;*.b5?;*.b6?;*.b7?;*.b8?;*.b9?;", false, ""}},
    {RecordFormat::Mgt,
     "mgt",
     ".mgt",
     RecordReader::Sgf,
     true,
     false,
     {"IGS 바둑 파일", "*.mgt", "*.mgt", true, "*.mgt"}},
    {RecordFormat::Sgf,
     "sgf",
     ".sgf",
     RecordReader::Sgf,
     true,
     true,
     {"IGS 바둑 파일", "*.sgf", "*.sgf", true, "*.sgf"}},
    {RecordFormat::Gib,
     "gib",
     ".gib",
     RecordReader::Gib,
     true,
     false,
     {"GIB 바둑 파일", "*.gib", "*.gib", true, "*.gib"}},
    {RecordFormat::Ngf,
     "ngf",
     ".ngf",
     RecordReader::Ngf,
     true,
     false,
     {"NGF 바둑 파일", "*.ngf", "*.ngf", true, "*.ngf"}},
    {RecordFormat::Ugf,
     "ugf",
     ".ugf",
     RecordReader::Ugf,
     true,
     false,
     {"UGF 바둑 파일", "*.ugf", "*.ugf", true, "*.ugf"}},
    {RecordFormat::Ugi,
     "ugi",
     ".ugi",
     RecordReader::Ugf,
     true,
     false,
     {"UGF 바둑 파일", "*.ugi", "*.ugi", true, "*.ugi"}},
}};

// Runs at compile time, so a row out of place stops the build rather than making RecordFormatOf
// return a wrong row.
constexpr bool RowsInTheirOrder() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (static_cast<std::size_t>(kRows[i].format) != i) return false;
  }
  return true;
}
static_assert(RowsInTheirOrder(), "RecordFormatOf finds a row by its format's number");

// ASCII only: bytes outside a to z, those of UTF-8 included, are compared as they are.
char UpperLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// ".b01" to ".b99", the letter in either case.
bool IsGamePartExtension(std::string_view extension) {
  // ".b05" and ".B42" pass; ".b00" reads as 0 and fails, and a three-character ".b1" fails the
  // size test here though ReaderOfExtension still takes it.
  return extension.size() == 4 && (extension[1] == 'b' || extension[1] == 'B') &&
         TextToIntDef(extension.substr(2), 0) >= 1;
}

// Extensions whose second and third characters after the dot read as a positive number.
bool IsNumberedExtension(std::string_view extension) {
  // The size test keeps substr's start within the view; ".x12" reads "12" and ".b1" reads "1",
  // both positive.
  return extension.size() > 2 && TextToIntDef(extension.substr(2, 2), 0) >= 1;
}

}  // namespace

std::span<const RecordFormatRow> RecordFormats() {
  return kRows;
}

const RecordFormatRow& RecordFormatOf(RecordFormat format) {
  return kRows[static_cast<std::size_t>(format)];
}

const RecordFormatRow* FindRecordFormat(std::string_view extension) {
  // The part files are checked first because their row has no extension; the loop skips that empty
  // extension, which would otherwise match the "" FileExtension gives a name without a dot.
  if (IsGamePartExtension(extension)) return &RecordFormatOf(RecordFormat::GamePart);
  for (const RecordFormatRow& row : kRows) {
    if (!row.extension.empty() && SameExtension(extension, row.extension)) return &row;
  }
  return nullptr;
}

std::optional<RecordReader> ReaderOfExtension(std::string_view extension) {
  if (const RecordFormatRow* row = FindRecordFormat(extension)) return row->reader;
  // Checked after the table, so a name found there keeps its row's reader; ".x12" lands here and
  // is read as a diagram.
  if (IsNumberedExtension(extension)) return RecordReader::BdlDiagram;
  return std::nullopt;
}

bool IsRecordExtension(std::string_view extension) {
  return ReaderOfExtension(extension).has_value();
}

std::string FileExtension(std::string_view fileName) {
  // Only the last path part counts, so "old.dir/game" has no extension, while "a/b.SGF" gives
  // ".SGF".
  const std::size_t separator = fileName.find_last_of("/\\");
  const std::string_view name =
      separator == std::string_view::npos ? fileName : fileName.substr(separator + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

bool SameExtension(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperLetter(a[i]) != UpperLetter(b[i])) return false;
  }
  return true;
}

}  // namespace dolmira
