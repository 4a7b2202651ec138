// The board's hot paths: replaying a game with the rules on, and jumping through it.
#include <benchmark/benchmark.h>

#include "board/go_board.h"
#include "headless/headless_platform.h"
#include "support/sample_game.h"

namespace dolmira {
namespace {

void PlaySample(ZBadukTable& table) {
  for (auto [x, y] : test::SampleGame())
    table.PutStone(x, y, true, 0);
}

void BM_ReplayWithRules(benchmark::State& state) {
  headless::HeadlessPlatform platform;
  ZBadukTable table;
  table.SetSoundEnabled(false);
  const auto moves = static_cast<std::int64_t>(test::SampleGame().size());
  for (auto _ : state) {
    table.ResetBoard();
    PlaySample(table);
    benchmark::DoNotOptimize(table.OrderNum());
  }
  if (table.OrderNum() != moves) state.SkipWithError("the sample game did not replay");
  state.SetItemsProcessed(state.iterations() * moves);
}
BENCHMARK(BM_ReplayWithRules);

// First move to last and back: two jumps per iteration.
void JumpBackAndForth(benchmark::State& state, bool sound) {
  headless::HeadlessPlatform platform;
  ZBadukTable table;
  table.SetSoundEnabled(false);
  PlaySample(table);
  table.SetSoundEnabled(sound);
  platform.SetRecording(true);
  const int last = table.OrderNum();
  for (auto _ : state) {
    table.SetOrderNo(0);
    table.SetOrderNo(last);
  }
  if (!platform.SoundsPlayed().empty()) state.SkipWithError("a jump made a sound");
  state.counters["per_jump"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_JumpFirstLast(benchmark::State& state) {
  JumpBackAndForth(state, false);
}
BENCHMARK(BM_JumpFirstLast);

void BM_JumpFirstLastSoundOn(benchmark::State& state) {
  JumpBackAndForth(state, true);
}
BENCHMARK(BM_JumpFirstLastSoundOn);

// One step back and forward in the middle of the record: costs what the step walks.
void BM_StepInTheMiddle(benchmark::State& state) {
  headless::HeadlessPlatform platform;
  ZBadukTable table;
  table.SetSoundEnabled(false);
  PlaySample(table);
  for (auto _ : state) {
    table.SetOrderNo(124);
    table.SetOrderNo(125);
  }
}
BENCHMARK(BM_StepInTheMiddle);

}  // namespace
}  // namespace dolmira

BENCHMARK_MAIN();
