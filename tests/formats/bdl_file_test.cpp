/*
 * Tests the BDL-family reader. BdlBuilder assembles a file from a 46-byte header, an extra block
 * for the %%BADUK21 signature, a 19 by 19 grid of four-byte cells and eight-byte move records. The
 * tests feed these bytes to LoadBdlBytes, ReadBdlCell or LoadRecordFileBytes, or write them to
 * temporary files for LoadRecordFile. They cover how the signature gates loading, how header bytes
 * 42 to 45 set the view window and how a cell's bytes become a stone, mark or text. They also
 * check that moves are played only for games and that cut-short data keeps what was read.
 */
#include "formats/bdl_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formats/record_files.h"
#include "platform/file_stream.h"
#include "support/board_fixture.h"
#include "text/codec.h"

namespace dolmira::test {
namespace {

using platform::MessageKind;
using Message = headless::HeadlessPlatform::Message;

// A BDL-family file put together field by field. The block that follows a "%%BADUK21" header is
// filled with 1s, so that a reader that does not skip it finds black stones everywhere.
class BdlBuilder {
 public:
  // Pads the signature with zero bytes up to 46, so a nine-character signature is followed by the
  // zero byte the reader requires. Cells start as all zero, which ReadBdlCell treats as empty.
  explicit BdlBuilder(const std::string& signature = "%%BADUK10") {
    header_ = signature;
    header_.resize(46, '\0');
    // Appended after the padding, so the grid starts at byte 46 + 233 = 279 for this signature and
    // at byte 46 otherwise.
    if (signature == "%%BADUK21") header_.append(233, '\1');
    cells_.assign(19 * 19 * 4, '\0');
  }

  BdlBuilder& View(int left, int top, int right, int bottom) {
    // Bytes 42 to 45 hold left, top, right and bottom in that order; View(3, 2, 10, 12) yields
    // ViewRect {3, 2, 10, 12}.
    header_[42] = static_cast<char>(left);
    header_[43] = static_cast<char>(top);
    header_[44] = static_cast<char>(right);
    header_[45] = static_cast<char>(bottom);
    return *this;
  }

  // The four bytes of the cell at column x, row y (both 1..19).
  BdlBuilder& Cell(int x, int y, int b0, int b1 = 0, int b2 = 0, int b3 = 0) {
    // Cells run row by row, so (2, 1) starts at byte (0 * 19 + 1) * 4 = 4 of the grid and (19, 19)
    // at byte 360 * 4 = 1440, the last cell of the 1444.
    const std::size_t at = static_cast<std::size_t>(((y - 1) * 19 + (x - 1)) * 4);
    cells_[at] = static_cast<char>(b0);
    cells_[at + 1] = static_cast<char>(b1);
    cells_[at + 2] = static_cast<char>(b2);
    cells_[at + 3] = static_cast<char>(b3);
    return *this;
  }

  // A move record at column x, row y (stored as x - 1, y - 1); `skip` is its byte 3.
  BdlBuilder& Move(int x, int y, int skip = 0) {
    // The record is the byte 0x7f, the zero-based column and row, the skip byte, then four 0x55
    // bytes that these tests never vary.
    moves_ += std::string{'\x7f',
                          static_cast<char>(x - 1),
                          static_cast<char>(y - 1),
                          static_cast<char>(skip),
                          '\x55',
                          '\x55',
                          '\x55',
                          '\x55'};
    return *this;
  }

  // The grid is always all 1444 bytes whether or not any cell was set, so move records begin right
  // after it.
  std::string Bytes() const { return header_ + cells_ + moves_; }

