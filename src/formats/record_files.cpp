// The one way a record file reaches the board: reset, then the reader its extension names.
#include "formats/record_files.h"

#include "formats/bdl_file.h"
#include "formats/bdw_file.h"
#include "formats/bdx_file.h"
#include "formats/eps_file.h"
#include "formats/sgf_file.h"
#include "platform/platform.h"
#include "text/codec.h"
#include "text/gen_utils.h"

namespace dolmira {
namespace {

char UpperLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The closing step of a load, also when a reader throws: stones shown, sound on, cursor back.
class LoadGuard {
 public:
  explicit LoadGuard(ZBadukTable& table) : table_(table) {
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
  ZBadukTable& table_;
};

// Extensions whose second and third characters after the dot read as a positive number are
// the numbered parts of a game (.b01 to .b99; .x12 and .b1 pass as well).
bool IsNumberedPart(const std::string& extension) {
  const std::string digits = extension.size() > 2 ? extension.substr(2, 2) : std::string();
  return TextToIntDef(digits, 0) >= 1;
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

std::string LoadRecordFile(ZBadukTable& table, const std::string& fileName) {
  return text::Utf8ToCp949(LoadRecordFileUtf8Info(table, fileName));
}

std::string LoadRecordFileUtf8Info(ZBadukTable& table, const std::string& fileName) {
  std::string info;
  const LoadGuard guard(table);
  table.ResetBoard();
  const std::string extension = FileExtension(fileName);
  const auto is = [&extension](std::string_view known) { return SameExtension(extension, known); };
  if (is(".BDL") || is(".BDT") || IsNumberedPart(extension)) {
    LoadBdlFile(table, fileName);
  } else if (is(".SGF") || is(".MGT")) {
    info = LoadSgfFile(table, fileName);
  } else if (is(".BDX")) {
    LoadBdxFile(table, fileName);
  } else if (is(".BDW")) {
    LoadBdwFile(table, fileName);
  } else if (is(".EPS")) {
    LoadEpsFile(table, fileName);
  } else {
    static const std::string message = text::Utf8ToCp949("아직 지원되지 않는 파일 형식입니다");
    platform::CurrentPlatform().ShowMessage(platform::MessageKind::Warning, message);
  }
  return info;
}

}  // namespace dolmira
