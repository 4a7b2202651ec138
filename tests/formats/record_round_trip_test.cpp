// Generated games through the record text, through .bdw files and through SGF files: what is
// written reads back into the same position and writes the same text again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "formats/record_files.h"
#include "formats/record_text.h"
#include "formats/sgf_writer.h"
#include "support/board_fixture.h"
#include "support/generated_game.h"

namespace dolmira::test {
namespace {

constexpr int kSize = kGeneratedGameSize;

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

// True when a stone set up on the board was captured.
bool SetUpStoneCaptured(const ZBadukTable& board) {
  for (const ZBadukMove& m : board.Moves()) {
    if (m.Kind == mkDead && m.Number == 0) return true;
  }
  return false;
}

std::vector<ZBadukMove> MovesWithoutSeconds(const ZBadukTable& board) {
  std::vector<ZBadukMove> moves = board.Moves();
  for (ZBadukMove& m : moves)
    m.Seconds = 0;
  return moves;
}

// SGF holds no seconds per move, so the games compared through it keep none: the clocks are
// zeroed, and the record text then writes no seconds either.
TEST_F(RecordRoundTripTest, GeneratedGamesReadBackFromSgfAsFromTheRecordText) {
  GameFacts facts;
  facts.black = "흑돌 𝄞";  // outside code page 949 as well
  facts.white = "W]\\";
  int setUpCaptured = 0, passes = 0, runs = 0, presets = 0, numbered = 0;
  for (unsigned seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    table.ResetBoard();
    table.SetBoardSize(kSize);
    GenerateGame(table, seed);
    table.SetTimeBlack(0);
    table.SetTimeWhite(0);
    const std::string text = GetRecordText(table);
    const std::string sgf = WriteSgf(table, facts, "Dolmira:test");

    // SGF -> board -> SGF -> board: the same text and the same boards; the board read is the
    // generated one, captures and all.
    ZBadukTable viaSgf;
    EXPECT_EQ(ReadRecordBytes(viaSgf, ".sgf", sgf).facts, facts);
    EXPECT_EQ(viaSgf.Moves(), MovesWithoutSeconds(table));
    EXPECT_EQ(Position(viaSgf), Position(table));
    const std::string again = WriteSgf(viaSgf, facts, "Dolmira:test");
    EXPECT_EQ(again, sgf);
    ZBadukTable viaSgfTwice;
    EXPECT_EQ(ReadRecordFile(viaSgfTwice, Write("game.sgf", again)).facts, facts);
    ExpectSameRecord(viaSgf, viaSgfTwice);

    passes += Count(sgf, "B[]") + Count(sgf, "W[]");
    runs += Count(text, ";C=");
    numbered += Count(sgf, "MN[");
    setUpCaptured += SetUpStoneCaptured(table);
    presets += Count(text, ";S");
    ZBadukTable viaText;
    SetRecordText(viaText, text);
    EXPECT_EQ(GetRecordText(viaSgf), text);
    ExpectSameRecord(viaText, viaSgf);

    // The text's own records before its first move set up what stood before the first move,
    // set-up stones taken in the game included.
    ZBadukTable setUpOnly;
    setUpOnly.SetBoardSize(kSize);
    SetRecordText(setUpOnly, text.substr(0, text.find(";O") + 1));
    viaSgf.SetOrderNo(viaSgf.StartOrderNo() - 1);
    EXPECT_EQ(BoardDiagram(setUpOnly), BoardDiagram(viaSgf));
  }
  EXPECT_GT(setUpCaptured, 0);
  EXPECT_GT(passes, 0);
  EXPECT_GT(runs, 24);
  EXPECT_GT(presets, 24 * 2);
  EXPECT_GT(numbered, 0);
}

}  // namespace
}  // namespace dolmira::test
