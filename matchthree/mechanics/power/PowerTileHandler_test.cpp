// The power-tile queue and the single power tiles on a 9 x 9 board of blue tiles: chains fire in
// one pass with the hit's delay, the area patterns, gift boxes that fire twice, spells, TNT and
// the finale's fireworks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "matchthree/mechanics/power/MatchLogicSweeps.h"
#include "matchthree/mechanics/power/PowerSounds.h"
#include "matchthree/mechanics/power/testing/ParticleTimingOverride.h"
#include "matchthree/mechanics/power/testing/PowerBoardRig.h"
#include "testing/board/BoardDamageTestSupport.h"
#include "testing/board/BoardLogCapture.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using T = EBlockType;
using E = EPowerTileEffectType;
using P = ParticleEffectType;

// Each test gets its own board, and a recording game that collects the effects played on it, so
// tests can check delays without waiting for animations.
class PowerTileHandlerTest : public ::testing::Test {
 protected:
  PowerTileHandlerTest() { game = InstallRecordingGame(rig.board()); }

  // Every flash the board showed on the row, by column.
  std::vector<float> RowFlashes(int32_t y, const std::vector<PlayedEffect>& effects) const {
    // A column without a flash stays at -1, which no real delay equals. If a column flashed more
    // than once, the last flash in the list wins.
    std::vector<float> delays(9, -1.0f);
    for (const PlayedEffect& e : effects)
      if (e.effect == P::ParticleEffect_TileFlash && e.cell.y() == y) delays[static_cast<size_t>(e.cell.x())] = e.delay;
    return delays;
  }

  PowerBoardRig rig;
  RecordingGame* game = nullptr;
};

TEST_F(PowerTileHandlerTest, ARocketSetOffByAnotherFiresInTheSamePassWithTheHitsDelay) {
  // Only the interval between cells is left above zero, so the expected delays below are plain
  // multiples of 0.1.
  ParticleTimingOverride timing({{P::ParticleEffect_Horizontal, 0.0f, 0.0f, 0.0f, 0.1f}});
  rig.Put(2, 4, T::PowerTileHorizontal);
  rig.Put(6, 4, T::PowerTileHorizontal);
  rig.Hit(2, 4, 0.3f);
  // Only the struck rocket is queued at this point; the second one joins when the first sweep
  // reaches it. Stopping here on failure keeps the later checks meaningful.
  ASSERT_EQ(rig.handler->powerTilesRemoval.size(), 1u);

  // Drops what the hit itself played, leaving the effects of the pass.
  game->effects.clear();
  rig.handler->ExecutePendingPowerTiles();
  EXPECT_TRUE(rig.handler->powerTilesRemoval.empty());
  for (int32_t x = 0; x < 9; ++x) EXPECT_TRUE(rig.At(x, 4)->cleared()) << x;

  // The second rocket inherited the hit's delay, 0.3 + 4 cells x 0.1 s, and swept from its own cell.
  const auto rockets = rig.effects.Of(P::ParticleEffect_Horizontal);
  ASSERT_EQ(rockets.size(), 2u);
  EXPECT_EQ(rockets[0]->tilePos, TileCoordinate(2, 4));
  EXPECT_FLOAT_EQ(rockets[0]->delayTime, 0.3f);
  EXPECT_EQ(rockets[1]->tilePos, TileCoordinate(6, 4));
  EXPECT_NEAR(rockets[1]->delayTime, 0.7f, 1e-5f);
  std::vector<PlayedEffect> second;
  // Flashes of the first sweep also get through this filter, at columns 6 to 8 with 0.7, 0.8 and
  // 0.9. The second sweep gives those columns the same delays, so it does not matter which one
  // RowFlashes keeps; columns 0 to 5 can only come from the second sweep.
  std::copy_if(game->effects.begin(), game->effects.end(), std::back_inserter(second),
               [](const PlayedEffect& e) { return e.delay >= 0.7f - 1e-5f && e.effect == P::ParticleEffect_TileFlash; });
  const std::vector<float> flashes = RowFlashes(4, second);
  for (int32_t x = 0; x < 9; ++x)
    EXPECT_NEAR(flashes[static_cast<size_t>(x)], 0.7f + 0.1f * static_cast<float>(std::abs(x - 6)), 1e-5f) << x;
}

