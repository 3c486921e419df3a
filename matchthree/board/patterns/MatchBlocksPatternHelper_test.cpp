/*
 * Checks the area shapes, the cells and blocks they select on a board, and the cutting of a level
 * into chunks. Shapes are compared with drawings in text, then placed on grids to pin centring,
 * clipping and order. Fetched blocks are traced back to their cells through the rig, and small
 * levels drawn as text feed the chunk search. Most results are compared as plain lists of x, y
 * pairs, so a change of visiting order fails a test as surely as a wrong cell.
 */
#include "matchthree/board/patterns/MatchBlocksPatternHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "testing/board/BoardTestRig.h"
#include "matchthree/board/level/LevelData.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using Helper = MatchBlocksPatternHelper;
using Cells = std::vector<std::pair<int32_t, int32_t>>;

// Keeps the order of the input. Pairs compare by x and then y, the same order in which covered
// cells are promised.
Cells ToPairs(const std::vector<TileCoordinate>& cells) {
  Cells out;
  for (const TileCoordinate& c : cells) out.emplace_back(c.x(), c.y());
  return out;
}

// The board cells the blocks stand on, read back from the rig's grid.
Cells CellsOf(const BoardTestRig& rig, const std::vector<MatchThreeBlock*>& blocks) {
  Cells out;
  for (MatchThreeBlock* block : blocks) {
    // Blocks are matched by pointer, not by content, so two alike tiles cannot be mistaken for
    // each other. The flag ends both loops at the first hit.
    bool found = false;
    for (int32_t x = 0; x < rig.board->gridX && !found; ++x)
      for (int32_t y = 0; y < rig.board->gridY && !found; ++y)
        if (rig.At(x, y) == block) {
          out.emplace_back(x, y);
          found = true;
        }
    // A block that is not found adds no cell, so the caller's comparison of lists fails as well.
    EXPECT_TRUE(found) << "a fetched block is not on the board";
  }
  return out;
}

