#include "dolmira/format.h"

#include <array>
#include <utility>

#include "formats/record_formats.h"

namespace dolmira {
namespace {

// Each format of the library and its row in the core's table of formats.
constexpr std::array<std::pair<Format, RecordFormat>, 10> kFormats = {{
    {Format::Sgf, RecordFormat::Sgf},
    {Format::Mgt, RecordFormat::Mgt},
    {Format::Bdl, RecordFormat::Bdl},
    {Format::Bdt, RecordFormat::Bdt},
    {Format::Bdx, RecordFormat::Bdx},
    {Format::Bdw, RecordFormat::Bdw},
    {Format::Eps, RecordFormat::Eps},
    {Format::Gib, RecordFormat::Gib},
    {Format::Ngf, RecordFormat::Ngf},
    {Format::Ugf, RecordFormat::Ugf},
}};

}  // namespace

std::optional<Format> formatFromName(std::string_view fileName) {
  const RecordFormatRow* row = FindRecordFormat(FileExtension(fileName));
  if (!row) return std::nullopt;
  // The parts of a game cut into diagrams are diagrams, read as .bdt files are; .ugi files are
  // UGF files.
  RecordFormat core = row->format;
  if (core == RecordFormat::GamePart) core = RecordFormat::Bdt;
  if (core == RecordFormat::Ugi) core = RecordFormat::Ugf;
  for (const auto& [format, known] : kFormats) {
    if (known == core) return format;
  }
  return std::nullopt;
}

std::string extensionOf(Format format) {
  for (const auto& [known, core] : kFormats) {
    if (known == format) return std::string(RecordFormatOf(core).extension);
  }
  return "";
}

}  // namespace dolmira