// The booster record is queued by hand before the rocket at the same cell is hit. The hit must
// find the cell taken and add nothing.
TEST_F(PowerTileHandlerTest, APendingCellIsNotQueuedASecondTime) {
  auto booster = std::make_shared<KeyIdPowerTile>(TileCoordinate(3, 3), E::RowBooster, 0.0f);
  rig.handler->PendingPowerTile(booster);
  rig.Put(3, 3, T::PowerTileVertical);
  rig.Hit(3, 3);
  ASSERT_EQ(rig.handler->powerTilesRemoval.size(), 1u);
  // Compares pointers, so this proves that the first record survived and was not replaced by one
  // for the rocket.
  EXPECT_EQ(rig.handler->powerTilesRemoval[0], booster);
  EXPECT_TRUE(rig.handler->IsPendingPowerTile(TileCoordinate(3, 3)));
  EXPECT_FALSE(rig.handler->IsPendingPowerTile(TileCoordinate(3, 4)));
}

TEST_F(PowerTileHandlerTest, AGiftBoxBlastsTwiceThenGoes) {
  // Red sets the box apart from the blue board.
  MatchThreeBlock* box = rig.Put(4, 4, T::PowerTileGiftbox, EColorType::Red);
  // Counts the eight neighbours and leaves out the centre, because the box itself survives the
  // first blast.
  const auto blastCleared = [&] {
    int32_t n = 0;
    for (int32_t x = 3; x <= 5; ++x)
      for (int32_t y = 3; y <= 5; ++y) n += (x != 4 || y != 4) && rig.At(x, y)->cleared();
    return n;
  };
  rig.Hit(4, 4);
  rig.handler->ExecutePendingPowerTiles();
  EXPECT_EQ(blastCleared(), 8);
  // Equal to the neighbour count, so nothing outside the 3 x 3 was cleared and the box does not
  // count as cleared either.
  EXPECT_EQ(rig.ClearedCount(), 8);
  EXPECT_EQ(box->NextBlockType(), T::PowerTileGiftboxDelay);

  // The fade completes the box's clear: it stands again as a delayed box, the blast refilled.
  box->ClearBlockType(false);
  EXPECT_EQ(box->blockType(), T::PowerTileGiftboxDelay);
  EXPECT_FALSE(box->cleared());
  for (int32_t x = 3; x <= 5; ++x)
    for (int32_t y = 3; y <= 5; ++y)
      if (x != 4 || y != 4) {
        // The cleared flag is reset as well as the kind; otherwise the second count of eight could
        // be left over from the first blast.
        rig.At(x, y)->SetClearedValue(false);
        rig.At(x, y)->ChangePiece(T::RegularTile, EColorType::Blue);
      }

  // The next cycle sets it off again: the same 3 x 3, and the box is gone.
  EXPECT_TRUE(MatchLogicDelayedPowerTiles(rig.board()).CheckMatch());
  rig.handler->ExecutePendingPowerTiles();
  EXPECT_EQ(blastCleared(), 8);
  EXPECT_EQ(box->blockType(), T::None);
  // With the box gone there is nothing delayed to find, so a third blast cannot follow.
  EXPECT_FALSE(MatchLogicDelayedPowerTiles(rig.board()).CheckMatch());
}