// The drawings repeat the shapes independently of the header, top row first, so an accidental edit
// of a single cell there shows up with its row and column.
TEST(MatchBlocksPatternHelper, ShapeTable) {
  struct Case {
    const char* name;
    const AreaPattern& pattern;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases{
      {"BoxPattern", Helper::BoxPattern, {"111", "111", "111"}},
      {"BigBoxPattern", Helper::BigBoxPattern, {"11111", "11111", "11111", "11111", "11111"}},
      {"CrossShapePattern", Helper::CrossShapePattern, {"010", "111", "010"}},
      {"circlePattern", Helper::circlePattern, {"01110", "11111", "11111", "11111", "01110"}},
      {"bigCirclePattern",
       Helper::bigCirclePattern,
       {"0011100", "0111110", "1111111", "1111111", "1111111", "0111110", "0011100"}},
      {"heartPattern", Helper::heartPattern, {"0110110", "1111111", "1111111", "0111110", "0011100", "0001000"}},
      {"bigHeartPattern",
       Helper::bigHeartPattern,
       {"011101110", "111111111", "111111111", "111111111", "011111110", "001111100", "000111000", "000010000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sizes must agree before the loops run, since the pattern's own size bounds the indexing
    // into the strings.
    ASSERT_EQ(c.pattern.Rows(), static_cast<int32_t>(c.rows.size()));
    ASSERT_EQ(c.pattern.Columns(), static_cast<int32_t>(c.rows[0].size()));
    for (int32_t r = 0; r < c.pattern.Rows(); ++r)
      for (int32_t col = 0; col < c.pattern.Columns(); ++col)
        EXPECT_EQ(c.pattern.At(r, col), c.rows[static_cast<size_t>(r)][static_cast<size_t>(col)] - '0')
            << "row " << r << " column " << col;
  }
}

TEST(MatchBlocksPatternHelper, SquareShapesAreCentredOnTheCell) {
  // On a board large enough that nothing is cut off.
  struct Case {
    const char* name;
    const AreaPattern& pattern;
    int32_t reach;
    size_t count;
  };
  // Reach is the distance from the centre to the furthest covered column or row. The counts follow
  // from the drawings: the circle is 25 cells less 4 corners, 21, and the big circle has rows of
  // 3, 5, 7, 7, 7, 5 and 3, 37 in all.
  const std::vector<Case> cases{{"box", Helper::BoxPattern, 1, 9},
                                {"big box", Helper::BigBoxPattern, 2, 25},
                                {"cross", Helper::CrossShapePattern, 1, 5},
                                {"circle", Helper::circlePattern, 2, 21},
                                {"big circle", Helper::bigCirclePattern, 3, 37}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Cells cells = ToPairs(Helper::CoveredCells(TileCoordinate(10, 10), c.pattern, 20, 20));
    // Also guards the dereferences below, because minmax_element on an empty list returns the end
    // iterator.
    ASSERT_EQ(cells.size(), c.count);
    // Pairs are ordered by x first, so this finds the extremes of x only; y needs the loop of its
    // own.
    const auto [minX, maxX] = std::minmax_element(cells.begin(), cells.end());
    EXPECT_EQ(minX->first, 10 - c.reach);
    EXPECT_EQ(maxX->first, 10 + c.reach);
    // Both starting values lie outside the 20 x 20 board, so the first cell replaces them.
    int32_t minY = 100, maxY = -100;
    for (const auto& cell : cells) minY = std::min(minY, cell.second), maxY = std::max(maxY, cell.second);
    EXPECT_EQ(minY, 10 - c.reach);
    EXPECT_EQ(maxY, 10 + c.reach);
    EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end())) << "ordered by x, then y";
  }
}

// Guards the vertical flip: pattern row 0 must land on the highest y. The heart has 6 rows and 7
// columns, both halved to 3, so around (4, 4) it spans x 1 to 7 and y 1 to 6, with its tip at y 1.
TEST(MatchBlocksPatternHelper, HeartsPointDown) {
  const Cells heart = ToPairs(Helper::CoveredCells(TileCoordinate(4, 4), Helper::heartPattern, 9, 9));
  const std::set<std::pair<int32_t, int32_t>> heartSet(heart.begin(), heart.end());
  EXPECT_EQ(heart.size(), 27u);
  EXPECT_TRUE(heartSet.contains({4, 1})) << "tip";
  EXPECT_FALSE(heartSet.contains({3, 1}));
  for (const int32_t x : {2, 3, 5, 6}) EXPECT_TRUE(heartSet.contains({x, 6})) << x;
  EXPECT_FALSE(heartSet.contains({4, 6})) << "the notch of the top row";
  for (const auto& [x, y] : heart) {
    EXPECT_TRUE(x >= 1 && x <= 7) << x;
    EXPECT_TRUE(y >= 1 && y <= 6) << y;
  }

  // With 8 rows and 9 columns both halves are 4, so the shape spans x 0 to 8 and y 0 to 7 and just
  // fits the 9 x 9 board. Its 49 cells would be fewer if any were cut off.
  const Cells big = ToPairs(Helper::CoveredCells(TileCoordinate(4, 4), Helper::bigHeartPattern, 9, 9));
  const std::set<std::pair<int32_t, int32_t>> bigSet(big.begin(), big.end());
  EXPECT_EQ(big.size(), 49u);
  EXPECT_TRUE(bigSet.contains({4, 0})) << "tip";
  EXPECT_FALSE(bigSet.contains({4, 7})) << "the notch of the top row";
  EXPECT_TRUE(bigSet.contains({1, 7}) && bigSet.contains({7, 7}));
  EXPECT_FALSE(bigSet.contains({0, 7}) || bigSet.contains({8, 7}));
  EXPECT_TRUE(bigSet.contains({0, 6}) && bigSet.contains({8, 6}));
}

TEST(MatchBlocksPatternHelper, CellsOffTheBoardAreLeftOut) {
  // Only the quarter with x and y from 0 to 2 remains. It has 8 cells rather than 9, because (2,
  // 2) falls on an uncovered corner of the circle.
  EXPECT_EQ(ToPairs(Helper::CoveredCells(TileCoordinate(0, 0), Helper::circlePattern, 9, 9)),
            (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}}));
  EXPECT_EQ(ToPairs(Helper::CoveredCells(TileCoordinate(8, 8), Helper::BoxPattern, 9, 9)),
            (Cells{{7, 7}, {7, 8}, {8, 7}, {8, 8}}));
  // An empty grid rejects each cell, and a cross centred on (-3, -3) reaches no further than -2. A
  // centre off the board is therefore valid input.
  EXPECT_TRUE(Helper::CoveredCells(TileCoordinate(4, 4), Helper::BigBoxPattern, 0, 0).empty());
  EXPECT_TRUE(Helper::CoveredCells(TileCoordinate(-3, -3), Helper::CrossShapePattern, 9, 9).empty());
}

