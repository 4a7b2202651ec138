// Reading a record file into a new board that is never drawn, as a program that only reads,
// steps or converts records does: a bare board, and a board that has a painter but no window.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "board/go_board.h"
#include "formats/record_files.h"
#include "headless/headless_platform.h"
#include "render/builtin_pictures.h"
#include "render/table_painter.h"

namespace dolmira {
namespace {

const std::string kSample = DOLMIRA_SAMPLES_DIR "/sample.sgf";
const std::string kSampleBdl = DOLMIRA_SAMPLES_DIR "/sample.bdl";

void ReadIntoNewBoards(benchmark::State& state, const std::string& file, bool painter) {
  headless::HeadlessPlatform platform;
  render::LoadBuiltinPictures();
  int moves = 0;
  for (auto _ : state) {
    ZBadukTable table;
    if (painter) table.SetPainter(std::make_unique<render::TablePainter>(table));
    LoadRecordFile(table, file);
    moves = table.OrderNum();
  }
  if (moves == 0) state.SkipWithError("the sample did not load");
  state.SetItemsProcessed(state.iterations());
}

void BM_ReadSgfBareBoard(benchmark::State& state) {
  ReadIntoNewBoards(state, kSample, false);
}
BENCHMARK(BM_ReadSgfBareBoard)->Unit(benchmark::kMicrosecond);

void BM_ReadSgfBoardWithPainter(benchmark::State& state) {
  ReadIntoNewBoards(state, kSample, true);
}
BENCHMARK(BM_ReadSgfBoardWithPainter)->Unit(benchmark::kMicrosecond);

void BM_ReadBdlBoardWithPainter(benchmark::State& state) {
  ReadIntoNewBoards(state, kSampleBdl, true);
}
BENCHMARK(BM_ReadBdlBoardWithPainter)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dolmira

BENCHMARK_MAIN();
