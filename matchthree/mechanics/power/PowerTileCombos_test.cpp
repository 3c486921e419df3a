// Combinations fired from the queue: rocket and TNT convert the regular tiles they pick, rockets
// crossed, the full blast's timing, and the spell's conversion of the most common colour.
#include <gtest/gtest.h>

#include "testing/board/BoardDamageTestSupport.h"
#include "matchthree/mechanics/power/testing/ParticleTimingOverride.h"
#include "matchthree/mechanics/power/testing/PowerBoardRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using T = EBlockType;
using E = EPowerTileEffectType;
using P = ParticleEffectType;

// Two of the four cells hold the pair, which leaves (0, 1) and (1, 1) as the only regular tiles.
// The combination may take three, so it must take both and no more.
TEST(PowerTileCombos, RocketAndTntConvertExactlyTheTwoRegularTiles) {
  PowerBoardRig rig(2, 2);
  rig.Put(0, 0, T::TNT, EColorType::None)->SetPowerTileEffect(E::RocketTNTCombo);
  // The partner is marked None, so hitting it as well adds neither a second combination nor a
  // rocket of its own to the counts below.
  rig.Put(1, 0, T::PowerTileHorizontal)->SetPowerTileEffect(E::None);
  rig.Hit(0, 0);
  rig.Hit(1, 0);
  rig.handler->ExecutePendingPowerTiles();
  // The direction of each pot is random, so only the sum of both kinds is predictable.
  const auto flights = rig.effects.Of(P::ParticleEffect_FlyingPotHorizontal).size() +
                       rig.effects.Of(P::ParticleEffect_FlyingPotVertical).size();
  EXPECT_EQ(flights, 2u);
  // Each converted tile fired as a rocket once its clear broke it.
  const auto fired =
      rig.effects.Of(P::ParticleEffect_Horizontal).size() + rig.effects.Of(P::ParticleEffect_Vertical).size();
  EXPECT_EQ(fired, 2u);
  EXPECT_TRUE(rig.At(0, 1)->cleared());
  EXPECT_TRUE(rig.At(1, 1)->cleared());
}

TEST(PowerTileCombos, TwoRocketsClearACross) {
  PowerBoardRig rig;
  rig.Put(4, 4, T::PowerTileVertical)->SetPowerTileEffect(E::RocketRocketCombo);
  rig.Hit(4, 4);
  rig.handler->ExecutePendingPowerTiles();
  // Nine cells in the column and nine in the row, with the shared centre counted once.
  EXPECT_EQ(rig.ClearedCount(), 17);
  for (int32_t i = 0; i < 9; ++i) {
    EXPECT_TRUE(rig.At(i, 4)->cleared());
    EXPECT_TRUE(rig.At(4, i)->cleared());
  }
}

TEST(PowerTileCombos, TheFullBlastReachesEveryCellOneIntervalPerStep) {
  PowerBoardRig rig;
  RecordingGame* game = InstallRecordingGame(rig.board());
  rig.Put(4, 4, T::PowerTileRainbowBomb, EColorType::None)->SetPowerTileEffect(E::FullBlastBoard);
  rig.Hit(4, 4);
  rig.handler->ExecutePendingPowerTiles();
  EXPECT_EQ(rig.ClearedCount(), 81);
  // A negative value means no flash seen yet. The row and column sweeps can both flash the same
  // cell, so the earliest delay is kept for each.
  float atOrigin = -1.0f;
  float away = -1.0f;
  for (const PlayedEffect& e : game->Of(P::ParticleEffect_TileFlash)) {
    if (e.cell == TileCoordinate(4, 4) && (atOrigin < 0.0f || e.delay < atOrigin)) atOrigin = e.delay;
    if (e.cell == TileCoordinate(7, 6) && (away < 0.0f || e.delay < away)) away = e.delay;
  }
  // Taking the difference removes the bomb's own animation time: five steps of 0.02 seconds
  // remain.
  EXPECT_NEAR(away - atOrigin, 0.1f, 1e-5f);  // 3 columns and 2 rows away
}

TEST(PowerTileCombos, ARainbowWithARocketTurnsTheMostCommonColourIntoRockets) {
  PowerBoardRig rig(5, 5);
  for (int32_t x = 0; x < 5; ++x) rig.Put(x, 0, T::RegularTile, EColorType::Red);
  rig.Put(0, 1, T::RegularTile, EColorType::Red);
  rig.Put(1, 1, T::RegularTile, EColorType::Red);
  // Seven red, seventeen blue: blue is the spell's colour.
  MatchThreeBlock* bomb = rig.Put(4, 4, T::PowerTileRainbowBomb, EColorType::None);
  bomb->SetPowerTileEffect(E::RainbowPowersCombo);
  bomb->targetBlock = T::PowerTileHorizontal;
  // Executes the bomb directly instead of through the pending queue. The converted tiles can then
  // be counted while they still hold their rocket type.
  rig.handler->ExecutePowerTile(PowerTileHandler::Create(bomb, 0.0f, false));
  int32_t rockets = 0;
  for (const MatchThreeBlock* b : rig.board().BlockGridAll()) {
    // Both directions count, since each tile draws its own whatever targetBlock says.
    const bool turning = b->blockType() == T::PowerTileHorizontal || b->blockType() == T::PowerTileVertical;
    rockets += turning;
    if (turning) {
      EXPECT_TRUE(b->ignorePowerCharge);
    }
  }
  EXPECT_EQ(rockets, 17);
  // The less common red stays as it was.
  EXPECT_EQ(rig.At(0, 0)->blockType(), T::RegularTile);
  EXPECT_EQ(rig.effects.Of(P::ParticleEffect_ProjectileOrb).size(), 17u);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
