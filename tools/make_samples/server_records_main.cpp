// make_server_records: writes the test records of the Go servers' formats, the project's own
// small games as GIB, NGF and UGF files: even and handicap games, each charset, each kind of
// result, a UGF file with comments.
//
//   make_server_records FOLDER
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "server_files.h"

namespace fs = std::filesystem;
using namespace dolmira;
using namespace dolmira::samples;

namespace {

// Alternates the colour on each point, starting from first, so a list holds no passes and neither
// colour plays twice running.
std::vector<GameMove> Moves(std::initializer_list<std::array<int, 2>> points, stType first) {
  std::vector<GameMove> moves;
  stType color = first;
  for (const auto& [x, y] : points) {
    moves.push_back({color, x, y});
    color = color == stBlack ? stWhite : stBlack;
  }
  return moves;
}

// An even game on 19 lines in which black takes a stone in the corner and plays on its point.
std::vector<GameMove> EvenGame() {
  return Moves({{16, 4},
                {1, 1},
                {2, 1},
                {4, 16},
                {1, 2},
                {16, 16},
                {10, 10},
                {3, 3},
                {1, 1},
                {17, 4},
                {17, 3},
                {18, 3}},
               stBlack);
}

// White's first moves after a handicap of four.
std::vector<GameMove> HandicapGame() {
  // Starts with white, because black's four stones come from the handicap field rather than from
  // the moves.
  return Moves({{17, 10}, {15, 10}, {3, 10}, {5, 10}, {10, 17}, {10, 15}, {10, 3}, {10, 5}},
               stWhite);
}

std::vector<GameMove> Game13() {
  // White moves first here as well, for the 13-line game with three handicap stones.
  return Moves({{7, 7}, {7, 8}, {8, 7}, {3, 3}, {11, 11}, {12, 12}}, stWhite);
}

std::vector<GameMove> Game9() {
  // Black moves first on 9 lines, and every point stays within 1..9.
  return Moves({{5, 5}, {3, 3}, {7, 3}, {3, 7}, {7, 7}, {5, 3}}, stBlack);
}

// Each builder starts from a default plan, so reassigning game drops everything the previous
// record set, such as handicap, resultWords, lang and comments.
ServerGamePlan Korean(std::vector<GameMove> moves, std::string charset) {
  ServerGamePlan game;
  game.black = "김흑돌";
  game.blackRank = "5단";
  game.white = "이백돌";
  game.whiteRank = "6단";
  game.event = "돌미라 리그";
  game.place = "서울";
  game.moves = std::move(moves);
  game.charset = std::move(charset);
  return game;
}

ServerGamePlan Chinese(std::vector<GameMove> moves) {
  ServerGamePlan game;
  game.black = "王磊";
  game.blackRank = "5段";
  game.white = "陈明";
  game.whiteRank = "6段";
  game.event = "围棋联赛";
  game.place = "北京";
  game.moves = std::move(moves);
  game.charset = "GBK";
  return game;
}

ServerGamePlan Japanese(std::vector<GameMove> moves) {
  ServerGamePlan game;
  game.black = "山田たろう";
  game.blackRank = "九段";
  game.white = "鈴木イチロー";
  game.whiteRank = "八段";
  game.event = "棋聖戦";
  game.place = "東京";
  game.moves = std::move(moves);
  game.charset = "SHIFT_JIS";
  return game;
}

void Write(const fs::path& path, const std::string& bytes) {
  // Binary mode keeps the CRLF line ends and the encoded bytes exactly as the writers made them.
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  // A failed open or write shows up at the flush and throws, so main exits with status 1.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

void WriteRecords(const fs::path& folder) {
  // White wins by resignation, which gives GIB result code 4.
  ServerGamePlan game = Korean(EvenGame(), "CP949");
  game.winner = 'W';
  game.how = "R";
  Write(folder / "even-cp949.gib", GibGame(game));

  game = Korean(HandicapGame(), "UTF-8");
  game.black = "박흑";
  game.white = "최백";
  game.handicap = 4;
  game.komiTenths = 5;
  game.winner = 'B';
  game.how = "T";
  // Black wins on time, which gives code 7. The UTF-8 charset leaves the texts unconverted.
  Write(folder / "handicap-utf8.gib", GibGame(game));

  game = Chinese(EvenGame());
  game.komiTenths = 75;
  game.winner = 'B';
  game.how = "2.5";
  // The 2.5 margin gives ZIPSU 25 and code 0, and komi is written as 75.
  Write(folder / "points-gbk.gib", GibGame(game));

  game = Japanese(EvenGame());
  game.winner = 'W';
  game.how = "T";
  // White wins on time, which gives code 8.
  Write(folder / "time-sjis.gib", GibGame(game));

  game = Korean(EvenGame(), "CP949");
  game.winner = 'W';
  game.how = "R";
  // resultWords replaces the generated "White wins by resignation!" line.
  game.resultWords = "백 불계승";
  Write(folder / "even-cp949.ngf", NgfGame(game));

  game = Korean(Game13(), "UTF-8");
  game.size = 13;
  game.handicap = 3;
  game.komiTenths = 5;
  game.winner = 'B';
  game.how = "T";
  // With no resultWords, the NGF result line reads "White loses on time".
  Write(folder / "handicap-13.ngf", NgfGame(game));

  game = Korean(Game9(), "CP949");
  game.size = 9;
  game.winner = 'B';
  game.how = "3.5";
  game.resultWords = "흑 3집반승";
  Write(folder / "points-9.ngf", NgfGame(game));

  game = Korean(EvenGame(), "CP949");
  game.winner = 'W';
  game.how = "16.5";
  // The result line reads "White wins by 16.5 points!".
  Write(folder / "points.ngf", NgfGame(game));

  game = Japanese(EvenGame());
  game.lang = "SJIS";
  game.winner = 'W';
  game.how = "R";
  // Comment 0 sits before the first move. The comment at move 5 keeps a plain \n inside its text
  // block.
  game.comments = {{0, "対局開始"}, {5, "黒が隅の白を取る。\n次は白の番。"}, {12, "終局"}};
  Write(folder / "comments-sjis.ugi", UgfGame(game));

  game = Chinese(HandicapGame());
  // Lang says GB2312 while the texts are encoded in GBK, since the two fields are set
  // independently.
  game.lang = "GB2312";
  game.handicap = 4;
  game.komiTenths = 5;
  game.winner = 'B';
  // This writes Winner=B,4.5 and Hdcp=4,0.50, with the four handicap stones first.
  game.how = "4.5";
  Write(folder / "handicap-gbk.ugf", UgfGame(game));

  game = Korean(Game9(), "CP949");
  game.size = 9;
  game.winner = 'D';
  // how stays empty, so the header reads Winner=D,0.
  Write(folder / "draw-cp949.ugf", UgfGame(game));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_server_records FOLDER\n";
    return 2;
  }
  try {
    // create_directories also accepts a folder that already exists.
    fs::create_directories(argv[1]);
    WriteRecords(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "make_server_records: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
