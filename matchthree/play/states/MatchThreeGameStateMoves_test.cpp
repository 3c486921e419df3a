// The move states on small boards of preset colours: how the swap animates (a pair of power
// tiles, a fence between the cells), the random strike landing all of its hits before the match
// check, and the clouds drifting after a move.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/levelgen/LevelSource.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "matchthree/play/states/IdleAfterCascade.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"
#include "testing/board/PresetBoards.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The limit handed to every Settle call here. Each result is asserted, so a board that does not
// come to rest within it fails the test at that point.
constexpr int Budget = 600;

// Measures in the plane only: z is left out, so a tile drawn nearer or farther during a swap does
// not count as having moved.
float Distance(Vector3 a, Vector3 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

TEST(MatchThreeGameStateMoves, TwoSwappedPowerTilesMoveOnlyTheSource) {
  BoardLogCapture log;
  LevelPlayRig rig(5);
  rig.Load(MatchingBoard());
  ASSERT_TRUE(rig.Settle(Budget));
  MatchThreeBlock* src = rig.board->GetBlock(0, 0);
  MatchThreeBlock* dest = rig.board->GetBlock(1, 0);
  // The pieces are written into tiles that have already settled, so the pair is in place without
  // the board having to produce power tiles by play.
  src->SetPuzzlePiece(PuzzlePiece(EBlockType::PowerTileHorizontal, 0, EColorType::Red, ETagType::None, 0, 0));
  dest->SetPuzzlePiece(PuzzlePiece(EBlockType::PowerTileVertical, 0, EColorType::Blue, ETagType::None, 0, 0));
  ASSERT_TRUE(src->IsPowerTile() && dest->IsPowerTile());
  const Vector3 srcStart = src->transform()->position();
  const Vector3 destStart = dest->transform()->position();

  ASSERT_TRUE(rig.Swap(src, dest));
  rig.runtime.RunFrames(1);
  ASSERT_EQ(rig.board->Current(), MatchThreeState::ResolveMoves);
  // One frame has already brought the board into ResolveMoves; these six let the animation get far
  // enough to measure while the swap is still being shown.
  rig.runtime.RunFrames(6);
  EXPECT_GT(Distance(src->transform()->position(), srcStart), 0.1f);
  // The exact zero is deliberate: a held destination must not be moved at all, whereas the source
  // only has to be clearly on its way.
  EXPECT_EQ(Distance(dest->transform()->position(), destStart), 0.0f);
}

TEST(MatchThreeGameStateMoves, AFencedSwapBumpsBothTilesPartOfTheWayAndBackThenChecksMatches) {
  BoardLogCapture log;
  LevelPlayRig rig(5);
  rig.Load(MatchingBoard());
  ASSERT_TRUE(rig.Settle(Budget));
  auto fence = std::make_shared<FenceBlock>(2, 3);
  // The fence line joins the nodes of the same two cells, (2, 3) and (3, 3), that are swapped
  // below.
  fence->Add(FenceLine(FenceNode(2, 3), FenceNode(3, 3)));
  rig.board->grids.AddFenceBlock(fence);
  MatchThreeBlock* src = rig.board->GetBlock(2, 3);
  MatchThreeBlock* dest = rig.board->GetBlock(3, 3);
  const Vector3 srcStart = src->transform()->position();
  const Vector3 destStart = dest->transform()->position();
  // Recording has to start before the swap, because the states passed through are examined only
  // after the board has settled again.
  const auto states = RecordStates(*rig.board);

  ASSERT_TRUE(rig.Swap(src, dest));
  float srcFarthest = 0.0f;
  float destFarthest = 0.0f;
  // The maximum over the frames is kept because a bumping tile ends where it began; its final
  // position alone could not show that it had moved.
  for (int frame = 0; frame < 30; ++frame) {
    rig.runtime.RunFrames(1);
    srcFarthest = std::max(srcFarthest, Distance(src->transform()->position(), srcStart));
    destFarthest = std::max(destFarthest, Distance(dest->transform()->position(), destStart));
  }
  // The cells are one unit apart: each tile turns back at 30 % of the way (the frames sample
  // the eased path close to its turning point).
  for (const float farthest : {srcFarthest, destFarthest}) {
    EXPECT_GT(farthest, 0.2f);
    // The upper bound is BumpShare times the one-unit distance, 0.3, with 1e-4 of room for float
    // rounding.
    EXPECT_LE(farthest, 0.3f + 1e-4f);
  }
  ASSERT_TRUE(rig.Settle(Budget));
  EXPECT_TRUE(Entered(*states, MatchThreeState::CheckMatches));
  // CheckMatches without FadeBlocks means the check ran and cleared nothing. The pointer
  // comparisons that follow then show that both tiles still belong to their old cells.
  EXPECT_FALSE(Entered(*states, MatchThreeState::FadeBlocks));
  EXPECT_EQ(rig.board->GetBlock(2, 3), src);
  EXPECT_EQ(rig.board->GetBlock(3, 3), dest);
  EXPECT_NEAR(Distance(src->transform()->position(), srcStart), 0.0f, 1e-4f);
  EXPECT_NEAR(Distance(dest->transform()->position(), destStart), 0.0f, 1e-4f);
  EXPECT_EQ(rig.game->remainingLimit(), 20);
}

TEST(MatchThreeGameStateMoves, TheRandomStrikeLandsAllThreeHitsOnFreshTargetsBeforeTheMatchCheck) {
  BoardLogCapture log;
  LevelPlayRig rig(7);
  rig.Load(MatchingBoard());
  ASSERT_TRUE(rig.Settle(Budget));
  // The hits still to come when the match check first runs.
  int32_t leftAtCheck = -1;
  // The listener already attached is kept and called from the new one, so whoever was following
  // the state changes still hears them.
  auto listener = rig.board->ChangeListener;
  rig.board->ChangeListener = [&, listener](MatchThreeState state) {
    // Only the first check is recorded. The start value is -1 because 0 is a real count, so a
    // check that never ran cannot pass for one with no hits left.
    if (state == MatchThreeState::CheckMatches && leftAtCheck < 0) leftAtCheck = rig.game->random3BoosterCount;
    if (listener) listener(state);
  };
  if (rig.game->boosterHandler) rig.game->boosterHandler->Activate(BoosterType::Random3Booster);
  else rig.game->armedBooster = BoosterType::Random3Booster;
  rig.game->random3BoosterCount = 3;
  // A set, because one target is seen again over several frames. Three entries therefore mean
  // three different cells; a hit repeated on a cell would leave only two.
  std::set<std::pair<int32_t, int32_t>> targets;
  rig.board->ChangeState(MatchThreeState::BoosterAnim, true);
  // Stops as soon as the board leaves BoosterAnim, so later positions are not sampled; the 20
  // frames bound the loop if it never leaves.
  for (int frame = 0; frame < 20 && rig.board->Current() == MatchThreeState::BoosterAnim; ++frame) {
    rig.runtime.RunFrames(1);
    const Vector2 at = rig.game->boosterTargetBlockPosition;
    targets.emplace(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
  }
  EXPECT_EQ(targets.size(), 3u);
  // Tested before Settle is called, so the first match check must already have run by the time the
  // loop ends.
  EXPECT_EQ(leftAtCheck, 0);
  ASSERT_TRUE(rig.Settle(Budget));
  EXPECT_GE(rig.ClearedTiles(), 3);
  // _Count stands for no booster: the strike has to be disarmed once it is spent.
  EXPECT_EQ(rig.game->ActiveBoosterType(), BoosterType::_Count);
}

TEST(MatchThreeGameStateMoves, OfTwoCloudsAimingAtOneCellOnlyTheFirstMoves) {
  BoardLogCapture log;
  LevelPlayRig rig(5);
  rig.Load(MatchingBoard());
  ASSERT_TRUE(rig.Settle(Budget));
  MatchThreeBoard& board = *rig.board;
  // Creates a cover and enters it in the grid as well, returning the pointer so that the test can
  // later tell which cloud ended up in which cell.
  const auto cover = [&](int32_t x, int32_t y, EBlockType type) {
    MatchBaseBlock* block = board.CreateCoverBlock(ELayerZ::CoverGrid, TileCoordinate(x, y),
                                                   PuzzlePiece(type, 1, EColorType::None, ETagType::None, 0, 0));
    board.grids.SetCover(x, y, block);
    return block;
  };
  // The first cloud drifts right onto (1, 1); the second, blocked on its right, aims there too.
  MatchBaseBlock* first = cover(0, 1, EBlockType::CloudFace);
  MatchBaseBlock* second = cover(2, 1, EBlockType::CloudFace);
  cover(3, 1, EBlockType::Clouds);
  // The drift is started directly, without playing a move, so nothing but the three covers decides
  // the outcome.
  IdleAfterCascade::CloudFaces(board);
  rig.runtime.RunFrames(90);
  EXPECT_EQ(board.GetCoverBlock(1, 1), first);
  EXPECT_EQ(board.GetCoverBlock(2, 1), second);
  ASSERT_NE(first->tilePos(), nullptr);
  // The cloud's own coordinates are checked besides the grid entry, since the two are separate
  // records that must agree after a move.
  EXPECT_EQ(first->tilePos()->x(), 1);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
