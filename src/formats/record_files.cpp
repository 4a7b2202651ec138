// The one way a record file reaches the board: reset, then the reader its extension names.
#include "formats/record_files.h"

#include "board/table_update.h"
#include "formats/bdl_file.h"
#include "formats/bdw_file.h"
#include "formats/bdx_file.h"
#include "formats/eps_file.h"
#include "formats/sgf_file.h"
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

// Where a load reads the record: the bytes in memory when given, else the file `fileName`
// names; whether it shows the viewer's message box for its verdict, and whether it keeps the
// records the record text reader skipped.
struct RecordSource {
  const std::string& fileName;
  const std::string_view* bytes;
  bool announce = false;
  bool keepSkipped = false;
};

RecordVerdict Found(bool record) {
  return record ? RecordVerdict::Loaded : RecordVerdict::NoRecord;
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

// Reads the record with `reader`. Files go to the readers' own file functions, so that a
// text record file is held once, as its text, and an EPS file is read as a stream; bytes go to
// the same readers' byte and stream functions.
RecordVerdict ReadWith(ZBadukTable& table, RecordReader reader, const RecordSource& source,
                       RecordLoad& load) {
  const bool file = source.bytes == nullptr;
  switch (reader) {
    case RecordReader::BdlGame:
    case RecordReader::BdlDiagram: {
      const bool signature =
          file ? LoadBdlFile(table, source.fileName)
               : LoadBdlBytes(table, *source.bytes, reader == RecordReader::BdlGame);
      return signature ? RecordVerdict::Loaded : RecordVerdict::NoSignature;
    }
    case RecordReader::Sgf: {
      SgfReading reading;
      load.info = file ? LoadSgfFile(table, source.fileName, reading)
                       : LoadSgfBytes(table, *source.bytes, reading);
      load.facts = std::move(reading.facts);
      return Found(reading.gameTree);
    }
    case RecordReader::Bdx:
      return Found(file ? LoadBdxFile(table, source.fileName)
                        : LoadBdxBytes(table, *source.bytes, source.fileName));
    case RecordReader::Bdw:
      if (file) {
        LoadBdwFile(table, source.fileName, &load.reading);
      } else {
        LoadBdwBytes(table, *source.bytes, &load.reading);
      }
      return Found(load.reading.known > 0);
    case RecordReader::Eps: {
      if (file) return Found(LoadEpsFile(table, source.fileName));
      platform::MemoryStream stream{std::string(*source.bytes)};
      return Found(LoadEpsStream(table, stream));
    }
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
  return LoadRecord(table, RecordSource{fileName, nullptr, false, keepSkipped});
}

RecordLoad ReadRecordBytes(ZBadukTable& table, const std::string& fileName, std::string_view bytes,
                           bool keepSkipped) {
  return LoadRecord(table, RecordSource{fileName, &bytes, false, keepSkipped});
}

std::string LoadRecordFile(ZBadukTable& table, const std::string& fileName) {
  return text::Utf8ToCp949(LoadRecord(table, RecordSource{fileName, nullptr, true}).info);
}

std::string LoadRecordFileBytes(ZBadukTable& table, const std::string& fileName,
                                std::string_view bytes) {
  return text::Utf8ToCp949(LoadRecord(table, RecordSource{fileName, &bytes, true}).info);
}

}  // namespace dolmira
