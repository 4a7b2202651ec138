// Walks every node of a record's game tree, printing each comment with the move it stands at
// and the variations wherever the record branches: walk_tree FILE
#include <dolmira/dolmira.h>

#include <iostream>

namespace {

const char* ColorName(dolmira::Stone stone) {
  switch (stone) {
    case dolmira::Stone::Black:
      return "black";
    case dolmira::Stone::White:
      return "white";
    case dolmira::Stone::None:
      break;
  }
  return "no move";
}

const char* Judgement(dolmira::MoveAnnotation move) {
  switch (move) {
    case dolmira::MoveAnnotation::Bad:
      return " [bad move]";
    case dolmira::MoveAnnotation::Doubtful:
      return " [doubtful]";
    case dolmira::MoveAnnotation::Interesting:
      return " [interesting]";
    case dolmira::MoveAnnotation::Tesuji:
      return " [tesuji]";
    case dolmira::MoveAnnotation::None:
      break;
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: walk_tree FILE\n";
    return 2;
  }
  try {
    dolmira::Game game = dolmira::Game::fromFile(argv[1]);
    const dolmira::Tree& tree = game.tree();
    std::cout << "nodes: " << tree.nodes.size() << "\n";
    // Nodes are numbered in file order, so this visits each variation after the node it
    // leaves; showing a node makes the game's line pass through it.
    for (dolmira::NodeId node = 0; node < tree.nodes.size(); ++node) {
      game.showNode(node);
      const std::string comment = game.comment();
      if (!comment.empty()) {
        std::cout << "move " << game.current() << ": " << comment
                  << Judgement(game.annotation().move) << "\n";
      }
      const std::vector<dolmira::Variation> variations = game.variations();
      if (variations.size() < 2) continue;
      for (std::size_t i = 0; i < variations.size(); ++i) {
        const dolmira::Variation& variation = variations[i];
        std::cout << "  variation " << i + 1 << ": " << ColorName(variation.color);
        if (variation.point) {
          std::cout << " " << variation.point->x << "," << variation.point->y;
        } else if (variation.color != dolmira::Stone::None) {
          std::cout << " pass";
        }
        if (!variation.name.empty()) std::cout << " \"" << variation.name << "\"";
        std::cout << "\n";
      }
    }
    for (const dolmira::Note& note : game.notes())
      std::cout << "note: " << note.text << "\n";
  } catch (const dolmira::Error& error) {
    std::cerr << "walk_tree: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
