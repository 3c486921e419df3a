// Chunk search and measures on small boards.
#include <gtest/gtest.h>

#include <vector>

#include "testing/board/GridMatchBoard.h"
#include "matchthree/board/matching/MatchChunk.h"
#include "matchthree/board/matching/MatchLogicHandler.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Builds a chunk by hand, without the board search, so the order of the list is the node index the
// tests refer to. TryMatch is left to the caller because it needs a board.
MatchChunk ChunkOf(std::initializer_list<Vector2Int> cells) {
  MatchChunk chunk(EBlockType::RegularTile, EColorType::Blue);  // the boards' a
  for (const Vector2Int c : cells) chunk.AddNode(TileCoordinate(c.x, c.y));
  chunk.Analysis();
  return chunk;
}

TEST(PuzzleChunk, Measures) {
  struct Case {
    const char* name;
    MatchChunk chunk;
    Vector2Int largest;
    bool square;
    RectInt rect;
  };
  // The lone cell and the two pairs take the early returns of Analysis, the rest the bit masks.
  // The stair has run values 2 and 2, yet its columns are 01, 11 and 10 in binary, so no two
  // neighbours share a pair of rows and there is no square.
  const std::vector<Case> cases = {
      {"lone", ChunkOf({{4, 5}}), {1, 1}, false, {4, 5, 4, 5}},
      {"pair across", ChunkOf({{3, 2}, {2, 2}}), {2, 1}, false, {2, 2, 3, 2}},
      {"pair up", ChunkOf({{1, 2}, {1, 1}}), {1, 2}, false, {1, 1, 1, 2}},
      {"square", ChunkOf({{1, 1}, {1, 2}, {2, 2}, {2, 1}}), {2, 2}, true, {1, 1, 2, 2}},
      {"L of three", ChunkOf({{0, 0}, {0, 1}, {1, 0}}), {2, 2}, false, {0, 0, 1, 1}},
      // The row value is the run that ends at the row's highest column.
      {"gap in a row", ChunkOf({{0, 0}, {1, 0}, {2, 0}, {4, 0}}), {1, 1}, false, {0, 0, 4, 0}},
      {"run at the top end", ChunkOf({{0, 0}, {2, 0}, {3, 0}, {4, 0}}), {3, 1}, false, {0, 0, 4, 0}},
      {"stair of four", ChunkOf({{0, 0}, {1, 0}, {1, 1}, {2, 1}}), {2, 2}, false, {0, 0, 2, 1}},
      {"two by three", ChunkOf({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}}), {2, 3}, true, {0, 0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.chunk.largest, c.largest);
    EXPECT_EQ(c.chunk.IncludeSquare, c.square);
    EXPECT_EQ(c.chunk.rect, c.rect);
  }
}

// The middle of the plus is listed first and its neighbours in the order of UP, DOWN, LEFT, RIGHT,
// so the expected links are simply 1 to 4.
TEST(PuzzleChunk, LinksAndWeights) {
  GridMatchBoard board({".a.", "aaa", ".a."});
  MatchChunk chunk = ChunkOf({{1, 1}, {1, 0}, {1, 2}, {0, 1}, {2, 1}});
  ASSERT_TRUE(chunk.TryMatch(board.cells));
  EXPECT_EQ(chunk.Weight(0), 4);
  EXPECT_EQ(chunk.Link(0, DIR::UP), 1);  // UP is the lower row
  EXPECT_EQ(chunk.Link(0, DIR::DOWN), 2);
  EXPECT_EQ(chunk.Link(0, DIR::LEFT), 3);
  EXPECT_EQ(chunk.Link(0, DIR::RIGHT), 4);
  EXPECT_EQ(chunk.Weight(1), 1);
  // Node 1 stands at (1, 0): DOWN leads back to the middle, and UP would be row -1, which holds no
  // cell.
  EXPECT_TRUE(chunk.IsLinkedTo(1, DIR::DOWN));
  EXPECT_FALSE(chunk.IsLinkedTo(1, DIR::UP));
  EXPECT_EQ(chunk.centralIndex(), 0);
  // Sizes are written only for candidates; the middle is the sole one here, with weight 4 against
  // 1 for the arms.
  EXPECT_EQ(chunk.Size(0), (Vector2Int{3, 3}));
}

