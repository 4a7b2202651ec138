#include "record_reading.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "board/move_limit_error.h"
#include "dolmira/error.h"
#include "formats/conversion_error.h"
#include "formats/game_facts.h"
#include "formats/record_files.h"
#include "formats/record_text.h"
#include "formats/sgf_file.h"
#include "formats/zero_byte_error.h"
#include "platform/file_stream.h"
#include "record_notes.h"
#include "text/codec.h"

namespace dolmira::library {
namespace {

GameInfo InfoOf(const GameFacts& facts) {
  return {facts.event, facts.round, facts.black,  facts.blackRank, facts.white,    facts.whiteRank,
          facts.date,  facts.place, facts.result, facts.komi,      facts.handicap, facts.timeLimit};
}

// Whether an SGF game tree starts somewhere in the bytes: "(" and, after white space, ";".
bool HasGameTree(std::string_view bytes) {
  for (std::size_t open = bytes.find('('); open != std::string_view::npos;
       open = bytes.find('(', open + 1)) {
    std::size_t at = open + 1;
    while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at])))
      ++at;
    if (at < bytes.size() && bytes[at] == ';') return true;
  }
  return false;
}

// Whether the bytes hold the section of moves of a .bdx file.
bool HasMoveSection(std::string_view bytes) {
  std::string lower(bytes);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("[main]") != std::string::npos;
}

bool BoardIsBlank(const ZBadukTable& table) {
  if (!table.Moves().empty()) return false;
  for (int y = 1; y <= table.BoardSize(); ++y) {
    for (int x = 1; x <= table.BoardSize(); ++x) {
      if (table.Cell(x, y)->StoneType() != stNone) return false;
    }
  }
  return true;
}

[[noreturn]] void NotARecord(const std::string& source, Format format) {
  throw Error(ErrorKind::BadRecord,
              source + ": not a record of the " + extensionOf(format) + " format");
}

// Runs a reader and gives each error the core raises its kind of Error.
template <typename Read>
void Translating(const std::string& source, Read read) {
  try {
    read();
  } catch (const SgfBoardSizeError& error) {
    throw Error(ErrorKind::BoardTooLarge, source + ": " + error.what());
  } catch (const ZMoveLimitError& error) {
    throw Error(ErrorKind::MoveLimit, source + ": " + error.what());
  } catch (const ConversionError& error) {
    throw Error(ErrorKind::BadRecord, source + ": " + error.what());
  } catch (const ZeroByteError& error) {
    throw Error(ErrorKind::BadRecord, source + ": " + error.what());
  } catch (const platform::FileTooLargeError& error) {
    throw Error(ErrorKind::FileTooLarge, source + ": " + error.what());
  } catch (const platform::FileOpenError& error) {
    throw Error(ErrorKind::FileNotFound, source + ": " + error.what());
  }
}

}  // namespace

ReadOutcome ReadRecordBytes(TableHost& host, std::string_view bytes, Format format,
                            const std::string& source) {
  const bool sgf = format == Format::Sgf || format == Format::Mgt;
  if (sgf && !HasGameTree(bytes)) NotARecord(source, format);
  if (format == Format::Bdx && !HasMoveSection(bytes)) NotARecord(source, format);

  const auto installs = host.Use();
  ZBadukTable& table = host.Table();
  ReadOutcome outcome;
  RecordTextReading reading;
  host.Platform().TakeMessage();
  {
    RefusedMoves refused(table);
    Translating(source, [&] {
      outcome.info = InfoOf(LoadRecordBytesFacts(table, bytes, extensionOf(format), &reading));
    });
    outcome.notes = refused.Take();
  }
  MergeByMove(outcome.notes, RefusedTakenPointNotes(table));
  table.SetSoundEnabled(false);
  // The readers of the diagram and game files show a message box for bytes of another kind.
  if (host.Platform().TakeMessage()) NotARecord(source, format);
  if (format == Format::Eps && BoardIsBlank(table)) NotARecord(source, format);
  if (format == Format::Bdw && reading.known == 0 && !bytes.empty()) NotARecord(source, format);
  for (Note& note : TakenPointNotes(table))
    outcome.notes.push_back(std::move(note));
  for (Note& note : SkippedRecordNotes(reading.skipped))
    outcome.notes.push_back(std::move(note));
  return outcome;
}

ReadOutcome ReadRecordText(TableHost& host, std::string_view utf8) {
  const std::string text = text::Utf8ToCp949(utf8);
  const auto installs = host.Use();
  ZBadukTable& table = host.Table();
  table.ResetBoard();
  std::string records;
  std::copy_if(text.begin(), text.end(), std::back_inserter(records),
               [](char c) { return c != '\r' && c != '\n'; });
  RecordTextReading reading;
  Translating("record text", [&] { SetRecordTextWithReading(table, records, reading); });
  table.SetSoundEnabled(false);
  if (reading.known == 0 && !text.empty()) {
    throw Error(ErrorKind::BadRecord, "record text: no record found");
  }
  ReadOutcome outcome;
  outcome.notes = TakenPointNotes(table);
  for (Note& note : SkippedRecordNotes(reading.skipped))
    outcome.notes.push_back(std::move(note));
  return outcome;
}

}  // namespace dolmira::library
