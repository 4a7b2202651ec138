// Plays a game record move by move on a board of its own under the rules, and says what each
// move did: play_game FILE
#include <dolmira/dolmira.h>

#include <iostream>

namespace {

int Captured(const dolmira::Position& position) {
  // Counts captures of both colours, so the change across one move is the number of stones that
  // move removed.
  return position.blackStonesCaptured + position.whiteStonesCaptured;
}

const char* ResultName(dolmira::PlayResult result) {
  switch (result) {
    case dolmira::PlayResult::Played:
      return "played";
    case dolmira::PlayResult::Occupied:
      return "refused: the point is taken";
    case dolmira::PlayResult::Suicide:
      return "refused: suicide";
    case dolmira::PlayResult::Ko:
      return "refused: ko";
    case dolmira::PlayResult::OffBoard:
      return "refused: off the board";
  }
  // Reached only for a value outside the listed enumerators.
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: play_game FILE\n";
    return 2;
  }
  try {
    const dolmira::Game game = dolmira::Game::fromFile(argv[1]);
    dolmira::Board board(game.boardSize());
    int refused = 0;
    for (const dolmira::Move& move : game.moves()) {
      const int before = Captured(board.position());
      if (!move.point) {
        // Passes are never counted as refused.
        board.pass();
        std::cout << move.number << ": pass\n";
        continue;
      }
      const dolmira::PlayResult result = board.play(*move.point);
      // A refused move is counted, and the game goes on with the next move.
      if (result != dolmira::PlayResult::Played) ++refused;
      std::cout << move.number << ": " << move.point->x << "," << move.point->y << " "
                << ResultName(result);
      // For example, a total of 3 before the move and 5 after prints ", 2 captured".
      const int taken = Captured(board.position()) - before;
      if (taken > 0) std::cout << ", " << taken << " captured";
      std::cout << "\n";
    }
    const dolmira::Position end = board.position();
    std::cout << board.moveNumber() << " moves played, " << refused << " refused; black lost "
              << end.blackStonesCaptured << " stones, white " << end.whiteStonesCaptured
              << " stones\n";
    // Any refused move makes the exit code 1.
    return refused == 0 ? 0 : 1;
  } catch (const dolmira::Error& error) {
    std::cerr << "play_game: " << error.what() << "\n";
    return 1;
  }
}
