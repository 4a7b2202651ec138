#include "record_job.h"

#include <memory>

#include "board_settings.h"
#include "diagram.h"
#include "formats/conversion_error.h"
#include "formats/record_files.h"
#include "formats/record_text.h"
#include "formats/sgf_writer.h"
#include "game_info.h"
#include "headless/headless_platform.h"
#include "input_read.h"
#include "native/png_file.h"
#include "render/table_painter.h"
#include "text/codec.h"
#include "text/byte_strings.h"

namespace dolmira::cli {
namespace {

// The message boxes of the readers, in the words of the tool.
std::string ReaderMessage(const std::string& cp949) {
  static const std::string unsupported = text::Utf8ToCp949("아직 지원되지 않는 파일 형식입니다");
  static const std::string notRecord = text::Utf8ToCp949("기보 화일이 아닙니다.");
  if (cp949 == unsupported) return "not a record format the tool reads";
  if (cp949 == notRecord) return "not a record file (unknown header)";
  return "the reader refused the file";
}

// Whether the board holds anything a record could have given it.
bool HoldsRecord(const ZBadukTable& table, const GameFacts& facts) {
  if (!table.Moves().empty() || table.OrderNum() > 0 || !table.ReplaceList().empty()) return true;
  if (table.StartOrderNo() != 1 || table.StartStoneType() != stBlack) return true;
  if (HoldsFacts(facts)) return true;
  for (int x = 1; x <= table.BoardSize(); ++x) {
    for (int y = 1; y <= table.BoardSize(); ++y) {
      const ZBadukStone& cell = *table.Cell(x, y);
      if (cell.StoneType() != stNone || cell.Preset()) return true;
    }
  }
  return false;
}

// An SGF game tree that holds no move, stone or fact is still a record: "(;" starts one.
bool HasSgfGameTree(std::string_view bytes) {
  for (std::size_t open = bytes.find('('); open != std::string_view::npos;
       open = bytes.find('(', open + 1)) {
    const std::size_t next = bytes.find_first_not_of(" \t\r\n", open + 1);
    if (next != std::string_view::npos && bytes[next] == ';') return true;
  }
  return false;
}

// The byte readers know no file name; a field that does not convert is told without one, since
// every failure is shown after the name of its file.
GameFacts LoadBytes(ZBadukTable& table, std::string_view bytes, const std::string& extension) {
  try {
    return LoadRecordBytesFacts(table, bytes, extension);
  } catch (const ConversionError& error) {
    throw std::runtime_error("'" + error.Text() + "' is not a valid integer value (key " +
                             error.Key() + ")");
  }
}

// Loads the record onto the board; returns its game facts. A message box a reader shows, and a
// file from which nothing could be read, are failures.
GameFacts Load(ZBadukTable& table, const RecordSource& source, const Options& options,
               headless::HeadlessPlatform& host) {
  if (source.data) {
    SetRecordText(table, ReplaceAll(text::Utf8ToCp949(*source.data), "\r\n", ""));
    return {};
  }
  // A file is read once, here, and its bytes go to the reader its extension names.
  const std::string fileBytes = source.bytes ? std::string() : ReadInputFile(source.path);
  const std::string_view bytes = source.bytes ? std::string_view(*source.bytes) : fileBytes;
  const std::string extension = source.bytes ? options.format : FileExtension(source.path);
  const GameFacts facts = LoadBytes(table, bytes, extension);
  if (!host.Messages().empty()) throw std::runtime_error(ReaderMessage(host.Messages()[0].text));
  if (HoldsRecord(table, facts)) return facts;
  const bool sgf = SameExtension(extension, ".sgf") || SameExtension(extension, ".mgt");
  if (sgf && HasSgfGameTree(bytes)) return facts;
  throw std::runtime_error("no record found in the file");
}

// The move shown when none is asked for: the last, or the position before the first move of a
// record that has none.
int LastMove(const ZBadukTable& table) {
  return std::max(table.OrderNum(), table.StartOrderNo() - 1);
}

void CheckMove(const ZBadukTable& table, int move, const char* what) {
  if (move >= table.StartOrderNo() - 1 && move <= LastMove(table)) return;
  const std::string moves = MoveCount(table) == 0
                                ? "it has no moves"
                                : "moves " + std::to_string(table.StartOrderNo()) + " to " +
                                      std::to_string(table.OrderNum());
  throw std::runtime_error(std::string("the record has no ") + what + " " + std::to_string(move) +
                           " (" + moves + ")");
}

RecordResult Render(const Options& options, const RecordSource& source,
                    headless::HeadlessPlatform& host) {
  ZBadukTable table;
  table.SetPainter(std::make_unique<render::TablePainter>(table));
  table.SetRecordTime(false);
  ApplyBoardSettings(table, PictureOf(options));
  if (options.size) table.SetSize(options.size->first, options.size->second);
  Load(table, source, options, host);
  ApplyDisplayFlags(table, options.display);

  RecordResult result;
  const int move = options.move.value_or(LastMove(table));
  CheckMove(table, move, "move");
  if (options.display.numbersFrom) {
    const int first = *options.display.numbersFrom;
    CheckMove(table, first, "move");
    if (first > move) throw std::runtime_error("numbers from a move after the one shown");
    const std::vector<std::string> notes = ShowDiagram(table, first, move);
    if (!notes.empty()) {
      std::string line = "moves " + std::to_string(first) + "-" + std::to_string(move) + ": ";
      for (std::size_t i = 0; i < notes.size(); ++i)
        line += (i ? ", " : "") + notes[i];
      result.notes.push_back(line);
    }
  } else {
    table.SetOrderNo(move);
  }
  // The board is placed in its window only now: a board without a window paints nothing, so
  // the load and the moves above change cells without drawing each one, and the picture is
  // painted once, whole.
  headless::HeadlessSurface window;
  table.SetParent(&window);
  window.PaintNow(table);
  result.bytes = native::EncodePng(*window.Screen());
  return result;
}

RecordResult Convert(const Options& options, const RecordSource& source, OutputFormat format,
                     headless::HeadlessPlatform& host) {
  ZBadukTable table;
  table.SetRecordTime(false);
  const GameFacts facts = Load(table, source, options, host);
  RecordResult result;
  if (format == OutputFormat::Sgf) {
    result.bytes = WriteSgf(table, facts, std::string("Dolmira:") + DOLMIRA_VERSION);
  } else {
    result.bytes = GetRecordText(table);
    if (HoldsFacts(facts)) result.notes.push_back("BDW keeps no game facts; they are left out");
  }
  return result;
}

RecordResult Read(const Options& options, const RecordSource& source,
                  headless::HeadlessPlatform& host) {
  ZBadukTable table;
  table.SetRecordTime(false);
  const GameFacts facts = Load(table, source, options, host);
  RecordResult result;
  if (options.command == Command::Text) {
    result.text = text::Cp949ToUtf8(GetRecordText(table)) + "\n";
  } else if (options.json) {
    result.text = InfoJson(source.name, facts, table);
  } else {
    result.text = InfoLines(facts, table);
  }
  return result;
}

}  // namespace

RecordResult ProcessRecord(const Options& options, const RecordSource& source,
                           OutputFormat format) {
  headless::HeadlessPlatform host;
  host.SetRecording(true);
  try {
    switch (options.command) {
      case Command::Render:
        return Render(options, source, host);
      case Command::Convert:
        return Convert(options, source, format, host);
      case Command::Text:
      case Command::Info:
        return Read(options, source, host);
    }
  } catch (const std::exception& error) {
    RecordResult failed;
    failed.error = error.what();
    return failed;
  }
  return {};
}

}  // namespace dolmira::cli
