/*
 * Reads a record file's bytes or a pasted record text onto a host's board and collects what came
 * with it: game facts, the game tree, the moves per main-line node and notes on what was refused,
 * left out or skipped. Each reader runs with the host's platform in place and with core errors
 * turned into Error kinds. Notes from the board are gathered after the reader finishes:
 * refused-rule notes first, then taken-point notes, skipped records and, for the server formats,
 * the reader's own notes.
 */
#include "record_reading.h"

#include <algorithm>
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

[[noreturn]] void NotARecord(const std::string& source, Format format) {
  throw Error(ErrorKind::BadRecord,
              source + ": not a record of the " + extensionOf(format) + " format");
}

// Runs a reader and gives each error the core raises its kind of Error.
template <typename Read>
void Translating(const std::string& source, Read read) {
  // Errors of other types pass through unchanged.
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
  const auto installs = host.Use();
  ZBadukTable& table = host.Table();
  ReadOutcome outcome;
  RecordLoad load;
  {
    // The block ends the listener once the reader returns, so it detaches from the board's
    // callbacks before the board is read further.
    RefusedMoves refused(table);
    // The bytes are read under the format's own extension, which chooses the reader.
    Translating(source,
                [&] { load = dolmira::ReadRecordBytes(table, extensionOf(format), bytes, true); });
    outcome.notes = refused.Take();
  }
  // NotARecord throws, so everything after it works on a real record.
  if (IsNoRecord(load.verdict)) NotARecord(source, format);
  outcome.info = InfoOf(load.facts);
  outcome.tree = std::move(load.tree);
  outcome.mainLineMoves = std::move(load.mainLineMoves);
  // Refused rule moves and refused taken-point moves are interleaved by move number; the lists
  // that follow are only appended.
  MergeByMove(outcome.notes, RefusedTakenPointNotes(table));
  table.SetSoundEnabled(false);
  for (Note& note : TakenPointNotes(table))
    outcome.notes.push_back(std::move(note));
  for (Note& note : SkippedRecordNotes(load.reading.skipped))
    outcome.notes.push_back(std::move(note));
  // The servers' readers say what they left out themselves; the notes above, made from the
  // board, say it for the other formats.
  if (format == Format::Gib || format == Format::Ngf || format == Format::Ugf) {
    for (ReadNote& note : load.notes)
      outcome.notes.push_back({note.move, std::move(note.text)});
  }
  return outcome;
}

ReadOutcome ReadRecordText(TableHost& host, std::string_view utf8) {
  // The text is converted to code page 949 before reading, and the skipped records are converted
  // back for their notes.
  const std::string text = text::Utf8ToCp949(utf8);
  const auto installs = host.Use();
  ZBadukTable& table = host.Table();
  table.ResetBoard();
  std::string records;
  // Line breaks are dropped, so the records become one run of text for the reader.
  std::copy_if(text.begin(), text.end(), std::back_inserter(records),
               [](char c) { return c != '\r' && c != '\n'; });
  RecordTextReading reading;
  Translating("record text", [&] { SetRecordTextWithReading(table, records, reading); });
  table.SetSoundEnabled(false);
  // An empty text is not an error; only a non-empty one without any known record is.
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
