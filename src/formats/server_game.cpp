// A game read from a Go server's record file, put on the board and in a game tree.
#include "formats/server_game.h"

#include <algorithm>
#include <charconv>

#include "formats/node_move.h"
#include "formats/record_text.h"
#include "formats/sgf_facts.h"

namespace dolmira {
namespace {

std::string SgfPoint(BoardPoint point) {
  return {static_cast<char>('a' + point.x - 1), static_cast<char>('a' + point.y - 1)};
}

// Names the property and then gives it a single value; AB instead takes one AddValue call per
// set-up point.
void AddProperty(GameTree& tree, const char* name, std::string value) {
  tree.AddProperty(name);
  tree.AddValue(std::move(value));
}

// The root's parent is kNone. It gets GM 1 (Go) and SZ, then each non-empty fact in the order of
// the table below. The set-up points all go under one AB property.
void AddRoot(GameTree& tree, const ServerGame& game) {
  tree.AddNode(GameTree::kNone);
  AddProperty(tree, "GM", "1");
  AddProperty(tree, "SZ", std::to_string(game.size));
  const GameFacts& f = game.facts;
  // The facts are pointed to rather than copied; an empty fact is left out of the root.
  const std::pair<const char*, const std::string*> facts[] = {
      {"EV", &f.event},  {"RO", &f.round},     {"PB", &f.black},    {"BR", &f.blackRank},
      {"PW", &f.white},  {"WR", &f.whiteRank}, {"DT", &f.date},     {"PC", &f.place},
      {"RE", &f.result}, {"KM", &f.komi},      {"HA", &f.handicap}, {"TM", &f.timeLimit}};
  for (const auto& [name, value] : facts) {
    if (!value->empty()) AddProperty(tree, name, *value);
  }
  if (!game.setUp.empty()) {
    tree.AddProperty("AB");
    for (const BoardPoint point : game.setUp)
      tree.AddValue(SgfPoint(point));
  }
}

// Plays the moves as the nodes of the tree that keeps the comments are added.
void PlayIntoTree(ZBadukTable& table, ServerGame& game, ServerReading& reading) {
  GameTree& tree = reading.tree;
  const std::size_t nodes = game.moves.size() + 1;
  // `nodes` counts the root plus one node per move. The larger counts add the comments, the set-up
  // points and 16 spare.
  tree.Reserve(nodes, nodes + game.comments.size() + 16,
               nodes + game.comments.size() + game.setUp.size() + 16);
  reading.mainLineMoves.reserve(nodes);
  AddRoot(tree, game);
  // The comments are walked in step with the nodes, so they must be in node order. A comment is
  // added only when its node comes up, and it is moved out of `game`. For the comments
  // {(0,"a"),(2,"b")}, the root gets "a", node 1 gets nothing and node 2 gets "b".
  auto comment = game.comments.begin();
  const auto addComment = [&](std::size_t node) {
    if (comment == game.comments.end() || comment->first != node) return;
    AddProperty(tree, "C", std::move(comment->second));
    ++comment;
  };
  addComment(0);
  // Entry 0 is what the board played before any move node. Each move then pushes one entry, so
  // entry n belongs to node n.
  reading.mainLineMoves.push_back(MovesPlayed(table));
  std::size_t node = 0;
  for (const ServerMove& move : game.moves) {
    // Each node's parent is the node before it, so the tree is a single line of play.
    node = tree.AddNode(node);
    AddProperty(tree, move.color == stWhite ? "W" : "B", SgfPoint(move.point));
    addComment(node);
    PlayNodeMove(table, {move.color, move.point.x, move.point.y});
    reading.mainLineMoves.push_back(MovesPlayed(table));
  }
}

}  // namespace

void LoadServerGame(ZBadukTable& table, ServerGame game, ServerReading& reading) {
  table.SetBoardSize(game.size);
  // A file names no view window: the whole board of its size is shown.
  table.SetViewRect({0, 0, 0, 0});
  // The set-up stones are black preset stones with no shape or text, placed before any move is
  // played.
  for (const BoardPoint point : game.setUp)
    SetPresetStone(table, point.x, point.y, stBlack, shNone, "", true);
  // Without comments no tree is built, and the tree and mainLineMoves stay empty.
  if (game.comments.empty()) {
    for (const ServerMove& move : game.moves)
      PlayNodeMove(table, {move.color, move.point.x, move.point.y});
  } else {
    PlayIntoTree(table, game, reading);
  }
  // This must run before the next line moves the facts out of `game`.
  reading.info = SgfInfoText(game.facts, MovesPlayed(table));
  reading.facts = std::move(game.facts);
  reading.notes = std::move(game.notes);
}

std::string DecodedText(std::string_view raw, text::Charset charset, std::string_view what,
                        std::vector<ReadNote>& notes) {
  // When the text does not decode, a note with number 0 is added and "?" is returned in its place.
  if (std::optional<std::string> decoded = text::DecodeToUtf8(raw, charset)) return *decoded;
  notes.push_back({0, std::string(what) + " is not " + std::string(text::CharsetName(charset)) +
                          " text; it is kept as \"?\""});
  return "?";
}

std::string SgfDate(std::string_view text) {
  std::string_view rest = text;
  const auto digits = [&rest] {
    std::size_t n = 0;
    while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9')
      ++n;
    const std::string_view run = rest.substr(0, n);
    rest.remove_prefix(n);
    return run;
  };
  const auto separators = [&rest] {
    while (!rest.empty() && (rest[0] == ' ' || rest[0] == '-' || rest[0] == '/' || rest[0] == '.'))
      rest.remove_prefix(1);
  };
  separators();
  std::string_view year = digits(), month, day;
  // A run of 8 or more digits is read as YYYYMMDD, and any later digits are dropped: "202612160"
  // gives "2026-12-16".
  if (year.size() >= 8) {
    month = year.substr(4, 2);
    day = year.substr(6, 2);
    year = year.substr(0, 4);
  } else {
    separators();
    month = digits();
    separators();
    day = digits();
  }
  const auto twoDigits = [](std::string_view part) {
    return part.size() == 1 ? "0" + std::string(part) : std::string(part);
  };
  // For "Dec 16, 2026" no digits lead, the year is empty and the text is returned whole.
  // "2026-1-6" gives "2026-01-06".
  if (year.size() != 4 || month.empty() || month.size() > 2 || day.empty() || day.size() > 2)
    return std::string(text);
  return std::string(year) + "-" + twoDigits(month) + "-" + twoDigits(day);
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  // from_chars must use up the whole view. So "12a", "", " 5", "+5" and values beyond int all give
  // nothing.
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::size_t LineCount(std::string_view text) {
  // The count is the '\n' characters plus one. "a\nb\n" gives 3, and a file broken only by CR
  // counts as one line.
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

std::string_view TakeLine(std::string_view& rest) {
  const std::size_t end = rest.find_first_of("\r\n");
  const std::string_view line = rest.substr(0, end);
  if (end == std::string_view::npos) {
    rest = {};
  } else {
    // The size check comes before reading the character after the CR. So "a\r\n\nb" yields "a",
    // then "", then "b".
    const bool pair = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
    rest.remove_prefix(end + (pair ? 2 : 1));
  }
  return line;
}

std::optional<BoardPoint> LetterPoint(char column, char row, char first, int size,
                                      bool fromBottom) {
  // With `first` 'a', the column 'c' gives x 3. The range check comes before the flip, so with
  // size 19 and fromBottom, the row 'a' gives y 19.
  const int x = column - first + 1;
  const int y = row - first + 1;
  if (x < 1 || x > size || y < 1 || y > size) return std::nullopt;
  return BoardPoint{x, fromBottom ? size + 1 - y : y};
}

ReadNote OffBoardNote(int number) {
  return {number, "move " + std::to_string(number) + " lies off the board and was left out"};
}

void MoveOrder::Next(int number, std::vector<ReadNote>& notes) {
  // The first call only records its number. For the numbers 1, 2, 4 the note comes at 4, naming
  // move 2, and any later break goes unnoted. last_ is long long, so last_ + 1 cannot overflow.
  if (any_ && number != last_ + 1 && !noted_) {
    notes.push_back({number, "move " + std::to_string(number) + " follows move " +
                                 std::to_string(last_) + "; moves are read in file order"});
    noted_ = true;
  }
  last_ = number;
  any_ = true;
}

}  // namespace dolmira