// The highest weight starts at 0, so a cell with no links still equals it and becomes a candidate.
TEST(PuzzleChunk, LoneTileIsItsOwnBestNode) {
  GridMatchBoard board({"a"});
  MatchChunk chunk = ChunkOf({{0, 0}});
  ASSERT_TRUE(chunk.TryMatch(board.cells));
  EXPECT_EQ(chunk.Weight(0), 0);
  EXPECT_EQ(chunk.centralIndex(), 0);
}

TEST(PuzzleChunk, StraightFiveCentre) {
  GridMatchBoard board({"aaaaa"});
  {
    MatchChunk chunk = ChunkOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    ASSERT_TRUE(chunk.TryMatch(board.cells));
    EXPECT_EQ(chunk.centralNode()->ToVector2Int(), (Vector2Int{2, 0}));
  }
  // A swapped tile at the end is the centre; a swapped power tile is not.
  board.SetSwap({4, 0}, {4, 1});
  {
    // The last tile has weight 1 against 2 for the inner ones, yet the swap makes it the centre.
    // The other swap cell lies off this one-row board and matches no node.
    MatchChunk chunk = ChunkOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    ASSERT_TRUE(chunk.TryMatch(board.cells));
    EXPECT_EQ(chunk.centralNode()->ToVector2Int(), (Vector2Int{4, 0}));
  }
  // The power tile takes the swapped cell out of the choice, and the centre falls back to the
  // middle of nodes 1, 2 and 3.
  board.cells.At(4, 0).powerTile = true;
  {
    MatchChunk chunk = ChunkOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    ASSERT_TRUE(chunk.TryMatch(board.cells));
    EXPECT_EQ(chunk.centralNode()->ToVector2Int(), (Vector2Int{2, 0}));
  }
}

TEST(PuzzleChunk, ConsiderTopWithEveryCellCoveredHasNoBestNode) {
  GridMatchBoard board({"aaa"});
  for (int32_t x = 0; x < 3; ++x) board.SetFront(x, 0);
  MatchChunk chunk = ChunkOf({{0, 0}, {1, 0}, {2, 0}});
  // TryMatch does not consider front pieces, so it still finds a centre with every cell covered;
  // only the direct call below passes over them.
  ASSERT_TRUE(chunk.TryMatch(board.cells));
  EXPECT_EQ(chunk.GetBestNode(board.cells, true), MatchChunk::NoNode);
}

// The check on the address shows that the same vector is returned, and the check on the size that
// it was not filled again.
TEST(PuzzleChunk, RetrieveMatchMeasuresOnce) {
  GridMatchBoard board({".a.", "aaa", ".a."});
  MatchChunk chunk = ChunkOf({{1, 1}, {1, 0}, {1, 2}, {0, 1}, {2, 1}});
  ASSERT_TRUE(chunk.TryMatch(board.cells));
  const std::vector<TileCoordinate>& first = chunk.RetrieveMatch(board.cells);
  ASSERT_EQ(first.size(), 5u);
  // Centre, then left and right, then below and above.
  EXPECT_EQ(first[0].ToVector2Int(), (Vector2Int{1, 1}));
  EXPECT_EQ(first[1].ToVector2Int(), (Vector2Int{0, 1}));
  EXPECT_EQ(first[2].ToVector2Int(), (Vector2Int{2, 1}));
  EXPECT_EQ(first[3].ToVector2Int(), (Vector2Int{1, 0}));
  EXPECT_EQ(first[4].ToVector2Int(), (Vector2Int{1, 2}));
  // A new measurement would now lose the left arm and give four cells; the stored match keeps
  // five.
  board.cells.At(0, 1).matchable = false;
  EXPECT_EQ(&chunk.RetrieveMatch(board.cells), &first);
  EXPECT_EQ(chunk.RetrieveMatch(board.cells).size(), 5u);
}

