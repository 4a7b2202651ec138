/*
 * Turns what a board reports while and after a record is read into notes tied to move numbers.
 * RefusedMoves hooks the board's stone-deletion and rule-error callbacks for its lifetime, pairing
 * the point last taken back with the error that follows to word a ko or suicide refusal. The free
 * functions read what the board kept afterwards: its text list of moves played onto taken points,
 * its list of moves refused for that reason, and the records a reader skipped. MergeByMove keeps
 * notes from different sources in move order.
 */
#include "record_notes.h"

#include <algorithm>
#include <cctype>

#include "text/codec.h"

namespace dolmira::library {
namespace {

std::string PointText(Point point) {
  return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

// The colour a symbol of the board's list of moves onto taken points names.
std::string ColorWord(std::string_view symbol) {
  // Any other symbol, an empty one included, names no colour.
  return symbol == "●" ? "black" : symbol == "○" ? "white" : "unknown";
}

// One entry "●12-○5" of that list: the symbol and number before and after the dash.
bool ParseTakenEntry(std::string_view entry, Note& note) {
  // For "●12-○5" the mover is ● with move 12 and the holder ○ with move 5, giving note.move 12 and
  // the text "move 12 (black) was played onto the stone of move 5 (white) and left out".
  const std::size_t dash = entry.find('-');
  if (dash == std::string_view::npos) return false;
  const auto split = [](std::string_view part, std::string_view& symbol, std::string& digits) {
    std::size_t at = 0;
    // The symbol is everything before the first ASCII digit; the multi-byte symbols hold no digit
    // bytes.
    while (at < part.size() && !std::isdigit(static_cast<unsigned char>(part[at])))
      ++at;
    symbol = part.substr(0, at);
    digits = std::string(part.substr(at));
  };
  std::string_view moverSymbol;
  std::string_view holderSymbol;
  std::string move;
  std::string holder;
  split(entry.substr(0, dash), moverSymbol, move);
  split(entry.substr(dash + 1), holderSymbol, holder);
  if (move.empty() || holder.empty()) return false;
  note.move = std::stoi(move);
  note.text = "move " + move + " (" + ColorWord(moverSymbol) +
              ") was played onto the stone of move " + holder + " (" + ColorWord(holderSymbol) +
              ") and left out";
  return true;
}

}  // namespace

RefusedMoves::RefusedMoves(ZBadukTable& table) : table_(table) {
  // A refused move is taken back (its stone reported deleted) and then reported as an error.
  table_.SetOnDelStone([this](ZBadukTable&, int x, int y, stType) { lastTakenBack_ = {x, y}; });
  table_.SetOnBadukError([this](ZBadukTable& board, ZBadukError error) {
    const char* rule =
        error == erKo ? "it would retake the ko at once" : "it would have no liberty";
    notes_.push_back({board.OrderNum() + 1, "move " + std::to_string(board.OrderNum() + 1) +
                                                " at " + PointText(lastTakenBack_) +
                                                " was refused: " + rule});
  });
}

RefusedMoves::~RefusedMoves() {
  // Both callbacks capture this, so they are cleared before the object goes.
  table_.SetOnDelStone(nullptr);
  table_.SetOnBadukError(nullptr);
}

std::vector<Note> TakenPointNotes(const ZBadukTable& table) {
  std::vector<Note> notes;
  const std::string list = text::Cp949ToUtf8(table.ReplaceList());
  std::string_view rest = list;
  while (!rest.empty()) {
    // Entries are separated by ", "; the last has none, so substr takes the rest and the loop
    // stops after it, and entries that do not parse are skipped.
    const std::size_t end = rest.find(", ");
    Note note;
    if (ParseTakenEntry(rest.substr(0, end), note)) notes.push_back(std::move(note));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 2);
  }
  return notes;
}

std::vector<Note> RefusedTakenPointNotes(const ZBadukTable& table, std::size_t from) {
  std::vector<Note> notes;
  const std::vector<ZRefusedMove>& refused = table.RefusedMoves();
  for (std::size_t i = from; i < refused.size(); ++i) {
    const ZRefusedMove& move = refused[i];
    const char* color = move.Color == stBlack ? "black" : "white";
    notes.push_back({move.Number, "move " + std::to_string(move.Number) + " (" + color + ") at " +
                                      PointText({move.X, move.Y}) +
                                      " was refused: a stone already stood there"});
  }
  return notes;
}

void MergeByMove(std::vector<Note>& notes, std::vector<Note> more) {
  // Both notes and more must already be in move order; inplace_merge is stable, so on equal moves
  // the earlier notes come first.
  const auto middle = static_cast<std::ptrdiff_t>(notes.size());
  notes.insert(notes.end(), std::make_move_iterator(more.begin()),
               std::make_move_iterator(more.end()));
  std::inplace_merge(notes.begin(), notes.begin() + middle, notes.end(),
                     [](const Note& a, const Note& b) { return a.move < b.move; });
}

std::vector<Note> SkippedRecordNotes(const std::vector<std::string>& skipped) {
  std::vector<Note> notes;
  for (const std::string& record : skipped) {
    // Move 0 ties the note to no move.
    notes.push_back({0, "unknown record \"" + text::Cp949ToUtf8(record) + "\" was skipped"});
  }
  return notes;
}

}  // namespace dolmira::library
