// Reading a large commented SGF file into the game tree: about 1 MB of 10,000 nodes, each a
// move with a comment, with a short variation every 50 nodes. With DOLMIRA_TREE_FILE set, the
// file is also written there, for bench/game_tree/bench.sh to time another reader on it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "board/go_board.h"
#include "formats/record_files.h"
#include "formats/sgf_game_tree.h"
#include "formats/sgf_writer.h"
#include "headless/headless_platform.h"

namespace dolmira {
namespace {

constexpr int kNodes = 10'000;

std::string Point(int n) {
  return {static_cast<char>('a' + n % 19), static_cast<char>('a' + (n / 19) % 19)};
}

// The main line runs through the whole file; each variation is written after the main line
// below its branch closes, so the variations follow one another at the end.
std::string CommentedFile() {
  std::string text = "(;GM[1]FF[4]CA[UTF-8]SZ[19]PB[김흑돌]PW[이백돌]C[강의: 흑 차례]\n";
  std::vector<std::string> variations;
  int nodes = 1;
  for (int i = 0; nodes < kNodes; ++i) {
    const bool black = i % 2 == 0;
    text += black ? ";B[" : ";W[";
    text += Point(i * 7) + "]C[수 " + std::to_string(i + 1) +
            ": 이 수는 좋은 모양이다 \\] a good shape; the corner lives\n"
            "다음 수를 생각하세요]\n";
    ++nodes;
    if (i % 50 == 49 && nodes + 2 <= kNodes) {
      variations.push_back("(;" + std::string(black ? "W[" : "B[") + Point(i * 11) +
                           "]C[변화도: 다른 수]XY[unknown];" + (black ? "B[" : "W[") +
                           Point(i * 13) + "]C[그러면 끝]TE[1])\n");
      nodes += 2;
      text += "(";
    }
  }
  for (auto variation = variations.rbegin(); variation != variations.rend(); ++variation)
    text += ")" + *variation;
  return text + ")\n";
}

const std::string& File() {
  static const std::string file = CommentedFile();
  return file;
}

void BM_ReadCommentedFileIntoTheTree(benchmark::State& state) {
  std::size_t nodes = 0;
  for (auto _ : state) {
    const GameTree tree = ReadSgfGameTree(File());
    nodes = tree.NodeCount();
    benchmark::DoNotOptimize(nodes);
  }
  state.counters["nodes"] = static_cast<double>(nodes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * File().size()));
}
BENCHMARK(BM_ReadCommentedFileIntoTheTree)->Unit(benchmark::kMillisecond);

void BM_WriteCommentedTree(benchmark::State& state) {
  const GameTree tree = ReadSgfGameTree(File());
  for (auto _ : state)
    benchmark::DoNotOptimize(WriteSgfTree(tree, "Dolmira:bench"));
}
BENCHMARK(BM_WriteCommentedTree)->Unit(benchmark::kMillisecond);

// The whole load as the viewer makes it: the board plays the main line, the tree beside it.
void BM_LoadCommentedFile(benchmark::State& state) {
  headless::HeadlessPlatform platform;
  for (auto _ : state) {
    ZBadukTable table;
    benchmark::DoNotOptimize(ReadRecordBytes(table, "lecture.sgf", File()).tree.NodeCount());
  }
}
BENCHMARK(BM_LoadCommentedFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dolmira

int main(int argc, char** argv) {
  if (const char* path = std::getenv("DOLMIRA_TREE_FILE")) {
    std::ofstream out(path, std::ios::binary);
    out << dolmira::File();
    if (!out.flush()) {
      std::cerr << "cannot write " << path << "\n";
      return 1;
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
