#include "game_info.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace dolmira::cli {
namespace {

// The facts with their labels, in the order they are printed.
std::vector<std::pair<const char*, const std::string*>> Labelled(const GameFacts& facts) {
  return {{"black", &facts.black},       {"black rank", &facts.blackRank},
          {"white", &facts.white},       {"white rank", &facts.whiteRank},
          {"event", &facts.event},       {"round", &facts.round},
          {"date", &facts.date},         {"place", &facts.place},
          {"result", &facts.result},     {"komi", &facts.komi},
          {"handicap", &facts.handicap}, {"time", &facts.timeLimit}};
}

std::string OneLine(const std::string& text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    line += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
  }
  return line;
}

}  // namespace

bool HoldsFacts(const GameFacts& facts) {
  for (const auto& [label, value] : Labelled(facts)) {
    if (!value->empty()) return true;
  }
  return false;
}

int MoveCount(const ZBadukTable& table) {
  return table.OrderNum() >= table.StartOrderNo() ? table.OrderNum() - table.StartOrderNo() + 1 : 0;
}

TreeCounts CountTree(const GameTree& tree, const ZBadukTable& table) {
  if (tree.Empty()) return {static_cast<std::size_t>(MoveCount(table)) + 1, 0, 0};
  return {tree.NodeCount(), tree.CommentCount(), tree.VariationCount()};
}

std::string InfoLines(const GameFacts& facts, const ZBadukTable& table, const TreeCounts& tree) {
  std::string lines;
  for (const auto& [label, value] : Labelled(facts)) {
    if (!value->empty()) lines += std::string(label) + ": " + OneLine(*value) + "\n";
  }
  lines += "size: " + std::to_string(table.BoardSize()) + "\n";
  lines += "moves: " + std::to_string(MoveCount(table)) + "\n";
  lines += "nodes: " + std::to_string(tree.nodes) + "\n";
  lines += "comments: " + std::to_string(tree.comments) + "\n";
  lines += "variations: " + std::to_string(tree.variations) + "\n";
  return lines;
}

std::string InfoJson(const std::string& name, const GameFacts& facts, const ZBadukTable& table,
                     const TreeCounts& tree) {
  nlohmann::ordered_json object;
  object["file"] = name;
  for (const auto& [label, value] : Labelled(facts)) {
    std::string key = label;
    for (char& c : key)
      c = c == ' ' ? '_' : c;
    object[key == "time" ? "time_limit" : key] = *value;
  }
  object["size"] = table.BoardSize();
  object["moves"] = MoveCount(table);
  object["nodes"] = tree.nodes;
  object["comments"] = tree.comments;
  object["variations"] = tree.variations;
  // Facts are kept as the file has them; bytes that are not UTF-8 become U+FFFD here.
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace dolmira::cli
