// Last stage of the SGF reader: the main line played onto the board.
#include "formats/sgf_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "formats/node_move.h"
#include "formats/record_file_text.h"
#include "formats/record_text.h"
#include "formats/sgf_facts.h"
#include "formats/sgf_game_tree.h"
#include "formats/sgf_tokens.h"
#include "formats/sgf_tree.h"
#include "text/byte_strings.h"
#include "text/codec.h"

namespace dolmira {
namespace {

constexpr int kPoints = 19;  // letters a to s
constexpr int kNoSetUp = -1;
constexpr std::size_t kSizeShown = 20;  // of an unusable size or move, in a message

bool IsCoordinate(char c) {
  return c >= 'a' && c <= 's';
}

// A point "xy" of letters a to s as column and row (a is 1).
bool ReadPoint(std::string_view value, int& x, int& y) {
  if (value.size() != 2 || !IsCoordinate(value[0]) || !IsCoordinate(value[1])) return false;
  x = value[0] - 'a' + 1;
  y = value[1] - 'a' + 1;
  return true;
}

// What AB, AW and AE set up, point by point: the last one naming a point decides it. The board
// is written once per point afterwards, however many values name it.
using SetUpGrid = std::array<int, kPoints * kPoints>;

// The corners of a value that names a point ("xy", both corners) or the rectangle of points
// between two corners ("xy:xy"); false for a value that is neither.
bool ReadArea(std::string_view raw, int& x1, int& y1, int& x2, int& y2) {
  const std::string value = SgfCompactValue(raw);
  const std::size_t colon = value.find(':');
  if (!ReadPoint(std::string_view(value).substr(0, colon), x1, y1)) return false;
  if (colon == std::string::npos) {
    x2 = x1;
    y2 = y1;
    return true;
  }
  return ReadPoint(std::string_view(value).substr(colon + 1), x2, y2);
}

// Calls `point(x, y)` for every point of a value that ReadArea reads.
template <typename PointFn>
void ForEachPoint(std::string_view raw, PointFn point) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!ReadArea(raw, x1, y1, x2, y2)) return;
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
      point(x, y);
  }
}

// Marks every point of an AB, AW or AE value as `type`.
void SetUpPoints(SetUpGrid& grid, std::string_view raw, stType type) {
  ForEachPoint(
      raw, [&](int x, int y) { grid[static_cast<std::size_t>((y - 1) * kPoints + x - 1)] = type; });
}

// The shape a mark property of the root draws on its points; shNone for other properties.
shShape MarkShape(std::string_view name) {
  if (name == "CR") return shCircle;
  if (name == "TR") return shTriangle;
  if (name == "MA") return shCross;
  if (name == "SQ") return shRect;
  return shNone;
}

// Where the point of a label "xy:text" ends: its first ":" that no backslash escapes.
std::size_t LabelColon(std::string_view raw) {
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\') {
      ++i;
    } else if (raw[i] == ':') {
      return i;
    }
  }
  return std::string_view::npos;
}

// A move number as MN writes it: an integer within the range of move numbers.
std::optional<int> MoveNumber(std::string_view raw) {
  const std::string digits = SgfCompactValue(raw);
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, error] = std::from_chars(digits.data(), end, value);
  if (error != std::errc() || ptr != end || value < kMinMoveNo || value > kMaxMoveNo)
    return std::nullopt;
  return value;
}

// A board size as SZ writes it: decimal digits only.
int SizeNumber(std::string_view digits) {
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, error] = std::from_chars(digits.data(), end, value);
  return error == std::errc() && ptr == end ? value : 0;
}

// The board size SZ names in its first raw value: a number from 2 to 19, or "n:n"; 0 for an
// empty value.
int BoardSizeOf(std::string_view raw) {
  const std::string value = SgfCompactValue(raw);
  if (value.empty()) return 0;
  const std::size_t colon = value.find(':');
  const int columns = SizeNumber(std::string_view(value).substr(0, colon));
  const int rows =
      colon == std::string::npos ? columns : SizeNumber(std::string_view(value).substr(colon + 1));
  if (columns != rows || columns < 2 || columns > 19) throw SgfBoardSizeError(value);
  return columns;
}

