// Prints the facts and the moves of a game record: game_facts FILE
#include <dolmira/dolmira.h>

#include <iostream>

namespace {

const char* ColorName(dolmira::Stone stone) {
  // Any stone other than Black is named white.
  return stone == dolmira::Stone::Black ? "black" : "white";
}

void PrintFact(const char* name, const std::string& value) {
  // Empty facts print no line at all.
  if (!value.empty()) std::cout << name << ": " << value << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: game_facts FILE\n";
    return 2;
  }
  try {
    const dolmira::Game game = dolmira::Game::fromFile(argv[1]);
    const dolmira::GameInfo& info = game.info();
    PrintFact("event", info.event);
    // The rank follows after a space only when it is set, for example "name 9d". An empty name
    // with a rank prints " 9d".
    PrintFact("black", info.black + (info.blackRank.empty() ? "" : " " + info.blackRank));
    PrintFact("white", info.white + (info.whiteRank.empty() ? "" : " " + info.whiteRank));
    PrintFact("date", info.date);
    PrintFact("result", info.result);
    std::cout << "board: " << game.boardSize() << " x " << game.boardSize() << "\n";
    const std::vector<dolmira::Move> moves = game.moves();
    std::cout << "moves: " << moves.size() << "\n";
    for (const dolmira::Move& move : moves) {
      std::cout << move.number << " " << ColorName(move.color);
      // A move without a point is a pass.
      if (move.point) {
        std::cout << " " << move.point->x << "," << move.point->y << "\n";
      } else {
        std::cout << " pass\n";
      }
    }
    for (const dolmira::Note& note : game.notes())
      std::cout << "note: " << note.text << "\n";
  } catch (const dolmira::Error& error) {
    std::cerr << "game_facts: " << error.what() << "\n";
    // 1 marks a failed read, and 2 a usage error.
    return 1;
  }
  return 0;
}
