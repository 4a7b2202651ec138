/*
 * Exercises PutStone on a 9 by 9 table: the entry it returns, the events and sound it raises,
 * captures written as dead entries, and refusals of occupied points, ko and suicide. It also
 * covers passes, the 16-bit limits of entries and play with the rules off, then the region search
 * GroupEnclosed, RemoveMarkedStones, ClearFlags and FindMoveAt. Diagrams use X for black and O for
 * white, with x as the column and y as the row, both counted from 1. Tests call events.Take() to
 * drain what earlier steps raised, so each expectation on events sees only the step under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/move_limit_error.h"
#include "support/board_fixture.h"
#include "text/codec.h"

namespace dolmira::test {
namespace {

using Events = std::vector<std::string>;

class MovePlayTest : public BoardTest {
 protected:
  // Each test starts from size 9, so points such as (12,12) or (20,7) used below lie off the
  // board.
  void SetUp() override { table.SetBoardSize(9); }
};

TEST_F(MovePlayTest, FirstMoveTakesTheStartColourAndNumber) {
  table.SetStartOrderNo(5);
  table.SetStartStoneType(stWhite);
  const ZBadukMove* entry = table.PutStone(3, 4, true, 0);
  ASSERT_NE(entry, nullptr);
  // A stone entry repeats the move number in both number fields. The dead entries below show the
  // first as the stone's own number and the second as the move that took it. The last field is the
  // seconds argument.
  EXPECT_EQ(*entry, (ZBadukMove{mkStone, stWhite, 3, 4, 5, 5, 0}));
  EXPECT_EQ(table.StoneAt(3, 4)->StoneType(), stWhite);
  EXPECT_EQ(table.StoneAt(3, 4)->StoneOrderNo(), 5);
  EXPECT_TRUE(table.StoneAt(3, 4)->StoneMark());
  EXPECT_EQ(table.OrderNum(), 5);
  EXPECT_EQ(table.OrderNo(), 5);
  EXPECT_EQ(table.MarkingNo(), 5);
  // One sound is played for the stone. The events come in the order: stone, then record length,
  // then shown move.
  EXPECT_EQ(events.Take(), (Events{"PutStone(3,4,W)", "ChangeOrderNum", "ChangeOrderNo"}));
  EXPECT_EQ(SoundCount(), 1);
}

TEST_F(MovePlayTest, OccupiedPointIsRefusedSilentlyAndKeptInTheRefusedMoves) {
  table.PutStone(3, 3, true, 0);
  events.Take();
  // Refusing an occupied point raises no event and changes neither the count nor the colour to
  // play, which stays black after black 1.
  EXPECT_EQ(table.PutStone(3, 3, true, 0), nullptr);
  EXPECT_TRUE(events.Take().empty());
  EXPECT_EQ(table.OrderNum(), 1);
  EXPECT_EQ(table.CurrStoneType(), stBlack);
  EXPECT_TRUE(table.ReplaceList().empty());

  // The refused white 2 is kept; white then plays 2 elsewhere, and black's 3 is refused too.
  table.PutStone(4, 4, true, 0);
  table.PutStone(4, 4, true, 0);
  // Each refused entry holds the number and colour the move would have had, in the order refused,
  // and ResetBoard empties the list.
  EXPECT_EQ(table.RefusedMoves(),
            (std::vector<ZRefusedMove>{{2, stWhite, 3, 3}, {3, stBlack, 4, 4}}));
  table.ResetBoard();
  EXPECT_TRUE(table.RefusedMoves().empty());
}

TEST_F(MovePlayTest, CornerCaptureRecordsTheDeadStone) {
  PlayMoves(table, {{2, 1}, {1, 1}});
  events.Take();
  // Black (1,2) fills the last liberty of white (1,1). DeadStone comes before the stone's own
  // event and names the capturing point, its colour and the count taken.
  table.PutStone(1, 2, true, 0);
  EXPECT_EQ(events.Take(),
            (Events{"DeadStone(1,2,B,1)", "PutStone(1,2,B)", "ChangeOrderNum", "ChangeOrderNo"}));
  EXPECT_EQ(table.DeadWhite(), 1);
  EXPECT_EQ(table.StoneAt(1, 1)->StoneType(), stNone);
  const auto& moves = table.Moves();
  ASSERT_EQ(moves.size(), 4u);
  EXPECT_EQ(moves[2], (ZBadukMove{mkStone, stBlack, 1, 2, 3, 3, 0}));
  // The dead entry follows the stone entry: white stone number 2, taken by move 3.
  EXPECT_EQ(moves[3], (ZBadukMove{mkDead, stWhite, 1, 1, 2, 3, 0}));
}

TEST_F(MovePlayTest, OneStoneCapturesTwoGroupsDirectionByDirection) {
  SetUpDiagram(table, R"(
    .OOX.....
    OXX......
    OX.......
    X........
    .........
    .........
    .........
    .........
    .........)");
  // Black at (1,1) takes (2,1)-(3,1) to the right and (1,2)-(1,3) below, and one DeadStone event
  // carries the total of 4.
  table.PutStone(1, 1, true, 0);
  EXPECT_EQ(events.Take(),
            (Events{"DeadStone(1,1,B,4)", "PutStone(1,1,B)", "ChangeOrderNum", "ChangeOrderNo"}));
  // The group to the right is found first, the one below second; each in column-then-row order.
  const auto& moves = table.Moves();
  // Diagram stones carry number 0 and have no entries of their own, so the five entries are move 1
  // and its four dead stones.
  ASSERT_EQ(moves.size(), 5u);
  EXPECT_EQ(moves[1], (ZBadukMove{mkDead, stWhite, 2, 1, 0, 1, 0}));
  EXPECT_EQ(moves[2], (ZBadukMove{mkDead, stWhite, 3, 1, 0, 1, 0}));
  EXPECT_EQ(moves[3], (ZBadukMove{mkDead, stWhite, 1, 2, 0, 1, 0}));
  EXPECT_EQ(moves[4], (ZBadukMove{mkDead, stWhite, 1, 3, 0, 1, 0}));
  EXPECT_EQ(table.DeadWhite(), 4);
}

TEST_F(MovePlayTest, RemovalOfSeveralStonesFollowsColumnThenRow) {
  SetUpDiagram(table, R"(
    .........
    .XXX.....
    XOOOX....
    XO.OX....
    .XXX.....
    .........
    .........
    .........
    .........)");
  // Black at (3,4) fills the last liberty of the five white stones. The dead entries are sorted by
  // column, then by row, as in the expected table.
  table.PutStone(3, 4, true, 0);
  const auto& moves = table.Moves();
  ASSERT_EQ(moves.size(), 6u);
  const std::pair<int, int> expected[] = {{2, 3}, {2, 4}, {3, 3}, {4, 3}, {4, 4}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(moves[i + 1].X, expected[i].first);
    EXPECT_EQ(moves[i + 1].Y, expected[i].second);
  }
}

// A ko on the left of a 9 x 9 board; black takes at (3,2), white's retake is at (2,2).
constexpr const char* kKoShape = R"(
    .XO......
    XO.O.....
    .XO......
    .........
    .........
    .........
    .........
    .........
    .........)";

TEST_F(MovePlayTest, KoRetakenAtOnceIsTakenBackAndAcceptedTwoMovesLater) {
  SetUpDiagram(table, kKoShape);
  table.SetStartOrderNo(20);
  table.PutStone(3, 2, true, 0);  // black 20 takes one stone
  ASSERT_EQ(table.StoneAt(2, 2)->StoneType(), stNone);
  events.Take();

  EXPECT_EQ(table.PutStone(2, 2, true, 0), nullptr);  // white 21 retakes at once
  // The retake is put and then unwound. The events first undo the removal of black 20 at (3,2),
  // then white's stone at (2,2), before the counters are reset and the ko is reported.
  EXPECT_EQ(events.Take(), (Events{"DelStone(3,2,B)", "DelStone(2,2,-)", "ChangeOrderNo",
                                   "ChangeOrderNum", "Error(Ko)"}));
  EXPECT_EQ(table.OrderNum(), 20);
  EXPECT_EQ(table.OrderNo(), 20);
  EXPECT_EQ(table.StoneAt(3, 2)->StoneType(), stBlack);
  EXPECT_EQ(table.StoneAt(3, 2)->StoneOrderNo(), 20);
  EXPECT_EQ(table.StoneAt(2, 2)->StoneType(), stNone);
  // The colour to play stays the colour of the last accepted move, black 20, so white moves next.
  EXPECT_EQ(table.CurrStoneType(), stBlack);
  EXPECT_EQ(table.DeadBlack(), 0);

  table.SetBadukError(erNone);    // as a click does
  // Without clearing, the ko error would stay set and the following moves would be played without
  // events, as a later test shows.
  table.PutStone(8, 8, true, 0);  // white 21 elsewhere
  table.PutStone(8, 6, true, 0);  // black 22 elsewhere
  // Two moves later the same retake is no longer a ko, because 23 does not directly follow the
  // capture by 20.
  table.PutStone(2, 2, true, 0);  // white 23 takes the ko
  EXPECT_EQ(table.StoneAt(2, 2)->StoneType(), stWhite);
  EXPECT_EQ(table.StoneAt(3, 2)->StoneType(), stNone);
  EXPECT_EQ(table.OrderNum(), 23);
  EXPECT_EQ(table.LastError(), erNone);
}

TEST_F(MovePlayTest, SuicideIsTakenBack) {
  SetUpDiagram(table, R"(
    .X.......
    X........
    .........
    .........
    .........
    .........
    .........
    .........
    .........)");
  table.SetStartStoneType(stWhite);
  // White at (1,1) has no liberty and takes nothing, so it is put, taken back, and null is
  // returned.
  EXPECT_EQ(table.PutStone(1, 1, true, 0), nullptr);
  EXPECT_EQ(events.Take(),
            (Events{"DelStone(1,1,-)", "ChangeOrderNo", "ChangeOrderNum", "Error(Suicide)"}));
  // The counters go back to 0 because the refused stone would have been the first move.
  EXPECT_EQ(table.OrderNum(), 0);
  EXPECT_EQ(table.OrderNo(), 0);
  EXPECT_TRUE(table.Moves().empty());
  EXPECT_EQ(table.StoneAt(1, 1)->StoneType(), stNone);
  EXPECT_EQ(table.CurrStoneType(), stBlack) << "the colour opposite to the refused stone";
}

TEST_F(MovePlayTest, AfterARefusedMoveLaterMovesArePlayedSilently) {
  SetUpDiagram(table, kKoShape);
  PlayMoves(table, {{3, 2}, {2, 2}});
  events.Take();
  // With the ko error from white's refused retake left set, the next move is still played as white
  // 2 but raises no events.
  ASSERT_NE(table.PutStone(7, 7, true, 0), nullptr);
  EXPECT_TRUE(events.Take().empty());
  EXPECT_EQ(table.StoneAt(7, 7)->StoneType(), stWhite);
  EXPECT_EQ(table.OrderNum(), 2);
}

TEST_F(MovePlayTest, CaptureComesBeforeTheSuicideTest) {
  SetUpDiagram(table, R"(
    .OX......
    OX.......
    X........
    .........
    .........
    .........
    .........
    .........
    .........)");
  table.PutStone(1, 1, true, 0);  // black fills its own last liberty but takes two stones
  // Captures are removed before the new stone's own liberties are checked, so taking the single
  // white stones at (2,1) and (1,2) frees black (1,1).
  EXPECT_EQ(table.StoneAt(1, 1)->StoneType(), stBlack);
  EXPECT_EQ(table.DeadWhite(), 2);
  EXPECT_EQ(table.LastError(), erNone);
}

TEST_F(MovePlayTest, LabelsCountAsOpenings) {
  SetUpDiagram(table, R"(
    .XX......
    XOO......
    .X.......
    .........
    .........
    .........
    .........
    .........
    .........)");
  // A point holding a label text counts as an open point for the group beside it.
  table.StoneAt(4, 2)->SetStoneChar("A");
  table.PutStone(3, 3, true, 0);  // black closes every liberty but the label
  // The white pair keeps (4,2) as a liberty through the label, so nothing is taken.
  EXPECT_EQ(table.StoneAt(2, 2)->StoneType(), stWhite);
  EXPECT_EQ(table.StoneAt(3, 2)->StoneType(), stWhite);
  EXPECT_EQ(table.DeadWhite(), 0);
}

TEST_F(MovePlayTest, PassesAddAnEntryWithoutAStone) {
  // (0,0) and (20,7) both become pass entries with zero coordinates, whereas (12,12) in a later
  // test keeps its coordinates.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{20, 7}}) {
    events.Take();
    const ZBadukMove* entry = table.PutStone(x, y, true, 0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Color, stPass);
    EXPECT_EQ(entry->X, 0);
    EXPECT_EQ(entry->Y, 0);
    // A pass raises only ChangeOrderNo: no stone event, no record-length event and no sound.
    EXPECT_EQ(events.Take(), Events{"ChangeOrderNo"});
  }
  EXPECT_EQ(table.OrderNum(), 2);
  EXPECT_EQ(SoundCount(), 0);
  // Black passed first and white second, so the colour of the last move is white.
  EXPECT_EQ(table.CurrStoneType(), stWhite);
}

// Entries keep 16-bit numbers: the move after number 32767 is refused before anything changes,
// whether a stone, a pass or a move onto a stone without the rules.
TEST_F(MovePlayTest, MovesNumberedBeyondWhatAnEntryHoldsAreRefused) {
  // The three attempts are a stone, a pass and, with the rules off, a move onto black 32766 at
  // (3,3).
  struct Attempt {
    int x, y;
    bool rules;
  };
  for (const Attempt a : {Attempt{4, 4, true}, Attempt{0, 0, true}, Attempt{3, 3, false}}) {
    table.ResetBoard();
    // Moves 32766 and 32767 fill the record up to the limit, and the next number, 32768, does not
    // fit.
    table.SetStartOrderNo(32766);
    PlayMoves(table, {{3, 3}, {5, 5}});
    const std::vector<ZBadukMove> before = table.Moves();
    const std::string diagram = BoardDiagram(table);
    events.Take();
    try {
      table.PutStone(a.x, a.y, a.rules, 0);
      ADD_FAILURE() << "move 32768 at " << a.x << "," << a.y << " was played";
    } catch (const ZMoveLimitError& error) {
      // The error's text names the limit.
      EXPECT_NE(std::string(error.what()).find("32767"), std::string::npos) << error.what();
    }
    EXPECT_EQ(table.Moves(), before);
    EXPECT_EQ(BoardDiagram(table), diagram);
    EXPECT_EQ(table.OrderNum(), 32767);
    EXPECT_EQ(table.OrderNo(), 32767);
    // Move 32767 was white's, and the failed attempt leaves that colour in place.
    EXPECT_EQ(table.CurrStoneType(), stWhite);
    EXPECT_TRUE(events.Take().empty());
  }
}

TEST_F(MovePlayTest, SecondsBeyondWhatAnEntryHoldsAreHeldAtItsLimit) {
  // Seconds are clamped into the 16-bit range: 70000 becomes 32767 and -70000 becomes -32768.
  EXPECT_EQ(table.PutStone(1, 1, true, 70000)->Seconds, 32767);
  EXPECT_EQ(table.PutStone(2, 2, true, -70000)->Seconds, -32768);
  // 40000 ticks exceed 32767, so the clock's count is clamped the same way.
  for (int i = 0; i < 40000; ++i)
    table.ClockTick();
  EXPECT_EQ(table.PutStone(0, 0, true, 0)->Seconds, 32767);  // a pass takes the clock's count
}

TEST_F(MovePlayTest, MoveBeyondASmallerBoardIsRecordedWithoutAStone) {
  // On a 9 by 9 board (12,12) still gets an entry with its coordinates, but no stone is put in the
  // cell.
  const ZBadukMove* entry = table.PutStone(12, 12, true, 0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->X, 12);
  EXPECT_EQ(table.Cell(12, 12)->StoneType(), stNone);
}

TEST_F(MovePlayTest, RulesOffNotesMovesOntoStones) {
  table.SetBoardSize(19);
  table.SetStartOrderNo(12);
  table.PutStone(5, 5, false, 0);  // black 12
  // Moves 13 to 30 go along row 1 at columns 1 to 18, so colours keep alternating and move 31 is
  // white.
  for (int n = 13; n <= 30; ++n)
    table.PutStone(n - 12, 1, false, 0);
  events.Take();
  EXPECT_EQ(table.PutStone(5, 5, false, 0), nullptr);  // white 31 onto black 12
  EXPECT_EQ(events.Take(), Events{"ChangeOrderNo"});
  // The refusal is written to the replace list as the white number, a dash and the black number it
  // fell on, converted to the list's encoding.
  EXPECT_EQ(table.ReplaceList(), text::Utf8ToCp949("○31-●12, "));
  // Unlike a refusal with the rules on, the number still advances to 31, yet no entry is added: 12
  // through 30 make 19 entries.
  EXPECT_EQ(table.OrderNum(), 31);
  EXPECT_EQ(table.Moves().size(), 19u);
  EXPECT_EQ(table.StoneAt(5, 5)->StoneType(), stBlack);

  // After the noted white 31, the next move is black 32.
  table.PutStone(6, 6, false, 0);
  EXPECT_EQ(table.StoneAt(6, 6)->StoneType(), stBlack);
  EXPECT_EQ(table.StoneAt(6, 6)->StoneOrderNo(), 32);
}

TEST_F(MovePlayTest, RulesOffDoesNotCapture) {
  PlayMoves(table, {{2, 1}, {1, 1}});
  // With the rules off, black (1,2) leaves white (1,1) without liberties and still on the board.
  table.PutStone(1, 2, false, 0);
  EXPECT_EQ(table.StoneAt(1, 1)->StoneType(), stWhite);
}

TEST_F(MovePlayTest, GroupEnclosedFindsEveryKindOfRegion) {
  SetUpDiagram(table, R"(
    ..X......
    XXX......
    .........
    .....OOO.
    .....O.O.
    .....OOO.
    .........
    .........
    .........)");
  table.StoneAt(9, 9)->SetStoneChar("A");  // the one opening of the wide regions
  struct Case {
    int x, y;
    flFlag kind;
    bool enclosed;
  };
  // (1,1) is an empty point walled by black, and (7,5) is an empty point inside the white ring.
  // The cases check which region kinds each search reports as enclosed.
  const Case cases[] = {
      {1, 1, flBlackArea, true},   {1, 1, flEmptyArea, true},   {1, 1, flWhiteArea, false},
      {7, 5, flWhiteArea, true},   {7, 5, flEmptyUser, true},   {7, 5, flBlackArea, false},
      {6, 4, flWhiteDead, false},  {1, 2, flBlackDead, false},  {1, 1, flBlackStone, false},
      {7, 5, flWhiteStone, false}, {5, 5, flWhiteStone, false}, {1, 1, flTemp, false},
      {1, 1, flBlackDead, false},
  };
  for (const Case& c : cases) {
    // Flags left by the previous search are cleared first so they cannot steer the next one.
    table.ClearFlags();
    EXPECT_EQ(table.GroupEnclosed(c.x, c.y, c.kind), c.enclosed)
        << c.x << "," << c.y << " kind " << int(c.kind);
  }
}

TEST_F(MovePlayTest, DiagonalStepsBetweenTwoWallsAreBlocked) {
  // The white stone region at (1,1) would reach (2,2) diagonally, but (1,2) and (2,1) are black.
  SetUpDiagram(table, R"(
    OX.......
    X........
    .........
    .........
    .........
    .........
    .........
    .........
    .........)");
  EXPECT_TRUE(table.GroupEnclosed(1, 1, flWhiteStone));
  // (2,2) keeping flNone shows the search never stepped onto it.
  EXPECT_EQ(table.StoneAt(2, 2)->Flag(), flNone);
}

TEST_F(MovePlayTest, RemoveMarkedStonesTakesHostMarksToo) {
  SetUpDiagram(table, R"(
    X........
    .O.......
    .........
    .........
    .........
    .........
    .........
    .........
    .........)");
  table.StoneAt(2, 2)->SetFlag(flWhiteStone);
  table.StoneAt(1, 1)->SetFlag(flBlackArea);
  // Only the cell flagged as a white stone is emptied, and both the returned count and DeadWhite
  // grow by one.
  EXPECT_EQ(table.RemoveMarkedStones(), 1);
  EXPECT_EQ(table.StoneAt(2, 2)->StoneType(), stNone);
  // The area flag on the black stone survives the removal and goes only with ClearFlags.
  EXPECT_EQ(table.StoneAt(1, 1)->Flag(), flBlackArea);
  EXPECT_EQ(table.DeadWhite(), 1);
  table.ClearFlags();
  EXPECT_EQ(table.StoneAt(1, 1)->Flag(), flNone);
}

TEST_F(MovePlayTest, ClearFlagsLeavesCellsBeyondTheBoard) {
  // (15,15) is off the 9 by 9 board, and column 20 is past even a 19 by 19 board.
  table.Cell(15, 15)->SetFlag(flEmptyUser);
  table.Cell(20, 3)->SetFlag(flTemp);
  table.StoneAt(3, 3)->SetFlag(flTemp);
  // ClearFlags reaches only cells within the current size, so after growing to 19 (15,15) is
  // cleared but (20,3) is not.
  table.ClearFlags();
  EXPECT_EQ(table.StoneAt(3, 3)->Flag(), flNone);
  EXPECT_EQ(table.Cell(15, 15)->Flag(), flEmptyUser);
  EXPECT_EQ(table.Cell(20, 3)->Flag(), flTemp);
  table.SetBoardSize(19);
  table.ClearFlags();
  EXPECT_EQ(table.Cell(15, 15)->Flag(), flNone);
  EXPECT_EQ(table.Cell(20, 3)->Flag(), flTemp);
}

TEST_F(MovePlayTest, FindMoveAtGivesTheLatestStoneEntry) {
  PlayMoves(table, {{2, 1}, {1, 1}, {1, 2}});  // white (1,1) is taken
  table.PutStone(1, 1, false, 0);              // white plays there again
  const ZBadukMove* found = table.FindMoveAt(1, 1);
  ASSERT_NE(found, nullptr);
  // The latest stone entry at (1,1) is white 4, not the earlier white 2 that was taken there.
  EXPECT_EQ(found->Number, 4);
  // A point never played on gives null.
  EXPECT_EQ(table.FindMoveAt(5, 5), nullptr);
}

}  // namespace
}  // namespace dolmira::test
