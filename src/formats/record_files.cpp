// The one way a record file reaches the board: reset, then the reader its extension names.
#include "formats/record_files.h"

#include <optional>
#include <string>
#include <utility>

#include "board/table_update.h"
#include "formats/bdl_file.h"
#include "formats/bdw_file.h"
#include "formats/bdx_file.h"
#include "formats/eps_file.h"
#include "formats/gib_file.h"
#include "formats/ngf_file.h"
#include "formats/record_file_text.h"
#include "formats/sgf_file.h"
#include "formats/ugf_file.h"
#include "platform/memory_stream.h"
#include "platform/platform.h"
#include "text/codec.h"

namespace dolmira {
namespace {

// The closing step of a load, also when a reader throws: stones shown, sound on, cursor back,
// and the board laid out and painted once for the whole load.
class LoadGuard {
 public:
  explicit LoadGuard(ZBadukTable& table) : update_(table), table_(table) {
    platform::CurrentPlatform().SetScreenCursor(platform::Cursor::HourGlass);
    table_.SetSoundEnabled(false);
    table_.SetShowStone(false);
  }
  ~LoadGuard() {
    table_.SetShowStone(true);
    table_.SetSoundEnabled(true);
    platform::CurrentPlatform().SetScreenCursor(platform::Cursor::Default);
  }
  LoadGuard(const LoadGuard&) = delete;
  LoadGuard& operator=(const LoadGuard&) = delete;

