// The pre-fall step: straight falls, falls through gaps, slides under walls and where the sideways
// search stops, spawner refills and the fall timing; the exchange of two tiles, the refill's
// forced piece, the board's tile counts and the fill tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/mechanics/generator/BoardGenerator.h"
#include "testing/board/BoardTestRig.h"
#include "testing/board/BoardLogCapture.h"
#include "matchthree/board/level/LevelData.h"
#include "platform/engine/Time.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

PuzzlePiece Regular(EColorType color) { return PuzzlePiece(EBlockType::RegularTile, 0, color, ETagType::None, 0, 0); }

// A board drawn as rows from the top: 'o' a tile, '.' a cleared cell, '#' a wall, '_' a gap,
// 'S' a cleared spawner cell.
struct FallRig {
  std::vector<std::string> rows;
  BoardTestRig rig;
  Grid2D<MatchThreeBlock*> original;

  explicit FallRig(std::vector<std::string> layout)
      : rows(std::move(layout)),
        rig(static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size())),
        original(rig.board->gridX, rig.board->gridY, nullptr) {
    MatchThreeBoard& b = *rig.board;
    for (int32_t y = 0; y < b.gridY; ++y) {
      for (int32_t x = 0; x < b.gridX; ++x) {
        MatchThreeBlock* block = rig.At(x, y);
        original(x, y) = block;
        switch (rows[static_cast<size_t>(b.gridY - 1 - y)][static_cast<size_t>(x)]) {
          case '.': block->SetInitialCleared(); break;
          case '#': block->SetFlagsForSpecialGrid({EGridType::Wall}); break;
          case '_': block->SetFlagsForSpecialGrid({EGridType::Gap}); break;
          case 'S':
            block->SetInitialCleared();
            b.grids.SetGridTypes(x, y, {EGridType::Spawner});
            break;
          default: break;
        }
      }
    }
  }

  MatchThreeBoard& board() const { return *rig.board; }
  MatchThreeBlock* At(int32_t x, int32_t y) const { return rig.At(x, y); }
  MatchThreeBlock* Was(int32_t x, int32_t y) const { return original(x, y); }

  std::vector<MatchThreeBlock*> Prefall(float multiplier = 1.0f) {
    std::vector<MatchThreeBlock*> news;
    board().PrefallingBlocks(multiplier, news);
    return news;
  }
  // A tile's fall path as cells.
  Cells Path(const MatchThreeBlock& block) const {
    const Vector3 start = board().gridStartPoint();
    Cells cells;
    for (const Vector2& p : block.targetBlockPositions)
      cells.emplace_back(static_cast<int32_t>(std::lround(p.x - start.x)),
                         static_cast<int32_t>(std::lround(p.y - start.y)));
    return cells;
  }
  Vector3 World(float x, float y) const {
    const Vector3 start = board().gridStartPoint();
    return {start.x + x, start.y + y, start.z};
  }
};

void ExpectAt(const Vector3& actual, const Vector3& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
}

TEST(MatchThreeBoardFalling, ColumnFallsCellByCell) {
  FallRig r({"o", "o", ".", "o", "o"});
  MatchThreeBlock* hole = r.Was(0, 2);
  EXPECT_TRUE(r.board().hasBlocksSpawnFalling());
  EXPECT_TRUE(r.Prefall().empty());

  // Row 3 moves to row 2, then the same pass finds row 3 empty and moves row 4 down.
  EXPECT_EQ(r.At(0, 2), r.Was(0, 3));
  EXPECT_EQ(r.At(0, 3), r.Was(0, 4));
  EXPECT_EQ(r.At(0, 4), hole);
  EXPECT_EQ(r.Path(*r.At(0, 2)), (Cells{{0, 3}, {0, 2}}));
  EXPECT_EQ(r.Path(*r.At(0, 3)), (Cells{{0, 4}, {0, 3}}));
  EXPECT_TRUE(r.At(0, 2)->falling);
  ExpectAt(r.At(0, 2)->moveTargetPos, r.World(0, 2));
  // The emptied tile waits, invisible, where the last falling tile came from.
  EXPECT_TRUE(hole->cleared());
  ExpectAt(hole->transform()->position(), r.World(0, 4));
  EXPECT_EQ(r.board().fallingBlocks.size(), 2u);
  EXPECT_FALSE(r.board().hasBlocksSpawnFalling());

  // A further step moves nothing and starts every fall path afresh.
  r.Prefall();
  EXPECT_EQ(r.At(0, 2), r.Was(0, 3));
  EXPECT_TRUE(r.Path(*r.At(0, 2)).empty());
}

