// convert_trees IN_DIR OUT_DIR: loads every .sgf file of IN_DIR as the viewer does and writes
// the game tree the load gave back as SGF into OUT_DIR under the same name, for another
// program's SGF reader to compare the two files.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "board/go_board.h"
#include "formats/record_files.h"
#include "formats/sgf_writer.h"
#include "headless/headless_platform.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: convert_trees IN_DIR OUT_DIR\n";
    return 2;
  }
  dolmira::headless::HeadlessPlatform platform;
  try {
    std::filesystem::create_directories(argv[2]);
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
      if (entry.path().extension() != ".sgf") continue;
      dolmira::ZBadukTable table;
      const dolmira::RecordLoad load = dolmira::ReadRecordFile(table, entry.path().string());
      std::ofstream out(std::filesystem::path(argv[2]) / entry.path().filename(), std::ios::binary);
      out << dolmira::WriteSgfTree(load.tree, "Dolmira:interop");
      if (!out.flush()) {
        std::cerr << "convert_trees: cannot write " << entry.path().filename().string() << "\n";
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "convert_trees: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
