// The shape table of ordinary matches, case by case on small boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "testing/board/GridMatchBoard.h"
#include "matchthree/board/matching/MatchLogicHandler.h"
#include "matchthree/board/matching/MatchLogicPuzzle.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// One board and the outcome expected of its single match. Because rows run from the top, the last
// string is y = 0: in {"aaa", ".a."} the row of three lies on y = 1.
struct ShapeCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  std::string name;
  std::vector<std::string> rows;  // top row first
  // Left empty, no swap is set and the chunk's centre gives the spawn cell.
  std::optional<Vector2Int> swapAt;
  PowerMove move;
  // None means that no power tile may be made, and spawn is then not read.
  EBlockType powerTile;
  Vector2Int spawn;  // checked when a power tile is made
  std::vector<Vector2Int> clearedCells;
};

// Sorted by x, then y, because the order in which clears are queued is no part of what the table
// checks. Duplicates are kept, so a cell queued twice fails the comparison.
std::vector<Vector2Int> Cells(const std::vector<GridMatchBoard::Clear>& clears) {
  std::vector<Vector2Int> out;
  for (const auto& c : clears) out.push_back(c.cell.ToVector2Int());
  std::sort(out.begin(), out.end(), [](Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  return out;
}

// Must order cells exactly as Cells does, or equal sets would compare unequal.
std::vector<Vector2Int> Sorted(std::vector<Vector2Int> v) {
  std::sort(v.begin(), v.end(), [](Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  return v;
}

class MatchShapeTable : public testing::TestWithParam<ShapeCase> {};

// Follows the cycle's order: the chunks are searched and analysed first, since the logic only
// reads what the handler holds. The form of CheckMatches used here does not execute the clears, so
// they can still be inspected in board.pending.
TEST_P(MatchShapeTable, PowerTileAndClearedCells) {
  const ShapeCase& c = GetParam();
  GridMatchBoard board(c.rows);
  // The other swap block lands on a cell outside every chunk.
  if (c.swapAt) board.SetSwap(*c.swapAt, {-1, -1});
  MatchLogicHandler handler(board);
  handler.PreProcessMatchBoard();

  std::vector<PowerMove> heard;
  const bool found =
      handler.CheckMatches<MatchLogicPuzzle>([&](bool, PowerMove m, const PuzzleChunk&) { heard.push_back(m); });
  ASSERT_TRUE(found);
  // Fatal on failure because heard[0] is read next; a count of one also shows that the board gave
  // a single match.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], c.move);

  EXPECT_EQ(Cells(board.pending), Sorted(c.clearedCells));
  if (c.powerTile == EBlockType::None) {
    EXPECT_TRUE(board.made.empty());
  } else {
    ASSERT_EQ(board.made.size(), 1u);
    // The board records the move it was asked for, so the expected tile is looked up from that
    // move.
    EXPECT_EQ(PowerTileOfMatch(board.made[0].move), c.powerTile);
    EXPECT_EQ(board.made[0].spawn.ToVector2Int(), c.spawn);
    // The spawn cell's own tile clears plainly; the others merge into the new tile.
    for (const auto& clear : board.pending) EXPECT_EQ(clear.merged, !(clear.cell.ToVector2Int() == c.spawn));
  }
  // One key for the whole match.
  for (const auto& clear : board.pending) EXPECT_EQ(clear.keyId, board.pending.front().keyId);
}

// Both ends are included: Row(0, 0, 2) gives x = 0, 1 and 2 on y = 0.
std::vector<Vector2Int> Row(int32_t y, int32_t x0, int32_t x1) {
  std::vector<Vector2Int> v;
  for (int32_t x = x0; x <= x1; ++x) v.push_back({x, y});
  return v;
}
std::vector<Vector2Int> Column(int32_t x, int32_t y0, int32_t y1) {
  std::vector<Vector2Int> v;
  for (int32_t y = y0; y <= y1; ++y) v.push_back({x, y});
  return v;
}
// Adds the cells of b that a lacks, so a cell shared by two runs counts once: Row(0, 0, 2) joined
// with Column(0, 0, 2) gives five cells, not six.
std::vector<Vector2Int> Join(std::vector<Vector2Int> a, const std::vector<Vector2Int>& b) {
  for (const Vector2Int& c : b)
    if (std::find(a.begin(), a.end(), c) == a.end()) a.push_back(c);
  return a;
}

using B = EBlockType;
using P = PowerMove;

// Without a swap, a straight run spawns at half its length from its start: x = 2 for four or five
// tiles, x = 3 for six. Only the runs through the centre count for crossing shapes. The L swapped
// at (0, 0) has two runs of three there and clears five cells, while the same L swapped at (2, 0)
// has just its row and clears three. The move does not follow from the cell count alone: four
// crossing three clears six cells but is still FiveIntersection, and five crossing three clears
// seven and is SixorMoreIntersection.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MatchShapeTable,
    testing::Values(
        ShapeCase{"ThreeInARow", {"aaa"}, {}, P::None, B::None, {}, Row(0, 0, 2)},
        ShapeCase{"FourInARowMakesVerticalRocket", {"aaaa"}, {}, P::FourPerRow, B::PowerTileVertical, {2, 0},
                  Row(0, 0, 3)},
        ShapeCase{"FourInAColumnMakesHorizontalRocket", {"a", "a", "a", "a"}, {}, P::FourPerColumn,
                  B::PowerTileHorizontal, {0, 2}, Column(0, 0, 3)},
        ShapeCase{"FourSwappedAtItsEnd", {"aaaa"}, Vector2Int{0, 0}, P::FourPerRow, B::PowerTileVertical, {0, 0},
                  Row(0, 0, 3)},
        ShapeCase{"Square", {"aa", "aa"}, {}, P::FourSquare, B::PowerTileHomingBomb, {1, 1},
                  Join(Column(0, 0, 1), Column(1, 0, 1))},
        ShapeCase{"TwoByThree", {"aa", "aa", "aa"}, {}, P::FourSquare, B::PowerTileHomingBomb, {1, 1},
                  Join(Column(0, 0, 2), Column(1, 0, 2))},
        ShapeCase{"SquareWithOneInLine", {"aaa", "aa."}, {}, P::FourSquare, B::PowerTileHomingBomb, {1, 1},
                  Join(Row(1, 0, 2), Row(0, 0, 1))},
        ShapeCase{"FiveInARow", {"aaaaa"}, {}, P::FiveIntersection, B::PowerTileSmallBomb, {2, 0}, Row(0, 0, 4)},
        ShapeCase{"SixInARow", {"aaaaaa"}, {}, P::FiveIntersection, B::PowerTileSmallBomb, {3, 0}, Row(0, 0, 5)},
        ShapeCase{"LOfThreeAndThreeSwappedAtCorner", {"a..", "a..", "aaa"}, Vector2Int{0, 0}, P::FiveIntersection,
                  B::PowerTileSmallBomb, {0, 0}, Join(Row(0, 0, 2), Column(0, 0, 2))},
        ShapeCase{"LOfThreeAndThreeFinishedAtFarEnd", {"a..", "a..", "aaa"}, Vector2Int{2, 0}, P::None, B::None, {},
                  Row(0, 0, 2)},
        ShapeCase{"TOfThreeAndThree", {"aaa", ".a.", ".a."}, {}, P::FiveIntersection, B::PowerTileSmallBomb, {1, 2},
                  Join(Row(2, 0, 2), Column(1, 0, 2))},
        ShapeCase{"LOfFourAndThree", {"a...", "a...", "aaaa"}, Vector2Int{0, 0}, P::FiveIntersection,
                  B::PowerTileSmallBomb, {0, 0}, Join(Row(0, 0, 3), Column(0, 0, 2))},
        ShapeCase{"PlusOfThreeAndThree", {".a.", "aaa", ".a."}, {}, P::FiveIntersection, B::PowerTileSmallBomb, {1, 1},
                  Join(Row(1, 0, 2), Column(1, 0, 2))},
        ShapeCase{"ThreeByThreeClearsThePlus", {"aaa", "aaa", "aaa"}, {}, P::FiveIntersection, B::PowerTileSmallBomb,
                  {1, 1}, Join(Row(1, 0, 2), Column(1, 0, 2))},
        ShapeCase{"TOfFiveAndThree", {"aaaaa", "..a..", "..a.."}, {}, P::SixorMoreIntersection, B::PowerTileBigBomb,
                  {2, 2}, Join(Row(2, 0, 4), Column(2, 0, 2))},
        ShapeCase{"ThreeWithOneBesideItsMiddle", {"aaa", ".a."}, {}, P::None, B::None, {}, Row(1, 0, 2)},
        ShapeCase{"FourWithASideTileClearsOnlyTheFour", {"aaaa", ".a.."}, {}, P::FourPerRow, B::PowerTileVertical,
                  {1, 1}, Row(1, 0, 3)},
        ShapeCase{"OtherKindsMakeNoPowerTile", {"AAAA"}, {}, P::None, B::None, {}, Row(0, 0, 3)}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// Heard moves: the rules' move for regular tiles, None for other kinds.
TEST(MatchLogicPuzzle, CallbackHearsEveryJudgedChunk) {
  // Two separate matches of four, one of regular tiles on y = 2 and one of another kind on y = 0.
  GridMatchBoard board({"aaaa.", ".....", "BBBB."});
  MatchLogicHandler handler(board);
  handler.PreProcessMatchBoard();
  std::vector<std::pair<bool, PowerMove>> heard;
  ASSERT_TRUE(handler.CheckMatches<MatchLogicPuzzle>(
      [&](bool made, PowerMove m, const PuzzleChunk&) { heard.emplace_back(made, m); }));
  ASSERT_EQ(heard.size(), 2u);
  // Search order is by column, then row: the hour glasses on row 0 come first.
  EXPECT_EQ(heard[0], std::make_pair(false, PowerMove::None));
  EXPECT_EQ(heard[1], std::make_pair(true, PowerMove::FourPerRow));
  // Both matches clear their four tiles, though only the regular one makes a power tile.
  EXPECT_EQ(board.pending.size(), 8u);
  ASSERT_EQ(board.made.size(), 1u);
}

// With no open cell there is no spawn, so nothing merges even though the four would otherwise earn
// a rocket.
TEST(MatchLogicPuzzle, EveryTileCoveredMeansNoSpawnAndPlainClears) {
  GridMatchBoard board({"aaaa"});
  for (int32_t x = 0; x < 4; ++x) board.SetFront(x, 0);
  MatchLogicHandler handler(board);
  handler.PreProcessMatchBoard();
  // Starts as true so that reading false afterwards proves the callback was called.
  bool madeHeard = true;
  ASSERT_TRUE(handler.CheckMatches<MatchLogicPuzzle>([&](bool made, PowerMove, const PuzzleChunk&) { madeHeard = made; }));
  EXPECT_FALSE(madeHeard);
  EXPECT_TRUE(board.made.empty());
  ASSERT_EQ(board.pending.size(), 4u);
  for (const auto& c : board.pending) {
    EXPECT_FALSE(c.merged);
    EXPECT_EQ(c.destroyer, EBlockType::RegularTile);
    EXPECT_EQ(c.effect, ParticleEffectType::ParticleEffect_Destroyed);
  }
  // Covered tiles count for no collect score.
  EXPECT_EQ(board.collectScore, 0);
}

TEST(MatchLogicPuzzle, CoveredSpawnMovesToAnOpenCellAndOpenTilesScore) {
  GridMatchBoard board({"aaaa"});
  board.SetFront(2, 0);  // the centre
  MatchLogicHandler handler(board);
  handler.PreProcessMatchBoard();
  // An empty callback is allowed, as HandlePowerMove tests it before the call. Its type is spelled
  // out to choose between the overloads of CheckMatches.
  ASSERT_TRUE(handler.CheckMatches<MatchLogicPuzzle>(CallbackPowerMoveMatch{}));
  ASSERT_EQ(board.made.size(), 1u);
  // Open cells of the highest open weight are x = 1 only.
  EXPECT_EQ(board.made[0].spawn.ToVector2Int(), (Vector2Int{1, 0}));
  // The covered tile at x = 2 adds no score, yet it is still marked as collected: three tiles
  // score and four are marked.
  EXPECT_EQ(board.collectScore, 3);
  EXPECT_EQ(board.collected.size(), 4u);
}

TEST(MatchLogicPuzzle, SecondSwapBlockWinsWhenBothStandInTheChunk) {
  GridMatchBoard board({"aaaa"});
  // The swap takes both ends, so x = 3 can come neither from the first swap block at x = 0 nor
  // from the centre at x = 2.
  board.SetSwap({0, 0}, {3, 0});
  MatchLogicHandler handler(board);
  handler.PreProcessMatchBoard();
  ASSERT_TRUE(handler.CheckMatches<MatchLogicPuzzle>(CallbackPowerMoveMatch{}));
  ASSERT_EQ(board.made.size(), 1u);
  EXPECT_EQ(board.made[0].spawn.ToVector2Int(), (Vector2Int{3, 0}));
}

TEST(MatchLogicPuzzle, NonQualifyingChunksAreLeftAlone) {
  // The largest chunk here is the L of (0, 0), (1, 0) and (1, 1): three tiles, but neither a line
  // of three nor a square.
  GridMatchBoard board({"ab", "ba", "aa"});
  MatchLogicHandler handler(board);
  handler.PreProcessMatchBoard();
  EXPECT_FALSE(handler.CheckMatches<MatchLogicPuzzle>(CallbackPowerMoveMatch{}));
  EXPECT_TRUE(board.pending.empty());
  // A missing central node is what makes the second pass of CheckMatch skip a chunk.
  for (const MatchChunk& chunk : handler.matchGroup()) EXPECT_EQ(chunk.centralNode(), nullptr);
}

TEST(MatchLogicPuzzle, FailedPowerTileStillClearsTheMatch) {
  GridMatchBoard board({"aaaa"});
  // Makes the board refuse the power tile, which is asked for only after the clears are queued.
  board.generateSucceeds = false;
  MatchLogicHandler handler(board);
  handler.PreProcessMatchBoard();
  bool madeHeard = true;
  ASSERT_TRUE(handler.CheckMatches<MatchLogicPuzzle>([&](bool made, PowerMove, const PuzzleChunk&) { madeHeard = made; }));
  EXPECT_FALSE(madeHeard);
  EXPECT_EQ(board.pending.size(), 4u);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
