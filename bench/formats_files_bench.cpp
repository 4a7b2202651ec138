// Loading whole games from memory: an SGF text and a BDL file of the same 250-move game, read
// and replayed with the rules on.
#include <benchmark/benchmark.h>

#include <string>

#include "board/go_board.h"
#include "formats/bdl_file.h"
#include "formats/sgf_file.h"
#include "formats/sgf_tree.h"
#include "headless/headless_platform.h"
#include "support/sample_game.h"
#include "text/byte_strings.h"

namespace dolmira {
namespace {

// The sample game as a game server writes it: facts in the root, one move per line with the
// time left after it, a comment now and then.
std::string SampleSgf() {
  std::string text =
      "(;GM[1]FF[4]CA[UTF-8]AP[GoServer:3.2]ST[2]RU[Korean]SZ[19]KM[6.50]TM[3600]\n"
      "PB[Black Player]BR[9d]PW[White Player]WR[9d]DT[2024-05-01]EV[Sample Cup]RE[B+R]\n";
  bool black = true;
  int left = 3600;
  int n = 0;
  for (auto [x, y] : test::SampleGame()) {
    text += std::string(black ? ";B[" : ";W[") + static_cast<char>('a' + x - 1) +
            static_cast<char>('a' + y - 1) + (black ? "]BL[" : "]WL[") + std::to_string(left) + "]";
    if (++n % 25 == 0) text += "C[move " + std::to_string(n) + ": a quiet \\] remark]";
    text += "\n";
    if (!black) left -= 7;
    black = !black;
  }
  return text + ")\n";
}

// The sample game as a .bdl file: the long header, an empty grid and one record per move.
std::string SampleBdl() {
  std::string bytes = "%%BADUK21";
  bytes.resize(42, '\0');
  bytes += std::string{1, 1, 19, 19};
  bytes.append(233 + 19 * 19 * 4, '\0');
  for (auto [x, y] : test::SampleGame())
    bytes += std::string{0, static_cast<char>(x - 1), static_cast<char>(y - 1), 0, 0, 0, 0, 0};
  return bytes;
}

void ReportMoves(benchmark::State& state, const ZBadukTable& table) {
  const auto moves = static_cast<std::int64_t>(test::SampleGame().size());
  if (table.OrderNum() != moves) state.SkipWithError("the game did not load whole");
  state.SetItemsProcessed(state.iterations() * moves);
}

void BM_LoadSgfGame(benchmark::State& state) {
  headless::HeadlessPlatform platform;
  ZBadukTable table;
  table.SetSoundEnabled(false);
  const std::string text = SampleSgf();
  for (auto _ : state) {
    table.ResetBoard();
    benchmark::DoNotOptimize(LoadSgfBytes(table, text));
  }
  ReportMoves(state, table);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_LoadSgfGame)->Unit(benchmark::kMicrosecond);

// The reading stages alone: whole-file text, tokens and the main line, without the board.
void BM_ParseSgfMainLine(benchmark::State& state) {
  const std::string bytes = SampleSgf();
  for (auto _ : state) {
    const std::string text = WholeFileText(bytes);
    benchmark::DoNotOptimize(SgfMainLine(text).Nodes().size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseSgfMainLine)->Unit(benchmark::kMicrosecond);

void BM_LoadBdlGame(benchmark::State& state) {
  headless::HeadlessPlatform platform;
  ZBadukTable table;
  table.SetSoundEnabled(false);
  const std::string bytes = SampleBdl();
  for (auto _ : state) {
    table.ResetBoard();
    LoadBdlBytes(table, bytes, true);
  }
  ReportMoves(state, table);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadBdlGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dolmira

BENCHMARK_MAIN();
