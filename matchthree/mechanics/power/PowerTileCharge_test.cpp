// The spell-book charge meter: what an effect earns, the orb that carries it, the fill the screen
// is sent, a meter without a full value, and the books thrown with what a throw spends.
#include <gtest/gtest.h>

#include <vector>

#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/power/testing/ParticleTimingOverride.h"
#include "matchthree/mechanics/power/testing/PowerBoardRig.h"
#include "matchthree/mechanics/power/testing/PowerTestGame.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using T = EBlockType;
using P = ParticleEffectType;

class PowerTileChargeTest : public ::testing::Test {
 protected:
  // A full value of 50 and a charge multiplier of 1 are the baseline that the numbers in these
  // tests rest on. Each fill sent to the screen is kept in order, so a test can check both how
  // many were sent and the last value.
  PowerTileChargeTest() {
    game = PowerTestGame::InstallOn(rig.board());
    rig.board().activeLevel = std::make_shared<LevelData>();
    SetFullValue(50);
    rig.board().turn.SetChargeMultiplier(1.0f);
    rig.board().RaningbowBombChargeListener.Add([this](float fill) { fills.push_back(fill); });
  }
  // Empties the list of full values first, so that the default is the only one left to apply.
  // Passing 0 gives a meter with no full value.
  void SetFullValue(int32_t value) {
    rig.board().Setting->fullChargePoints.clear();
    rig.board().Setting->defaultFullChargePoints = value;
  }
  PowerTileCharge& charge() { return rig.handler->charge; }
  int32_t points() const { return rig.board().PowerTileChargePoints; }
  int32_t RainbowBombs() const {
    int32_t n = 0;
    for (const MatchThreeBlock* b : rig.board().BlockGridAll()) n += b->blockType() == T::PowerTileRainbowBomb;
    return n;
  }

  PowerBoardRig rig{5, 5};
  PowerTestGame* game = nullptr;
  std::vector<float> fills;
};

TEST_F(PowerTileChargeTest, AnEffectEarnsItsRowsPointsWhenItsOrbLands) {
  // Only the last number of each row matters here: the horizontal effect is worth 7 points and the
  // vertical one 0.
  ParticleTimingOverride rows({{P::ParticleEffect_Horizontal, 0, 0, 0, 0, 7}, {P::ParticleEffect_Vertical, 0, 0, 0, 0, 0}});
  rig.board().Setting->chargePointComboMultiplyer = 1.5f;
  struct Case {
    P effect;
    bool noExtra;
    int32_t earned;
  };
  // The second case differs from the first only in noExtra, so its 0 comes from that flag alone.
  // The third is allowed to earn, but its row has nothing to give.
  for (const Case& c : {Case{P::ParticleEffect_Horizontal, false, 10}, Case{P::ParticleEffect_Horizontal, true, 0},
                        Case{P::ParticleEffect_Vertical, false, 0}}) {
    SCOPED_TRACE(System::Enum::ToString(c.effect));
    rig.board().turn.SetChargePoints(0);
    // Drops the requests of the previous case, otherwise its orb would be counted again below.
    rig.effects.requests.clear();
    rig.handler->effects().WithCharge(c.effect, TileCoordinate(2, 2), 0.0f, rig.At(2, 2), c.noExtra);
    // Points are earned by the start listener, not by the request, so the orb does not exist until
    // the effects are started.
    rig.effects.StartAll();
    EXPECT_EQ(points(), 0);  // the points fly to the meter first
    const auto orbs = rig.effects.Of(P::ParticleEffect_SpellbookLightOrb);
    EXPECT_EQ(orbs.size(), c.earned > 0 ? 1u : 0u);
    rig.effects.EndAll();
    EXPECT_EQ(points(), c.earned);  // 7 x 1.5, cut toward zero
  }
}

TEST_F(PowerTileChargeTest, ABlockThatIgnoresChargeStoresNoListener) {
  // The call below passes noExtra as false, so the flag on the block is what suppresses the
  // listener. The effect itself is still created and plays.
  rig.At(2, 2)->ignorePowerCharge = true;
  PowerMoveEffect* effect = rig.handler->effects().WithCharge(P::ParticleEffect_Horizontal, TileCoordinate(2, 2), 0.0f,
                                                              rig.At(2, 2), false);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->StartListenerCount(), 0);
}

