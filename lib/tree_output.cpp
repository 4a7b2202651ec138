// The game tree as a game writes it: the facts the program changed, the tree's nodes otherwise.
#include "tree_output.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace dolmira::library {
namespace {

struct Fact {
  const char* id;
  std::string GameInfo::*field;
};

constexpr std::array<Fact, 12> kFacts = {{
    {"EV", &GameInfo::event},
    {"RO", &GameInfo::round},
    {"PB", &GameInfo::black},
    {"BR", &GameInfo::blackRank},
    {"PW", &GameInfo::white},
    {"WR", &GameInfo::whiteRank},
    {"DT", &GameInfo::date},
    {"PC", &GameInfo::place},
    {"RE", &GameInfo::result},
    {"KM", &GameInfo::komi},
    {"HA", &GameInfo::handicap},
    {"TM", &GameInfo::timeLimit},
}};

// The facts changed, as the root's properties should state them: identifier and new value.
std::vector<std::pair<std::string, std::string>> ChangedFacts(const GameInfo& info,
                                                              const GameInfo& read) {
  std::vector<std::pair<std::string, std::string>> changed;
  for (const Fact& fact : kFacts) {
    if (info.*fact.field != read.*fact.field) changed.emplace_back(fact.id, info.*fact.field);
  }
  return changed;
}

void CopyProperty(const GameTree& from, const GameTreeProperty& property, GameTree& to) {
  to.AddProperty(property.name);
  for (const std::string& value : from.Values(property))
    to.AddValue(value);
}

// Copies the properties of `node` into the last node of `out`: the changed facts in place of
// those that stated them.
void CopyNode(const GameTree& tree, std::size_t node,
              const std::vector<std::pair<std::string, std::string>>& changed, GameTree& out) {
  const auto changedFact = [&changed](const std::string& id) {
    return std::find_if(changed.begin(), changed.end(),
                        [&id](const auto& fact) { return fact.first == id; });
  };
  std::vector<std::string> written;
  for (const GameTreeProperty& property : tree.Properties(node)) {
    const auto fact = changedFact(property.name);
    if (fact == changed.end()) {
      CopyProperty(tree, property, out);
    } else if (std::find(written.begin(), written.end(), property.name) == written.end()) {
      written.push_back(property.name);
      if (!fact->second.empty()) {
        out.AddProperty(fact->first);
        out.AddValue(fact->second);
      }
    }
  }
  for (const auto& [id, value] : changed) {
    if (value.empty() || std::find(written.begin(), written.end(), id) != written.end()) continue;
    out.AddProperty(id);
    out.AddValue(value);
  }
}

}  // namespace

GameTree TreeToWrite(const GameTree& tree, const GameInfo& info, const GameInfo& read) {
  GameTree out;
  const std::vector<std::pair<std::string, std::string>> facts = ChangedFacts(info, read);
  const std::vector<std::pair<std::string, std::string>> none;
  for (std::size_t node = 0; node < tree.NodeCount(); ++node) {
    out.AddNode(tree.Parent(node));
    CopyNode(tree, node, node == 0 ? facts : none, out);
  }
  return out;
}

}  // namespace dolmira::library
