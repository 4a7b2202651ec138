// make_games DIR N [SEED]: writes N generated games as DIR/game-0001.sgf and on. Game i is the
// generated game of seed SEED + i - 1 (SEED 1 unless given), so the same arguments give the
// same files on every machine.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "board/go_board.h"
#include "formats/sgf_writer.h"
#include "headless/headless_platform.h"
#include "support/generated_game.h"

namespace {

bool ReadNumber(std::string_view text, unsigned& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end;
}

std::string FileName(unsigned n) {
  char name[32];
  std::snprintf(name, sizeof name, "game-%04u.sgf", n);
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned count = 0;
  unsigned seed = 1;
  if (argc < 3 || argc > 4 || !ReadNumber(argv[2], count) ||
      (argc == 4 && !ReadNumber(argv[3], seed))) {
    std::cerr << "usage: make_games DIR N [SEED]\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::cerr << "make_games: " << dir.string() << ": " << error.message() << "\n";
    return 1;
  }
  dolmira::headless::HeadlessPlatform platform;
  for (unsigned n = 1; n <= count; ++n) {
    dolmira::ZBadukTable table;
    table.SetBoardSize(dolmira::test::kGeneratedGameSize);
    dolmira::test::GenerateGame(table, seed + n - 1);
    dolmira::GameFacts facts;
    facts.black = "Black " + std::to_string(n);
    facts.white = "White " + std::to_string(n);
    const std::filesystem::path path = dir / FileName(n);
    std::ofstream out(path, std::ios::binary);
    out << dolmira::WriteSgf(table, facts, "make_games");
    if (!out.flush()) {
      std::cerr << "make_games: cannot write " << path.string() << "\n";
      return 1;
    }
  }
  return 0;
}
