// Reading 1 MB records of the Go servers' formats (GIB, NGF, UGF) into a board that is never
// drawn, as the tool's info and convert do; each reader should take at most 50 ms for 1 MB.
// Shapes: a long game (the sample game's moves numbered on past its end, so that after the
// first 250 most land on taken points and are refused), moves that fill the board and capture
// as they go, one header line of 1 MB, and (UGF) 1 MB of comments. NGF and UGF lines are short
// enough that 1 MB of them passes the last move number: the record is then refused when it gets
// there, as any record beyond it is.
#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "board/go_board.h"
#include "board/move_limit_error.h"
#include "formats/record_files.h"
#include "headless/headless_platform.h"
#include "server_move_lines.h"
#include "support/sample_game.h"

namespace dolmira {
namespace {

using bench::GibMove;
using bench::NgfMove;
using bench::UgfMove;

constexpr std::size_t kSize = 1'000'000;

using MoveLine = std::function<std::string(int number, int color, int x, int y)>;

// After `head`, the sample game's moves over and over until the text holds 1 MB.
std::string SampleGameLines(std::string text, const MoveLine& line) {
  const auto& game = test::SampleGame();
  for (int n = 1; text.size() < kSize; ++n) {
    const auto& [x, y] = game[static_cast<std::size_t>(n - 1) % game.size()];
    text += line(n, n % 2 ? 1 : 2, x - 1, y - 1);
  }
  return text;
}

// After `head`, moves walking the board row by row in alternating colours until 1 MB.
std::string WalkingLines(std::string text, const MoveLine& line) {
  for (int n = 1; text.size() < kSize; ++n)
    text += line(n, n % 2 ? 1 : 2, (n - 1) % 19, (n - 1) / 19 % 19);
  return text;
}

const std::string kGibHead = "\\HS\r\n\\HE\r\n\\GS\r\n";
const std::string kNgfHead =
    "Match\r\n19\r\nwhite 3k\r\nblack 4k\r\nsite\r\n0\r\n0\r\n6\r\n20260101\r\n15\r\n"
    "Black wins by resignation!\r\n3\r\n";
const std::string kUgfHead = "[Header]\r\nSize=19\r\n[Data]\r\n";

void Read(benchmark::State& state, const std::string& name, const std::string& bytes) {
  headless::HeadlessPlatform platform;
  for (auto _ : state) {
    ZBadukTable table;
    try {
      if (ReadRecordBytes(table, name, bytes).verdict != RecordVerdict::Loaded)
        state.SkipWithError("no record");
    } catch (const ZMoveLimitError&) {
      // Beyond the last move number the record is refused; the time to get there counts.
    }
    benchmark::DoNotOptimize(table.OrderNum());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

const std::string kName(kSize, 'k');

BENCHMARK_CAPTURE(Read, GibLongGame, ".gib", SampleGameLines(kGibHead, GibMove));
BENCHMARK_CAPTURE(Read, GibCapturingMoves, ".gib", WalkingLines(kGibHead, GibMove));
BENCHMARK_CAPTURE(Read, GibOneHeaderLine, ".gib", "\\[GAMEBLACKNAME=" + kName + "\\]\r\n");
BENCHMARK_CAPTURE(Read, NgfLongGame, ".ngf", SampleGameLines(kNgfHead, NgfMove));
BENCHMARK_CAPTURE(Read, NgfCapturingMoves, ".ngf", WalkingLines(kNgfHead, NgfMove));
BENCHMARK_CAPTURE(Read, NgfOneHeaderLine, ".ngf", "Match\r\n19\r\n" + kName + " 3k\r\n");
BENCHMARK_CAPTURE(Read, UgfLongGame, ".ugf", SampleGameLines(kUgfHead, UgfMove));
BENCHMARK_CAPTURE(Read, UgfCapturingMoves, ".ugf", WalkingLines(kUgfHead, UgfMove));
BENCHMARK_CAPTURE(Read, UgfOneHeaderLine, ".ugf", "[Header]\r\nPlayerB=" + kName + ",3k\r\n");
// The same capturing moves read from SGF, for the share of the board's own work in them.
BENCHMARK_CAPTURE(Read, SgfCapturingMoves, ".sgf",
                  WalkingLines("(;SZ[19]", [](int, int color, int x, int y) {
                    return std::string(color == 1 ? ";B[" : ";W[") + static_cast<char>('a' + x) +
                           static_cast<char>('a' + y) + "]";
                  }) + ")");
BENCHMARK_CAPTURE(Read, UgfComments, ".ugi", [] {
  std::string text = "[Data]\r\nDD,B1,1,0\r\n[Figure]\r\n";
  while (text.size() < kSize)
    text += ".Text,1\r\nnote\r\n.EndText\r\n";
  return text;
}());

}  // namespace
}  // namespace dolmira

BENCHMARK_MAIN();
