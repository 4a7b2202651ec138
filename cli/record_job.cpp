#include "record_job.h"

#include <memory>

#include "board_settings.h"
#include "diagram.h"
#include "formats/conversion_error.h"
#include "formats/record_files.h"
#include "formats/record_formats.h"
#include "formats/record_text.h"
#include "formats/sgf_writer.h"
#include "game_info.h"
#include "headless/headless_platform.h"
#include "input_read.h"
#include "native/png_file.h"
#include "render/table_painter.h"
#include "text/byte_strings.h"
#include "text/codec.h"

namespace dolmira::cli {
namespace {

// A field that does not convert is told without the file's name, since every failure is shown
// after the name of its file.
RecordLoad LoadBytes(ZBadukTable& table, const std::string& name, std::string_view bytes) {
  try {
    return ReadRecordBytes(table, name, bytes);
  } catch (const ConversionError& error) {
    throw std::runtime_error("'" + error.Text() + "' is not a valid integer value (key " +
                             error.Key() + ")");
  }
}

// Why a load that gave no record failed, in the words of the tool.
const char* FailureOf(RecordVerdict verdict) {
  switch (verdict) {
    case RecordVerdict::Loaded:
      break;
    case RecordVerdict::NoSignature:
      return "not a record file (unknown header)";
    case RecordVerdict::NoRecord:
      return "no record found in the file";
    case RecordVerdict::NotSupported:
      return "not a record format the tool reads";
  }
  return nullptr;
}

// What a load gives besides the board.
struct Loaded {
  GameFacts facts;
  GameTree tree;  // empty for a record that has none
};

// Loads the record onto the board; returns its game facts and tree. A file that holds no
// record of its format is a failure.
Loaded Load(ZBadukTable& table, const RecordSource& source, const Options& options) {
  if (source.data) {
    SetRecordText(table, ReplaceAll(text::Utf8ToCp949(*source.data), "\r\n", ""));
    return {};
  }
  // A file is read once, here, and its bytes go to the reader its extension names; standard
  // input goes by the name of the format it was given as (".sgf").
  const std::string fileBytes = source.bytes ? std::string() : ReadInputFile(source.path);
  const std::string_view bytes = source.bytes ? std::string_view(*source.bytes) : fileBytes;
  const std::string name = source.bytes ? options.format : source.path;
  // The tool reads the formats it offers, as the library does, and not every other name that a
  // reader would take too (".x12").
  if (!FindRecordFormat(FileExtension(name))) {
    throw std::runtime_error(FailureOf(RecordVerdict::NotSupported));
  }
  RecordLoad load = LoadBytes(table, name, bytes);
  if (const char* failure = FailureOf(load.verdict)) throw std::runtime_error(failure);
  return {std::move(load.facts), std::move(load.tree)};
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

RecordResult Render(const Options& options, const RecordSource& source) {
  ZBadukTable table;
  table.SetPainter(std::make_unique<render::TablePainter>(table));
  table.SetRecordTime(false);
  ApplyBoardSettings(table, PictureOf(options));
  if (options.size) table.SetSize(options.size->first, options.size->second);
  Load(table, source, options);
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

// What BDW cannot keep of a tree, as a note; empty when it keeps everything.
std::string LostInBdw(const GameTree& tree) {
  const std::size_t comments = tree.CommentCount();
  const std::size_t variations = tree.VariationCount();
  if (comments == 0 && variations == 0) return {};
  const auto count = [](std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  return "BDW keeps one line and no comments; " + count(comments, "comment", "comments") + " and " +
         count(variations, "variation", "variations") + " are left out";
}

RecordResult Convert(const Options& options, const RecordSource& source, OutputFormat format) {
  ZBadukTable table;
  table.SetRecordTime(false);
  const Loaded loaded = Load(table, source, options);
  const std::string application = std::string("Dolmira:") + DOLMIRA_VERSION;
  RecordResult result;
  if (format == OutputFormat::Sgf) {
    // A record read from SGF is written back as its tree; the others as the board holds them.
    result.bytes = loaded.tree.Empty() ? WriteSgf(table, loaded.facts, application)
                                       : WriteSgfTree(loaded.tree, application);
  } else {
    result.bytes = GetRecordText(table);
    if (HoldsFacts(loaded.facts))
      result.notes.push_back("BDW keeps no game facts; they are left out");
    if (std::string lost = LostInBdw(loaded.tree); !lost.empty())
      result.notes.push_back(std::move(lost));
  }
  return result;
}

RecordResult Read(const Options& options, const RecordSource& source) {
  ZBadukTable table;
  table.SetRecordTime(false);
  const Loaded loaded = Load(table, source, options);
  RecordResult result;
  if (options.command == Command::Text) {
    result.text = text::Cp949ToUtf8(GetRecordText(table)) + "\n";
  } else if (options.json) {
    result.text = InfoJson(source.name, loaded.facts, table, CountTree(loaded.tree, table));
  } else {
    result.text = InfoLines(loaded.facts, table, CountTree(loaded.tree, table));
  }
  return result;
}

}  // namespace

RecordResult ProcessRecord(const Options& options, const RecordSource& source,
                           OutputFormat format) {
  headless::HeadlessPlatform host;  // the platform the record's board runs on
  try {
    switch (options.command) {
      case Command::Render:
        return Render(options, source);
      case Command::Convert:
        return Convert(options, source, format);
      case Command::Text:
      case Command::Info:
        return Read(options, source);
    }
  } catch (const std::exception& error) {
    RecordResult failed;
    failed.error = error.what();
    return failed;
  }
  return {};
}

}  // namespace dolmira::cli