TEST(MatchBlocksPatternHelper, FetchByEffectType) {
  BoardTestRig rig(9, 9);
  const TileCoordinate centre(4, 4);
  const std::vector<std::pair<EPowerTileEffectType, const AreaPattern*>> table{
      {EPowerTileEffectType::SBombSolo, &Helper::circlePattern},
      {EPowerTileEffectType::SBombSBomCombo, &Helper::bigCirclePattern},
      {EPowerTileEffectType::BoxSolo, &Helper::BoxPattern},
      {EPowerTileEffectType::BoxBoxCombo, &Helper::BigBoxPattern},
      {EPowerTileEffectType::BBombSolo, &Helper::heartPattern},
      {EPowerTileEffectType::SBombBBombCombo, &Helper::heartPattern},
      {EPowerTileEffectType::BBombBBombCombo, &Helper::bigHeartPattern},
      {EPowerTileEffectType::HomingBomb, &Helper::CrossShapePattern},
      {EPowerTileEffectType::BigHomingBomb, &Helper::BoxPattern},
  };
  // Walks the values up to and including Count, so an effect that gains a fetch without an entry
  // in the table above fails here.
  for (int32_t value = 0; value <= static_cast<int32_t>(EPowerTileEffectType::Count); ++value) {
    const auto effect = static_cast<EPowerTileEffectType>(value);
    SCOPED_TRACE(value);
    const auto method = Helper::FindMethod(effect);
    const auto entry = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == effect; });
    if (entry == table.end()) {
      EXPECT_FALSE(method) << "no area shape";
      continue;
    }
    ASSERT_TRUE(method);
    // Equal lists need a block on each covered cell, which the freshly built rig has to supply.
    // From the centre (4, 4) even the largest shape stays on the board.
    EXPECT_EQ(CellsOf(rig, method(*rig.board, centre)),
              ToPairs(Helper::CoveredCells(centre, *entry->second, 9, 9)));
  }
  EXPECT_FALSE(Helper::FindMethod(EPowerTileEffectType::RocketRocketCombo));
  EXPECT_FALSE(Helper::FindMethod(EPowerTileEffectType::FullBlastBoard));
}

TEST(MatchBlocksPatternHelper, FetchReturnsTheBoardBlocksInOrder) {
  BoardTestRig rig(9, 9);
  // Clipping must carry through to the fetch: the list equals the one expected from CoveredCells
  // for the same corner.
  EXPECT_EQ(CellsOf(rig, Helper::FindMethod(EPowerTileEffectType::SBombSolo)(*rig.board, TileCoordinate(0, 0))),
            (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}}));
  EXPECT_EQ(CellsOf(rig, Helper::FetchBlocksCrossShape(*rig.board, TileCoordinate(4, 4))),
            (Cells{{3, 4}, {4, 3}, {4, 4}, {4, 5}, {5, 4}}));

  // A cell without a mid block is skipped.
  rig.board->grids.SetBlock(4, 5, nullptr);
  // The remaining four keep their order and close up, with no null left in the place of (4, 5).
  EXPECT_EQ(CellsOf(rig, Helper::FetchBlocksCrossShape(*rig.board, TileCoordinate(4, 4))),
            (Cells{{3, 4}, {4, 3}, {4, 4}, {5, 4}}));
}

// A level whose middle layer is drawn as text, top row first: R red and B blue regular tiles,
// r a red ice block, N a blank piece (type None, colour None), '.' the all-zero piece.
LevelData LevelFromRows(const std::vector<std::string>& rows) {
  LevelData level;
  const auto height = static_cast<int32_t>(rows.size());
  // The width comes from the first row, so there must be at least one row and the others must be
  // as long.
  const auto width = static_cast<int32_t>(rows[0].size());
  level.Reset(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      PuzzlePiece piece;
      // Turns the drawing over: with three rows, y 0 reads the last string and y 2 the first.
      switch (rows[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(x)]) {
        case 'R': piece = PuzzlePiece(EBlockType::RegularTile, 0, EColorType::Red, ETagType::None, 1, 1); break;
        case 'B': piece = PuzzlePiece(EBlockType::RegularTile, 0, EColorType::Blue, ETagType::None, 1, 1); break;
        case 'r': piece = PuzzlePiece(EBlockType::Ice, 0, EColorType::Red, ETagType::None, 1, 1); break;
        case 'N': piece = PuzzlePiece::BlankPiece(); break;
        // A dot, like any letter not listed, leaves the default-constructed piece, the one the
        // search treats as belonging to no chunk.
        default: break;
      }
      level.gridData.PutBlock(EBlockLayer::Mid, x, y, piece);
    }
  }
  return level;
}

// Keeps the order in which the search added the nodes, which the tests below rely on.
Cells NodesOf(const PuzzleChunk& chunk) {
  Cells out;
  for (const LinkedTileCoordinate& node : chunk.nodes) out.emplace_back(node.x(), node.y());
  return out;
}