 private:
  ZTableUpdate update_;  // ends last
  ZBadukTable& table_;
};

// Where a load reads the record: the file `fileName` names, or bytes in memory (its own to let
// go of when `owned`); whether it shows the viewer's message box for its verdict, and whether
// it keeps the records the record text reader skipped.
struct RecordSource {
  explicit RecordSource(const std::string& name) : fileName(name) {}
  const std::string& fileName;
  bool inMemory = false;
  std::string_view bytes;
  std::string* owned = nullptr;
  bool announce = false;
  bool keepSkipped = false;
};

// The text of a record kept as text. The bytes of a file, and bytes the load owns, are let go
// once the text is made, so that the record is held once while it is read.
std::string TextOf(const RecordSource& source) {
  if (!source.inMemory) return ReadRecordFileText(source.fileName);
  if (source.owned) return RecordFileText(std::move(*source.owned));
  return RecordFileText(source.bytes);
}

RecordVerdict Found(bool record) {
  return record ? RecordVerdict::Loaded : RecordVerdict::NoRecord;
}

// Reads a record of a server's format (GIB, NGF, UGF) from its text with `load`.
template <typename Load>
RecordVerdict ReadServerRecord(ZBadukTable& table, const RecordSource& source, RecordLoad& load,
                               Load read) {
  ServerReading reading;
  read(table, TextOf(source), reading);
  load.info = std::move(reading.info);
  load.facts = std::move(reading.facts);
  load.tree = std::move(reading.tree);
  load.mainLineMoves = std::move(reading.mainLineMoves);
  load.notes = std::move(reading.notes);
  return Found(reading.record);
}

void Announce(RecordVerdict verdict) {
  using platform::MessageKind;
  if (verdict == RecordVerdict::NoSignature) {
    static const std::string message = text::Utf8ToCp949("기보 화일이 아닙니다.");
    platform::CurrentPlatform().ShowMessage(MessageKind::Error, message);
  } else if (verdict == RecordVerdict::NotSupported) {
    static const std::string message = text::Utf8ToCp949("아직 지원되지 않는 파일 형식입니다");
    platform::CurrentPlatform().ShowMessage(MessageKind::Warning, message);
  }
}

// Reads the record with `reader`. A file goes to the reader's own file function, or to its
// text once that is made; bytes go to the same reader's byte, text and stream functions. An EPS
// file is read as a stream.
RecordVerdict ReadWith(ZBadukTable& table, RecordReader reader, const RecordSource& source,
                       RecordLoad& load) {
  const bool file = !source.inMemory;
  switch (reader) {
    case RecordReader::BdlGame:
    case RecordReader::BdlDiagram: {
      const bool signature =
          file ? LoadBdlFile(table, source.fileName)
               : LoadBdlBytes(table, source.bytes, reader == RecordReader::BdlGame);
      return signature ? RecordVerdict::Loaded : RecordVerdict::NoSignature;
    }
    case RecordReader::Sgf: {
      SgfReading reading;
      load.info = LoadSgfText(table, TextOf(source), reading);
      load.facts = std::move(reading.facts);
      load.tree = std::move(reading.tree);
      load.mainLineMoves = std::move(reading.mainLineMoves);
      load.notes = std::move(reading.notes);
      load.damage = std::move(reading.damage);
      return Found(reading.gameTree);
    }
    case RecordReader::Bdx:
      return Found(file ? LoadBdxFile(table, source.fileName)
                        : LoadBdxBytes(table, source.bytes, source.fileName));
    case RecordReader::Bdw:
      LoadBdwText(table, TextOf(source), load.reading);
      for (const std::string& skipped : load.reading.skipped)
        load.notes.push_back({0, "unknown record '" + text::Cp949ToUtf8(skipped) + "' skipped"});
      return Found(load.reading.known > 0);
    case RecordReader::Eps: {
      if (file) return Found(LoadEpsFile(table, source.fileName));
      platform::MemoryStream stream{source.owned ? std::move(*source.owned)
                                                 : std::string(source.bytes)};
      return Found(LoadEpsStream(table, stream));
    }
    case RecordReader::Gib:
      return ReadServerRecord(table, source, load, LoadGibText);
    case RecordReader::Ngf:
      return ReadServerRecord(table, source, load, LoadNgfText);
    case RecordReader::Ugf:
      return ReadServerRecord(table, source, load, LoadUgfText);
  }
  return RecordVerdict::NotSupported;
}

// Resets the board and reads the record with the reader its name's extension names.
RecordLoad LoadRecord(ZBadukTable& table, const RecordSource& source) {
  RecordLoad load;
  load.reading.keepSkipped = source.keepSkipped;
  const LoadGuard guard(table);
  table.ResetBoard();
  const std::optional<RecordReader> reader = ReaderOfExtension(FileExtension(source.fileName));
  load.verdict = reader ? ReadWith(table, *reader, source, load) : RecordVerdict::NotSupported;
  if (source.announce) Announce(load.verdict);
  return load;
}

}  // namespace

bool IsNoRecord(RecordVerdict verdict) {
  return verdict == RecordVerdict::NoSignature || verdict == RecordVerdict::NoRecord;
}

RecordLoad ReadRecordFile(ZBadukTable& table, const std::string& fileName, bool keepSkipped) {
  RecordSource source(fileName);
  source.keepSkipped = keepSkipped;
  return LoadRecord(table, source);
}

RecordLoad ReadRecordBytes(ZBadukTable& table, const std::string& fileName, std::string_view bytes,
                           bool keepSkipped) {
  RecordSource source(fileName);
  source.inMemory = true;
  source.bytes = bytes;
  source.keepSkipped = keepSkipped;
  return LoadRecord(table, source);
}

RecordLoad ShowRecordFile(ZBadukTable& table, const std::string& fileName) {
  RecordSource source(fileName);
  source.announce = true;
  return LoadRecord(table, source);
}

RecordLoad ShowRecordFileBytes(ZBadukTable& table, const std::string& fileName, std::string bytes) {
  RecordSource source(fileName);
  source.inMemory = true;
  source.bytes = bytes;
  source.owned = &bytes;
  source.announce = true;
  return LoadRecord(table, source);
}

std::string LoadRecordFile(ZBadukTable& table, const std::string& fileName) {
  return text::Utf8ToCp949(ShowRecordFile(table, fileName).info);
}

std::string LoadRecordFileBytes(ZBadukTable& table, const std::string& fileName,
                                std::string bytes) {
  return text::Utf8ToCp949(ShowRecordFileBytes(table, fileName, std::move(bytes)).info);
}

}  // namespace dolmira
