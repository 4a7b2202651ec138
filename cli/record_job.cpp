#include "record_job.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "board_picture.h"
#include "board_settings.h"
#include "diagram.h"
#include "formats/conversion_error.h"
#include "formats/record_files.h"
#include "formats/record_formats.h"
#include "formats/record_text.h"
#include "formats/sgf_game_tree.h"
#include "formats/sgf_writer.h"
#include "game_info.h"
#include "headless/headless_platform.h"
#include "native/jpeg_file.h"
#include "native/png_file.h"
#include "native/webp_file.h"
#include "render/table_painter.h"
#include "text/byte_strings.h"
#include "text/codec.h"

namespace dolmira::cli {
namespace {

// A field that does not convert is told without the file's name, since every failure is shown
// after the name of its file.
RecordLoad LoadBytes(ZBadukTable& table, const std::string& name, std::string_view bytes) {
  try {
    return ReadRecordBytes(table, name, bytes, true);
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
  GameTree tree;                   // empty for a record that has none
  std::vector<std::string> notes;  // what the load left out or changed
};

// Loads the record onto the board; returns its game facts, tree and notes. A file that holds
// no record of its format, a record text without a record and a record cut short (without
// --partial) are failures.
Loaded Load(ZBadukTable& table, const RecordSource& source, const Options& options) {
  if (source.data) {
    RecordTextReading reading;
    SetRecordTextWithReading(table, ReplaceAll(text::Utf8ToCp949(*source.data), "\r\n", ""),
                             reading);
    if (reading.known == 0) throw std::runtime_error("no record found");
    Loaded loaded;
    for (const std::string& skipped : reading.skipped)
      loaded.notes.push_back("unknown record '" + text::Cp949ToUtf8(skipped) + "' skipped");
    return loaded;
  }
  // The tool reads the formats it offers, as the library does, and not every other name that a
  // reader would take too (".x12").
  if (!FindRecordFormat(FileExtension(source.readName))) {
    throw std::runtime_error(FailureOf(RecordVerdict::NotSupported));
  }
  RecordLoad load = LoadBytes(table, source.readName, source.bytes);
  if (const char* failure = FailureOf(load.verdict)) throw std::runtime_error(failure);
  if (!load.damage.empty()) {
    if (!options.partial)
      throw std::runtime_error(load.damage + "; not read (--partial reads it as far as it goes)");
    load.notes.insert(load.notes.begin(), {0, load.damage + "; read as far as it goes"});
  }
  std::vector<std::string> notes;
  for (ReadNote& note : load.notes)
    notes.push_back(std::move(note.text));
  return {std::move(load.facts), std::move(load.tree), std::move(notes)};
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

// A window that leaves lines of the record's board out of its edges, or reaches beyond them.
void CheckView(const ZBadukTable& table, const std::optional<platform::Rect>& view) {
  if (!view) return;
  const int size = table.BoardSize();
  if (view->Right <= size && view->Bottom <= size) return;
  throw std::runtime_error("--view " + std::to_string(view->Left) + "," +
                           std::to_string(view->Top) + "," + std::to_string(view->Right) + "," +
                           std::to_string(view->Bottom) + " reaches beyond the record's board of " +
                           std::to_string(size) + " lines");
}

// The picture in the file format asked for. JPEG and WebP at a quality that keeps numbers and
// lines clean.
std::string EncodePicture(const platform::Bitmap& picture, OutputFormat format) {
  constexpr int kQuality = 90;
  switch (format) {
    case OutputFormat::Jpeg:
      return native::EncodeJpeg(picture, kQuality);
    case OutputFormat::Webp:
      return native::EncodeWebp(picture, kQuality);
    default:
      return native::EncodePng(picture);
  }
}

// How the board alone is labelled, from the switches given and the option string.
Coordinates CoordinatesOf(const ZBadukTable& table, const DisplayFlags& display) {
  if (!table.ShowRuller()) return Coordinates::None;
  return display.rulerCoordinates ? Coordinates::Ruler : Coordinates::Around;
}

RecordResult Render(const Options& options, const RecordSource& source, OutputFormat format,
                    const OutputWanted& wanted) {
  const Picture picture = PictureOf(options);
  ZBadukTable table;
  auto painter = std::make_unique<render::TablePainter>(table);
  // The board alone is a picture read on its own, at any size; the panel's pictures keep its
  // look.
  if (picture == Picture::Board) painter->SetStyle({true, true, true});
  table.SetPainter(std::move(painter));
  table.SetRecordTime(false);
  ApplyBoardSettings(table, picture);
  if (options.size) table.SetSize(options.size->first, options.size->second);
  RecordResult result;
  result.notes = Load(table, source, options).notes;
  ApplyDisplayFlags(table, options.display);
  CheckView(table, options.display.view);

  const int move = options.move.value_or(LastMove(table));
  CheckMove(table, move, "move");
  const std::optional<int> first = options.display.numbersFrom;
  if (first) {
    CheckMove(table, *first, "move");
    if (*first > move) throw std::runtime_error("numbers from a move after the one shown");
  }
  if (!wanted()) {
    result.skipped = true;
    return result;
  }
  std::vector<DiagramNote> notes;
  if (first) {
    notes = ShowDiagram(table, *first, move);
    if (!notes.empty() && options.notes == NotesPlace::StandardError) {
      result.notes.push_back("moves " + std::to_string(*first) + "-" + std::to_string(move) + ": " +
                             NotesText(notes));
    }
  } else {
    table.SetOrderNo(move);
  }
  if (picture == Picture::Board) {
    BoardPicture board{table.Width(), table.Height(), CoordinatesOf(table, options.display), {}};
    if (options.notes == NotesPlace::Picture) board.notes = std::move(notes);
    result.bytes = EncodePicture(PaintBoardPicture(table, board), format);
    return result;
  }
  // The board is placed in its window only now: a board without a window paints nothing, so
  // the load and the moves above change cells without drawing each one, and the picture is
  // painted once, whole.
  headless::HeadlessSurface window;
  table.SetParent(&window);
  window.PaintNow(table);
  result.bytes = EncodePicture(*window.Screen(), format);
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

RecordResult Convert(const Options& options, const RecordSource& source, OutputFormat format,
                     const OutputWanted& wanted) {
  ZBadukTable table;
  table.SetRecordTime(false);
  Loaded loaded = Load(table, source, options);
  RecordResult result;
  result.notes = std::move(loaded.notes);
  if (!wanted()) {
    result.skipped = true;
    return result;
  }
  const std::string application = std::string("Dolmira:") + DOLMIRA_VERSION;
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
  Loaded loaded = Load(table, source, options);
  RecordResult result;
  result.notes = std::move(loaded.notes);
  if (options.command == Command::Text) {
    result.text = text::Cp949ToUtf8(GetRecordText(table)) + "\n";
  } else if (options.json) {
    for (std::string& note : NumberFactNotes(loaded.facts))
      result.notes.push_back(std::move(note));
    result.text = InfoJson({source.file, source.game, result.notes}, loaded.facts, table,
                           CountTree(loaded.tree, table));
  } else {
    result.text = InfoLines(loaded.facts, table, CountTree(loaded.tree, table));
  }
  return result;
}

}  // namespace

RecordResult ProcessRecord(const Options& options, const RecordSource& source, OutputFormat format,
                           const OutputWanted& wanted) {
  headless::HeadlessPlatform host;  // the platform the record's board runs on
  try {
    switch (options.command) {
      case Command::Render:
        return Render(options, source, format, wanted);
      case Command::Convert:
        return Convert(options, source, format, wanted);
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

std::vector<std::string_view> GamesOf(const std::string& readName, std::string_view bytes) {
  if (ReaderOfExtension(FileExtension(readName)) == RecordReader::Sgf)
    return SgfGameTreeTexts(bytes);
  return {bytes};
}

}  // namespace dolmira::cli
