// Last stage of the SGF reader: the main line played onto the board.
#include "formats/sgf_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "formats/record_text.h"
#include "formats/sgf_facts.h"
#include "formats/sgf_tokens.h"
#include "formats/sgf_tree.h"
#include "platform/file_stream.h"
#include "text/gen_utils.h"

namespace dolmira {
namespace {

constexpr int kPoints = 19;  // letters a to s
constexpr int kNoSetUp = -1;
constexpr std::size_t kSizeShown = 20;  // of an unusable size, in the error's message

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

// Marks every point of an AB, AW or AE value ("xy", or the rectangle "xy:xy") as `type`.
void SetUpPoints(SetUpGrid& grid, std::string_view raw, stType type) {
  const std::string value = SgfCompactValue(raw);
  const std::size_t colon = value.find(':');
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!ReadPoint(std::string_view(value).substr(0, colon), x1, y1)) return;
  if (colon == std::string::npos) {
    x2 = x1;
    y2 = y1;
  } else if (!ReadPoint(std::string_view(value).substr(colon + 1), x2, y2)) {
    return;
  }
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
      grid[static_cast<std::size_t>((y - 1) * kPoints + x - 1)] = type;
  }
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

// Takes the main line as it is walked. The root's facts, board size and set-up are gathered
// while its properties come and applied when it ends; every node, the root too, then plays
// the first B or W it holds.
class GameReader : public SgfMainLineVisitor {
 public:
  GameReader(ZBadukTable& table, std::string_view text) : table_(table), text_(text) {
    grid_.fill(kNoSetUp);
  }

  const std::string& Info() const { return info_; }

  void Property(std::string_view name) override {
    name_ = name;
    firstValue_ = true;
    const bool move = name == "B" || name == "W";
    inMove_ = move && !move_;
    if (inMove_) move_ = Move{name == "B" ? stBlack : stWhite, {}};
    if (!root_) return;
    setUpType_ = name == "AB" ? stBlack : name == "AW" ? stWhite : name == "AE" ? stNone : stPass;
    // Only the first CA and the first SZ count.
    readingCharset_ = name == "CA" && !charsetSeen_;
    charsetSeen_ = charsetSeen_ || readingCharset_;
    readingSize_ = name == "SZ" && !sizeSeen_;
    sizeSeen_ = sizeSeen_ || readingSize_;
  }

  void Value(std::string_view raw) override {
    if (firstValue_ && inMove_) move_->value = raw;
    if (root_) RootValue(raw);
    firstValue_ = false;
  }

  void NodeEnd(std::string_view source) override {
    if (root_) EndRoot(source);
    if (move_) Play(*move_);
    move_.reset();
    inMove_ = false;
  }

 private:
  struct Move {
    stType color;
    std::string_view value;  // empty: a pass, as a property without a value
  };

  void RootValue(std::string_view raw) {
    if (setUpType_ != stPass) SetUpPoints(grid_, raw, setUpType_);
    if (!firstValue_) return;
    facts_.FirstValue(name_, raw);
    if (readingCharset_) charset_ = raw;
    if (readingSize_) size_ = raw;
  }

  // The root's facts, then its board size, then its set-up stones as the properties left them.
  void EndRoot(std::string_view source) {
    info_ = SgfInfoText(facts_.Facts(source, SgfTextCharset(charset_, text_)));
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
    root_ = false;
  }

  // Plays the move in the colour its property names. The board chooses colours itself, so the
  // start colour (first move) or the colour of the move before is set so that its choice is
  // the named one.
  void Play(const Move& move) {
    const std::string value = SgfCompactValue(move.value);
    int x = 0, y = 0;  // a pass: a point off the board
    if (!value.empty() && value != "tt" && !ReadPoint(value, x, y)) return;
    if (table_.OrderNum() == 0) {
      table_.SetStartStoneType(move.color);
    } else if ((table_.CurrStoneType() == stWhite ? stBlack : stWhite) != move.color) {
      table_.SetCurrStoneType(move.color == stBlack ? stWhite : stBlack);
    }
    table_.PutStone(x, y, true, 0);
  }

  ZBadukTable& table_;
  std::string_view text_;
  std::string info_ = SgfInfoText({});
  bool root_ = true;
  // The property being read.
  std::string_view name_;
  bool firstValue_ = false;
  bool inMove_ = false;        // it is the node's move
  stType setUpType_ = stPass;  // what it sets up in the root; stPass: nothing
  // The node's move: its first B or W.
  std::optional<Move> move_;
  // The root's facts, charset, size and set-up.
  SgfFactsReader facts_;
  bool charsetSeen_ = false;
  bool readingCharset_ = false;  // the root's first CA is being read
  std::optional<std::string_view> charset_;
  bool sizeSeen_ = false;
  bool readingSize_ = false;  // the root's first SZ is being read
  std::optional<std::string_view> size_;
  SetUpGrid grid_;
};

}  // namespace

SgfBoardSizeError::SgfBoardSizeError(const std::string& size)
    : std::runtime_error("board size " +
                         (size.size() > kSizeShown ? size.substr(0, kSizeShown) + "..." : size) +
                         " is not supported (square boards of 2 to 19 lines only)") {}

std::string LoadSgfBytes(ZBadukTable& table, std::string_view bytes) {
  const std::string text = WholeFileText(bytes);
  GameReader reader(table, text);
  WalkSgfMainLine(text, reader);
  return reader.Info();
}

std::string LoadSgfFile(ZBadukTable& table, const std::string& fileName) {
  return LoadSgfBytes(table, platform::ReadWholeFile(fileName));
}

}  // namespace dolmira
