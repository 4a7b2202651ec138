// write_cases SAMPLES_DIR OUT_DIR: writes the SGF of every record in SAMPLES_DIR and of a set of
// generated games into OUT_DIR, each NAME.sgf with NAME.json beside it: what the board holds
// (board size, start number, the stones set up before the first move, the moves in order with
// their colours, the game facts), for another program's SGF reader to be checked against.
// OUT_DIR/cases.json lists the names.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/go_board.h"
#include "formats/record_files.h"
#include "formats/sgf_writer.h"
#include "headless/headless_platform.h"
#include "support/generated_game.h"

namespace {

using dolmira::GameFacts;
using dolmira::stType;
using dolmira::ZBadukTable;
using nlohmann::json;

constexpr unsigned kGeneratedGames = 24;

const char* Letter(stType color) {
  return color == dolmira::stWhite ? "W" : "B";
}

// The stones on the board before its first move, by colour: points as [column, row] from 1.
json SetUpStones(ZBadukTable& table) {
  const int shown = table.OrderNo();
  table.SetOrderNo(table.StartOrderNo() - 1);
  json setUp = {{"B", json::array()}, {"W", json::array()}};
  for (int y = 1; y <= table.BoardSize(); ++y) {
    for (int x = 1; x <= table.BoardSize(); ++x) {
      const stType type = table.Cell(x, y)->StoneType();
      if (type == dolmira::stBlack || type == dolmira::stWhite)
        setUp[Letter(type)].push_back(json::array({x, y}));
    }
  }
  table.SetOrderNo(shown);
  return setUp;
}

// The moves as [colour, [column, row]], a pass as [colour, null]. A pass keeps no colour in the
// move list: the board plays it in the start colour when it is the first move, else in the other
// colour of the move before, and so it is given here.
json Moves(const ZBadukTable& table) {
  json moves = json::array();
  stType previous = dolmira::stNone;
  for (const dolmira::ZBadukMove& m : table.Moves()) {
    if (m.Kind != dolmira::mkStone) continue;
    stType color = m.Color;
    if (color != dolmira::stBlack && color != dolmira::stWhite) {
      const stType start =
          table.StartStoneType() == dolmira::stWhite ? dolmira::stWhite : dolmira::stBlack;
      color = previous == dolmira::stNone    ? start
              : previous == dolmira::stBlack ? dolmira::stWhite
                                             : dolmira::stBlack;
    }
    const bool onBoard =
        m.X >= 1 && m.X <= table.BoardSize() && m.Y >= 1 && m.Y <= table.BoardSize();
    moves.push_back(json::array({Letter(color), onBoard ? json::array({m.X, m.Y}) : json()}));
    previous = color;
  }
  return moves;
}

int Removals(const ZBadukTable& table, bool setUpOnly) {
  int count = 0;
  for (const dolmira::ZBadukMove& m : table.Moves()) {
    // A removed stone that no move placed (number 0) was set up.
    count += m.Kind == dolmira::mkDead && (!setUpOnly || m.Number == 0);
  }
  return count;
}

json Facts(const GameFacts& f) {
  return {{"event", f.event},         {"round", f.round},       {"black", f.black},
          {"blackRank", f.blackRank}, {"white", f.white},       {"whiteRank", f.whiteRank},
          {"date", f.date},           {"place", f.place},       {"result", f.result},
          {"komi", f.komi},           {"handicap", f.handicap}, {"timeLimit", f.timeLimit}};
}

// Facts that test the escaping and the encoding: brackets, backslashes, colons, a line break,
// Korean and a character beyond the basic plane.
GameFacts GeneratedFacts(unsigned seed) {
  GameFacts facts;
  facts.black = "흑 ]\\ 𝄞 " + std::to_string(seed);
  facts.white = "White [" + std::to_string(seed) + "]";
  facts.event = "대회\n결승: 1]";
  facts.komi = "6.5";
  facts.result = seed % 2 ? "B+R" : "W+0.5";
  return facts;
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (out.flush()) return true;
  std::cerr << "write_cases: cannot write " << path.string() << "\n";
  return false;
}

bool WriteCase(const std::filesystem::path& dir, const std::string& name, ZBadukTable& table,
               const GameFacts& facts) {
  const json expected = {{"size", table.BoardSize()},
                         {"start", table.StartOrderNo()},
                         {"setUp", SetUpStones(table)},
                         {"moves", Moves(table)},
                         {"removals", Removals(table, false)},
                         {"setUpRemovals", Removals(table, true)},
                         {"facts", Facts(facts)}};
  return WriteFile(dir / (name + ".sgf"), dolmira::WriteSgf(table, facts, "Dolmira:interop")) &&
         WriteFile(dir / (name + ".json"), expected.dump(1) + "\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_cases SAMPLES_DIR OUT_DIR\n";
    return 2;
  }
  const std::filesystem::path out = argv[2];
  dolmira::headless::HeadlessPlatform platform;
  std::vector<std::string> names;
  try {
    std::filesystem::create_directories(out);
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
      ZBadukTable table;
      const GameFacts facts = dolmira::ReadRecordFile(table, entry.path().string()).facts;
      const std::string name = "sample-" + entry.path().filename().string();
      if (!WriteCase(out, name, table, facts)) return 1;
      names.push_back(name);
    }
    for (unsigned seed = 1; seed <= kGeneratedGames; ++seed) {
      ZBadukTable table;
      table.SetBoardSize(dolmira::test::kGeneratedGameSize);
      dolmira::test::GenerateGame(table, seed);
      const std::string name = "generated-" + std::to_string(seed);
      if (!WriteCase(out, name, table, GeneratedFacts(seed))) return 1;
      names.push_back(name);
    }
  } catch (const std::exception& e) {
    std::cerr << "write_cases: " << e.what() << "\n";
    return 1;
  }
  return WriteFile(out / "cases.json", json(names).dump() + "\n") ? 0 : 1;
}
