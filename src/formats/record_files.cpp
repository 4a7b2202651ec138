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
#include "text/byte_strings.h"

namespace dolmira {
namespace {

char UpperLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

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

// Extensions whose second and third characters after the dot read as a positive number are
// the numbered parts of a game (.b01 to .b99; .x12 and .b1 pass as well).
bool IsNumberedPart(const std::string& extension) {
  const std::string digits = extension.size() > 2 ? extension.substr(2, 2) : std::string();
  return TextToIntDef(digits, 0) >= 1;
}

// The name a record read from bytes goes by in the messages of its reader.
const std::string kBytesName = "(bytes in memory)";

// Where a load reads the record: the bytes in memory when given, else the file; and where the
// record text reader's findings go, when anywhere.
struct RecordSource {
  const std::string& fileName;
  const std::string_view* bytes;
  RecordTextReading* reading = nullptr;
};

// What a load gives besides the board: the info text and the facts of SGF and MGT records.
struct LoadedRecord {
  std::string info;
  GameFacts facts;
};

void WarnUnsupported() {
  static const std::string message = text::Utf8ToCp949("아직 지원되지 않는 파일 형식입니다");
  platform::CurrentPlatform().ShowMessage(platform::MessageKind::Warning, message);
}

// Resets the board and reads the record with the reader `extension` names. Files go to the
// readers' own file functions, so that loading a file stays what it has always been; bytes go
// to the same readers' byte and stream functions.
LoadedRecord LoadRecord(ZBadukTable& table, std::string_view extensionView,
                        const RecordSource& source) {
  LoadedRecord loaded;
  const LoadGuard guard(table);
  table.ResetBoard();
  const std::string extension(extensionView);
  const auto is = [&extension](std::string_view known) { return SameExtension(extension, known); };
  const bool file = source.bytes == nullptr;
  if (is(".BDL") || is(".BDT") || IsNumberedPart(extension)) {
    if (file) {
      LoadBdlFile(table, source.fileName);
    } else {
      LoadBdlBytes(table, *source.bytes, is(".BDL"));
    }
  } else if (is(".SGF") || is(".MGT")) {
    loaded.info = file ? LoadSgfFile(table, source.fileName, loaded.facts)
                       : LoadSgfBytes(table, *source.bytes, loaded.facts);
  } else if (is(".BDX")) {
    if (file) {
      LoadBdxFile(table, source.fileName);
    } else {
      LoadBdxBytes(table, *source.bytes, source.fileName);
    }
  } else if (is(".BDW")) {
    if (file) {
      LoadBdwFile(table, source.fileName);
    } else {
      LoadBdwBytes(table, *source.bytes, source.reading);
    }
  } else if (is(".EPS")) {
    if (file) {
      LoadEpsFile(table, source.fileName);
    } else {
      platform::MemoryStream stream{std::string(*source.bytes)};
      LoadEpsStream(table, stream);
    }
  } else {
    WarnUnsupported();
  }
  return loaded;
}

}  // namespace

std::string FileExtension(std::string_view fileName) {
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

bool IsGamePartExtension(std::string_view extension) {
  return extension.size() == 4 && (extension[1] == 'b' || extension[1] == 'B') &&
         TextToIntDef(extension.substr(2), 0) >= 1;
}

bool IsRecordExtension(std::string_view extension) {
  for (const std::string_view known : {".BDL", ".BDT", ".SGF", ".MGT", ".BDX", ".BDW", ".EPS"}) {
    if (SameExtension(extension, known)) return true;
  }
  return IsNumberedPart(std::string(extension));
}

std::string LoadRecordFile(ZBadukTable& table, const std::string& fileName) {
  return text::Utf8ToCp949(LoadRecordFileUtf8Info(table, fileName));
}

std::string LoadRecordFileUtf8Info(ZBadukTable& table, const std::string& fileName) {
  return LoadRecord(table, FileExtension(fileName), RecordSource{fileName, nullptr}).info;
}

GameFacts LoadRecordFileFacts(ZBadukTable& table, const std::string& fileName) {
  return LoadRecord(table, FileExtension(fileName), RecordSource{fileName, nullptr}).facts;
}

GameFacts LoadRecordBytesFacts(ZBadukTable& table, std::string_view bytes,
                               std::string_view extension, RecordTextReading* reading) {
  return LoadRecord(table, extension, RecordSource{kBytesName, &bytes, reading}).facts;
}

}  // namespace dolmira
