// server_cases OUT_DIR FILE...: loads each record file of the Go servers' formats as the viewer
// does and writes into OUT_DIR the SGF that convert makes of it (NAME.sgf: its game tree when
// it has one, else the board's record) and the board's
// final position (NAME.json: the size and one string per row, "B", "W" or "." per point), for
// another program to read the SGF and replay it to the same position. OUT_DIR/cases.json lists
// the names.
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

namespace {

using dolmira::ZBadukTable;
using nlohmann::json;

json FinalPosition(ZBadukTable& table) {
  table.SetOrderNo(table.OrderNum());
  json rows = json::array();
  for (int y = 1; y <= table.BoardSize(); ++y) {
    std::string row;
    for (int x = 1; x <= table.BoardSize(); ++x) {
      const dolmira::stType type = table.Cell(x, y)->StoneType();
      row += type == dolmira::stBlack ? 'B' : type == dolmira::stWhite ? 'W' : '.';
    }
    rows.push_back(row);
  }
  return {{"size", table.BoardSize()}, {"rows", rows}};
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (out.flush()) return true;
  std::cerr << "server_cases: cannot write " << path.string() << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: server_cases OUT_DIR FILE...\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  dolmira::headless::HeadlessPlatform platform;
  std::vector<std::string> names;
  try {
    std::filesystem::create_directories(out);
    for (int i = 2; i < argc; ++i) {
      const std::filesystem::path file = argv[i];
      ZBadukTable table;
      const dolmira::RecordLoad load = dolmira::ReadRecordFile(table, file.string());
      const std::string name = file.filename().string();
      if (load.verdict != dolmira::RecordVerdict::Loaded) {
        std::cerr << "server_cases: " << name << " holds no record\n";
        return 1;
      }
      // As convert writes it: the tree of a record that has one, else the board's record.
      const std::string sgf = load.tree.Empty()
                                  ? dolmira::WriteSgf(table, load.facts, "Dolmira:interop")
                                  : dolmira::WriteSgfTree(load.tree, "Dolmira:interop");
      if (!WriteFile(out / (name + ".sgf"), sgf) ||
          !WriteFile(out / (name + ".json"), FinalPosition(table).dump(1) + "\n"))
        return 1;
      names.push_back(name);
    }
  } catch (const std::exception& e) {
    std::cerr << "server_cases: " << e.what() << "\n";
    return 1;
  }
  return WriteFile(out / "cases.json", json(names).dump() + "\n") ? 0 : 1;
}
