// Draws the position at move N of every record file in a folder as a PNG picture:
//   render_folder FOLDER N OUTPUT-FOLDER
// A record with fewer moves is drawn at its last one.
#include <dolmira/dolmira.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: render_folder FOLDER N OUTPUT-FOLDER\n";
    return 2;
  }
  const int move = std::stoi(argv[2]);
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(argv[1])) {
    if (entry.is_regular_file() && dolmira::formatFromName(entry.path().string())) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  fs::create_directories(argv[3]);

  int failed = 0;
  try {
    const dolmira::RenderContext context;  // the machine's fonts; FontMissing when it has none
    dolmira::RenderOptions options;
    options.width = options.height = 400;
    options.coordinates = true;
    for (const fs::path& file : files) {
      try {
        const dolmira::Game game = dolmira::Game::fromFile(file.string());
        const int shown = std::clamp(move, game.firstMove() - 1, game.lastMove());
        const fs::path out = fs::path(argv[3]) / (file.filename().string() + ".png");
        context.renderPng(game.positionAt(shown), out.string(), options);
        std::cout << out.string() << " (move " << shown << ")\n";
      } catch (const dolmira::Error& error) {
        std::cerr << "render_folder: " << error.what() << "\n";
        ++failed;
      }
    }
  } catch (const dolmira::Error& error) {
    std::cerr << "render_folder: " << error.what() << "\n";
    return 1;
  }
  return failed == 0 ? 0 : 1;
}
