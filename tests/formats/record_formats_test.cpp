#include "formats/record_formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace dolmira::test {
namespace {

// Whether `name` matches the dialog pattern `pattern` ("*" any run, "?" one character; letters
// in either case, as the file dialogs compare them).
bool Matches(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    for (std::size_t skip = 0; skip <= name.size(); ++skip) {
      if (Matches(pattern.substr(1), name.substr(skip))) return true;
    }
    return false;
  }
  return !name.empty() &&
         (pattern[0] == '?' || SameExtension(pattern.substr(0, 1), name.substr(0, 1))) &&
         Matches(pattern.substr(1), name.substr(1));
}

// Whether one of the patterns of a list separated by ";" matches `name`.
bool AnyMatches(std::string_view patterns, std::string_view name) {
  while (!patterns.empty()) {
    const std::size_t end = std::min(patterns.find(';'), patterns.size());
    if (end > 0 && Matches(patterns.substr(0, end), name)) return true;
    patterns.remove_prefix(std::min(end + 1, patterns.size()));
  }
  return false;
}

TEST(RecordFormatsTest, AnExtensionFindsItsRowAndTheReadersTakeAWiderSet) {
  const struct {
    std::string_view extension;
    std::optional<RecordFormat> format;  // the row offered for it
    std::optional<RecordReader> reader;
  } cases[] = {
      {".sgf", RecordFormat::Sgf, RecordReader::Sgf},
      {".MgT", RecordFormat::Mgt, RecordReader::Sgf},
      {".BDL", RecordFormat::Bdl, RecordReader::BdlGame},
      {".bdt", RecordFormat::Bdt, RecordReader::BdlDiagram},
      {".b01", RecordFormat::GamePart, RecordReader::BdlDiagram},
      {".B99", RecordFormat::GamePart, RecordReader::BdlDiagram},
      {".bdx", RecordFormat::Bdx, RecordReader::Bdx},
      {".bdw", RecordFormat::Bdw, RecordReader::Bdw},
      {".eps", RecordFormat::Eps, RecordReader::Eps},
      {".GIB", RecordFormat::Gib, RecordReader::Gib},
      {".ngf", RecordFormat::Ngf, RecordReader::Ngf},
      {".ugf", RecordFormat::Ugf, RecordReader::Ugf},
      {".Ugi", RecordFormat::Ugi, RecordReader::Ugf},
      {".x12", std::nullopt, RecordReader::BdlDiagram},  // read, not offered
      {".b1", std::nullopt, RecordReader::BdlDiagram},
      {".b100", std::nullopt, RecordReader::BdlDiagram},
      {".b00", std::nullopt, std::nullopt},
      {".txt", std::nullopt, std::nullopt},
      {".sgf2", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension);
    const RecordFormatRow* row = FindRecordFormat(c.extension);
    EXPECT_EQ(row ? std::optional(row->format) : std::nullopt, c.format);
    EXPECT_EQ(ReaderOfExtension(c.extension), c.reader);
    EXPECT_EQ(IsRecordExtension(c.extension), c.reader.has_value());
  }
}

// The dialog's entry of every record file shows every file the table offers: a file of a
// format missing from its patterns could not be chosen there.
TEST(RecordFormatsTest, TheDialogsEntryOfEveryRecordFileTakesEveryOfferedName) {
  std::string all;
  for (const RecordFormatRow& row : RecordFormats()) {
    if (row.dialog.inAll.empty()) continue;
    if (!all.empty()) all += ";";
    all += row.dialog.inAll;
  }
  for (const RecordFormatRow& row : RecordFormats()) {
    SCOPED_TRACE(row.name);
    // An EPS diagram is offered under the name of the diagram it shows ("game.bdt.eps").
    const std::string stem = row.format == RecordFormat::Eps ? "game.bdt" : "game";
    if (row.format == RecordFormat::GamePart) {
      for (const char* part : {".b01", ".b50", ".B99"}) {
        EXPECT_TRUE(AnyMatches(all, stem + part)) << part;
        EXPECT_TRUE(AnyMatches(row.dialog.patterns, stem + part)) << part;
      }
      continue;
    }
    EXPECT_TRUE(AnyMatches(all, stem + std::string(row.extension)));
    EXPECT_TRUE(AnyMatches(row.dialog.patterns, stem + std::string(row.extension)));
  }
  EXPECT_FALSE(AnyMatches(all, "notes.txt"));
}

}  // namespace
}  // namespace dolmira::test