TEST(MatchLogicHandler, ChunkSearchSeparatesKindsAndExcludedBlocks) {
  // Row 0: regular, regular, hour glass, regular (reserved), regular, all of one colour.
  GridMatchBoard board({"aaAaa"});
  // Joinable turns false through this flag alone, as kind and colour stay the same. It cuts the
  // last tile off from the others.
  board.cells.At(3, 0).reserved = true;
  MatchLogicHandler handler(board);
  handler.PreProcessMatchBoard();
  const auto chunks = handler.matchGroup();
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].nodes.size(), 2u);
  EXPECT_EQ(chunks[1].block, EBlockType::HourGlass);
  // The reserved block's cell starts no chunk; the last tile is alone.
  EXPECT_EQ(chunks[2].nodes.size(), 1u);
  EXPECT_EQ(chunks[2].nodes[0].ToVector2Int(), (Vector2Int{4, 0}));
}

// With the middle tile out, the two ends no longer touch, so they form two chunks of one where
// three joinable tiles would form one.
TEST(MatchLogicHandler, FallingAndDelayFlaggedBlocksJoinNoChunk) {
  GridMatchBoard board({"aaa"});
  board.cells.At(1, 0).falling = true;
  MatchLogicHandler handler(board);
  handler.PreProcessMatchBoard();
  EXPECT_EQ(handler.matchGroup().size(), 2u);
  // The first flag is lowered before the second is raised, so the next count depends on
  // delayedClear alone.
  board.cells.At(1, 0).falling = false;
  board.cells.At(1, 0).delayedClear = true;
  handler.PreProcessMatchBoard();
  EXPECT_EQ(handler.matchGroup().size(), 2u);
}

// From (0, 0) the search goes up to (0, 1), right to (1, 1) and down to (1, 0); a breadth-first
// search would list (1, 0) before (1, 1). Up means y + 1 here, unlike DIR::UP. The order matters
// because GetBestNode takes the middle candidate by index: all four cells have weight 2, so node 2
// at (1, 1) would be the centre.
TEST(MatchLogicHandler, SearchOrderDepthFirstLeftUpRightDown) {
  GridMatchBoard board({"aa", "aa"});
  MatchLogicHandler handler(board);
  handler.PreProcessMatchBoard();
  ASSERT_EQ(handler.matchGroup().size(), 1u);
  const auto& nodes = handler.matchGroup()[0].nodes;
  const std::vector<Vector2Int> expected = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  ASSERT_EQ(nodes.size(), expected.size());
  for (size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(nodes[i].ToVector2Int(), expected[i]);
}

TEST(MatchLogicHandler, RunCounters) {
  // Row 0: a a b a a a ; the run through x = 4 stops at b even though the colour goes on behind it.
  GridMatchBoard board({"aabaaa"});
  MatchLogicHandler handler(board);
  handler.PreProcessMatchBoard();
  const auto colour = EColorType::Blue;  // 'a'
  // The same run must give the same length from its end and from its middle: starting at x = 5 or
  // x = 4 both count cells 3, 4 and 5.
  EXPECT_EQ(handler.GetConsecutiveHoriCount(EBlockType::RegularTile, colour, 0, 0, nullptr), 2);
  EXPECT_EQ(handler.GetConsecutiveHoriCount(EBlockType::RegularTile, colour, 5, 0, nullptr), 3);
  EXPECT_EQ(handler.GetConsecutiveHoriCount(EBlockType::RegularTile, colour, 4, 0, nullptr), 3);
  // The centre counts untested.
  EXPECT_EQ(handler.GetConsecutiveHoriCount(EBlockType::RegularTile, colour, 2, 0, nullptr), 6);
  EXPECT_EQ(handler.GetConsecutiveVertCount(EBlockType::RegularTile, colour, 0, 0, nullptr), 1);

  // Tile 4 keeps its colour but may not match, so from x = 3 the run ends at once on both sides
  // and tile 5 is out of reach.
  board.cells.At(4, 0).matchable = false;
  handler.PreProcessMatchBoard();
  // The list starts with a cell from outside the run, to show that the counter appends behind what
  // is there and does not clear it.
  std::vector<TileCoordinate> list{TileCoordinate(5, 0)};
  EXPECT_EQ(handler.GetConsecutiveHoriCount(EBlockType::RegularTile, colour, 3, 0, &list), 1);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].ToVector2Int(), (Vector2Int{3, 0}));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
