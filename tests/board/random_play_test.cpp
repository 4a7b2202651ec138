// Plays, navigates and cuts back at random, comparing the board after every step with a plain
// model of the same rules that keeps a full snapshot of every position.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "support/board_fixture.h"

namespace dolmira::test {
namespace {

// One point of the reference position: its colour and the stone's number, compared as a pair with
// the table's cell.
struct Point {
  stType type = stNone;
  int number = 0;
  bool operator==(const Point&) const = default;
};

struct Position {
  // Twenty by twenty lets points 1 to 19 index directly, and row and column 0 stay empty.
  std::array<std::array<Point, 20>, 20> points{};
  int deadBlack = 0;
  int deadWhite = 0;
};

// The rules written the obvious way: flood fills for liberties, a copy of the position per move.
class ReferenceGame {
 public:
  // history_ starts with the empty position, so history_[n] is the position after move n and
  // Last() is the number of moves.
  explicit ReferenceGame(int size) : size_(size) { history_.push_back(Position{}); }

  // Plays the next move with the rules on; false when it is refused (occupied, suicide, ko).
  // Colours alternate from the last move played; taking back a pass leaves the colour as it was.
  bool Play(int x, int y) {
    Position now = history_.back();
    // The next move number equals the history size, so it is 1 for the first move.
    const int number = static_cast<int>(history_.size());
    if (On(x, y) && now.points[x][y].type != stNone) return false;
    // Black plays move 1, and each later move takes the opposite of the last move's colour, passes
    // included.
    const stType color = number == 1 || current_ == stWhite ? stBlack : stWhite;
    // A point off the board is a pass: the position repeats and the colour is recorded as stPass.
    if (!On(x, y)) {
      current_ = color;
      history_.push_back(now);
      colors_.push_back(stPass);
      return true;
    }
    now.points[x][y] = {color, number};
    const stType enemy = color == stBlack ? stWhite : stBlack;
    constexpr int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
    // Each neighbouring enemy group left without liberties is removed and counted before the new
    // stone's own liberties are checked.
    for (int d = 0; d < 4; ++d) {
      const int nx = x + dx[d], ny = y + dy[d];
      if (!On(nx, ny) || now.points[nx][ny].type != enemy) continue;
      std::vector<std::pair<int, int>> group;
      if (HasLiberty(now, nx, ny, group)) continue;
      for (auto [gx, gy] : group)
        now.points[gx][gy] = {};
      (enemy == stBlack ? now.deadBlack : now.deadWhite) += static_cast<int>(group.size());
      // Taking one stone at the point where the previous move just took a single stone is a ko and
      // is refused. Otherwise the point and number of this capture are remembered.
      if (group.size() == 1) {
        if (x == koX_ && y == koY_ && koNumber_ == number - 1) return false;
        koX_ = nx, koY_ = ny, koNumber_ = number;
      }
    }
    std::vector<std::pair<int, int>> own;
    // After captures, a stone whose group still has no liberty is refused, and nothing is pushed.
    if (!HasLiberty(now, x, y, own)) return false;
    current_ = color;
    history_.push_back(now);
    colors_.push_back(color);
    return true;
  }

  // Removing a stone move hands the turn back to the colour opposite it, while removing a pass
  // leaves current_ as it is.
  void CutBack(int last) {
    while (Last() > last) {
      if (colors_.back() != stPass) current_ = colors_.back() == stBlack ? stWhite : stBlack;
      colors_.pop_back();
      history_.pop_back();
    }
  }
  const Position& At(int number) const { return history_[number]; }
  int Last() const { return static_cast<int>(history_.size()) - 1; }

 private:
  bool On(int x, int y) const { return x >= 1 && y >= 1 && x <= size_ && y <= size_; }

  // Breadth-first fill over one colour. It keeps collecting after a liberty is seen, so group
  // always ends up as the whole group that Play removes.
  bool HasLiberty(const Position& p, int x, int y, std::vector<std::pair<int, int>>& group) const {
    const stType color = p.points[x][y].type;
    std::array<std::array<bool, 20>, 20> seen{};
    group = {{x, y}};
    seen[x][y] = true;
    bool liberty = false;
    for (std::size_t i = 0; i < group.size(); ++i) {
      const auto [cx, cy] = group[i];
      for (auto [nx, ny] : {std::pair{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}}) {
        if (!On(nx, ny) || seen[nx][ny]) continue;
        if (p.points[nx][ny].type == stNone) liberty = true;
        if (p.points[nx][ny].type != color) continue;
        seen[nx][ny] = true;
        group.push_back({nx, ny});
      }
    }
    return liberty;
  }