TEST(MatchBlocksPatternHelper, OneColourEverywhereIsOneChunkInDepthFirstOrder) {
  const LevelData level = LevelFromRows(std::vector<std::string>(9, "RRRRRRRRR"));
  const std::vector<PuzzleChunk> chunks = Helper::AnalysisChunk(level);
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].block, EBlockType::RegularTile);
  EXPECT_EQ(chunks[0].color, EColorType::Red);

  // Left first, then up: the search climbs column 0, then snakes along the rows from the top
  // down, each row from column 1 in alternating directions.
  Cells expected;
  // Nine cells from the climb and eight from each of nine rows make 81, the whole grid. Row 8 runs
  // from x 1 to 8, row 7 back from 8 to 1.
  for (int32_t y = 0; y < 9; ++y) expected.emplace_back(0, y);
  for (int32_t y = 8; y >= 0; --y)
    for (int32_t k = 1; k < 9; ++k) expected.emplace_back((8 - y) % 2 == 0 ? k : 9 - k, y);
  EXPECT_EQ(NodesOf(chunks[0]), expected);
}

TEST(MatchBlocksPatternHelper, ChunksSplitByTypeColourAndCornerContact) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::pair<EColorType, Cells>> chunks;
  };
  // Chunks are expected in the order their first cells are met, x outer and y inner. In the first
  // case the red cell (0, 0) opens a chunk, the blue region grows from (0, 1) around the centre,
  // and the red (1, 1) comes last because it has no red edge neighbour.
  const std::vector<Case> cases{
      {"regions touching only at a corner",
       {"BBB",
        "BRB",
        "RBB"},
       {{EColorType::Red, {{0, 0}}},
        {EColorType::Blue, {{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}}},
        {EColorType::Red, {{1, 1}}}}},
      {"same colour of another type",
       {"Rr"},
       {{EColorType::Red, {{0, 0}}}, {EColorType::Red, {{1, 0}}}}},
      {"all-zero pieces belong to no chunk, blank pieces do",
       {"N.",
        "N."},
       {{EColorType::None, {{0, 0}, {0, 1}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PuzzleChunk> chunks = Helper::AnalysisChunk(LevelFromRows(c.rows));
    // Stops before the loop could index past the shorter of the two lists.
    ASSERT_EQ(chunks.size(), c.chunks.size());
    for (size_t i = 0; i < chunks.size(); ++i) {
      EXPECT_EQ(chunks[i].color, c.chunks[i].first) << i;
      EXPECT_EQ(NodesOf(chunks[i]), c.chunks[i].second) << i;
    }
  }
  // The table compares only colours and cells, and both chunks of this level are red, so their
  // block types are checked here.
  const std::vector<PuzzleChunk> typed = Helper::AnalysisChunk(LevelFromRows({"Rr"}));
  ASSERT_EQ(typed.size(), 2u);
  EXPECT_EQ(typed[0].block, EBlockType::RegularTile);
  EXPECT_EQ(typed[1].block, EBlockType::Ice);
  EXPECT_TRUE(Helper::AnalysisChunk(LevelFromRows({"...", "..."})).empty());
}

TEST(MatchBlocksPatternHelper, SearchRefusesVisitedForeignAndOutsideCells) {
  // One history and one chunk serve all four calls, so the refused ones must leave both untouched:
  // the final checks find just the one accepted cell.
  const LevelData level = LevelFromRows({"RB"});
  std::map<int32_t, TileCoordinate> history;
  PuzzleChunk red(EBlockType::RegularTile, EColorType::Red);
  EXPECT_FALSE(Helper::RecursiveSearchNode(level, red, TileCoordinate(1, 0), history)) << "blue cell";
  EXPECT_FALSE(Helper::RecursiveSearchNode(level, red, TileCoordinate(-1, 0), history)) << "outside";
  EXPECT_TRUE(Helper::RecursiveSearchNode(level, red, TileCoordinate(0, 0), history));
  // The cell still matches in type and colour, so only the history can refuse it.
  EXPECT_FALSE(Helper::RecursiveSearchNode(level, red, TileCoordinate(0, 0), history)) << "visited";
  EXPECT_EQ(NodesOf(red), (Cells{{0, 0}}));
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history.begin()->first, TileCoordinate(0, 0).GetHashCode());
}

TEST(MatchBlocksPatternHelper, ChunkAcrossALargeGridDoesNotExhaustTheStack) {
  // A single colour makes the search one unbroken path, so its stack grows to 65025 frames, one
  // for each cell, before the first is popped. The frames sit in a vector, not on the call stack.
  const LevelData level = LevelFromRows(std::vector<std::string>(255, std::string(255, 'B')));
  const std::vector<PuzzleChunk> chunks = Helper::AnalysisChunk(level);
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].nodes.size(), 255u * 255u);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
