/*
 * Writes a list of moves as a .bdl file or a .bdx file. The .bdl file is binary: a long header, an
 * empty grid, then eight bytes per move. The .bdx file is text: numbered keys, with each line
 * ending in CRLF. Both writers code colours and points through the same two helpers.
 */
#include "game_files.h"

#include <string>

namespace dolmira::samples {
namespace {

constexpr int kGridCells = 19;
// A pass is written as a point one past the board.
constexpr int kPassIndex = 19;

void PutByte(std::string& out, int value) {
  out.push_back(static_cast<char>(value & 0xFF));
}

// A pass (0) maps to 19; any other coordinate is lowered by one, so 1 gives 0 and 19 gives 18.
int Index(int coordinate) {
  return coordinate == 0 ? kPassIndex : coordinate - 1;
}

int ColorCode(stType color) {
  // Any colour other than white is written as black.
  return color == stWhite ? 2 : 1;
}

}  // namespace

std::string BdlGame(const std::vector<GameMove>& moves) {
  std::string out("%%BADUK21", 9);
  out.resize(42, '\0');  // signature with its zero byte, then the unread block
  for (int edge : {1, 1, kGridCells, kGridCells})
    PutByte(out, edge);
  // The 233-byte block and an empty grid of 1444 zero bytes come before the moves, so the first
  // move record starts at byte 1723.
  out.resize(out.size() + 233 + kGridCells * kGridCells * 4, '\0');
  for (const GameMove& move : moves) {
    for (int value : {ColorCode(move.color), Index(move.x), Index(move.y), 0, 0, 0, 0, 0})
      PutByte(out, value);
  }
  return out;
}

std::string BdxGame(const std::vector<GameMove>& moves) {
  // EVENTNUM counts the moves, and the keys are numbered from 1.
  std::string out = "[MAIN]\r\nEVENTNUM=" + std::to_string(moves.size()) + "\r\n";
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const GameMove& move = moves[i];
    out += "O" + std::to_string(i + 1) + "=" + std::to_string(ColorCode(move.color)) + "," +
           std::to_string(Index(move.x)) + "," + std::to_string(Index(move.y)) + "\r\n";
  }
  return out;
}

}  // namespace dolmira::samples