TEST_F(PowerTileChargeTest, ABonusLevelEarnsNothingAndTheFillNeverPassesOne) {
  game->bonus = true;
  // Without a source cell there is no orb, so points would count at once if the level allowed
  // them.
  charge().AddPowerTileChargePoints(30, std::nullopt, 0.0f);
  EXPECT_EQ(points(), 0);
  game->bonus = false;
  charge().AddPowerTileChargePoints(120, std::nullopt, 0.0f);
  EXPECT_EQ(points(), 120);
  // One fill for two additions: the refused one in the bonus level sent nothing. The other is 120
  // / 50 = 2.4, clamped to 1, while the points themselves stay at 120.
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_FLOAT_EQ(fills.back(), 1.0f);
  // 120 - 95 leaves 25 points, and 25 / 50 is 0.5.
  charge().SpendPowerTileChargePoints(95);
  EXPECT_FLOAT_EQ(fills.back(), 0.5f);
}

TEST_F(PowerTileChargeTest, OneThrowSpendsEveryWholeFullValue) {
  // 120 holds two whole values of 50, so 100 points are spent, two books are thrown and 20 points
  // remain.
  rig.board().turn.SetChargePoints(120);
  EXPECT_TRUE(charge().CheckFullChargePoint(0.0f));
  int landed = 0;
  EXPECT_TRUE(charge().FireSpawnSpellbook([&] { ++landed; }, 0.0f));
  EXPECT_EQ(points(), 20);
  // The tiles are already rainbow bombs here, before any flight has ended; the callback runs once
  // per book and waits for the landing.
  EXPECT_EQ(RainbowBombs(), 2);
  rig.effects.EndAll();
  EXPECT_EQ(landed, 2);
  EXPECT_FALSE(charge().FireSpawnSpellbook({}, 0.0f));
}

TEST_F(PowerTileChargeTest, TheScreenStartsTheThrow) {
  // One point short of full, so the screen is not even asked.
  rig.board().turn.SetChargePoints(49);
  EXPECT_FALSE(charge().TriggerSpellBookThrowAnimation({}));
  EXPECT_EQ(game->throwsShown, 0);
  rig.board().turn.SetChargePoints(50);
  // The screen accepts the request but does not call back. The 50 points therefore stay unspent,
  // which is why the second trigger below can still succeed.
  game->throwAtOnce = false;
  EXPECT_TRUE(charge().TriggerSpellBookThrowAnimation({}));
  EXPECT_EQ(game->throwsShown, 1);
  EXPECT_EQ(RainbowBombs(), 0);  // nothing thrown until the screen reaches the throw
  game->throwAtOnce = true;
  EXPECT_TRUE(charge().TriggerSpellBookThrowAnimation({}));
  EXPECT_EQ(RainbowBombs(), 1);
  EXPECT_EQ(points(), 0);
}

TEST_F(PowerTileChargeTest, AMeterWithoutAFullValueNeverFills) {
  SetFullValue(0);
  rig.board().turn.SetChargePoints(40);
  EXPECT_FALSE(charge().CheckFullChargePoint(0.0f));
  EXPECT_FALSE(charge().TriggerSpellBookThrowAnimation({}));
  EXPECT_FALSE(charge().FireSpawnSpellbook({}, 0.0f));
  EXPECT_EQ(points(), 40);
  EXPECT_FLOAT_EQ(charge().Fill(), 0.0f);
}

TEST_F(PowerTileChargeTest, AReservedCellGetsTheFirstBook) {
  rig.board().turn.ReserveTarget(3, 1);
  // The other 24 cells hold regular tiles too, so a book placed purely by shuffle would rarely
  // land on the reserved one.
  charge().SpawnSpellbook(1, 0.0f, {});
  EXPECT_EQ(rig.At(3, 1)->blockType(), T::PowerTileRainbowBomb);
  EXPECT_EQ(RainbowBombs(), 1);
}

TEST_F(PowerTileChargeTest, FewerTilesThanBooksLandOnlyOnTheTiles) {
  // Leaves regular tiles only in column 0, five of them. Rockets are no target for a book, so
  // three of the eight books find no place.
  for (const MatchThreeBlock* b : rig.board().BlockGridAll())
    if (b->tilePos()->x() > 0) rig.Put(b->tilePos()->x(), b->tilePos()->y(), T::PowerTileVertical);
  charge().SpawnSpellbook(8, 0.0f, {});
  EXPECT_EQ(RainbowBombs(), 5);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
