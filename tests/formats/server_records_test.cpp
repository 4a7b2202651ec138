// The readers of the Go servers' record files (GIB, NGF, UGF): facts, moves, handicap points,
// charsets and comments of the records make_server_records writes, and what they do with
// records that are broken.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "formats/handicap_points.h"
#include "formats/node_move.h"
#include "formats/record_files.h"
#include "formats/server_game.h"
#include "formats/sgf_file.h"
#include "formats/zero_byte_error.h"
#include "support/board_fixture.h"

namespace dolmira::test {
namespace {

// Fixture over BoardTest, whose `table` every read in these tests fills; Read hands a name and
// bytes held in memory to ReadRecordBytes, and the tests pass only an extension such as ".gib" as
// that name.
class ServerRecordsTest : public BoardTest {
 protected:
  RecordLoad Read(const std::string& name, const std::string& bytes) {
    return ReadRecordBytes(table, name, bytes);
  }
};

TEST(HandicapPoints, TheFixedPointsOfTwoToNineStones) {
  struct Case {
    int size, stones;
    std::vector<BoardPoint> points;
  };
  const Case cases[] = {
      {19, 2, {{16, 4}, {4, 16}}},
      {19, 3, {{16, 4}, {4, 16}, {16, 16}}},
      {19, 4, {{16, 4}, {4, 16}, {16, 16}, {4, 4}}},
      {19, 5, {{16, 4}, {4, 16}, {16, 16}, {4, 4}, {10, 10}}},
      {19, 6, {{16, 4}, {4, 16}, {16, 16}, {4, 4}, {4, 10}, {16, 10}}},
      {19, 7, {{16, 4}, {4, 16}, {16, 16}, {4, 4}, {4, 10}, {16, 10}, {10, 10}}},
      {19, 8, {{16, 4}, {4, 16}, {16, 16}, {4, 4}, {4, 10}, {16, 10}, {10, 4}, {10, 16}}},
      {19, 9, {{16, 4}, {4, 16}, {16, 16}, {4, 4}, {4, 10}, {16, 10}, {10, 4}, {10, 16}, {10, 10}}},
      {13, 3, {{10, 4}, {4, 10}, {10, 10}}},
      {9, 5, {{7, 3}, {3, 7}, {7, 7}, {3, 3}, {5, 5}}},
      {10, 4, {{8, 3}, {3, 8}, {8, 8}, {3, 3}}},
      {10, 5, {}},  // an even board has no centre
      {6, 2, {}},
      {19, 1, {}},
      {19, 10, {}},
  };
  // An empty vector is the answer for every case without fixed points: five stones on 10 lines,
  // two on 6 lines, and one or ten stones on 19 lines.
  for (const Case& c : cases) {
    EXPECT_EQ(HandicapPoints(c.size, c.stones), c.points) << c.size << " " << c.stones;
  }
}

TEST(ServerDates, ADateBecomesSgfsWhereItBeginsWithOne) {
  // A leading date is rewritten as year-month-day with a two-digit month and day. A
  // slash-separated date has its one-digit month and day padded with a zero, and eight digits in a
  // row are split 4-2-2. The text after the date is dropped. A two-digit year, text with no date
  // and empty text come back as they were.
  const std::pair<std::string, std::string> dates[] = {
      {"2026-12-16", "2026-12-16"},
      {"2026/1/6,15:20:00", "2026-01-06"},
      {"20060928 [08:59]", "2006-09-28"},
      {"2010- 3-11-\xEC\x98\xA4\xED\x9B\x84 6:05", "2010-03-11"},
      {"26-12-16", "26-12-16"},
      {"yesterday", "yesterday"},
      {"", ""},
  };
  for (const auto& [text, date] : dates) {
    EXPECT_EQ(SgfDate(text), date) << text;
  }
}

#ifdef DOLMIRA_SERVER_RECORDS_DIR
// The black stones on the board before its first move.
std::vector<BoardPoint> SetUpStones(ZBadukTable& table) {
  // The board shows the position at its order number. The scan therefore steps to one before the
  // start order, the position before any move, and then sets the shown order back so later checks
  // see the board as the reader left it. Only black stones are gathered, and the test compares
  // them with the fixed handicap points.
  const int shown = table.OrderNo();
  table.SetOrderNo(table.StartOrderNo() - 1);
  std::vector<BoardPoint> stones;
  for (int y = 1; y <= table.BoardSize(); ++y) {
    for (int x = 1; x <= table.BoardSize(); ++x) {
      if (table.Cell(x, y)->StoneType() == stBlack) stones.push_back({x, y});
    }
  }
  table.SetOrderNo(shown);
  return stones;
}

// Orders points by row, then by column, so two lists of the same points compare equal whatever
// order they were built in; here those lists are the set-up stones and HandicapPoints' list.
std::vector<BoardPoint> Sorted(std::vector<BoardPoint> points) {
  std::sort(points.begin(), points.end(),
            [](BoardPoint a, BoardPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  return points;
}

// The first value of the node's C property, or an empty string when the node has none, so a node
// without a comment compares equal to "".
std::string Comment(const GameTree& tree, std::size_t node) {
  const GameTreeProperty* comment = tree.Find(node, "C");
  return comment ? tree.Values(*comment).front() : "";
}

// The records written by make_server_records, with what each holds.
struct Record {
  // Name of the file under DOLMIRA_SERVER_RECORDS_DIR.
  const char* file;
  int size;
  const char* black;
  const char* blackRank;
  const char* white;
  const char* result;
  const char* komi;
  // Stones of handicap, 0 for an even game, which is expected to give an empty handicap fact.
  int handicap;
  // Moves the board plays from the record; with comments, the tree holds this many nodes plus the
  // root.
  int moves;
};

// The expected names, ranks and other facts are the decoded text, whatever charset the file is
// written in. Each handicap record has a komi of 0.5.
const Record kRecords[] = {
    {"even-cp949.gib", 19, "김흑돌", "5단", "이백돌", "W+R", "6.5", 0, 12},
    {"handicap-utf8.gib", 19, "박흑", "5단", "최백", "B+T", "0.5", 4, 8},
    {"points-gbk.gib", 19, "王磊", "5段", "陈明", "B+2.5", "7.5", 0, 12},
    {"time-sjis.gib", 19, "山田たろう", "九段", "鈴木イチロー", "W+T", "6.5", 0, 12},
    {"even-cp949.ngf", 19, "김흑돌", "5단", "이백돌", "W+R", "6.5", 0, 12},
    {"handicap-13.ngf", 13, "김흑돌", "5단", "이백돌", "B+T", "0.5", 3, 6},
    {"points-9.ngf", 9, "김흑돌", "5단", "이백돌", "B+3.5", "6.5", 0, 6},
    {"points.ngf", 19, "김흑돌", "5단", "이백돌", "W+16.5", "6.5", 0, 12},
    {"comments-sjis.ugi", 19, "山田たろう", "九段", "鈴木イチロー", "W+R", "6.5", 0, 12},
    {"handicap-gbk.ugf", 19, "王磊", "5段", "陈明", "B+4.5", "0.5", 4, 8},
    {"draw-cp949.ugf", 9, "김흑돌", "5단", "이백돌", "0", "6.5", 0, 6},
};

// Runs the record test once for each entry of kRecords, and gtest gives each run a fixture, and so
// a board, of its own.
class ServerRecordFilesTest : public ServerRecordsTest,
                              public ::testing::WithParamInterface<Record> {};

TEST_P(ServerRecordFilesTest, FactsMovesAndHandicapAreTheRecordsOwn) {
  const Record& r = GetParam();
  const RecordLoad load =
      ReadRecordFile(table, std::string(DOLMIRA_SERVER_RECORDS_DIR) + "/" + r.file);
  // ASSERT ends the test on a failed load, because every check after it reads the board the load
  // should have filled.
  ASSERT_EQ(load.verdict, RecordVerdict::Loaded);
  EXPECT_EQ(load.notes, std::vector<ReadNote>{});
  EXPECT_EQ(load.facts.black, r.black);
  EXPECT_EQ(load.facts.blackRank, r.blackRank);
  EXPECT_EQ(load.facts.white, r.white);
  EXPECT_EQ(load.facts.result, r.result);
  EXPECT_EQ(load.facts.komi, r.komi);
  EXPECT_EQ(load.facts.date, "2026-12-16");
  // A handicap of 0 is expected as an empty fact and any other as its decimal text, so 4 gives
  // "4".
  EXPECT_EQ(load.facts.handicap, r.handicap ? std::to_string(r.handicap) : "");
  // The info text holds black's name and rank, joined by a blank, between ";;" separators.
  EXPECT_NE(load.info.find(";;" + std::string(r.black) + " " + r.blackRank + ";;"),
            std::string::npos)
      << load.info;
  EXPECT_EQ(table.BoardSize(), r.size);
  EXPECT_EQ(MovesPlayed(table), r.moves);
  // The board accepts every move of these records; RefusedMoves would list any it turned down, as
  // the test of a move on a stone shows.
  EXPECT_TRUE(table.RefusedMoves().empty());
  // The stones on the board before move 1 must be exactly the fixed handicap points, in whatever
  // order they were placed.
  EXPECT_EQ(Sorted(SetUpStones(table)), Sorted(HandicapPoints(r.size, r.handicap)));
  // White plays first after a handicap.
  EXPECT_EQ(table.Moves().front().Color, r.handicap ? stWhite : stBlack);
  // A record with comments comes as a tree too: the root, then a node per move, each on the
  // board's line; the others are the board's alone.
  if (load.tree.Empty()) return;
  // A tree holds the root and one node per move, so 13 nodes for 12 moves. mainLineMoves has one
  // entry per node, and its last entry is the move count.
  EXPECT_EQ(load.tree.NodeCount(), static_cast<std::size_t>(r.moves) + 1);
  EXPECT_EQ(load.mainLineMoves.size(), load.tree.NodeCount());
  EXPECT_EQ(load.mainLineMoves.back(), r.moves);
}

INSTANTIATE_TEST_SUITE_P(Records, ServerRecordFilesTest, ::testing::ValuesIn(kRecords),
                         [](const auto& param) {
                           // Test names may hold only letters, digits and underscores, so every
                           // other character of the file name becomes '_', e.g. "even-cp949.gib"
                           // gives "even_cp949_gib".
                           std::string name = param.param.file;
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

TEST_F(ServerRecordsTest, TheEvenGamesCaptureInTheCornerAndRetakeThePoint) {
  for (const char* file : {"even-cp949.gib", "even-cp949.ngf", "comments-sjis.ugi"}) {
    SCOPED_TRACE(file);
    ReadRecordFile(table, std::string(DOLMIRA_SERVER_RECORDS_DIR) + "/" + file);
    table.SetOrderNo(4);
    EXPECT_EQ(table.Cell(1, 1)->StoneType(), stWhite);
    EXPECT_EQ(table.Cell(16, 4)->StoneType(), stBlack);
    EXPECT_EQ(table.Cell(4, 16)->StoneType(), stWhite);
    table.SetOrderNo(5);
    EXPECT_EQ(table.Cell(1, 1)->StoneType(), stNone);
    table.SetOrderNo(12);
    EXPECT_EQ(table.Cell(1, 1)->StoneType(), stBlack);
    EXPECT_EQ(table.Cell(18, 3)->StoneType(), stWhite);
  }
}

TEST_F(ServerRecordsTest, AUgiFilesCommentsGoOnTheirMovesInTheTree) {
  const RecordLoad load =
      ReadRecordFile(table, std::string(DOLMIRA_SERVER_RECORDS_DIR) + "/comments-sjis.ugi");
  // Only the UGI record carries comments, three of them; the GIB record, which has none, comes
  // with an empty tree.
  EXPECT_EQ(load.tree.CommentCount(), 3u);
  EXPECT_TRUE(ReadRecordFile(table, std::string(DOLMIRA_SERVER_RECORDS_DIR) + "/even-cp949.gib")
                  .tree.Empty());
  // Node 0 is the root and node n the node of move n, so the comment of node 5 belongs to move 5.
  // A comment keeps its line break as "\n".
  EXPECT_EQ(Comment(load.tree, 0), "対局開始");
  EXPECT_EQ(Comment(load.tree, 5), "黒が隅の白を取る。\n次は白の番。");
  EXPECT_EQ(Comment(load.tree, 12), "終局");
  EXPECT_EQ(load.facts.event, "棋聖戦");
  EXPECT_EQ(load.facts.place, "東京");
}
#endif

// Small records written here, for the broken ones.
std::string Gib(const std::string& header, const std::string& moves) {
  return "\\HS\r\n" + header + "\\HE\r\n\\GS\r\n2 1 0\r\nINI 0 1 0 &4\r\n" + moves + "\\GE\r\n";
}

// A record whose size line comes second among fixed header lines and whose move lines come last,
// so a broken size leaves the rest of the header as it was.
std::string Ngf(const std::string& size, const std::string& moves) {
  return "Match\r\n" + size + "\r\nwhite 3k\r\nblack 4k\r\nsite\r\n0\r\n0\r\n6\r\n20260101\r\n" +
         "15\r\nBlack wins by resignation!\r\n3\r\n" + moves;
}

// Header lines go after a fixed Size=19 and before [Data], and the data lines follow [Data].
std::string Ugf(const std::string& header, const std::string& data) {
  return "[Header]\r\nSize=19\r\n" + header + "[Data]\r\n" + data;
}

TEST_F(ServerRecordsTest, WhatIsSoundIsReadAndTheRestIsNoted) {
  struct Case {
    const char* what;
    std::string name, bytes;
    int moves;
    std::vector<ReadNote> notes;
  };
  // A note pairs a move number with its text, using 0 when the note is on no move, and notes are
  // compared in order.
  const std::vector<ReadNote> none;
  // A header cut short gives no moves and no notes. A move off the board or without a point is
  // left out and noted under its own number: in GIB "19 3" lies off a 19-line board, so the points
  // count from 0, while "3 3" is played. Moves out of order are all played in file order, with a
  // note on the one that came early. In NGF, both A and K lie off a 9-line board while C is
  // played.
  const Case cases[] = {
      {"GIB without a header", ".gib", "STO 0 1 1 3 3\r\nSTO 0 2 2 4 4\r\n", 2, none},
      {"GIB cut in a header field", ".gib", "\\HS\r\n\\[GAMEBLACKNAME=kim (3", 0, none},
      {"GIB cut in a move line",
       ".gib",
       Gib("", "STO 0 1 1 3 3\r\nSTO 0 2 2"),
       1,
       {{0, "a move line that names no move was left out"}}},
      {"GIB off the board",
       ".gib",
       Gib("", "STO 0 1 1 19 3\r\nSTO 0 2 2 4 -1\r\nSTO 0 3 1 3 3\r\n"),
       1,
       {{1, "move 1 lies off the board and was left out"},
        {2, "move 2 lies off the board and was left out"}}},
      {"GIB out of order",
       ".gib",
       Gib("", "STO 0 1 1 3 3\r\nSTO 0 3 2 4 4\r\nSTO 0 2 1 5 5\r\n"),
       3,
       {{3, "move 3 follows move 1; moves are read in file order"}}},
      {"GIB handicap without points",
       ".gib",
       "\\[GAMEINFOMAIN=GRLT:3\\]\r\nINI 0 1 12 &4\r\nSTO 0 1 2 3 3\r\n",
       1,
       {{0, "a handicap of 12 has no fixed points"}}},
      {"NGF cut in its header", ".ngf", "Match\r\n19\r\nwhite 3k\r\n", 0, none},
      {"NGF move lines only after a broken header", ".ngf",
       Ngf("nineteen", "PMABBDDDD\r\nPMACWEEEE\r\n"), 2, none},
      {"NGF off the board",
       ".ngf",
       Ngf("9", "PMABBKKKK\r\nPMACWAAAA\r\nPMADBCCCC\r\n"),
       1,
       {{1, "move 1 lies off the board and was left out"},
        {2, "move 2 lies off the board and was left out"}}},
      {"NGF broken move line",
       ".ngf",
       Ngf("19", "PMAB\r\nPMACBDDDD\r\n"),
       1,
       {{0, "a move line that names no move was left out"}}},
      {"UGF without a header", ".ugf", "[Data]\r\nDD,B1,1,0\r\nPP,W1,2,0\r\n", 2, none},
      {"UGF off the board and out of order",
       ".ugf",
       Ugf("", "DD,B1,1,0\r\nZZ,W1,2,0\r\nPP,B1,4,0\r\nCC,W1,3,0\r\n"),
       3,
       {{2, "move 2 lies off the board and was left out"},
        {4, "move 4 follows move 2; moves are read in file order"}}},
      {"UGF comment of a move it lacks",
       ".ugf",
       Ugf("", "DD,B1,1,0\r\n[Figure]\r\n.Text,7\r\nlate\r\n.EndText\r\n"),
       1,
       {{7, "the comment of move 7, which the record does not hold, was left out"}}},
      {"UGF name not in its named charset",
       ".ugf",
       Ugf("Lang=UTF-8\r\nPlayerB=\xB1\xE8,5d\r\n", "DD,B1,1,0\r\n"),
       1,
       {{0, "black's name is not UTF-8 text; it is kept as \"?\""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RecordLoad load = Read(c.name, c.bytes);
    // Broken parts never change the verdict: each case still loads.
    EXPECT_EQ(load.verdict, RecordVerdict::Loaded);
    EXPECT_EQ(MovesPlayed(table), c.moves);
    EXPECT_EQ(load.notes, c.notes);
  }
  // A name whose bytes are not text of its named charset is kept as a single "?", even when the
  // record has no moves. The SGF reader instead puts a '?' for each ill-formed piece.
  EXPECT_EQ(Read(".ugf", Ugf("Lang=UTF-8\r\nPlayerB=\xB1\xE8,5d\r\n", "")).facts.black, "?");
}

TEST_F(ServerRecordsTest, AMoveOnAStoneIsRefusedByTheBoard) {
  const RecordLoad load =
      Read(".gib", Gib("", "STO 0 1 1 3 3\r\nSTO 0 2 2 3 3\r\nSTO 0 3 2 5 5\r\n"));
  EXPECT_EQ(load.verdict, RecordVerdict::Loaded);
  ASSERT_EQ(table.RefusedMoves().size(), 1u);
  EXPECT_EQ(table.RefusedMoves()[0].X, 4);
  EXPECT_EQ(table.Cell(6, 6)->StoneType(), stWhite);
}

TEST_F(ServerRecordsTest, BytesWithoutARecordOfTheFormatAreNone) {
  // Bytes with no record of the named format, and no bytes at all, give NoRecord rather than an
  // error, while a zero byte throws ZeroByteError. The zero-byte string is built with its length,
  // 9, because a char pointer alone would end at the zero byte.
  const std::string junk = "\x89PNG\x1A\x7F\xFF\xFE junk \xC8\x01 more junk\r\n";
  for (const char* name : {".gib", ".ngf", ".ugf", ".ugi"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Read(name, junk).verdict, RecordVerdict::NoRecord);
    EXPECT_EQ(Read(name, "").verdict, RecordVerdict::NoRecord);
    EXPECT_THROW(Read(name, std::string("STO\0 junk", 9)), ZeroByteError);
  }
}

TEST_F(ServerRecordsTest, ABoardSizeBeyondTheBoardIsRefused) {
  // The record readers throw the SGF reader's SgfBoardSizeError for 25 lines, for 1 line and for a
  // size that is not a number.
  EXPECT_THROW(Read(".ngf", Ngf("25", "")), SgfBoardSizeError);
  EXPECT_THROW(Read(".ugf", "[Header]\r\nSize=1\r\n"), SgfBoardSizeError);
  EXPECT_THROW(Read(".ugf", "[Header]\r\nSize=x\r\n"), SgfBoardSizeError);
}

TEST_F(ServerRecordsTest, AHeaderLineOfAMegabyteIsReadWhole) {
  // 1 << 20 is 1048576 letters. Each format must return the whole name as black's, and the rank
  // written after it, following a blank in NGF and a comma in UGF, must stay out of the name.
  const std::string name(1 << 20, 'k');
  for (const auto& [file, bytes] : {std::pair<const char*, std::string>{
                                        ".gib", Gib("\\[GAMEBLACKNAME=" + name + "\\]\r\n", "")},
                                    {".ngf", "Match\r\n19\r\nwhite 3k\r\n" + name + " 4k\r\n"},
                                    {".ugf", Ugf("PlayerB=" + name + ",4k\r\n", "")}}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(Read(file, bytes).facts.black, name);
  }
}
}  // namespace
}  // namespace dolmira::test