TEST(MatchThreeBoardFalling, TilesFallThroughGapsAndSlideInUnderWalls) {
  {
    FallRig gap({"o", "_", "."});
    gap.Prefall();
    EXPECT_EQ(gap.At(0, 0), gap.Was(0, 2));
    EXPECT_EQ(gap.At(0, 1), gap.Was(0, 1));
    EXPECT_EQ(gap.Path(*gap.At(0, 0)), (Cells{{0, 2}, {0, 1}, {0, 0}}));
  }

  FallRig wall({"o#o", "o.o"});
  MatchThreeBlock* slider = wall.Was(0, 1);
  wall.Prefall();
  // The left neighbour above is looked at first; it crosses at its own height, then drops.
  EXPECT_EQ(wall.At(1, 0), slider);
  EXPECT_EQ(wall.Path(*slider), (Cells{{1, 1}, {1, 0}, {1, 0}}));
  EXPECT_FLOAT_EQ(slider->xDiff, 1.0f);
  EXPECT_TRUE(wall.At(0, 1)->cleared());
  EXPECT_EQ(wall.At(2, 1), wall.Was(2, 1));
}

TEST(MatchThreeBoardFalling, SidewaysSearchStopsAtBlockers) {
  struct Case {
    std::vector<std::string> layout;
    bool filled;
  };
  const Case cases[] = {
      {{"ooo", "###", "o.o"}, false},  // walls on both sides
      {{"ooo", ".##", "o.o"}, false},  // the right-hand wall ends the search before the next row
      {{"ooo", "##.", "o.o"}, true},   // a left-hand wall only closes the left side
      {{"ooo", "_#o", "o.o"}, true},   // a gap blocks like a wall
      {{"ooo", "_#_", "o.o"}, false},
  };
  for (const Case& c : cases) {
    FallRig r(c.layout);
    const std::string name = c.layout[1];
    EXPECT_EQ(r.board().IsLookLeftAndRightForBlock(1, 0), c.filled) << name;
    EXPECT_EQ(r.board().LookLeftAndRightForBlock(1, 0), c.filled) << name;
    EXPECT_EQ(r.At(1, 0)->cleared(), !c.filled) << name;
  }
  // Nothing at all reaches a cell closed in on every side.
  FallRig closed({"ooo", "###", "o.o"});
  closed.Prefall();
  EXPECT_TRUE(closed.At(1, 0)->cleared());
  EXPECT_FALSE(closed.board().hasBlocksSpawnFalling());
  EXPECT_FALSE(closed.board().LookUpForBlock(1, 0));
  EXPECT_FALSE(closed.board().LookUpForBlock(5, 0));
}

TEST(MatchThreeBoardFalling, SpawnerFeedsAColumnFromAbove) {
  {
    FallRig r({"S", ".", "."});
    EXPECT_TRUE(r.board().hasBlocksSpawnFalling());
    const std::vector<MatchThreeBlock*> news = r.Prefall();
    ASSERT_EQ(news.size(), 3u);
    EXPECT_EQ(r.board().numBlocksGenerated, std::vector<int32_t>{3});
    for (int32_t y = 0; y < 3; ++y) {
      MatchThreeBlock* tile = r.At(0, y);
      EXPECT_EQ(news[static_cast<size_t>(y)], tile);
      EXPECT_FALSE(tile->cleared());
      EXPECT_TRUE(tile->justGenerated);
      EXPECT_TRUE(tile->falling);
      // No generator and no level: a blue regular tile.
      EXPECT_EQ(tile->blockType(), EBlockType::RegularTile);
      EXPECT_EQ(tile->ColorType(), EColorType::Blue);
      ExpectAt(tile->moveTargetPos, r.World(0, static_cast<float>(y)));
      // The new tiles queue up 1, 2 and 3 cells above the spawner.
      ExpectAt(tile->transform()->position(), r.World(0, 2.0f + static_cast<float>(y + 1)));
    }
    EXPECT_EQ(r.Path(*r.At(0, 0)), (Cells{{0, 2}, {0, 1}, {0, 0}}));
    EXPECT_EQ(r.Path(*r.At(0, 2)), (Cells{{0, 2}}));
  }

  // Without a generator the colour comes from the level's regular-tile rates.
  FallRig level({"S"});
  auto data = std::make_shared<LevelData>();
  PuzzleRate rate;
  rate.piece = Regular(EColorType::Green);
  rate.rate = 1;
  data->rates = {rate};
  level.board().activeLevel = data;
  level.Prefall();
  EXPECT_EQ(level.At(0, 0)->ColorType(), EColorType::Green);
}

