/*
 * Turns a record's facts, board and tree counts into the info command's text lines or one JSON
 * line. Labelled gives the order and labels that both share. OneLine keeps every fact on a single
 * line. NumberOf and KomiOf decide whether komi and handicap read as numbers: InfoJson writes them
 * as numbers, and NumberFactNotes reports the ones that do not read.
 */
#include "game_info.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

namespace dolmira::cli {
namespace {

// The facts with their labels, in the order they are printed.
std::vector<std::pair<const char*, const std::string*>> Labelled(const GameFacts& facts) {
  // The pointers point into `facts`, so InfoJson can tell komi and handicap apart by address; the
  // list must not outlive `facts`.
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
    // A CR followed by LF is dropped, so the pair becomes one blank: "a\r\nb" gives "a b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    line += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
  }
  return line;
}

std::string Trimmed(const std::string& text) {
  // Every byte up to 32 counts as blank; the unsigned cast keeps UTF-8 bytes (128 and up) from
  // being taken as blanks.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin]))
    ++begin;
  while (end > begin && blank(text[end - 1]))
    --end;
  return text.substr(begin, end - begin);
}

// A fact that is a number in whole ("6.5", "5." and " 7 " are): as a real number for komi, an
// integer for the handicap.
template <typename Number>
std::optional<Number> NumberOf(const std::string& fact) {
  const std::string text = Trimmed(fact);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The whole trimmed text must be read: "6.5x" leaves ptr short of end and is no number, and an
  // empty text is refused outright.
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// "5." is a komi as SGF writes one, but not a text std::from_chars reads whole.
std::optional<double> KomiOf(const std::string& fact) {
  std::string text = Trimmed(fact);
  // Only one trailing dot is removed: "5." becomes "5" and reads as 5.0.
  if (!text.empty() && text.back() == '.') text.pop_back();
  return NumberOf<double>(text);
}

}  // namespace

std::vector<std::string> NumberFactNotes(const GameFacts& facts) {
  std::vector<std::string> notes;
  if (!facts.komi.empty() && !KomiOf(facts.komi))
    notes.push_back("komi '" + OneLine(facts.komi) + "' is no number; null in JSON");
  if (!facts.handicap.empty() && !NumberOf<int>(facts.handicap))
    notes.push_back("handicap '" + OneLine(facts.handicap) + "' is no number; null in JSON");
  return notes;
}

bool HoldsFacts(const GameFacts& facts) {
  for (const auto& [label, value] : Labelled(facts)) {
    if (!value->empty()) return true;
  }
  return false;
}

int MoveCount(const ZBadukTable& table) {
  // Counts the moves from the start number to the current one, both included: start 1 and current
  // 120 give 120. A current number below the start gives 0.
  return table.OrderNum() >= table.StartOrderNo() ? table.OrderNum() - table.StartOrderNo() + 1 : 0;
}

TreeCounts CountTree(const GameTree& tree, const ZBadukTable& table) {
  // With no tree, the nodes are the root plus one per move, and there are no comments or
  // variations.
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

std::string InfoJson(const JsonRecord& record, const GameFacts& facts, const ZBadukTable& table,
                     const TreeCounts& tree) {
  nlohmann::ordered_json object;
  // A file name is written as a string; standard input and a record text have none and get null.
  object["file"] = record.file ? nlohmann::ordered_json(*record.file) : nullptr;
  object["game"] = record.game;
  for (const auto& [label, value] : Labelled(facts)) {
    std::string key = label;
    for (char& c : key)
      c = c == ' ' ? '_' : c;
    // Blanks in labels become underscores ("black rank" is "black_rank"), and "time" is written as
    // "time_limit".
    nlohmann::ordered_json& field = object[key == "time" ? "time_limit" : key];
    if (value->empty()) {
      field = nullptr;
    } else if (value == &facts.komi) {
      const std::optional<double> komi = KomiOf(*value);
      field = komi ? nlohmann::ordered_json(*komi) : nullptr;
    } else if (value == &facts.handicap) {
      const std::optional<int> handicap = NumberOf<int>(*value);
      field = handicap ? nlohmann::ordered_json(*handicap) : nullptr;
    } else {
      field = OneLine(*value);
    }
  }
  object["size"] = table.BoardSize();
  object["moves"] = MoveCount(table);
  object["nodes"] = tree.nodes;
  object["comments"] = tree.comments;
  object["variations"] = tree.variations;
  object["notes"] = record.notes;
  // Facts are kept as the file has them; bytes that are not UTF-8 become U+FFFD here.
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace dolmira::cli