// The cell counts include the tile's own cell. Each case builds a new board, so cleared cells do
// not add up from one pattern to the next.
TEST(PowerTileHandler, AreaPatternsCoverTheirCells) {
  struct Case {
    const char* name;
    T tile;
    E effect;
    int32_t cells;
  };
  const Case cases[] = {
      {"small bomb", T::PowerTileSmallBomb, E::Normal, 21},
      {"two small bombs", T::PowerTileSmallBomb, E::SBombSBomCombo, 37},
      {"big bomb", T::PowerTileBigBomb, E::Normal, 27},
      {"small and big bomb", T::PowerTileBigBomb, E::SBombBBombCombo, 27},
      {"two big bombs", T::PowerTileBigBomb, E::BBombBBombCombo, 49},
      {"gift box", T::PowerTileGiftbox, E::Normal, 9},
      {"two gift boxes", T::PowerTileGiftbox, E::BoxBoxCombo, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PowerBoardRig fresh;
    // The effect is set before the hit because the queued record copies it from the block; setting
    // it later would leave the record with the old one.
    fresh.Put(4, 4, c.tile)->SetPowerTileEffect(c.effect);
    fresh.Hit(4, 4);
    fresh.handler->ExecutePendingPowerTiles();
    // A gift box stands again after its first blast: its own cell does not count as cleared.
    const bool boxStays = c.tile == T::PowerTileGiftbox;
    // For a single gift box 8 cleared cells plus its own make 9, and for two 24 plus 1 make 25.
    EXPECT_EQ(fresh.ClearedCount() + (boxStays ? 1 : 0), c.cells);
  }
}

// Rows count upwards, so (4, 1) lies below the bomb at (4, 4). An upside-down heart would put its
// point on (4, 7), which the last check excludes.
TEST_F(PowerTileHandlerTest, AHeartPointsDownFromTheBomb) {
  rig.Put(4, 4, T::PowerTileBigBomb);
  rig.Hit(4, 4);
  rig.handler->ExecutePendingPowerTiles();
  EXPECT_TRUE(rig.At(4, 1)->cleared());   // the point, 3 rows below
  EXPECT_FALSE(rig.At(3, 1)->cleared());
  EXPECT_TRUE(rig.At(2, 6)->cleared());   // the lobes, 2 rows above
  EXPECT_FALSE(rig.At(4, 6)->cleared());  // the notch between them
  EXPECT_FALSE(rig.At(4, 7)->cleared());
}

TEST_F(PowerTileHandlerTest, ASpellBookHitByAnotherEffectClearsTheRegularTilesOfTheHitsColour) {
  rig.Put(0, 0, T::PowerTileSpellbook);
  for (const auto& [x, y] : {std::pair{2, 2}, {5, 7}, {8, 8}}) rig.Put(x, y, T::RegularTile, EColorType::Green);
  // Right colour but wrong kind: the spell must leave it alone, which the total of 4 confirms.
  rig.Put(4, 4, T::Rubble, EColorType::Green);
  // The request carries Green, and that is how the book gets its target colour. It has no target
  // kind, so the spell falls back to regular tiles.
  rig.board().clearHandler->PendingClearBlock(TileCoordinate(0, 0), KeyId::NewKey(), 0.0f, T::PowerTileHorizontal,
                                              EColorType::Green, P::ParticleEffect_Destroyed, false);
  rig.board().ExecuteClearBlocks();
  rig.handler->ExecutePendingPowerTiles();
  for (const auto& [x, y] : {std::pair{2, 2}, {5, 7}, {8, 8}}) EXPECT_TRUE(rig.At(x, y)->cleared()) << x << "," << y;
  EXPECT_EQ(rig.ClearedCount(), 4);  // the book and the three green tiles
  EXPECT_EQ(rig.effects.Of(P::ParticleEffect_BookProjectileOrb).size(), 3u);
  EXPECT_EQ(rig.At(0, 0)->blockType(), T::None);
}

// With no target colour or kind the spell has to search for itself. Nine yellow tiles, four red
// ones and the bomb make 14, which leaves 67 blue tiles and as many orbs.
TEST_F(PowerTileHandlerTest, AnUntargetedSpellTakesTheMostCommonColour) {
  for (int32_t x = 0; x < 9; ++x) rig.Put(x, 8, T::RegularTile, EColorType::Yellow);
  for (int32_t x = 0; x < 4; ++x) rig.Put(x, 0, T::RegularTile, EColorType::Red);
  // Blue is the most common; the blue tiles are the other 9 x 9 - 13 - 1.
  rig.Put(4, 4, T::PowerTileRainbowBomb, EColorType::None);
  rig.Hit(4, 4);
  rig.handler->ExecutePendingPowerTiles();
  EXPECT_EQ(rig.effects.Of(P::ParticleEffect_BookProjectileOrb).size(), 81u - 14u);
  EXPECT_FALSE(rig.At(0, 8)->cleared());
  EXPECT_FALSE(rig.At(0, 0)->cleared());
}

// Covers more targets than TNT can take, fewer than it can take, and none.
TEST(PowerTileHandler, TntHitsAtMostThreeCells) {
  for (const int32_t destroyable : {9, 2, 0}) {
    SCOPED_TRACE(destroyable);
    PowerBoardRig small(3, 3);
    // Clears the cells from the given index on, row by row: with 2 only (0, 0) and (1, 0) remain.
    // With 9 the loop does nothing, and the TNT's own cell then leaves 8 candidates, still enough
    // for three.
    for (int32_t i = destroyable; i < 9; ++i) small.At(i % 3, i / 3)->SetClearedValue(true);
    // The TNT at the last cell was broken by the hit that set it off.
    MatchThreeBlock* tnt = small.Put(2, 2, T::TNT, EColorType::None);
    tnt->SetClearedValue(true);
    // Fired directly and not through the queue, so the test has to execute the clears itself.
    small.handler->ExecutePowerTile(PowerTileHandler::Create(tnt, 0.0f, false));
    small.board().ExecuteClearBlocks();
    EXPECT_EQ(static_cast<int32_t>(small.effects.Of(P::ParticleEffect_TNT).size()), std::min(destroyable, 3));
    // Holds for all three cases: the fling plays exactly once, even with nothing to hit.
    EXPECT_EQ(small.effects.SoundDelays(PowerSounds::powerSoundTNTFling), std::vector<float>{0.5f});
  }
}

TEST_F(PowerTileHandlerTest, FireworksGoOffOneAfterAnother) {
  // Without fireworks the call reports false and must leave no clear requests behind.
  EXPECT_FALSE(rig.handler->TriggerFireworkBlocks());
  EXPECT_EQ(rig.board().clearHandler->PendingCount(), 0);

  for (const auto& [x, y] : {std::pair{1, 1}, {4, 6}, {7, 2}}) rig.Put(x, y, T::Firework, EColorType::None);
  EXPECT_TRUE(rig.handler->TriggerFireworkBlocks());
  rig.board().ExecuteClearBlocks();
  std::vector<float> delays;
  for (const PlayedEffect& e : game->Of(P::ParticleEffect_Sparkle)) delays.push_back(e.delay);
  // The fireworks are drawn in random order, so only the set of delays is fixed, not which cell
  // gets which.
  std::sort(delays.begin(), delays.end());
  ASSERT_EQ(delays.size(), 3u);
  EXPECT_NEAR(delays[0], 0.75f, 1e-5f);
  EXPECT_NEAR(delays[1], 0.9f, 1e-5f);
  EXPECT_NEAR(delays[2], 1.05f, 1e-5f);
}

TEST_F(PowerTileHandlerTest, UnknownEffectsFireNothingButStillRunTheReservedTasks) {
  BoardLogCapture log;
  // Neither type has a case in the handler or is accepted by the combinations, so both end in the
  // logged error.
  for (const E effect : {E::TNTTNTCombo, E::BoxSolo}) {
    SCOPED_TRACE(System::Enum::ToString(effect));
    MatchThreeBlock* tnt = rig.Put(4, 4, T::TNT, EColorType::None);
    tnt->SetPowerTileEffect(effect);
    bool ran = false;
    // The task runs inside ExecutePowerTile, while the captured flag is still in scope.
    tnt->AddTaskReserved([&](MatchThreeBlock&) { return ran = true; });
    rig.handler->ExecutePowerTile(PowerTileHandler::Create(tnt, 0.0f, false));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(log.Contains("Not found dispatch function : " + System::Enum::ToString(effect)));
  }
  // Neither attempt may leave a clear request or a particle behind.
  EXPECT_EQ(rig.board().clearHandler->PendingCount(), 0);
  EXPECT_TRUE(rig.effects.requests.empty());
}

TEST_F(PowerTileHandlerTest, TheRowBoosterSweepsFromColumnZero) {
  ParticleTimingOverride timing({{P::ParticleEffect_Booster_Horizontal, 0.2f, 0.0f, 0.0f, 0.1f}});
  // Placed at column 5 to show that the column is ignored: a sweep from the record's own cell
  // would flash column 5 at 0.2, while one from column 0 reaches it at 0.7.
  auto record = std::make_shared<KeyIdPowerTile>(TileCoordinate(5, 3), E::RowBooster, 0.0f);
  rig.handler->ExecutePowerTile(record);
  const std::vector<float> flashes = RowFlashes(3, game->effects);
  for (int32_t x = 0; x < 9; ++x) {
    EXPECT_NEAR(flashes[static_cast<size_t>(x)], 0.2f + 0.1f * static_cast<float>(x), 1e-5f) << x;
    EXPECT_TRUE(rig.At(x, 3)->cleared());
  }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
