// The level controller's utilities: the boss hit of a cleared tile on a boss level, and the HUD
// anchors without a HUD.
#include <gtest/gtest.h>

#include <string>

#include "matchthree/board/levelgen/LevelSource.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

PuzzlePiece Piece(EBlockType type, EColorType color) { return PuzzlePiece(type, 0, color, ETagType::None, 0, 0); }

TEST(MatchThreeGameUtilities, OnABossLevelAClearedTileHitsTheBossButACupcakeNever) {
  BoardLogCapture quiet;
  LevelPlayRig rig(8);
  LevelData level = LevelSource::Parse("limit 20\ncolors Red Green Blue Yellow\ngoal Red 10\nboard\n"
                                       "Y B G R Y\n"
                                       "B G R Y B\n"
                                       "G R Y B G\n"
                                       "R Y B G R\n",
                                       "test.txt");
  level.setting.levelType = ELevelType::BossAttack;
  VictoryCondition boss;
  boss.piece = PuzzlePiece(EBlockType::BossAttack, 0, EColorType::None, ETagType::None, 1, 1);
  boss.numValue = 5;
  level.victoryConditions.push_back(boss);
  rig.Load(std::move(level));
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
