// The record text of the 250-move sample game: reading it onto a board and writing it back.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "board/baduk_table.h"
#include "formats/record_text.h"
#include "headless/headless_platform.h"
#include "support/sample_game.h"

namespace dolmira {
namespace {

std::string SampleRecordText() {
  ZBadukTable table;
  table.SetSoundEnabled(false);
  for (auto [x, y] : test::SampleGame())
    table.PutStone(x, y, true, 0);
  return GetRecordText(table);
}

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
  if (GetRecordText(table) != text) state.SkipWithError("the text did not read back");
  state.SetItemsProcessed(state.iterations() * RecordCount(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_SetRecordText);

void BM_GetRecordText(benchmark::State& state) {
  headless::HeadlessPlatform platform;
  const std::string text = SampleRecordText();
  ZBadukTable table;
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