// The marks and labels of the root, taken in file order and written to the board once all are
// known. A mark keeps a stone's colour and makes any other point an info point; a label of
// digits stays on a stone, any other label replaces what stands on the point. So each point
// ends as its last marking leaves it, over the stone it still holds by then: a stone of the
// set-up is gone from the first other label on. Each point is written at most twice, with that
// label and with its last marking. The last markings are found walking back from the end, a
// rectangle one row at a time, so that rectangles over points already decided cost only their
// rows.
class RootMarks {
 public:
  explicit RootMarks(ZBadukTable& table) : table_(table), size_(table.BoardSize()) {
    taker_.fill(kNone);
    for (int y = 1; y <= size_; ++y) {
      for (int x = 1; x <= size_; ++x)
        stone_[Index(x, y)] = IsStone(*table.StoneAt(x, y));
    }
  }

  // A mark on every point of the rectangle between the corners that lies on the board.
  void Mark(shShape shape, int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    if (left > size_ || top > size_) return;
    entries_.push_back({shape,
                        left,
                        top,
                        std::min(std::max(x1, x2), size_),
                        std::min(std::max(y1, y2), size_),
                        {}});
  }

  // A label on the point, when it lies on the board and the text is not empty.
  void Label(int x, int y, std::string text) {
    if (x > size_ || y > size_ || text.empty()) return;
    const std::size_t point = Index(x, y);
    if (stone_[point] && !IsIntText(text)) {
      stone_[point] = false;
      taker_[point] = static_cast<int>(entries_.size());
    }
    entries_.push_back({shNone, x, y, x, y, std::move(text)});
  }

  void Write() {
    std::array<int, kPoints * kPoints> last;
    last.fill(kNone);
    std::array<std::uint32_t, kPoints> open{};  // per row, the columns still undecided
    for (int y = 1; y <= size_; ++y)
      open[y - 1] = (std::uint32_t{1} << size_) - 1;
    int undecided = size_ * size_;
    for (std::size_t i = entries_.size(); i-- > 0 && undecided > 0;) {
      const Entry& e = entries_[i];
      const std::uint32_t columns =
          ((std::uint32_t{1} << e.right) - 1) & ~((std::uint32_t{1} << (e.left - 1)) - 1);
      for (int y = e.top; y <= e.bottom; ++y) {
        std::uint32_t decided = open[y - 1] & columns;
        open[y - 1] &= ~decided;
        for (; decided != 0; decided &= decided - 1, --undecided)
          last[Index(std::countr_zero(decided) + 1, y)] = static_cast<int>(i);
      }
    }
    for (int y = 1; y <= size_; ++y) {
      for (int x = 1; x <= size_; ++x) {
        const std::size_t point = Index(x, y);
        if (last[point] == kNone) continue;
        if (taker_[point] != kNone && taker_[point] != last[point]) Write(x, y, taker_[point]);
        Write(x, y, last[point]);
      }
    }
  }

 private:
  static constexpr int kNone = -1;

  struct Entry {
    shShape shape;  // shNone: a label
    int left, top, right, bottom;
    std::string label;
  };

  static std::size_t Index(int x, int y) {
    return static_cast<std::size_t>((y - 1) * kPoints + x - 1);
  }

  static bool IsStone(const ZBadukStone& cell) {
    return cell.StoneType() == stBlack || cell.StoneType() == stWhite;
  }

  void Write(int x, int y, int entry) {
    const Entry& e = entries_[static_cast<std::size_t>(entry)];
    const ZBadukStone& cell = *table_.StoneAt(x, y);
    const bool stone = IsStone(cell);
    if (e.shape != shNone) {
      SetPresetStone(table_, x, y, stone ? cell.StoneType() : stInfo, e.shape, "", true);
    } else {
      SetPresetStone(table_, x, y, stone ? cell.StoneType() : stNone, shNone, e.label, true);
    }
  }

  ZBadukTable& table_;
  int size_;
  std::vector<Entry> entries_;
  std::array<bool, kPoints * kPoints> stone_{};  // holds a stone after the labels so far
  std::array<int, kPoints * kPoints> taker_;     // the label that took the set-up stone
};

