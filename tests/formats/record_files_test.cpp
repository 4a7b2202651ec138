/*
 * Tests loading game-record files onto a board. The file extension chooses a reader, and the
 * reader's verdict, info text, facts, skipped records and notes come back together in one
 * RecordLoad. Each load ends with a closing step: stones are shown again, sound is on and the
 * cursor is back to the default. The tests either write bytes to a temporary file through TempFile
 * or pass them straight to ReadRecordBytes. They then check the board, the cursor history and the
 * message boxes kept by the headless platform. LoadRecordFile returns only the info text and shows
 * the message boxes, while ReadRecordFile and ReadRecordBytes return the whole outcome. Errors
 * from a reader, from a file that is too large or from the move limit reach the caller only after
 * the closing step has run.
 */
#include "formats/record_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/move_limit_error.h"
#include "formats/conversion_error.h"
#include "platform/file_stream.h"
#include "support/board_fixture.h"
#include "text/codec.h"

namespace dolmira::test {
namespace {

using platform::Cursor;
using platform::MessageKind;
using Message = headless::HeadlessPlatform::Message;

// A file in the temporary directory, removed again at the end of the test.
class TempFile {
 public:
  // The stream is opened in binary mode so that "\r\n" and NUL bytes reach the file unchanged. The
  // temporary stream is closed at the end of the statement, so the file is complete before any
  // reader opens it.
  TempFile(const std::string& name, const std::string& bytes) : path_(PathOf(name)) {
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  // Removing the file on destruction lets a loop build a TempFile of the same name in each pass.
  ~TempFile() { std::filesystem::remove(path_); }
  std::string Path() const { return path_.string(); }

  // This is static so that a test can name a path whose file is never written, as the missing-file
  // cases need.
  static std::filesystem::path PathOf(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("dolmira_rf_" + name);
  }

 private:
  std::filesystem::path path_;
};

// Both '/' and '\\' end a path part, so a dot inside a directory name gives no extension. A
// leading dot counts (".bdl" is its own extension), and a trailing dot gives ".".
TEST(FileExtensionTest, TheLastDotOfTheLastPathPart) {
  struct Case {
    std::string name;
    std::string extension;
  };
  const std::vector<Case> cases = {
      {"game.sgf", ".sgf"},
      {"/home/kim/Game.Record.BDL", ".BDL"},
      {"archive.tar.gz", ".gz"},
      {"/data/games.v2/record", ""},
      {"C:\\games.old\\record", ""},
      {"C:\\games\\kisung.b05", ".b05"},
      {"noextension", ""},
      {"trailing.", "."},
      {".bdl", ".bdl"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileExtension(c.name), c.extension) << c.name;
  }
  // SameExtension needs equal lengths (".BD" against ".BDL" fails). Only letters compare without
  // case, so '_' never matches 'D'.
  EXPECT_TRUE(SameExtension(".bDl", ".BDL"));
  EXPECT_FALSE(SameExtension(".BD", ".BDL"));
  EXPECT_FALSE(SameExtension(".b_l", ".BDL"));
  EXPECT_FALSE(SameExtension("\xC7\xD1", "\xE7\xF1"));  // only A to Z ignore case
}

class RecordFilesTest : public BoardTest {
 protected:
  // These bytes lack the signature of the .bdl, .bdt and .bNN readers. With any other extension
  // they are not read at all.
  static constexpr const char* kNotARecord = "these bytes are no record of any kind\r\n";

  // The file lives only for this call and is removed before the info text is returned.
  std::string Load(const std::string& name, const std::string& bytes) {
    const TempFile file(name, bytes);
    return LoadRecordFile(table, file.Path());
  }