 private:
  std::string header_;
  std::string cells_;
  std::string moves_;
};

// Packs the bytes little-endian: CellValue(2, 0, 0x2C, 0x01) is 0x012C0002, whose upper two bytes,
// 0x012C, give the stone number 300.
std::uint32_t CellValue(int b0, int b1, int b2, int b3) {
  return static_cast<std::uint32_t>(b0) | static_cast<std::uint32_t>(b1) << 8 |
         static_cast<std::uint32_t>(b2) << 16 | static_cast<std::uint32_t>(b3) << 24;
}

// Lets a test check that only the cells it wrote became preset, and no others.
std::vector<ZBadukStone*> PresetCells(ZBadukTable& table) {
  std::vector<ZBadukStone*> cells;
  for (int y = 1; y <= 19; ++y) {
    for (int x = 1; x <= 19; ++x) {
      if (table.Cell(x, y)->Preset()) cells.push_back(table.Cell(x, y));
    }
  }
  return cells;
}

class BdlFileTest : public BoardTest {};

// The same grid is read under both signatures, which shows the 233 filler bytes of %%BADUK21 are
// skipped rather than read as stones.
TEST_F(BdlFileTest, TheGridFollowsTheHeaderOfItsSignature) {
  for (const char* signature : {"%%BADUK10", "%%BADUK21"}) {
    SCOPED_TRACE(signature);
    table.ResetBoard();
    EXPECT_TRUE(
        LoadBdlBytes(table, BdlBuilder(signature).Cell(1, 1, 2).Cell(19, 19, 1).Bytes(), false));
    EXPECT_EQ(table.Cell(1, 1)->StoneType(), stWhite);
    EXPECT_EQ(table.Cell(19, 19)->StoneType(), stBlack);
    EXPECT_EQ(PresetCells(table).size(), 2u);
  }
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(BdlFileTest, TheHeaderSetsTheViewWindow) {
  LoadBdlBytes(table, BdlBuilder().View(3, 2, 10, 12).Bytes(), false);
  EXPECT_EQ(table.ViewRect(), (platform::Rect{3, 2, 10, 12}));
}

// The reader says so; the viewer's load shows the error box (through LoadRecordFile).
TEST_F(BdlFileTest, AWrongSignatureShowsTheErrorAndLoadsNothing) {
  // Dropping the first ten bytes lets each head replace just the signature and the byte after it.
  // The view 3..9 and the stone at (4, 4) stay in the data, so a load that went ahead would show
  // them.
  const std::string tail = BdlBuilder().View(3, 3, 9, 9).Cell(4, 4, 1).Bytes().substr(10);
  const std::vector<std::string> heads = {
      std::string("%%BADUK20\0", 10),  // unknown version
      std::string("%%baduk21\0", 10),  // compared exactly
      "%%BADUK21X",                    // no zero byte after the signature
      std::string("%BADUK21\0\0", 10),
      std::string(10, '\0'),
  };
  // The expected message is compared as CP949 bytes.
  const std::string message = text::Utf8ToCp949("기보 화일이 아닙니다.");
  std::vector<Message> expected;
  for (const std::string& head : heads) {
    SCOPED_TRACE(head);
    table.ResetBoard();
    // With a bad head, LoadBdlBytes returns false and adds no message itself; the stone and view
    // checks show it also changed nothing.
    EXPECT_FALSE(LoadBdlBytes(table, head + tail, true));
    EXPECT_EQ(table.Cell(4, 4)->StoneType(), stNone);
    EXPECT_EQ(table.ViewRect(), (platform::Rect{1, 1, 19, 19}));
    LoadRecordFileBytes(table, "game.bdl", head + tail);
    // Messages pile up over the loop and only LoadRecordFileBytes adds one. After the third head,
    // three identical error entries are therefore expected.
    expected.push_back({MessageKind::Error, message});
    EXPECT_EQ(platform.Messages(), expected);
    EXPECT_EQ(table.Cell(4, 4)->StoneType(), stNone);
    EXPECT_EQ(table.ViewRect(), (platform::Rect{1, 1, 19, 19}));
  }
}

TEST_F(BdlFileTest, CellsByTheirBytes) {
  struct Case {
    std::uint32_t value;
    stType type;
    shShape shape;
    std::string text;
    int number;
  };
  // Code 3 with byte 1 zero is text from bytes 2 and 3, so 0xB0 0xA1 reads as one CP949 character.
  // With a nonzero byte 1, code 3 is an info mark with that shape and no text. For stones, byte 1
  // is the shape and bytes 2 and 3 the number; shape 9 gives shNone.
  const std::vector<Case> cases = {
      {CellValue(3, 0, 'A', 0), stChar, shNone, "A", 0},
      {CellValue(3, 0, 'A', 'b'), stChar, shNone, "Ab", 0},
      {CellValue(3, 0, 0xB0, 0xA1), stChar, shNone, text::Utf8ToCp949("가"), 0},
      {CellValue(3, 6, 0, 0), stInfo, shCross, "", 0},
      {CellValue(3, 2, 'A', 0), stInfo, shNone, "", 0},
      {CellValue(1, 1, 12, 0), stBlack, shCircle, "", 12},
      {CellValue(2, 0, 0x2C, 0x01), stWhite, shNone, "", 300},
      {CellValue(2, 5, 0, 0), stWhite, shRect, "", 0},
      {CellValue(1, 9, 7, 0), stBlack, shNone, "", 7},  // no such shape
  };
  for (const Case& c : cases) {
    // The value is traced in hex, so CellValue(3, 0, 'A', 0) shows as 410003.
    SCOPED_TRACE(testing::Message() << std::hex << c.value);
    table.ResetBoard();
    ReadBdlCell(table, 5, 6, c.value);
    const ZBadukStone& cell = *table.Cell(5, 6);
    EXPECT_EQ(cell.StoneType(), c.type);
    EXPECT_EQ(cell.StoneShape(), c.shape);
    EXPECT_EQ(cell.StoneChar(), c.text);
    EXPECT_EQ(cell.StoneOrderNo(), c.number);
    // Every readable code, stone or mark, leaves the cell marked as set up.
    EXPECT_TRUE(cell.Preset());
  }
}

TEST_F(BdlFileTest, EmptyAndUnknownCodes) {
  ZBadukStone& cell = *table.Cell(2, 2);
  cell.SetStoneType(stWhite);
  cell.SetStoneOrderNo(5);
  // Code 4 is unknown, so the white stone numbered 5 stays in place.
  ReadBdlCell(table, 2, 2, CellValue(4, 1, 1, 1));
  EXPECT_EQ(cell.StoneType(), stWhite);  // left as it is, but it counts as set up now
  EXPECT_EQ(cell.StoneOrderNo(), 5);
  EXPECT_TRUE(cell.Preset());
  // Code 0 clears the cell and its preset mark, whatever the other three bytes hold.
  ReadBdlCell(table, 2, 2, CellValue(0, 1, 1, 1));
  EXPECT_EQ(cell.StoneType(), stNone);
  EXPECT_FALSE(cell.Preset());
}

TEST_F(BdlFileTest, AGameFilePlaysItsMovesWithTheRules) {
  // The record marked 1 is no move and takes no turn; column 20 is White's pass, so that the
  // sixth move is White's and takes Black's corner stone.
  const std::string bytes = BdlBuilder()
                                .Move(1, 1)
                                .Move(1, 2)
                                .Move(6, 6)
                                .Move(9, 9, 1)
                                .Move(20, 3)
                                .Move(5, 5)
                                .Move(2, 1)
                                .Bytes();
  // Black (1,1), White (1,2), Black (6,6), the skipped (9,9), White's pass, Black (5,5), then
  // White (2,1) takes (1,1). The pass is entry 3 and the capture is move 6.
  LoadBdlBytes(table, bytes, true);
  EXPECT_EQ(table.OrderNum(), 6);
  EXPECT_EQ(table.StoneAt(9, 9)->StoneType(), stNone);
  EXPECT_EQ(table.StoneAt(1, 1)->StoneType(), stNone);
  EXPECT_EQ(table.DeadBlack(), 1);
  EXPECT_EQ(table.Moves()[3].Color, stPass);
  EXPECT_EQ(table.StoneAt(2, 1)->StoneType(), stWhite);
  EXPECT_EQ(table.StoneAt(2, 1)->StoneOrderNo(), 6);
}

TEST_F(BdlFileTest, ADiagramKeepsItsNumberedStonesAndReadsNoMoves) {
  LoadBdlBytes(table, BdlBuilder().Cell(4, 4, 1, 0, 21).Cell(5, 4, 2, 0, 22).Move(10, 10).Bytes(),
               false);
  // Without the game flag the move record at (10, 10) is ignored, while the grid's numbers 21 and
  // 22 stay on their stones.
  EXPECT_EQ(table.OrderNum(), 0);
  EXPECT_EQ(table.StoneAt(10, 10)->StoneType(), stNone);
  EXPECT_EQ(table.StoneAt(4, 4)->StoneOrderNo(), 21);
  EXPECT_EQ(table.StoneAt(5, 4)->StoneOrderNo(), 22);
  EXPECT_TRUE(table.StoneAt(5, 4)->Preset());
}

TEST_F(BdlFileTest, DataCutShortLoadsWhatIsThere) {
  const std::string whole =
      BdlBuilder().View(2, 2, 8, 8).Cell(1, 1, 1).Cell(2, 1, 2).Move(5, 5).Bytes();
  struct Case {
    std::size_t size;
    platform::Rect view;
    std::vector<stType> stones;  // at (1,1), (2,1) and (5,5)
  };
  // At 9 bytes the zero after the signature is missing, so nothing loads. At 43 bytes only header
  // byte 42, the left edge, is read. A partial cell (46 + 7) and a record of three bytes are
  // dropped, while four record bytes suffice to play the move.
  const std::vector<Case> cases = {
      {9, {1, 1, 19, 19}, {stNone, stNone, stNone}},              // the signature without its zero
      {43, {2, 1, 19, 19}, {stNone, stNone, stNone}},             // one edge of the view
      {46 + 4, {2, 2, 8, 8}, {stBlack, stNone, stNone}},          // one cell
      {46 + 7, {2, 2, 8, 8}, {stBlack, stNone, stNone}},          // a cell cut short
      {46 + 1444 + 3, {2, 2, 8, 8}, {stBlack, stWhite, stNone}},  // a record without byte 3
      {46 + 1444 + 4, {2, 2, 8, 8}, {stBlack, stWhite, stBlack}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    table.ResetBoard();
    LoadBdlBytes(table, whole.substr(0, c.size), true);
    EXPECT_EQ(table.ViewRect(), c.view);
    EXPECT_EQ(table.Cell(1, 1)->StoneType(), c.stones[0]);
    EXPECT_EQ(table.Cell(2, 1)->StoneType(), c.stones[1]);
    EXPECT_EQ(table.Cell(5, 5)->StoneType(), c.stones[2]);
  }
  // Cut-short data never produces a message, even with the game flag set.
  EXPECT_TRUE(platform.Messages().empty());
}

// A file in the temporary directory, removed again at the end of the test.
class TempFile {
 public:
  TempFile(const std::string& name, const std::string& bytes)
      : path_(std::filesystem::temp_directory_path() / ("dolmira_bdl_" + name)) {
    // Binary mode keeps the bytes unchanged. The stream is a temporary closed at the end of the
    // statement, so the file is complete before the test reads it.
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  // Each loop iteration creates its own TempFile, so each file is removed when its iteration ends.
  ~TempFile() { std::filesystem::remove(path_); }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

TEST_F(BdlFileTest, TheExtensionDecidesBetweenGameAndDiagram) {
  const std::string bytes = BdlBuilder().Cell(4, 4, 1, 0, 7).Move(10, 10).Bytes();
  struct Case {
    const char* name;
    bool game;
  };
  // .bdl matches in any letter case and is read as a game. The other extensions listed here load
  // as diagrams that skip the move record.
  for (const Case& c : {Case{"game.bdl", true}, Case{"game.BdL", true}, Case{"game.BdT", false},
                        Case{"part.b05", false}, Case{"part.x12", false}}) {
    SCOPED_TRACE(c.name);
    const TempFile file(c.name, bytes);
    LoadRecordFile(table, file.Path());
    // A game plays the single move, so OrderNum is 1; a diagram stays at 0. The grid's numbered
    // stone at (4, 4) loads in both cases.
    EXPECT_EQ(table.OrderNum(), c.game ? 1 : 0);
    EXPECT_EQ(table.StoneAt(10, 10)->StoneType(), c.game ? stBlack : stNone);
    EXPECT_EQ(table.StoneAt(4, 4)->StoneOrderNo(), 7);
    EXPECT_TRUE(table.StoneAt(4, 4)->Preset());
    EXPECT_TRUE(table.SoundEnabled());
  }
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(BdlFileTest, AFileThatCannotBeOpenedFailsAndLeavesAnEmptyBoard) {
  PlayMoves(table, {{3, 3}});
  const std::string missing =
      (std::filesystem::temp_directory_path() / "dolmira_bdl_missing.bdl").string();
  // LoadRecordFile throws FileOpenError for the missing file. By then the board holding the
  // earlier move at (3, 3) has already been cleared, and no message box is shown.
  EXPECT_THROW(LoadRecordFile(table, missing), platform::FileOpenError);
  EXPECT_EQ(table.OrderNum(), 0);
  EXPECT_EQ(table.StoneAt(3, 3)->StoneType(), stNone);
  EXPECT_TRUE(platform.Messages().empty());
}

}  // namespace
}  // namespace dolmira::test
