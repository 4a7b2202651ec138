// Every reader and parser fed inputs of 10 KB, 100 KB and 1 MB. The time of each must grow in
// proportion to its input: the bytes per second stay about the same across the three sizes, and
// the complexity line of each family reads O(N).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board/go_board.h"
#include "board/move_limit_error.h"
#include "formats/bdl_file.h"
#include "formats/bdw_file.h"
#include "formats/bdx_file.h"
#include "formats/eps_file.h"
#include "formats/object_tag.h"
#include "formats/option_string.h"
#include "formats/record_text.h"
#include "formats/sgf_file.h"
#include "headless/headless_platform.h"
#include "platform/memory_stream.h"

namespace dolmira {
namespace {

// ---- A long game ----

// One entry of a game: a stone put (or a pass at 0, 0), or a stone taken off by the move before.
struct GameEntry {
  bool removal;
  bool black;
  int x, y;
};

// A game of `stones` moves played at random with the rules on, so that groups keep being
// captured and the board never fills up: each move is the first empty point, in random order,
// that the rules accept, or a pass when none does. The same game on every run.
std::vector<GameEntry> RandomGame(std::size_t stones) {
  ZBadukTable table;
  table.SetSoundEnabled(false);
  std::mt19937 random(2026);
  std::vector<std::pair<int, int>> empty;
  for (std::size_t played = 0; played < stones; ++played) {
    empty.clear();
    for (int x = 1; x <= 19; ++x) {
      for (int y = 1; y <= 19; ++y) {
        if (table.Cell(x, y)->StoneType() == stNone) empty.emplace_back(x, y);
      }
    }
    std::shuffle(empty.begin(), empty.end(), random);
    const std::size_t before = table.Moves().size();
    for (std::size_t i = 0; i < empty.size() && table.Moves().size() == before; ++i)
      table.PutStone(empty[i].first, empty[i].second, true, 0);
    if (table.Moves().size() == before) table.PutStone(0, 0, true, 0);
  }
  std::vector<GameEntry> game;
  game.reserve(table.Moves().size());
  for (const ZBadukMove& m : table.Moves())
    game.push_back({m.Kind == mkDead, m.Color == stBlack, m.X, m.Y});
  return game;
}

// As long a game as the board numbers: its move list keeps 16-bit move numbers.
const std::vector<GameEntry>& LongGame() {
  static const std::vector<GameEntry> game = RandomGame(32'000);
  return game;
}

// The entries of the long game, each written by `write`, until the text holds `size` bytes.
// A text longer than the game goes on with the game from its start, numbered on: those moves
// mostly find their points taken.
template <typename Write>
std::string WriteGame(std::size_t size, const std::string& head, Write write) {
  std::string text = head;
  int number = 0;
  while (text.size() < size) {
    for (const GameEntry& e : LongGame()) {
      if (text.size() >= size) break;
      if (!e.removal) ++number;
      write(text, e, number);
    }
  }
  return text;
}

// ---- The inputs, each of about `size` bytes ----

// "On=B,x,y;" per move (a pass "On=X,0,0;") and "Dn=W,x,y;" per captured stone.
std::string RecordTextOfSize(std::size_t size, const char* recordEnd) {
  return WriteGame(size, "", [recordEnd](std::string& text, const GameEntry& e, int number) {
    const bool pass = !e.removal && e.x == 0;
    text += (e.removal ? "D" : "O") + std::to_string(number) + "=" +
            (pass      ? "X"
             : e.black ? "B"
                       : "W") +
            "," + std::to_string(e.x) + "," + std::to_string(e.y) + recordEnd;
  });
}

// Every key in turn, and one no board knows.
std::string OptionStringOfSize(std::size_t size) {
  const std::string items[] = {"BoardSize=19;", "BoardColor=$C0E0F0;", "ShowOrderNo=1;",
                               "ShowRuller=0;", "SoundEnabled=0;",     "BoardColor=WoodColor;",
                               "Background=1;"};
  std::string text;
  for (std::size_t i = 0; text.size() < size; ++i)
    text += items[i % std::size(items)];
  return text;
}

// A page of pasted snippets, each a short game with its facts and options, line by line.
std::string ObjectTagOfSize(std::size_t size) {
  const std::string snippet =
      "<OBJECT classid=\"clsid:00000000-0000-0000-0000-000000000000\" width=576 height=379>\r\n"
      "<param name=\"INFO\" value=\"1;Cup;Final;Black;1:00;White;1:00;2:00;2024;Seoul;B+R\">\r\n"
      "<param name=\"DATA\" value=\"P=B,1;V=1,1,19,19;O1=B,16,4;O2=W,4,16;O3=B,17,16;\r\n"
      "O4=W,4,3;O5=B,3,17;O6=W,4,17;O7=B,3,16;O8=W,4,15;\">\r\n"
      "<param name=\"OPTIONS\" value=\"BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;\">\r\n"
      "</OBJECT>\r\n";
  std::string text;
  while (text.size() < size)
    text += snippet;
  return text;
}

// A root whose comment is one "key: value" line after another, then two moves.
std::string SgfCommentOfSize(std::size_t size) {
  std::string text = "(;GM[1]FF[4]SZ[19]PB[Black]PW[White]C[Game record\n";
  for (int i = 0; text.size() < size; ++i)
    text += "Note " + std::to_string(i) + ": move " + std::to_string(i % 300) + " was slow\n";
  return text + "];B[pd];W[dp])\n";
}

// A root that sets up points and rectangles over and over, in long AB, AW and AE lists.
std::string SgfSetUpOfSize(std::size_t size) {
  std::string text = "(;GM[1]FF[4]SZ[19]";
  const char* names[] = {"AB", "AW", "AE"};
  for (int i = 0; text.size() < size; ++i) {
    text += names[i % 3];
    for (int k = 0; k < 40; ++k) {
      const char x = static_cast<char>('a' + (i + k) % 19);
      const char y = static_cast<char>('a' + (i * 7 + k) % 19);
      text += k % 4 == 0 ? std::string{'[', x, y, ':', 's', 's', ']'} : std::string{'[', x, y, ']'};
    }
    text += "\n";
  }
  return text + ";B[pd];W[dp])\n";
}

// The long header, an empty grid, then one 8-byte record per move.
std::string BdlOfSize(std::size_t size) {
  std::string head = "%%BADUK21";
  head.resize(42, '\0');
  head += std::string{1, 1, 19, 19};
  head.append(233 + 19 * 19 * 4, '\0');
  return WriteGame(size, head, [](std::string& bytes, const GameEntry& e, int) {
    if (e.removal) return;
    const char x = static_cast<char>(e.x == 0 ? 19 : e.x - 1);  // a point off the board passes
    bytes += std::string{0, x, static_cast<char>(e.y == 0 ? 19 : e.y - 1), 0, 0, 0, 0, 0};
  });
}

// Section MAIN with one "On=n,column-1,row-1" line per move; EVENTNUM counts them.
std::string BdxOfSize(std::size_t size) {
  int moves = 0;
  const std::string body =
      WriteGame(size, "", [&moves](std::string& text, const GameEntry& e, int number) {
        if (e.removal) return;
        moves = number;
        const int x = e.x == 0 ? 19 : e.x - 1, y = e.y == 0 ? 19 : e.y - 1;
        text += "O" + std::to_string(number) + "=" + std::to_string(number) + "," +
                std::to_string(x) + "," + std::to_string(y) + "\r\n";
      });
  return "[MAIN]\r\nEVENTNUM=" + std::to_string(moves) + "\r\n" + body;
}

// The converter's first lines and prolog, then a disc and a label for cell after cell.
std::string EpsOfSize(std::size_t size) {
  std::string text =
      "%%!PS-Adobe-2.0\r\n%%Creator: TAMBER Convert\r\n/fo { fill } def\r\n%%EndProlog\r\n";
  for (int i = 0; text.size() < size; ++i) {
    const std::string x = std::to_string(14 * (i % 19 + 1)) + ".00";
    const std::string y = std::to_string(14 * (i / 19 % 19 + 1)) + ".00";
    text += "1 0 " + x + " " + y + " 7.00 fo newpath\r\n";
    if (i % 2 == 1) text += "1 1 " + x + " " + y + " 6.50 fo newpath\r\n";
    text += "0 10 moveto (" + std::to_string(i % 300) + ") show\r\n";
  }
  return text;
}

// ---- The benchmarks ----

constexpr std::int64_t kSizes[] = {10'000, 100'000, 1'000'000};

void ForEachSize(benchmark::internal::Benchmark* b) {
  for (std::int64_t size : kSizes)
    b->Arg(size);
  b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void Report(benchmark::State& state, const std::string& input) {
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
  state.SetComplexityN(static_cast<std::int64_t>(input.size()));
}

// Reads `input` onto a fresh board each iteration with `read`. A game longer than a board numbers
// is refused at its move limit, as a user's file would be: the counter `refused` says so, and the
// time is that of reading up to the refusal.
template <typename Read>
void ReadOntoBoard(benchmark::State& state, const std::string& input, Read read) {
  headless::HeadlessPlatform platform;
  bool refused = false;
  for (auto _ : state) {
    ZBadukTable table;
    table.SetSoundEnabled(false);
    try {
      read(table, input);
    } catch (const ZMoveLimitError&) {
      refused = true;
    }
    benchmark::DoNotOptimize(table.OrderNum());
  }
  state.counters["refused"] = refused ? 1 : 0;
  Report(state, input);
}

std::size_t SizeOf(const benchmark::State& state) {
  return static_cast<std::size_t>(state.range(0));
}

void BM_RecordText(benchmark::State& state) {
  ReadOntoBoard(state, RecordTextOfSize(SizeOf(state), ";"), SetRecordText);
}
BENCHMARK(BM_RecordText)->Apply(ForEachSize);

void BM_OptionString(benchmark::State& state) {
  ReadOntoBoard(state, OptionStringOfSize(SizeOf(state)), SetOptionString);
}
BENCHMARK(BM_OptionString)->Apply(ForEachSize);

void BM_ObjectTag(benchmark::State& state) {
  const std::string text = ObjectTagOfSize(SizeOf(state));
  for (auto _ : state)
    benchmark::DoNotOptimize(ParseObjectTag(text));
  Report(state, text);
}
BENCHMARK(BM_ObjectTag)->Apply(ForEachSize);

void LoadSgf(ZBadukTable& table, const std::string& bytes) {
  benchmark::DoNotOptimize(LoadSgfBytes(table, bytes));
}

void BM_SgfRootComment(benchmark::State& state) {
  ReadOntoBoard(state, SgfCommentOfSize(SizeOf(state)), LoadSgf);
}
BENCHMARK(BM_SgfRootComment)->Apply(ForEachSize);

void BM_SgfSetUp(benchmark::State& state) {
  ReadOntoBoard(state, SgfSetUpOfSize(SizeOf(state)), LoadSgf);
}
BENCHMARK(BM_SgfSetUp)->Apply(ForEachSize);

void BM_Bdl(benchmark::State& state) {
  ReadOntoBoard(state, BdlOfSize(SizeOf(state)), [](ZBadukTable& table, const std::string& bytes) {
    LoadBdlBytes(table, bytes, true);
  });
}
BENCHMARK(BM_Bdl)->Apply(ForEachSize);

void BM_Bdx(benchmark::State& state) {
  ReadOntoBoard(state, BdxOfSize(SizeOf(state)), [](ZBadukTable& table, const std::string& bytes) {
    LoadBdxBytes(table, bytes, "game.bdx");
  });
}
BENCHMARK(BM_Bdx)->Apply(ForEachSize);

void BM_Bdw(benchmark::State& state) {
  ReadOntoBoard(state, RecordTextOfSize(SizeOf(state), ";\r\n"),
                [](ZBadukTable& table, const std::string& bytes) { LoadBdwBytes(table, bytes); });
}
BENCHMARK(BM_Bdw)->Apply(ForEachSize);

void BM_Eps(benchmark::State& state) {
  ReadOntoBoard(state, EpsOfSize(SizeOf(state)), [](ZBadukTable& table, const std::string& bytes) {
    platform::MemoryStream stream(bytes);
    benchmark::DoNotOptimize(LoadEpsStream(table, stream));
  });
}
BENCHMARK(BM_Eps)->Apply(ForEachSize);

}  // namespace
}  // namespace dolmira

BENCHMARK_MAIN();