// Takes the main line as it is walked. The root's facts, board size and set-up are gathered
// while its properties come and applied when it ends; every node, the root too, then plays
// the first B or W it holds.
class GameReader : public SgfMainLineVisitor {
 public:
  GameReader(ZBadukTable& table, std::string_view text) : table_(table), text_(text) {
    grid_.fill(kNoSetUp);
  }

  const GameFacts& Facts() const { return facts_; }

  void Property(std::string_view name) override {
    name_ = name;
    firstValue_ = true;
    const bool move = name == "B" || name == "W";
    inMove_ = move && !move_;
    if (inMove_) move_ = Move{name == "B" ? stBlack : stWhite, {}};
    readingNumber_ = name == "MN";
    if (!root_) return;
    setUpType_ = name == "AB" ? stBlack : name == "AW" ? stWhite : name == "AE" ? stNone : stPass;
    // Only the first CA and the first SZ count.
    readingCharset_ = name == "CA" && !charsetSeen_;
    charsetSeen_ = charsetSeen_ || readingCharset_;
    readingSize_ = name == "SZ" && !sizeSeen_;
    sizeSeen_ = sizeSeen_ || readingSize_;
    markShape_ = MarkShape(name);
    readingLabel_ = name == "LB";
  }

  void Value(std::string_view raw) override {
    if (firstValue_ && inMove_) move_->value = raw;
    if (firstValue_ && readingNumber_) startNumber_ = MoveNumber(raw);
    if (root_) RootValue(raw);
    firstValue_ = false;
  }

  void NodeEnd(std::string_view source) override {
    if (root_) EndRoot(source);
    // The number of the first move, from the node that plays it or a node before it.
    if (startNumber_ && table_.RecordEmpty()) table_.SetStartOrderNo(*startNumber_);
    startNumber_.reset();
    if (move_) Play(*move_);
    move_.reset();
    inMove_ = false;
    lineMoves_.push_back(MovesPlayed(table_));
  }

  // Per node of the main line, how many moves the board has played through it.
  std::vector<int>& LineMoves() { return lineMoves_; }
  // The moves of the main line not played as the file has them, in words.
  std::vector<std::string>& Notes() { return notes_; }

 private:
  struct Move {
    stType color;
    std::string_view value;  // empty: a pass, as a property without a value
  };

  // A mark or a label of the root, put on its points after the set-up stones.
  struct Marking {
    shShape shape;         // shNone: a label
    std::string_view raw;  // its points, or "xy:text"
  };

  void RootValue(std::string_view raw) {
    if (setUpType_ != stPass) SetUpPoints(grid_, raw, setUpType_);
    if (markShape_ != shNone || readingLabel_) markings_.push_back({markShape_, raw});
    if (!firstValue_) return;
    factsReader_.FirstValue(name_, raw);
    if (readingCharset_) charset_ = raw;
    if (readingSize_) size_ = raw;
  }

