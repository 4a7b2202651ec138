#include "record_job.h"

#include <fstream>
#include <memory>

#include "board_settings.h"
#include "formats/option_string.h"
#include "formats/record_files.h"
#include "formats/record_text.h"
#include "headless/headless_platform.h"
#include "native/png_file.h"
#include "render/table_painter.h"
#include "text/codec.h"
#include "text/gen_utils.h"

namespace dolmira::cli {
namespace {

// The board the tool works on, placed in a window without a screen so that it can be painted.
struct Workbench {
  headless::HeadlessSurface window;
  ZBadukTable table;

  explicit Workbench(const Options& options) {
    table.SetParent(&window);
    table.SetPainter(std::make_unique<render::TablePainter>(table));
    table.SetRecordTime(false);
    ApplyBoardSettings(table, options.userBoard);
    if (options.size) table.SetSize(options.size->first, options.size->second);
  }
};

// Loads the record; returns the info text in UTF-8. A message box the readers show is a failure.
std::string Load(Workbench& bench, const RecordSource& source, headless::HeadlessPlatform& host) {
  const std::size_t messagesBefore = host.Messages().size();
  std::string info;
  if (source.fileName.empty()) {
    SetRecordText(bench.table, ReplaceAll(text::Utf8ToCp949(source.data), "\r\n", ""));
  } else {
    info = LoadRecordFileUtf8Info(bench.table, source.fileName);
  }
  if (host.Messages().size() > messagesBefore) {
    throw std::runtime_error(text::Cp949ToUtf8(host.Messages().back().text));
  }
  return info;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

std::string Run(const Options& options, const RecordSource& source, const std::string& outputPath,
                headless::HeadlessPlatform& host) {
  Workbench bench(options);
  const std::string info = Load(bench, source, host);
  if (options.options) SetOptionString(bench.table, text::Utf8ToCp949(*options.options));
  switch (options.command) {
    case Command::Render: {
      const int move = options.move.value_or(bench.table.OrderNum());
      if (move < bench.table.StartOrderNo() - 1 || move > bench.table.OrderNum()) {
        throw std::runtime_error("the record has no move " + std::to_string(move) + " (moves " +
                                 std::to_string(bench.table.StartOrderNo()) + " to " +
                                 std::to_string(bench.table.OrderNum()) + ")");
      }
      bench.table.SetOrderNo(move);
      bench.window.PaintNow(bench.table);
      native::WritePng(*bench.window.Screen(), outputPath);
      return "";
    }
    case Command::Text:
      return text::Cp949ToUtf8(GetRecordText(bench.table)) + "\n";
    case Command::Info:
      return info + "\n";
    case Command::Convert:
      WriteFile(outputPath, GetRecordText(bench.table));
      return "";
  }
  return "";
}

}  // namespace

bool IsRecordFileName(const std::string& fileName) {
  const std::string extension = FileExtension(fileName);
  for (const char* known : {".bdl", ".bdt", ".bdx", ".bdw", ".sgf", ".mgt", ".eps"}) {
    if (SameExtension(extension, known)) return true;
  }
  return extension.size() == 4 && (extension[1] == 'b' || extension[1] == 'B') &&
         TextToIntDef(extension.substr(2), 0) >= 1;
}

RecordResult ProcessRecord(const Options& options, const RecordSource& source,
                           const std::string& outputPath) {
  headless::HeadlessPlatform host;
  try {
    return {Run(options, source, outputPath, host), ""};
  } catch (const std::exception& error) {
    return {"", error.what()};
  }
}

}  // namespace dolmira::cli