TEST(MatchThreeBoardFalling, FallTimingStaggersEachColumnFromTheBottom) {
  const float dt = Engine::Time::deltaTime();
  const float accel = std::max(60.0f, dt > 0.0f ? 1.0f / dt : 0.0f);

  {
    FallRig r({"So", ".o", ".o"});
    r.Prefall();
    for (int32_t y = 0; y < 3; ++y) {
      EXPECT_FLOAT_EQ(r.At(0, y)->waitToFallTime, 0.2f * static_cast<float>(y) * 0.05f) << y;
      EXPECT_FLOAT_EQ(r.At(0, y)->acceleration, accel) << y;
      EXPECT_FLOAT_EQ(r.At(0, y)->xDiff, 0.0f);
      EXPECT_FALSE(r.At(1, y)->falling);
    }
    EXPECT_EQ(r.board().fallingBlocks.size(), 2u);
  }

  // The end-of-level speed-up multiplies the acceleration and keeps the waits the tiles have.
  FallRig fast({"S", ".", "."});
  for (int32_t y = 0; y < 3; ++y) fast.At(0, y)->waitToFallTime = 0.3f;
  fast.Prefall(2.0f);
  for (int32_t y = 0; y < 3; ++y) {
    EXPECT_FLOAT_EQ(fast.At(0, y)->waitToFallTime, 0.3f);
    EXPECT_FLOAT_EQ(fast.At(0, y)->acceleration, accel * 2.0f);
  }
}

TEST(MatchThreeBoardFalling, SwapBlockObjectOfTwoClearedTiles) {
  FallRig r({".."});
  MatchThreeBlock* a = r.At(0, 0);
  MatchThreeBlock* b = r.At(1, 0);
  {
    BoardLogCapture log;
    EXPECT_FALSE(r.board().SwapBlockObject(a, b, true));
    EXPECT_TRUE(log.Contains("[ TRACE ] SwitchBlocks failed : "));
    EXPECT_EQ(r.At(0, 0), a);
    EXPECT_FALSE(a->falling);
  }
  EXPECT_TRUE(r.board().SwapBlockObject(a, b, false));
  EXPECT_EQ(r.At(0, 0), b);
  EXPECT_EQ(r.At(1, 0), a);
  EXPECT_EQ(a->tilePos()->x(), 1);
  EXPECT_TRUE(a->targetBlockPositions.empty());
  EXPECT_FALSE(r.board().SwapBlockObject(a, nullptr, false));
}

// The board always has its generator: the queued forced piece goes to the new tile first.
TEST(MatchThreeBoardFalling, RefillTakesTheForcedPieceFirst) {
  FallRig r({"S"});
  std::vector<MatchThreeBlock*> news = r.Prefall();
  r.board().AddForcedBlock(PuzzlePiece(EBlockType::HourGlass, 0, EColorType::None, ETagType::None, 0, 0), true);
  BoardLogCapture log;
  r.board().GenerateBlocks(news);
  EXPECT_TRUE(log.Contains("[TRACE] GenerateBlocks 1"));
  EXPECT_TRUE(news.empty());
  EXPECT_EQ(r.At(0, 0)->blockType(), EBlockType::HourGlass);
  EXPECT_EQ(r.board().blockGenerator->ForcedBlockCount(), 0);
  EXPECT_FALSE(r.board().difficultyHandler.filteredDropPieces().has_value());
}

