// Generated games through the record text and through .bdw files: what is written reads back
// into the same position and writes the same text again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

#include "formats/record_files.h"
#include "formats/record_text.h"
#include "support/board_fixture.h"
#include "text/codec.h"

namespace dolmira::test {
namespace {

constexpr int kSize = 9;

stType Other(stType color) {
  return color == stBlack ? stWhite : stBlack;
}

// Plays (x, y) in `color` with the rules on, as the file readers play a move whose colour the
// file names.
void PlayIn(ZBadukTable& board, stType color, int x, int y, int seconds) {
  if (board.OrderNum() == 0) {
    board.SetStartStoneType(color);
  } else {
    board.SetCurrStoneType(Other(color));
  }
  if (board.PutStone(x, y, true, seconds) == nullptr) return;
  if (color == stBlack) board.SetTimeBlack(board.TimeBlack() + seconds);
  if (color == stWhite) board.SetTimeWhite(board.TimeWhite() + seconds);
}

// A seeded game on a 9 x 9 board: a ko fought in the top-left corner (a capture, the retake
// refused at once and played two moves later), set-up stones and labels, then random play with
// captures, passes and runs of one colour. Odd seeds record seconds for every stone.
void GenerateGame(ZBadukTable& board, unsigned seed) {
  std::mt19937 random(seed);
  const auto roll = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto seconds = [&] { return seed % 2 ? 1 + roll(90) : 0; };
  board.SetStartOrderNo(1 + roll(3) * 20);

  // . X O .
  // X O . O    black takes at (3, 2), white's retake is refused, white plays (9, 9) instead,
  // . X O .    black answers at (9, 8), and now white retakes.
  const struct {
    stType color;
    int x, y;
  } ko[] = {{stBlack, 2, 1}, {stWhite, 3, 1}, {stBlack, 1, 2}, {stWhite, 2, 2},
            {stBlack, 2, 3}, {stWhite, 4, 2}, {stWhite, 3, 3}, {stBlack, 3, 2},
            {stWhite, 2, 2}, {stWhite, 9, 9}, {stBlack, 9, 8}, {stWhite, 2, 2}};
  for (const auto& move : ko)
    PlayIn(board, move.color, move.x, move.y, seconds());

  // A random empty point; false when stones and labels fill the board.
  const auto emptyPoint = [&](int& x, int& y) {
    std::vector<std::pair<int, int>> empty;
    for (int i = 1; i <= kSize; ++i) {
      for (int j = 1; j <= kSize; ++j) {
        if (board.StoneAt(i, j)->StoneType() == stNone) empty.emplace_back(i, j);
      }
    }
    if (empty.empty()) return false;
    std::tie(x, y) = empty[static_cast<std::size_t>(roll(static_cast<int>(empty.size())))];
    return true;
  };
  const std::string labels[] = {"A", text::Utf8ToCp949("가"), "7"};
  for (int i = 0; i < 3; ++i) {
    int x = 0, y = 0;
    emptyPoint(x, y);
    // The number label is written on a set-up stone; the others stand alone.
    SetPresetStone(board, x, y, i == 2 ? stWhite : stNone, shNone, labels[i], true);
    emptyPoint(x, y);
    SetPresetStone(board, x, y, i % 2 ? stBlack : stWhite, static_cast<shShape>(i), "", true);
  }

  stType color = roll(2) ? stBlack : stWhite;
  for (int step = 0; step < 140; ++step) {
    const int kind = roll(100);
    color = kind < 8 ? color : Other(color);  // one side now and then plays twice
    int x = 0, y = 0;
    if (kind >= 95 || !emptyPoint(x, y)) {
      PlayIn(board, color, 0, 0, 0);
    } else {
      PlayIn(board, color, x, y, seconds());
    }
  }
}

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// Everything a record gives a board: start, counters, view window and every point.
std::string Position(ZBadukTable& board) {
  std::ostringstream out;
  const platform::Rect& v = board.ViewRect();
  out << "start " << TypeName(board.StartStoneType()) << board.StartOrderNo() << " moves "
      << board.OrderNo() << "/" << board.OrderNum() << " marker " << board.MarkingNo() << " dead "
      << board.DeadBlack() << "/" << board.DeadWhite() << " time " << board.TimeBlack() << "/"
      << board.TimeWhite() << " view " << v.Left << "," << v.Top << "," << v.Right << ","
      << v.Bottom << "\n";
  for (int y = 1; y <= board.BoardSize(); ++y) {
    for (int x = 1; x <= board.BoardSize(); ++x) {
      const ZBadukStone& cell = *board.StoneAt(x, y);
      if (cell.StoneType() == stNone && cell.StoneChar().empty()) continue;
      out << x << "," << y << ":" << TypeName(cell.StoneType()) << cell.StoneOrderNo() << "/"
          << int{cell.StoneShape()} << "/" << cell.StoneChar() << (cell.Preset() ? "/p" : "")
          << (cell.StoneMark() ? "/m" : "") << " ";
    }
  }
  return out.str();
}

// The source and a board read from its record: the same entries and the same position, at the
// last move and after stepping back halfway.
void ExpectSameRecord(ZBadukTable& source, ZBadukTable& read) {
  EXPECT_EQ(read.Moves(), source.Moves());
  EXPECT_EQ(Position(read), Position(source));
  const int halfway = (source.StartOrderNo() + source.OrderNum()) / 2;
  source.SetOrderNo(halfway);
  read.SetOrderNo(halfway);
  EXPECT_EQ(Position(read), Position(source));
}

class RecordRoundTripTest : public BoardTest {
 protected:
  RecordRoundTripTest()
      : dir_(std::filesystem::temp_directory_path() /
             ("dolmira_round_trip_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(dir_);
  }
  ~RecordRoundTripTest() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

 private:
  std::filesystem::path dir_;
};

TEST_F(RecordRoundTripTest, GeneratedGamesReadBackAsTheyWereWritten) {
  int koRefused = 0;
  table.SetOnBadukError([&](ZBadukTable&, ZBadukError e) { koRefused += e == erKo; });
  int removals = 0, passes = 0, runs = 0, presets = 0;
  for (unsigned seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    table.ResetBoard();
    table.SetBoardSize(kSize);
    GenerateGame(table, seed);
    const std::string text = GetRecordText(table);
    for (const ZBadukMove& m : table.Moves()) {
      removals += m.Kind == mkDead;
      passes += m.Color == stPass;
    }
    runs += Count(text, ";C=");
    presets += Count(text, ";S");

    ZBadukTable read;
    read.SetBoardSize(kSize);
    SetRecordText(read, text);
    EXPECT_EQ(GetRecordText(read), text);
    ExpectSameRecord(table, read);

    GetRecordText(table);  // back to the last move
    ZBadukTable loaded;
    loaded.SetBoardSize(kSize);
    LoadRecordFile(loaded, Write("game.bdw", text));
    EXPECT_EQ(GetRecordText(loaded), text) << "the .bdw file written from it differs";
    ExpectSameRecord(table, loaded);
  }
  EXPECT_GE(koRefused, 24);
  EXPECT_GT(removals, 24);
  EXPECT_GT(passes, 0);
  EXPECT_GT(runs, 24);
  EXPECT_GT(presets, 24 * 2);  // set-up stones can be captured; most are not
}

}  // namespace
}  // namespace dolmira::test
