/*
 * Tests the library's Game across record formats. Every sample file must give the sample's moves,
 * and games written as SGF and .bdw must read back. Other tests check facts in both charsets,
 * diagrams, stepping through moves, the notes the reader leaves and the kind of each error. Notes
 * hold a move number and a message for moves the reader skipped or the rules refused. KindOf runs
 * an action and returns the ErrorKind of the Error it throws, failing the test when nothing is
 * thrown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dolmira/dolmira.h"
#include "library/library_paths.h"

namespace dolmira {
namespace {

using test::SamplePath;

// Every file that holds the whole sample game, and the format it is read as.
const std::pair<const char*, Format> kGameFiles[] = {
    {"sample.sgf", Format::Sgf}, {"sample-cp949.sgf", Format::Sgf}, {"sample.mgt", Format::Mgt},
    {"sample.bdl", Format::Bdl}, {"sample.bdx", Format::Bdx},       {"sample.bdw", Format::Bdw},
    {"sample.gib", Format::Gib}, {"sample.ngf", Format::Ngf},       {"sample.ugi", Format::Ugf},
};

// Reads the whole file as raw bytes; istreambuf_iterator does not skip whitespace.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LibraryGame, EveryGameFileGivesTheSameMovesAndEachWrittenFormatReadsBack) {
  const Game reference = Game::fromFile(SamplePath("sample.sgf"));
  // The SGF sample is the reference game of 250 moves.
  ASSERT_EQ(reference.lastMove(), 250);
  for (const auto& [name, format] : kGameFiles) {
    SCOPED_TRACE(name);
    const Game game = Game::fromFile(SamplePath(name));
    EXPECT_EQ(game.moves(), reference.moves());
    // fromFile picks the format from the name, while fromBytes is told it; both must give the
    // reference moves.
    EXPECT_EQ(Game::fromBytes(FileBytes(SamplePath(name)), format).moves(), reference.moves());
    // Only Sgf and Bdw are written here; writing Bdl throws UnknownFormat, as
    // ReportsEachKindOfFailure checks.
    for (const Format written : {Format::Sgf, Format::Bdw}) {
      const Game back = Game::fromBytes(game.toBytes(written), written);
      EXPECT_EQ(back.moves(), game.moves());
      EXPECT_EQ(back.position().points, game.position().points);
    }
    EXPECT_EQ(Game::fromRecordText(game.recordText()).moves(), game.moves());
  }
}

TEST(LibraryGame, DiagramsReadAsTheirSetUpPoints) {
  const Position bdt = Game::fromFile(SamplePath("sample.bdt")).position();
  const Position eps = Game::fromFile(SamplePath("sample.bdt.eps")).position();
  // The page draws numbers as labels; the stones stand on the same points.
  ASSERT_EQ(bdt.points.size(), eps.points.size());
  for (std::size_t i = 0; i < bdt.points.size(); ++i) {
    EXPECT_EQ(bdt.points[i].stone, eps.points[i].stone) << i;
  }
  // Exactly one point of the .bdt diagram carries the label 가.
  const auto marked = std::count_if(bdt.points.begin(), bdt.points.end(),
                                    [](const PointState& p) { return p.label == "가"; });
  EXPECT_EQ(marked, 1);
  const Position part = Game::fromFile(SamplePath("sample.b02")).position();
  EXPECT_GT(std::count_if(part.points.begin(), part.points.end(),
                          [](const PointState& p) { return p.stone != Stone::None; }),
            0);
}

TEST(LibraryGame, FactsKeepCharactersOutsideCodePage949) {
  // CA[UTF-8] marks the text, and the event and names hold characters that code page 949 lacks;
  // the SGF round trip below must keep every one of them.
  const std::string sgf =
      "(;GM[1]CA[UTF-8]SZ[19]EV[Łódź Open 😀]PB[Zoë Ørsted]BR[3d]PW[김흑돌]DT[2026-01-02]"
      "RE[B+R];B[pd];W[dp])";
  const Game game = Game::fromBytes(sgf, Format::Sgf);
  EXPECT_EQ(game.info().event, "Łódź Open 😀");
  EXPECT_EQ(game.info().black, "Zoë Ørsted");
  EXPECT_EQ(game.info().white, "김흑돌");
  EXPECT_EQ(game.info().result, "B+R");
  const Game back = Game::fromBytes(game.toBytes(Format::Sgf), Format::Sgf);
  EXPECT_EQ(back.info(), game.info());
  EXPECT_EQ(back.moves(), game.moves());
}

TEST(LibraryGame, ReadsTheSampleFactsInBothCharsets) {
  for (const char* name : {"sample.sgf", "sample-cp949.sgf"}) {
    const GameInfo info = Game::fromFile(SamplePath(name)).info();
    EXPECT_EQ(info.black, "김흑돌") << name;
    EXPECT_EQ(info.whiteRank, "6단") << name;
  }
  // A .bdw record carries no facts, so its info equals a default GameInfo.
  EXPECT_EQ(Game::fromFile(SamplePath("sample.bdw")).info(), GameInfo{});
}

TEST(LibraryGame, StepsAndJumpsWithinTheRecord) {
  Game game = Game::fromFile(SamplePath("sample.sgf"));
  // A game that has just been read shows its last move, 250, so next() has nowhere to go.
  EXPECT_EQ(game.current(), 250);
  EXPECT_FALSE(game.next());
  game.first();
  EXPECT_EQ(game.current(), 0);
  EXPECT_FALSE(game.previous());
  for (const PointState& point : game.position().points)
    EXPECT_EQ(point.stone, Stone::None);
  ASSERT_TRUE(game.next());
  const Position one = game.position();
  EXPECT_EQ(one.at(16, 4).stone, Stone::Black);
  EXPECT_EQ(one.at(16, 4).number, 1);
  EXPECT_EQ(one.lastMove, (Point{16, 4}));
  game.goTo(100);
  // positionAt reads another move's position without moving current away from 100.
  const Position at100 = game.positionAt(15);
  EXPECT_EQ(game.current(), 100);
  EXPECT_EQ(at100.moveNumber, 15);
  // Move 15 takes the white stone of move 12.
  EXPECT_EQ(at100.whiteStonesCaptured, 1);
  EXPECT_EQ(at100.at(18, 10).stone, Stone::None);
  // Move numbers outside 0 to 250 throw.
  EXPECT_THROW(game.goTo(251), Error);
  EXPECT_THROW(game.goTo(-1), Error);
}

TEST(LibraryGame, NotesWhatTheReaderSkippedOrRefused) {
  // O2 falls on O1's point and X=1 is no entry the reader takes; each gives one note, the first
  // for move 2 mentioning move 1, and the black stone stays at (4, 4).
  const Game text = Game::fromRecordText("O1=B,4,4;O2=W,4,4;O3=B,5,5;X=1;O4=W,6,6;");
  ASSERT_EQ(text.notes().size(), 2u);
  EXPECT_EQ(text.notes()[0].move, 2);
  EXPECT_NE(text.notes()[0].text.find("move 1"), std::string::npos);
  EXPECT_NE(text.notes()[1].text.find("\"X=1\""), std::string::npos);
  EXPECT_EQ(text.position().at(4, 4).stone, Stone::Black);

  // Black's retake of the ko at once (move 9) is refused by the rules.
  const Game ko = Game::fromBytes("(;SZ[9];B[ba];W[ca];B[ab];W[db];B[bc];W[cc];B[cb];W[bb];B[cb])",
                                  Format::Sgf);
  // The ko is the one from the board test written in SGF letters; cb is the point (3, 2).
  ASSERT_EQ(ko.notes().size(), 1u);
  EXPECT_EQ(ko.notes()[0].move, 9);
  EXPECT_NE(ko.notes()[0].text.find("(3, 2)"), std::string::npos);
  EXPECT_NE(ko.notes()[0].text.find("ko"), std::string::npos);
  EXPECT_TRUE(Game::fromFile(SamplePath("sample.sgf")).notes().empty());
}

TEST(LibraryGame, NotesMovesTheRulesRefusedOnTakenPoints) {
  // White's move 2 onto black's stone is refused; white then plays move 2 elsewhere.
  const std::pair<std::string, Format> records[] = {
      {"(;B[aa];W[aa];W[bb])", Format::Sgf},
      {"[MAIN]\nEVENTNUM=3\nO1=1,0,0\nO2=2,0,0\nO3=2,1,1\n", Format::Bdx},
  };
  // In the Bdx record the colour comes first, 1 for black and 2 for white, and points count from
  // 0, so O2=2,0,0 is white at (1, 1), as in the SGF.
  for (const auto& [bytes, format] : records) {
    SCOPED_TRACE(extensionOf(format));
    const Game game = Game::fromBytes(bytes, format);
    ASSERT_EQ(game.notes().size(), 1u);
    EXPECT_EQ(game.notes()[0].move, 2);
    EXPECT_EQ(game.notes()[0].text,
              "move 2 (white) at (1, 1) was refused: a stone already stood there");
    // The refused move takes no number, so W[bb] becomes move 2 and the last.
    EXPECT_EQ(game.lastMove(), 2);
    EXPECT_EQ(game.position().at(2, 2).stone, Stone::White);
    // An SGF file writes back as it was read, the refused move included, which reads with the
    // same note; a record without a tree writes what the board played.
    EXPECT_EQ(Game::fromBytes(game.toBytes(Format::Sgf), Format::Sgf).notes().size(),
              format == Format::Sgf ? 1u : 0u);
  }
}

ErrorKind KindOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    EXPECT_FALSE(std::string(error.what()).empty());
    return error.kind();
  }
  // The returned kind is only there so the function has a value; ADD_FAILURE has already failed
  // the test.
  ADD_FAILURE() << "no error";
  return ErrorKind::InvalidArgument;
}

TEST(LibraryGame, ReportsEachKindOfFailure) {
  // The process id in the folder name keeps test processes running at the same time apart.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("dolmira-game-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string unknown = (folder / "notes.txt").string();
  // notes.txt holds record text, but fromFile does not know the .txt extension, so it gives
  // UnknownFormat instead of reading the file.
  std::ofstream(unknown) << "O1=B,4,4;";
  const std::string junk = "\x01\x02 this is no record at all \xff";
  struct Case {
    const char* what;
    std::function<void()> action;
    ErrorKind kind;
  };
  // At this level a zero byte inside a record is reported as BadRecord, and so are bytes with no
  // record mark. A record of size 25 gives BoardTooLarge, while asking Board directly for size 20
  // is InvalidArgument.
  const Case cases[] = {
      {"missing file", [&] { Game::fromFile((folder / "none.sgf").string()); },
       ErrorKind::FileNotFound},
      {"unknown extension", [&] { Game::fromFile(unknown); }, ErrorKind::UnknownFormat},
      {"junk sgf", [&] { Game::fromBytes(junk, Format::Sgf); }, ErrorKind::BadRecord},
      {"junk bdl", [&] { Game::fromBytes(junk, Format::Bdl); }, ErrorKind::BadRecord},
      {"junk bdx", [&] { Game::fromBytes(junk, Format::Bdx); }, ErrorKind::BadRecord},
      {"junk bdw", [&] { Game::fromBytes(junk, Format::Bdw); }, ErrorKind::BadRecord},
      {"junk eps", [&] { Game::fromBytes(junk, Format::Eps); }, ErrorKind::BadRecord},
      {"junk text", [&] { Game::fromRecordText(junk); }, ErrorKind::BadRecord},
      {"zero byte in sgf",
       [&] { Game::fromBytes(std::string("(;GM[1];B[aa]\0;W[bb])", 21), Format::Sgf); },
       ErrorKind::BadRecord},
      {"zero byte in text", [&] { Game::fromRecordText(std::string("O1=B,4,4;\0O2=W,5,5;", 19)); },
       ErrorKind::BadRecord},
      {"size 25", [&] { Game::fromBytes("(;SZ[25];B[aa])", Format::Sgf); },
       ErrorKind::BoardTooLarge},
      {"board of 20", [&] { Board board(20); }, ErrorKind::InvalidArgument},
      {"write bdl", [&] { Game().toBytes(Format::Bdl); }, ErrorKind::UnknownFormat},
      {"write into no folder", [&] { Game().save((folder / "no" / "x.sgf").string()); },
       ErrorKind::WriteFailed},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KindOf(c.action), c.kind) << c.what;
  std::filesystem::remove_all(folder);
}

// Whether bytes are a record is the format's own mark (a game tree, the section of moves, the
// converter's first lines, a record it knows), not whether the board ends up holding anything.
TEST(LibraryGame, ARecordIsKnownByItsFormatNotByWhatItHolds) {
  const struct {
    const char* bytes;
    Format format;
  } empty[] = {
      {"(;GM[1])", Format::Sgf},
      {"[MAIN]\r\nEVENTNUM=0\r\n", Format::Bdx},
      {"%%!PS-Adobe-2.0\r\n%%Creator: TAMBER Convert\r\n", Format::Eps},
      {"V=1,1,9,9;", Format::Bdw},
  };
  for (const auto& c : empty) {
    // Each input holds only its format's mark and no moves, and must read as an empty game without
    // throwing.
    EXPECT_NO_THROW(EXPECT_TRUE(Game::fromBytes(c.bytes, c.format).moves().empty())) << c.bytes;
  }
  for (const Format format : {Format::Sgf, Format::Mgt, Format::Bdl, Format::Bdt, Format::Bdx,
                              Format::Bdw, Format::Eps}) {
    // Empty bytes carry no mark, so they are BadRecord in every format, Bdt included.
    EXPECT_EQ(KindOf([&] { Game::fromBytes("", format); }), ErrorKind::BadRecord)
        << extensionOf(format);
  }
  // Moves with no game tree around them are not a record.
  EXPECT_EQ(KindOf([] { Game::fromBytes(";B[aa];W[bb]", Format::Sgf); }), ErrorKind::BadRecord)
      << "moves outside a game tree";
}

TEST(LibraryGame, TheServersFormatsGoByTheirNamesAndNoteWhatTheyLeaveOut) {
  // The format goes by the extension whatever its case or folder; both .ugi and .ugf give Ugf,
  // which is written as .ugf.
  EXPECT_EQ(formatFromName("games/kim.GIB"), Format::Gib);
  EXPECT_EQ(formatFromName("kim.ngf"), Format::Ngf);
  EXPECT_EQ(formatFromName("kim.ugf"), Format::Ugf);
  EXPECT_EQ(formatFromName("kim.ugi"), Format::Ugf);
  EXPECT_EQ(extensionOf(Format::Ugf), ".ugf");

  const Game sample = Game::fromFile(SamplePath("sample.ngf"));
  EXPECT_EQ(sample.info().white, "이백돌");
  EXPECT_EQ(sample.info().result, "W+R");
  EXPECT_TRUE(sample.notes().empty());

  // The second STO line lies off the board, so it is left out with a note and the third line
  // becomes move 2.
  const Game game = Game::fromBytes(
      "\\[GAMEBLACKNAME=\xB1\xE8 (3D)\\]\nSTO 0 1 1 3 3\nSTO 0 2 2 19 0\nSTO 0 3 1 4 4\n",
      Format::Gib);
  EXPECT_EQ(game.info().black, "김");
  // The note names move 2, the number of the move that was left out.
  EXPECT_EQ(game.lastMove(), 2);
  EXPECT_EQ(game.notes(), (std::vector<Note>{{2, "move 2 lies off the board and was left out"}}));
  EXPECT_EQ(KindOf([] { Game::fromBytes("no record", Format::Ugf); }), ErrorKind::BadRecord);
}

TEST(LibraryGame, SavesInTheFormatOfTheName) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("dolmira-save-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const Game game = Game::fromFile(SamplePath("sample.sgf"));
  for (const char* name : {"copy.sgf", "copy.bdw"}) {
    const std::string path = (folder / name).string();
    // save picks the format from the file name's extension, so this loop writes one SGF file and
    // one .bdw file.
    game.save(path);
    EXPECT_EQ(Game::fromFile(path).moves(), game.moves()) << name;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace dolmira
