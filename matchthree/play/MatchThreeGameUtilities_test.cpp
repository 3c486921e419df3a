// The level controller's utilities: the boss hit of a cleared tile on a boss level, and the HUD
// anchors without a HUD.
#include <gtest/gtest.h>

#include <string>

#include "matchthree/board/levelgen/LevelSource.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"
#include "testing/board/PieceRates.h"
#include "testing/board/PresetBoards.h"

namespace Harrowind::TQV::MatchThree {
namespace {

TEST(MatchThreeGameUtilities, OnABossLevelAClearedTileHitsTheBossButACupcakeNever) {
  BoardLogCapture quiet;
  LevelPlayRig rig(8);
  const VictoryCondition boss = BossGoal();
  rig.Load(BossLevel());
  ASSERT_GE(rig.game->BossObjectiveIndex(), 0);
  const auto hits = [&] { return rig.board->GetClearedBlockCount(boss.piece, false); };
  const int32_t before = hits();
  rig.game->OnMatchBlockCleared(Piece(EBlockType::Cupcake, EColorType::None), TileCoordinate(0, 0));
  EXPECT_EQ(hits(), before);
  rig.game->OnMatchBlockCleared(Piece(EBlockType::RegularTile, EColorType::Red), TileCoordinate(0, 0));
  EXPECT_EQ(hits(), before + 1);
  // The boss's own clear deals no hit to itself.
  rig.game->OnMatchBlockCleared(boss.piece, TileCoordinate(1, 1));
  EXPECT_EQ(hits(), before + 1);
}

TEST(MatchThreeGameUtilities, WithoutAHudEveryAnchorIsTheDefaultPoint) {
  LevelPlayRig rig(8);
  const Vector3 fallback = rig.game->TargetPosDefault;
  for (const int32_t slot : {-1, 0, 3, 4}) {
    EXPECT_EQ(rig.game->VictoryConditionPosition(slot), fallback) << slot;
    EXPECT_EQ(rig.game->RewardsPosition(slot), fallback) << slot;
  }
  EXPECT_EQ(rig.game->SpellbookChargerPosition(), fallback);
  EXPECT_EQ(rig.game->BossHeadPosition(), fallback);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