  // The closing step has run: stones shown, sound on, cursor back to the default.
  void ExpectClosed() {
    EXPECT_TRUE(table.ShowStone());
    EXPECT_TRUE(table.SoundEnabled());
    EXPECT_EQ(platform.ScreenCursor(), Cursor::Default);
    ASSERT_FALSE(platform.CursorHistory().empty());
    // The whole history is checked, not only this load: the first cursor ever set must be the
    // hourglass.
    EXPECT_EQ(platform.CursorHistory().front(), Cursor::HourGlass);
    EXPECT_EQ(platform.CursorHistory().back(), Cursor::Default);
  }
};

// A load is one write, whatever the reader: the board is repainted once, when it ends, and no
// cell is drawn by itself; a reader that throws ends it all the same.
TEST_F(RecordFilesTest, ALoadRepaintsTheBoardOnce) {
  // RecordingPainter appends each cell drawing to draws, and the window as parent counts every
  // repaint in Invalidations.
  std::vector<RecordingPainter::Call> draws;
  table.SetPainter(std::make_unique<RecordingPainter>(draws));
  table.SetParent(&window);
  std::string views;
  // 100 view and set-up records, so a reader that repainted for each record would add far more
  // than one invalidation.
  for (int i = 0; i < 100; ++i)
    views += "V=1,1,9,9;S" + std::to_string(i) + "=3,3,1,0,;\r\n";
  // In the third case the start record gives the first move the number kMaxMoveNo. O1 takes that
  // last number, and O2 throws ZMoveLimitError after all 100 view records have been read.
  const struct {
    std::string extension;
    std::string bytes;
    bool throws;
  } cases[] = {
      {".bdw", views, false},
      {".sgf", "(;SZ[9]AB[aa:ii]MA[aa:ii]LB[ee:x];B[jj];W[kk])", false},
      {".bdw", "P=B," + std::to_string(kMaxMoveNo) + ";" + views + "O1=B,4,4;O2=W,5,5;",
       true},  // refused beyond the move limit
  };
  for (const auto& c : cases) {
    const int before = window.Invalidations();
    bool threw = false;
    try {
      ReadRecordBytes(table, c.extension, c.bytes);
    } catch (const ZMoveLimitError&) {
      threw = true;
    }
    EXPECT_EQ(threw, c.throws);
    // Exactly one repaint per load, including the load that threw.
    EXPECT_EQ(window.Invalidations(), before + 1) << c.bytes;
    EXPECT_TRUE(draws.empty()) << c.bytes;
    // Stones are shown again even after the throw.
    EXPECT_TRUE(table.ShowStone());
  }
}

TEST_F(RecordFilesTest, TheExtensionChoosesTheReader) {
  const std::string sgf = "(;PB[A];B[aa])";
  const std::string bdx = "[MAIN]\r\nEVENTNUM=1\r\nO1=1,0,0\r\n";
  const std::string bdw = "O1=B,1,1;";
  const std::string eps =
      "%%!PS-Adobe-2.0\r\n%%Creator: TAMBER Convert\r\n%%EndProlog\r\n1 0 17 17 7.00 fo x\r\n";
  // Message texts are compared in code page 949, the encoding the platform's message boxes
  // receive.
  const Message notRecord{MessageKind::Error, text::Utf8ToCp949("기보 화일이 아닙니다.")};
  const Message unknown{MessageKind::Warning,
                        text::Utf8ToCp949("아직 지원되지 않는 파일 형식입니다")};
  struct Case {
    std::string name;
    std::string bytes;
    std::optional<Message> message;  // the one message box expected
    // The info text LoadRecordFile returns. For the SGF sample it holds the black name "A" and the
    // move count 1; the empty SGF still gives the fields, with no name and no count.
    std::string info;
    bool stone;  // whether (1,1) holds a stone afterwards
  };
  // A letter followed by a positive number is read as a game part, so garbage bytes under such
  // names give the not-a-record error. Under .b00, .b-1, .txt or no extension they give the
  // unsupported warning instead.
  const std::vector<Case> cases = {
      {"game.bdl", kNotARecord, notRecord, "", false},
      {"game.BdT", kNotARecord, notRecord, "", false},
      {"part.b05", kNotARecord, notRecord, "", false},
      {"part.b99", kNotARecord, notRecord, "", false},
      {"odd.x12", kNotARecord, notRecord, "", false},  // any positive number after one letter
      {"odd.b1", kNotARecord, notRecord, "", false},
      {"odd.s 7", kNotARecord, notRecord, "", false},  // the number conversion skips a space
      {"part.b00", kNotARecord, unknown, "", false},
      {"part.b-1", kNotARecord, unknown, "", false},
      {"notes.txt", kNotARecord, unknown, "", false},
      {"noextension", kNotARecord, unknown, "", false},
      {"game.sgf", sgf, std::nullopt, ";;;A ;; ;;1;;;;", true},
      {"game.MgT", sgf, std::nullopt, ";;;A ;; ;;1;;;;", true},
      {"game.SGF", "", std::nullopt, ";;; ;; ;;;;;;", false},
      {"game.bdx", bdx, std::nullopt, "", true},
      {"game.BDW", bdw, std::nullopt, "", true},
      {"game.Eps", eps, std::nullopt, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto messagesBefore = static_cast<std::ptrdiff_t>(platform.Messages().size());
    const auto cursorsBefore = static_cast<std::ptrdiff_t>(platform.CursorHistory().size());
    // The comparison with unknown is true for nullopt, so every readable case must report a record
    // extension.
    EXPECT_EQ(IsRecordExtension(FileExtension(c.name)), c.message != unknown);
    EXPECT_EQ(Load(c.name, c.bytes), c.info);
    // Only the messages shown during this load are kept, by slicing from the count taken before
    // it.
    const std::vector<Message> shown(platform.Messages().begin() + messagesBefore,
                                     platform.Messages().end());
    EXPECT_EQ(shown, c.message ? std::vector<Message>{*c.message} : std::vector<Message>{});
    // Each readable sample places its first stone on (1,1); each rejected one leaves the point
    // empty.
    EXPECT_EQ(table.Cell(1, 1)->StoneType() != stNone, c.stone);
    ASSERT_GT(platform.CursorHistory().size(), static_cast<std::size_t>(cursorsBefore));
    // Every load, the unsupported kind included, first sets the hourglass.
    EXPECT_EQ(platform.CursorHistory()[static_cast<std::size_t>(cursorsBefore)], Cursor::HourGlass);
    ExpectClosed();
  }
}

// The verdict is the reader's own: whether the bytes are of its format, not whether they put
// anything on the board. No message box is shown for any of them.
TEST_F(RecordFilesTest, TheVerdictSaysWhetherTheBytesAreARecordOfTheirFormat) {
  using enum RecordVerdict;
  // A ten-byte signature followed by zero bytes, 46 bytes in all, the header length the move-limit
  // test also uses. A diagram without stones still counts as Loaded.
  const std::string emptyDiagram = std::string("%%BADUK10\0", 10) + std::string(36, '\0');
  // Without the creator line the same PostScript start gives NoRecord.
  const std::string epsHead = "%%!PS-Adobe-2.0\r\n%%Creator: TAMBER Convert\r\n";
  // NoSignature comes from the binary diagram readers, NoRecord from text readers whose bytes lack
  // their frame, and NotSupported from an extension that no reader takes. A bdx section name
  // matches without case, but "[OTHER]" is NoRecord even though it holds a move.
  const struct {
    std::string name;
    std::string bytes;
    RecordVerdict verdict;
  } cases[] = {
      {"game.sgf", "(;)", Loaded},  // a game tree without a move or a fact
      {"game.MGT", "junk (\r\n ; GM[1])", Loaded},
      {"game.sgf", "", NoRecord},
      {"game.sgf", ";B[aa];W[bb]", NoRecord},  // nodes outside a game tree
      {"game.sgf", "C[(;B[aa])]", NoRecord},   // "(;" inside a value
      {"game.sgf", "( x ;B[aa])", NoRecord},   // a name between "(" and ";"
      {"game.bdl", kNotARecord, NoSignature},
      {"part.b07", "", NoSignature},
      {"odd.x12", kNotARecord, NoSignature},
      {"empty.bdt", emptyDiagram, Loaded},
      {"game.bdx", "[main]\r\nEVENTNUM=0\r\n", Loaded},
      {"game.bdx", "[OTHER]\r\nEVENTNUM=1\r\nO1=1,3,3\r\n", NoRecord},
      {"game.bdx", "", NoRecord},
      {"game.bdw", "P=B,5;", Loaded},
      {"game.bdw", "", NoRecord},
      {"game.bdw", "X=1;Y=2;", NoRecord},
      {"page.eps", epsHead, Loaded},
      {"page.eps", "%%!PS-Adobe-2.0\r\n1 0 17 17 7.00 fo x\r\n", NoRecord},
      {"notes.txt", "O1=B,4,4;", NotSupported},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + ": " + c.bytes);
    EXPECT_EQ(ReadRecordBytes(table, c.name, c.bytes).verdict, c.verdict);
    const TempFile file(c.name, c.bytes);
    // The file read must give the same verdict as the bytes passed directly.
    EXPECT_EQ(ReadRecordFile(table, file.Path()).verdict, c.verdict) << "read from a file";
    ExpectClosed();
  }
  // The readers show no box for any verdict. The boxes in the extension test come from
  // LoadRecordFile for the NoSignature and NotSupported cases.
  EXPECT_TRUE(platform.Messages().empty());
}

// The facts, the info text and what the record text reader skipped come with the verdict; the
// skipped records only when asked for, since a text of nothing else would be kept twice.
TEST_F(RecordFilesTest, TheOutcomeCarriesWhatTheReaderMet) {
  // PB and KM fill the facts, and the black name also takes its field in the info text.
  const RecordLoad sgf = ReadRecordBytes(table, "game.sgf", "(;PB[이세돌]KM[6.5];B[aa])");
  EXPECT_EQ(sgf.facts.black, "이세돌");
  EXPECT_EQ(sgf.info, ";;;이세돌 ;; ;;1;;;;");
  EXPECT_EQ(sgf.facts.komi, "6.5");
  const std::string bdw = "O1=B,4,4;Q=1;O2=W,5,5;Z=2;";
  // The final true keeps the text of each skipped record. known counts the two O records read,
  // while Q=1 and Z=2 are skipped.
  const RecordLoad kept = ReadRecordBytes(table, "game.bdw", bdw, true);
  EXPECT_EQ(kept.reading.known, 2);
  EXPECT_EQ(kept.reading.skipped, (std::vector<std::string>{"Q=1", "Z=2"}));
  const RecordLoad counted = ReadRecordBytes(table, "game.bdw", bdw);
  EXPECT_EQ(counted.reading.known, 2);
  EXPECT_TRUE(counted.reading.skipped.empty());
  // The board keeps the two moves of the last read.
  EXPECT_EQ(table.OrderNum(), 2);
}

// Every move of the main line that the board does not play as the file has it comes back as a
// note, in the order of the line; .bdw notes the records it skipped, when they are kept.
TEST_F(RecordFilesTest, TheOutcomeNotesMovesTheBoardDidNotPlayAsWritten) {
  const struct {
    std::string sgf;
    std::vector<std::string> notes;
  } cases[] = {
      {"(;SZ[9];B[dd];W[ee];B[dd];W[ff];B[ee])",
       {"move 3 B[dd] not played: a stone stands on that point",
        "move 4 B[ee] not played: a stone stands on that point"}},
      {"(;SZ[9];B[ba];W[ca];B[ab];W[db];B[bc];W[cc];B[cb];W[bb];B[cb])",
       {"move 9 B[cb] not played: it retakes the ko at once"}},
      {"(;SZ[9];B[ba];W[ee];B[ab];W[aa])",
       {"move 4 W[aa] not played: the stone would have no liberty"}},
      {"(;SZ[9];B[zz];W[ 1234567890abcdefghijkl ])",
       {"move 1 B[zz] not played: names no point",
        "move 1 W[1234567890abcdefghij...] not played: names no point"}},
      {"(;SZ[9];B[ss];W[tt];B[])", {"move 1 B[ss] played as a pass: off the board of 9 lines"}},
      {"(;SZ[9];B[dd];W[ee](;B[dd])(;B[ff]))",
       {"move 3 B[dd] not played: a stone stands on that point"}},
  };
  for (const auto& c : cases) {
    const RecordLoad load = ReadRecordBytes(table, "notes.sgf", c.sgf);
    EXPECT_EQ(load.notes, c.notes) << c.sgf;
    EXPECT_TRUE(load.damage.empty());
  }
  // With skipped records kept, the .bdw reader turns each one into a note.
  const RecordLoad bdw = ReadRecordBytes(table, "game.bdw", "O1=B,4,4;Q=1;", true);
  EXPECT_EQ(bdw.notes, (std::vector<std::string>{"unknown record 'Q=1' skipped"}));
}

TEST_F(RecordFilesTest, AnUnknownKindLeavesAnEmptyBoard) {
  table.SetStartStoneType(stWhite);
  PlayMoves(table, {{3, 3}, {4, 4}});
  table.Cell(5, 5)->SetStoneType(stBlack);
  // Sound is off before the load, yet ExpectClosed requires it on afterwards. The closing step
  // turns sound on rather than restoring the earlier setting.
  table.SetSoundEnabled(false);
  EXPECT_EQ(Load("notes.txt", kNotARecord), "");
  EXPECT_EQ(table.OrderNum(), 0);
  EXPECT_TRUE(table.Moves().empty());
  EXPECT_EQ(table.Cell(3, 3)->StoneType(), stNone);
  EXPECT_EQ(table.Cell(5, 5)->StoneType(), stNone);
  // The unsupported kind still resets the board, and the start colour goes back from white to
  // black.
  EXPECT_EQ(table.StartStoneType(), stBlack);
  // PlayMoves and SetStoneType set no cursor, so the load's two settings are the whole history.
  EXPECT_EQ(platform.CursorHistory(), (std::vector<Cursor>{Cursor::HourGlass, Cursor::Default}));
  ExpectClosed();
}

TEST_F(RecordFilesTest, WhileLoadingTheBoardHidesItsStonesAndIsSilent) {
  struct Seen {
    bool showStone;
    bool sound;
    Cursor cursor;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  // The callback records the board's state at each stone put during the load.
  table.SetOnPutStone([&](ZBadukTable& t, int, int, stType) {
    seen.push_back({t.ShowStone(), t.SoundEnabled(), platform.ScreenCursor()});
  });
  // The empty first node adds no move, so the count field is 2.
  EXPECT_EQ(Load("game.sgf", "(;;B[aa];W[bb])"), ";;; ;; ;;2;;;;");
  EXPECT_EQ(seen, (std::vector<Seen>(2, Seen{false, false, Cursor::HourGlass})));
  // Sound is off for every put, so nothing reaches the platform.
  EXPECT_TRUE(platform.SoundsPlayed().empty());
  ExpectClosed();
}

TEST_F(RecordFilesTest, TheBoardsInfoTextIsCodePage949AndTheUtf8OneKeepsEveryCharacter) {
  // A UTF-8 file without CA; 镐 has no code in code page 949.
  const TempFile file("utf8.sgf", "(;PB[李昌镐]PW[이세돌];B[aa])");
  // The '?' stands in the expected text before conversion, so only the character without a code is
  // lost.
  EXPECT_EQ(LoadRecordFile(table, file.Path()), text::Utf8ToCp949(";;;李昌? ;;이세돌 ;;1;;;;"));
  EXPECT_EQ(ReadRecordFile(table, file.Path()).info, ";;;李昌镐 ;;이세돌 ;;1;;;;");
  EXPECT_EQ(table.OrderNum(), 1);
  ExpectClosed();
}

TEST_F(RecordFilesTest, EveryReaderRefusesAFileAbove64Mb) {
  for (const char* name :
       {"huge.sgf", "huge.bdl", "huge.b03", "huge.bdx", "huge.bdw", "huge.eps"}) {
    SCOPED_TRACE(name);
    // An empty file grown to (64 << 20) + 1 = 67108865 bytes, one past the limit, so only the size
    // can be what is refused.
    const TempFile file(name, "");
    std::filesystem::resize_file(file.Path(), (std::uintmax_t{64} << 20) + 1);  // sparse
    EXPECT_THROW(LoadRecordFile(table, file.Path()), platform::FileTooLargeError);
    ExpectClosed();
  }
}

TEST_F(RecordFilesTest, AReadersErrorReachesTheCallerAfterTheClosingStep) {
  for (const char* name : {"missing.sgf", "missing.MGT", "missing.eps", "missing.bdw",
                           "missing.bdl", "missing.b12", "missing.bdx"}) {
    SCOPED_TRACE(name);
    // Sound is turned off before each attempt, so ExpectClosed turning it on again proves that the
    // closing step ran despite the throw.
    table.SetSoundEnabled(false);
    EXPECT_THROW(LoadRecordFile(table, TempFile::PathOf(name).string()), platform::FileOpenError);
    ExpectClosed();
  }
  // This earlier move shows that the board was reset before reading: (3,3) is empty afterwards.
  PlayMoves(table, {{3, 3}});
  table.SetSoundEnabled(false);
  // EVENTNUM=2 announces two moves. The "x" in the second move's coordinates throws
  // ConversionError after O1 has put black on (1,1).
  EXPECT_THROW(Load("broken.bdx", "[MAIN]\r\nEVENTNUM=2\r\nO1=1,0,0\r\nO2=1,x,0\r\n"),
               ConversionError);
  ExpectClosed();
  EXPECT_EQ(table.OrderNum(), 1);  // the moves before the error stay
  EXPECT_EQ(table.Cell(1, 1)->StoneType(), stBlack);
  EXPECT_EQ(table.Cell(3, 3)->StoneType(), stNone);
  EXPECT_TRUE(platform.Messages().empty());
}

// 40000 passes in each kind of file: every reader stops at the move after number 32767 with
// the board's error, and the moves before it stay.
TEST_F(RecordFilesTest, ARecordOfMoreMovesThanNumbersHoldFailsWithTheLimit) {
  // 40000 passes, more than the 32767 move numbers the board holds.
  constexpr int kPasses = 40000;
  std::string bdw, bdx = "[MAIN]\nEVENTNUM=" + std::to_string(kPasses) + "\n", sgf = "(;";
  std::string bdl = "%%BADUK10";
  // The diagram header is 46 bytes plus 19 × 19 × 4 = 1444 bytes of board. One 8-byte entry per
  // pass follows it.
  bdl.resize(46 + 19 * 19 * 4, '\0');
  for (int i = 1; i <= kPasses; ++i) {
    bdw += "O" + std::to_string(i) + "=X,0,0;\n";
    bdx += "O" + std::to_string(i) + "=0,-1,-1\n";
    // Colours alternate from black, so each side passes in turn.
    sgf += i % 2 ? ";B[]" : ";W[]";
    bdl += std::string{'\0', '\xff', '\xff', '\0', '\0', '\0', '\0', '\0'};
  }
  sgf += ")";
  for (const auto& [name, bytes] : {std::pair{"long.bdw", bdw}, std::pair{"long.bdx", bdx},
                                    std::pair{"long.sgf", sgf}, std::pair{"long.bdl", bdl}}) {
    SCOPED_TRACE(name);
    try {
      Load(name, bytes);
      ADD_FAILURE() << "the whole record was read";
    } catch (const ZMoveLimitError& error) {
      EXPECT_NE(std::string(error.what()).find("32767"), std::string::npos) << error.what();
    }
    // Exactly 32767 moves are kept, the last one numbered at the limit.
    EXPECT_EQ(table.OrderNum(), 32767);
    EXPECT_EQ(table.Moves().size(), 32767u);
    ExpectClosed();
  }
}

}  // namespace
}  // namespace dolmira::test
