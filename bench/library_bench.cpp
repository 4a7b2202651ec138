// Reading and replaying 600 generated games from memory: through the library's public API
// (Game::fromBytes, then every move in turn) against the same work done on the core directly.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "board/go_board.h"
#include "dolmira/game.h"
#include "formats/record_files.h"
#include "formats/record_text.h"
#include "headless/headless_platform.h"
#include "support/generated_game.h"

namespace dolmira {
namespace {

// Each benchmark iteration reads and replays all 600 games, so the items-processed rate counts
// games, not iterations.
constexpr int kGames = 600;

// The generated games as .bdw files.
const std::vector<std::string>& GameFiles() {
  // Built once on first call, so generating and writing the games stays out of every timed loop;
  // seeds 1 to 600 give the same games on every run.
  static const std::vector<std::string> files = [] {
    headless::HeadlessPlatform platform;
    std::vector<std::string> result;
    for (unsigned seed = 1; seed <= kGames; ++seed) {
      ZBadukTable table;
      table.SetBoardSize(test::kGeneratedGameSize);
      test::GenerateGame(table, seed);
      result.push_back(GetRecordText(table));
    }
    return result;
  }();
  return files;
}

void BM_ReadAndReplayThroughCore(benchmark::State& state) {
  const std::vector<std::string>& files = GameFiles();
  for (auto _ : state) {
    for (const std::string& bytes : files) {
      ZBadukTable table;
      table.SetSoundEnabled(false);
      ReadRecordBytes(table, ".bdw", bytes);
      // Sound is switched off again after the read, so the replay below runs silent whatever the
      // read left set.
      table.SetSoundEnabled(false);
      // Stepping starts one before StartOrderNo and goes up to OrderNum, the core's counterpart of
      // first() followed by next().
      for (int move = table.StartOrderNo() - 1; move <= table.OrderNum(); ++move) {
        table.SetOrderNo(move);
      }
      // Reading DeadBlack keeps the replay's result from being optimized away.
      benchmark::DoNotOptimize(table.DeadBlack());
    }
  }
  state.SetItemsProcessed(state.iterations() * kGames);
}
BENCHMARK(BM_ReadAndReplayThroughCore)->Unit(benchmark::kMillisecond);

void BM_ReadAndReplayThroughLibrary(benchmark::State& state) {
  const std::vector<std::string>& files = GameFiles();
  for (auto _ : state) {
    for (const std::string& bytes : files) {
      Game game = Game::fromBytes(bytes, Format::Bdw);
      game.first();
      // next() is called until it returns false, stepping through every move.
      while (game.next()) {
      }
      benchmark::DoNotOptimize(game.current());
    }
  }
  state.SetItemsProcessed(state.iterations() * kGames);
}
BENCHMARK(BM_ReadAndReplayThroughLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dolmira

BENCHMARK_MAIN();