TEST(MatchThreeBoardFalling, GetBlockCountsCountsMatchableTilesByTypeAndColour) {
  // Two blue, five green, five purple, one more purple just dropped in, one cleared red.
  const EColorType colours[] = {EColorType::Blue,   EColorType::Blue,   EColorType::Green,  EColorType::Green,
                                EColorType::Green,  EColorType::Green,  EColorType::Green,  EColorType::Purple,
                                EColorType::Purple, EColorType::Purple, EColorType::Purple, EColorType::Purple,
                                EColorType::Purple, EColorType::Red};
  BoardTestRig rig(14, 1);
  for (int32_t x = 0; x < 14; ++x) rig.At(x, 0)->SetPuzzlePiece(Regular(colours[x]));
  rig.At(12, 0)->justGenerated = true;
  rig.At(13, 0)->SetInitialCleared();
  MatchThreeBoard& board = *rig.board;

  EColorType colour = EColorType::None;
  // A tie keeps the first colour found.
  EXPECT_EQ(board.GetBlockCounts(board.colorCounts, colour, false, EBlockType::None), 5);
  EXPECT_EQ(colour, EColorType::Green);
  const auto regular = static_cast<int32_t>(EBlockType::RegularTile);
  EXPECT_EQ(board.colorCounts(regular, static_cast<int32_t>(EColorType::Blue)), 2);
  EXPECT_EQ(board.colorCounts(regular, static_cast<int32_t>(EColorType::Red)), 0);

  EXPECT_EQ(board.GetBlockCounts(board.colorCounts, colour, true, EBlockType::RegularTile), 6);
  EXPECT_EQ(colour, EColorType::Purple);
  EXPECT_EQ(board.GetBlockCounts(board.colorCounts, colour, true, EBlockType::Basket), 0);
  EXPECT_EQ(colour, EColorType::None);
}

TEST(MatchThreeBoardFalling, FillTests) {
  // Column 0: a wall on top; column 1: a spawner at row 1.
  FallRig r({"#o", "..", "o.", ".S", ".."});
  MatchThreeBoard& b = r.board();
  EXPECT_EQ(b.LocateBottomClearedBlockY(0, 4), 0);
  EXPECT_EQ(b.LocateBottomClearedBlockY(0, 5), -1);  // the wall stops the scan at once
  EXPECT_EQ(b.LocateBottomClearedBlockY(0, 0), -1);
  EXPECT_EQ(b.LocateBottomClearedBlockY(1, 4), 3);  // stops above the spawner's upper neighbour

  EXPECT_TRUE(b.IsBlockedByWall(0, 0));
  EXPECT_FALSE(b.IsBlockedByWall(1, 0));
  EXPECT_TRUE(b.IsBlockedByWall(1, 2));  // past the top row

  EXPECT_TRUE(b.IsBoardFillByFinalBlock(0, 2));
  EXPECT_TRUE(b.IsBoardFillByFinalBlock(0, 4));
  EXPECT_FALSE(b.IsBoardFillByFinalBlock(0, 0));
  EXPECT_FALSE(b.IsBoardFillByFinalBlock(2, 0));
  r.At(0, 2)->transform()->SetPosition(r.World(0.0f, 2.5f));
  EXPECT_FALSE(b.IsBoardFillByFinalBlock(0, 2));
  r.At(0, 2)->transform()->SetPosition(r.World(0.0f, 2.0f));
  r.At(0, 2)->SetFalling(true);
  EXPECT_FALSE(b.IsBoardFillByFinalBlock(0, 2));
}

TEST(MatchThreeBoardFalling, ClearBlocksForCheckMatchesResetsStuckData) {
  BoardTestRig rig(2, 1);
  MatchThreeBlock* block = rig.At(1, 0);
  block->stuckTime = 2.0f;
  block->shouldFreeze = true;
  block->stuckByBlock = TileCoordinate(0, 0);
  rig.board->ClearBlocksForCheckMatches();
  EXPECT_EQ(block->stuckTime, 0.0f);
  EXPECT_FALSE(block->shouldFreeze);
  EXPECT_EQ(block->stuckByBlock, TileCoordinate(-1, -1));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