  int size_;
  // The point of the last single stone taken and the number of the move that took it.
  int koX_ = 0, koY_ = 0, koNumber_ = 0;
  stType current_ = stNone;
  std::vector<Position> history_;  // position after each move; [0] before the first
  std::vector<stType> colors_;     // colour of each move, stPass for a pass
};

// Compares every on-board point and requires no flags left over. The marker is expected only on a
// stone numbered MarkingNo, and only when that number is above 0.
void ExpectSame(ZBadukTable& table, const Position& expected, const std::string& step) {
  for (int x = 1; x <= table.BoardSize(); ++x) {
    for (int y = 1; y <= table.BoardSize(); ++y) {
      const ZBadukStone& cell = *table.StoneAt(x, y);
      ASSERT_EQ((Point{cell.StoneType(), cell.StoneOrderNo()}), expected.points[x][y])
          << "point " << x << "," << y << " after " << step;
      ASSERT_EQ(cell.Flag(), flNone) << step;
      ASSERT_EQ(cell.StoneMark(), cell.StoneOrderNo() == table.MarkingNo() &&
                                      cell.StoneType() != stNone && table.MarkingNo() > 0)
          << "marker at " << x << "," << y << " after " << step;
    }
  }
  ASSERT_EQ(table.DeadBlack(), expected.deadBlack) << step;
  ASSERT_EQ(table.DeadWhite(), expected.deadWhite) << step;
}

struct Refusals {
  int ko = 0;
  int suicide = 0;
};

// Each game gets its own platform and table, and roll(n) draws from 0 to n-1.
void RunRandomGame(int size, unsigned seed, int steps, Refusals& refusals) {
  headless::HeadlessPlatform platform;
  ZBadukTable table;
  table.SetBoardSize(size);
  ReferenceGame reference(size);
  std::mt19937 random(seed);
  const auto roll = [&](int n) { return static_cast<int>(random() % n); };

  for (int step = 0; step < steps; ++step) {
    const std::string what = "step " + std::to_string(step) + " seed " + std::to_string(seed);
    const int action = roll(100);
    // A ko or suicide error left set would silence the next move, so it is cleared before playing
    // at the end of the record.
    if (action < 80) {  // play at the end of the record, as the board's own input does
      table.SetOrderNo(table.OrderNum());
      table.SetBadukError(erNone);
      // One play in 30 is a pass at (0,0).
      const bool pass = roll(30) == 0;
      int x = pass ? 0 : 1 + roll(size), y = pass ? 0 : 1 + roll(size);
      const auto& moves = table.Moves();
      // Right after a capture, one play in three goes onto the last taken point to provoke kos.
      if (!moves.empty() && moves.back().Kind == mkDead && roll(3) == 0) {
        x = moves.back().X;  // retake where a stone was just taken: kos
        y = moves.back().Y;
      }
      const bool accepted = reference.Play(x, y);
      const ZBadukMove* entry = table.PutStone(x, y, true, 0);
      // The table must return an entry exactly when the reference accepts the move.
      ASSERT_EQ(entry != nullptr, accepted) << what;
      if (table.LastError() == erKo) ++refusals.ko;
      if (table.LastError() == erSuicide) ++refusals.suicide;
      ASSERT_EQ(table.OrderNum(), reference.Last()) << what;
    } else if (action < 95) {
      // 15 in 100 steps jump to any number from 0 to the last move.
      table.SetOrderNo(roll(table.OrderNum() + 1));
    } else if (table.OrderNum() > 0) {
      table.SetOrderNo(table.OrderNum());
      const int last = roll(table.OrderNum());
      table.SetOrderNum(last);
      reference.CutBack(last);
    }
    // After every step the marker sits on the shown move, and the board must match the reference
    // snapshot for that number.
    ASSERT_EQ(table.MarkingNo(), table.OrderNo()) << what;
    ExpectSame(table, reference.At(table.OrderNo()), what);
    // An ASSERT inside a helper ends only that helper, so the fatal failure is checked here to
    // stop the game.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(RandomPlay, SmallBoardMatchesTheReference) {
  Refusals refusals;
  for (unsigned seed = 1; seed <= 6; ++seed)
    RunRandomGame(9, seed, 1500, refusals);
  // Both counts must be above zero so the random games are known to have reached ko and suicide
  // refusals.
  EXPECT_GT(refusals.ko, 0) << "the games must reach kos to test them";
  EXPECT_GT(refusals.suicide, 0) << "the games must try suicides to test them";
}

// Two runs on a full 19 by 19 board, with no refusal counts required.
TEST(RandomPlay, FullBoardMatchesTheReference) {
  Refusals refusals;
  for (unsigned seed = 11; seed <= 12; ++seed)
    RunRandomGame(19, seed, 1500, refusals);
}

}  // namespace
}  // namespace dolmira::test
