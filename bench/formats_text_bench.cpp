// The record text of the 250-move sample game: reading it onto a board and writing it back; and
// reading records of passes up to the longest a board holds, which should grow linearly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "board/go_board.h"
#include "formats/record_text.h"
#include "headless/headless_platform.h"
#include "support/sample_game.h"

namespace dolmira {
namespace {

// Builds the text by playing the sample game with the rules on, so the readers below get text this
// writer produced; callers create the headless platform first.
std::string SampleRecordText() {
  ZBadukTable table;
  table.SetSoundEnabled(false);
  for (auto [x, y] : test::SampleGame())
    table.PutStone(x, y, true, 0);
  return GetRecordText(table);
}

// Counts records by their ';' terminators; for example, "P=B,1;O1=X,0,0;" counts 2. The count
// serves as the items per iteration.
std::int64_t RecordCount(const std::string& text) {
  return std::count(text.begin(), text.end(), ';');
}

void BM_SetRecordText(benchmark::State& state) {
  headless::HeadlessPlatform platform;
  const std::string text = SampleRecordText();
  ZBadukTable table;
  table.SetSoundEnabled(false);
  for (auto _ : state) {
    SetRecordText(table, text);
    benchmark::DoNotOptimize(table.OrderNum());
  }
  // Checked once, after timing: writing the table back must give the input text exactly, or the
  // run skips with an error instead of reporting a rate.
  if (GetRecordText(table) != text) state.SkipWithError("the text did not read back");
  state.SetItemsProcessed(state.iterations() * RecordCount(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_SetRecordText);

void BM_SetRecordTextOfPasses(benchmark::State& state) {
  headless::HeadlessPlatform platform;
  // One header record followed by range(0) numbered pass records; for range 1000, that is "P=B,1;"
  // then "O1=X,0,0;" through "O1000=X,0,0;".
  std::string text = "P=B,1;";
  for (std::int64_t i = 1; i <= state.range(0); ++i)
    text += "O" + std::to_string(i) + "=X,0,0;";
  ZBadukTable table;
  table.SetSoundEnabled(false);
  for (auto _ : state) {
    SetRecordText(table, text);
    benchmark::DoNotOptimize(table.OrderNum());
  }
  // Each pass record must become one move, so the final order number must equal the range.
  if (table.OrderNum() != state.range(0)) state.SkipWithError("the passes did not all read");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetRecordTextOfPasses)->Arg(1000)->Arg(8000)->Arg(kMaxMoveNo);

void BM_GetRecordText(benchmark::State& state) {
  headless::HeadlessPlatform platform;
  const std::string text = SampleRecordText();
  ZBadukTable table;
  // The table is filled once, before the loop, so only the writing is timed.
  SetRecordText(table, text);
  std::size_t size = 0;
  for (auto _ : state) {
    size = GetRecordText(table).size();
    benchmark::DoNotOptimize(size);
  }
  if (size != text.size()) state.SkipWithError("the text was written differently");
  state.SetItemsProcessed(state.iterations() * RecordCount(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_GetRecordText);

}  // namespace
}  // namespace dolmira

BENCHMARK_MAIN();
