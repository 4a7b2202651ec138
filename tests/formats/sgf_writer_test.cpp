// The SGF writer: the text it writes, facts and values that survive any bytes, and every
// sample record through SGF and back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "formats/game_facts.h"
#include "formats/record_files.h"
#include "formats/record_text.h"
#include "formats/sgf_writer.h"
#include "support/board_fixture.h"
#include "text/codec.h"

namespace dolmira::test {
namespace {

class SgfWriterTest : public BoardTest {};

// A 5 x 5 record with every kind of preset cell, a pass, a same-colour run and a start number.
TEST_F(SgfWriterTest, WritesTheWholeRecord) {
  table.SetBoardSize(5);
  SetRecordText(table,
                "P=W,7;S1=1,1,1,0,;S2=2,1,2,1,;S3=3,1,4,2,;S4=4,1,4,3,;S5=5,1,1,5,;S6=1,2,4,4,;"
                "S7=2,2,3,0,a:b;S8=3,2,2,0,12;O7=W,3,3;O8=X,0,0;C=B;O9=B,4,4;");
  GameFacts facts;
  facts.black = "B]\\";
  facts.komi = "6.5";
  EXPECT_EQ(WriteSgf(table, facts, "Dolmira:1.1.0"),
            "(;FF[4]GM[1]CA[UTF-8]SZ[5]AP[Dolmira:1.1.0]\n"
            "PB[B\\]\\\\]KM[6.5]\n"
            "AB[aa][ea]AW[ba][cb]\n"
            "CR[ba]TR[ca]MA[da]SQ[ea]LB[bb:a\\:b][cb:12]\n"
            ";W[cc]MN[7];B[];B[dd])\n");
}

TEST_F(SgfWriterTest, KeepsSetUpStonesThatWereCapturedAndTheShownMove) {
  table.SetBoardSize(5);
  SetPresetStone(table, 1, 1, stWhite, shNone, "", true);
  table.PutStone(2, 1, true, 0);
  table.PutStone(5, 5, true, 0);
  table.PutStone(1, 2, true, 0);  // takes the set-up stone
  table.SetOrderNo(2);
  const std::string sgf = WriteSgf(table, {}, "x");
  EXPECT_NE(sgf.find("AW[aa]"), std::string::npos) << sgf;
  EXPECT_EQ(table.OrderNo(), 2);

  ZBadukTable read;
  ReadRecordBytes(read, ".sgf", sgf);
  EXPECT_EQ(read.Moves(), table.Moves());
}

// Values the writer escapes read back exactly, facts outside code page 949 included, and no
// value breaks out of its property.
TEST_F(SgfWriterTest, FactsReadBackExactly) {
  GameFacts facts{"대회 ]\\",   "결승",  "黒 𝄞", "9p",  "white]SZ[5]", "1d",
                  "2026-01-02", "Seoul", "W+R",  "6.5", "2",           "3h\\"};
  table.SetBoardSize(9);
  table.PutStone(3, 3, true, 0);
  ZBadukTable read;
  EXPECT_EQ(ReadRecordBytes(read, ".sgf", WriteSgf(table, facts, "a]b")).facts, facts);
  EXPECT_EQ(read.BoardSize(), 9);
  EXPECT_EQ(GetRecordText(read), GetRecordText(table));
}

TEST(FactsFromInfoTextTest, TakesTheFieldsOfThePanel) {
  const GameFacts full =
      FactsFromInfoText(text::Utf8ToCp949("1;기전;결승;흑 5단;1:00;백;2:00;250;2026;서울;흑 승"));
  EXPECT_EQ(full.event, "기전");
  EXPECT_EQ(full.round, "결승");
  EXPECT_EQ(full.black, "흑 5단");
  EXPECT_EQ(full.white, "백");
  EXPECT_EQ(full.date, "2026");
  EXPECT_EQ(full.place, "서울");
  EXPECT_EQ(full.result, "흑 승");
  GameFacts eventAndDate;  // blanks alone are no fact
  eventAndDate.event = "E";
  eventAndDate.date = "D";
  EXPECT_EQ(FactsFromInfoText(";E;;  ;; ;;;D;;;"), eventAndDate);
  eventAndDate.date.clear();
  EXPECT_EQ(FactsFromInfoText(";E"), eventAndDate);
  EXPECT_EQ(FactsFromInfoText(""), GameFacts{});
}

#ifdef DOLMIRA_SAMPLES_DIR
TEST_F(SgfWriterTest, EverySampleReadsBackFromSgfToTheSameRecordText) {
  int samples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DOLMIRA_SAMPLES_DIR)) {
    const std::string path = entry.path().string();
    SCOPED_TRACE(path);
    const GameFacts facts = ReadRecordFile(table, path).facts;
    const std::string text = GetRecordText(table);
    const std::string sgf = WriteSgf(table, facts, "Dolmira:test");
    ZBadukTable read;
    EXPECT_EQ(ReadRecordBytes(read, ".sgf", sgf).facts, facts);
    EXPECT_EQ(GetRecordText(read), text) << sgf;
    ++samples;
  }
  EXPECT_GE(samples, 11);
}
#endif

}  // namespace
}  // namespace dolmira::test