  // The root's facts, then its board size, then its set-up stones as the properties left them,
  // then its marks and labels in file order.
  void EndRoot(std::string_view source) {
    const SgfCharset charset = SgfTextCharset(charset_, text_);
    facts_ = factsReader_.Facts(source, charset);
    if (const int size = size_ ? BoardSizeOf(*size_) : 0; size != 0) {
      table_.SetBoardSize(size);
      // A file names no view window: the whole board of its size is shown, not the part of it
      // that a smaller board read before left in the view.
      table_.SetViewRect({0, 0, 0, 0});
    }
    for (int y = 1; y <= kPoints; ++y) {
      for (int x = 1; x <= kPoints; ++x) {
        const int type = grid_[static_cast<std::size_t>((y - 1) * kPoints + x - 1)];
        if (type != kNoSetUp) SetPresetStone(table_, x, y, type, shNone, "", type != stNone);
      }
    }
    RootMarks marks(table_);
    for (const Marking& marking : markings_) {
      if (marking.shape != shNone) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (ReadArea(marking.raw, x1, y1, x2, y2)) marks.Mark(marking.shape, x1, y1, x2, y2);
      } else {
        Label(marks, marking.raw, charset);
      }
    }
    marks.Write();
    root_ = false;
  }

  // A label "xy:text" for the marks to put on its point.
  void Label(RootMarks& marks, std::string_view raw, SgfCharset charset) {
    const std::size_t colon = LabelColon(raw);
    if (colon == std::string_view::npos) return;
    int x = 0, y = 0;
    if (!ReadPoint(SgfCompactValue(raw.substr(0, colon)), x, y)) return;
    marks.Label(x, y,
                text::Utf8ToCp949(SgfTextToUtf8(SgfValueText(raw.substr(colon + 1)), charset)));
  }

  // Plays the move in the colour its property names; a move the board does not play as the
  // file has it is noted.
  void Play(const Move& move) {
    const std::string value = SgfCompactValue(move.value);
    const int number = table_.RecordEmpty() ? table_.StartOrderNo() : table_.OrderNum() + 1;
    const auto note = [&](const std::string& what) {
      const std::string shown =
          value.size() > kSizeShown ? value.substr(0, kSizeShown) + "..." : value;
      notes_.push_back("move " + std::to_string(number) + " " +
                       (move.color == stBlack ? "B[" : "W[") + shown + "] " + what);
    };
    const std::optional<NodeMove> played = ReadNodeMove(move.color, value);
    if (!played) {
      note("not played: names no point");
      return;
    }
    const int before = MovesPlayed(table_);
    const std::size_t refused = table_.RefusedMoves().size();
    PlayNodeMove(table_, *played);
    if (MovesPlayed(table_) > before) {
      if (played->x > table_.BoardSize() || played->y > table_.BoardSize())
        note("played as a pass: off the board of " + std::to_string(table_.BoardSize()) + " lines");
    } else if (table_.RefusedMoves().size() > refused) {
      note("not played: a stone stands on that point");
    } else if (table_.LastError() == erKo) {
      note("not played: it retakes the ko at once");
    } else {
      note("not played: the stone would have no liberty");
    }
  }

  ZBadukTable& table_;
  std::string_view text_;
  bool root_ = true;
  // The property being read.
  std::string_view name_;
  bool firstValue_ = false;
  bool inMove_ = false;        // it is the node's move
  stType setUpType_ = stPass;  // what it sets up in the root; stPass: nothing
  // The node's move: its first B or W.
  std::optional<Move> move_;
  bool readingNumber_ = false;      // an MN property is being read
  std::optional<int> startNumber_;  // the node's MN
  // The root's facts, charset, size, set-up, marks and labels.
  SgfFactsReader factsReader_;
  GameFacts facts_;
  bool charsetSeen_ = false;
  bool readingCharset_ = false;  // the root's first CA is being read
  std::optional<std::string_view> charset_;
  bool sizeSeen_ = false;
  bool readingSize_ = false;  // the root's first SZ is being read
  std::optional<std::string_view> size_;
  SetUpGrid grid_;
  shShape markShape_ = shNone;  // the mark property being read draws it
  bool readingLabel_ = false;   // an LB property is being read
  std::vector<Marking> markings_;
  std::vector<int> lineMoves_;
  std::vector<std::string> notes_;
};

}  // namespace

SgfBoardSizeError::SgfBoardSizeError(const std::string& size)
    : std::runtime_error("board size " +
                         (size.size() > kSizeShown ? size.substr(0, kSizeShown) + "..." : size) +
                         " is not supported (square boards of 2 to 19 lines only)") {}

std::string LoadSgfBytes(ZBadukTable& table, std::string_view bytes) {
  SgfReading reading;
  return LoadSgfText(table, RecordFileText(bytes), reading);
}

std::string LoadSgfText(ZBadukTable& table, const std::string& text, SgfReading& reading) {
  GameReader reader(table, text);
  const int movesBefore = MovesPlayed(table);
  reading.gameTree = WalkSgfMainLine(text, reader);
  reading.facts = reader.Facts();
  reading.mainLineMoves = std::move(reader.LineMoves());
  reading.notes = std::move(reader.Notes());
  reading.tree = ReadSgfGameTree(text);
  reading.damage = SgfTreeDamage(text);
  const int moves = reading.mainLineMoves.empty() ? 0 : reading.mainLineMoves.back() - movesBefore;
  return SgfInfoText(reading.facts, moves);
}

}  // namespace dolmira
