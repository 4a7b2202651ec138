// make_samples: writes the project's sample records in every record file format from the
// sample game, so that each format shows the same game (or a diagram of it).
//
//   make_samples SAMPLE.sgf FOLDER
//
// Writes into FOLDER: sample-cp949.sgf and sample.mgt (the game in code page 949), sample.bdl,
// sample.bdx and sample.bdw (its moves), sample.bdt and sample.bdt.eps (a diagram of the
// opening), sample.b01 to sample.b03 (the game cut into diagrams of 100 moves), and sample.gib,
// sample.ngf and sample.ugi (the game with its facts as the Go servers save it, in code page
// 949; the .ugi file with the game's comments).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <tuple>

#include "board/go_board.h"
#include "diagram_files.h"
#include "formats/record_files.h"
#include "formats/record_text.h"
#include "formats/sgf_file.h"
#include "game_files.h"
#include "headless/headless_platform.h"
#include "server_files.h"
#include "text/byte_strings.h"
#include "text/codec.h"

namespace fs = std::filesystem;
using namespace dolmira;
using namespace dolmira::samples;

namespace {

constexpr int kOpeningMoves = 50;
constexpr int kPartMoves = 100;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// The opening as a diagram, with the two points the commentary discusses marked 가 and 나.
Diagram OpeningDiagram(const std::vector<GameMove>& moves) {
  Diagram diagram = DiagramOfMoves(moves, 1, kOpeningMoves);
  for (auto [x, y, text] : {std::tuple{3, 14, "가"}, {14, 17, "나"}}) {
    DiagramPoint& point = diagram[y - 1][x - 1];
    if (point.type != stNone) throw std::runtime_error("a mark of the opening is on a stone");
    point.type = stChar;
    point.text = text::Utf8ToCp949(text);
  }
  return diagram;
}

// The game as the servers' files hold it: its moves, its facts and, by move number, its
// comments. The files have no round; the event takes it.
ServerGamePlan ServerSample(const std::string& sgf, const std::vector<GameMove>& moves) {
  ZBadukTable table;
  const RecordLoad load = ReadRecordBytes(table, "sample.sgf", sgf);
  const GameFacts& facts = load.facts;
  ServerGamePlan game;
  game.black = facts.black;
  game.blackRank = facts.blackRank;
  game.white = facts.white;
  game.whiteRank = facts.whiteRank;
  game.event = facts.event + " " + facts.round;
  game.place = "돌미라 기원";
  game.winner = facts.result[0];
  game.how = facts.result.substr(2);
  game.moves = moves;
  int move = 0;
  for (std::size_t node = 0; node != GameTree::kNone; node = load.tree.FirstChild(node)) {
    if (node != 0) ++move;
    if (const GameTreeProperty* comment = load.tree.Find(node, "C"))
      game.comments[move] = load.tree.Values(*comment).front();
  }
  return game;
}

void MakeSamples(const fs::path& sgfPath, const fs::path& folder) {
  const std::string sgf = ReadFile(sgfPath);
  headless::HeadlessPlatform platform;
  ZBadukTable table;
  table.SetSoundEnabled(false);
  LoadSgfBytes(table, sgf);
  std::vector<GameMove> moves;
  for (const ZBadukMove& move : table.Moves()) {
    if (move.Kind == mkStone) moves.push_back({move.Color, move.X, move.Y});
  }
  const int count = static_cast<int>(moves.size());

  // Older files carry no charset: their text is code page 949.
  WriteFile(folder / "sample-cp949.sgf", text::Utf8ToCp949(ReplaceAll(sgf, "CA[UTF-8]", "")));
  WriteFile(folder / "sample.mgt", text::Utf8ToCp949(ReplaceAll(
                                       ReplaceAll(sgf, "FF[4]CA[UTF-8]", "FF[3]"), "\n", "\r\n")));
  WriteFile(folder / "sample.bdl", BdlGame(moves));
  WriteFile(folder / "sample.bdx", BdxGame(moves));
  WriteFile(folder / "sample.bdw", GetRecordText(table) + "\r\n");

  const Diagram opening = OpeningDiagram(moves);
  WriteFile(folder / "sample.bdt", BdlDiagram(opening, false));
  WriteFile(folder / "sample.bdt.eps", EpsDiagram(opening, "sample.bdt"));
  for (int part = 1; (part - 1) * kPartMoves < count; ++part) {
    const int last = std::min(part * kPartMoves, count);
    char name[32];
    std::snprintf(name, sizeof name, "sample.b%02d", part);
    WriteFile(folder / name,
              BdlDiagram(DiagramOfMoves(moves, (part - 1) * kPartMoves + 1, last), true));
  }

  ServerGamePlan server = ServerSample(sgf, moves);
  WriteFile(folder / "sample.ugi", [server]() mutable {
    server.lang = "EUC-KR";
    return UgfGame(server);
  }());
  server.comments.clear();
  WriteFile(folder / "sample.gib", GibGame(server));
  WriteFile(folder / "sample.ngf", NgfGame(server));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_samples SAMPLE.sgf FOLDER\n";
    return 2;
  }
  try {
    MakeSamples(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "make_samples: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
