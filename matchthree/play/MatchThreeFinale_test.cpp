/*
 * Runs the end-of-level finale on a small loaded level and checks its pacing, its short path with
 * no moves left, and skipping. Each test lets the board settle, sets the remaining moves and then
 * starts the finale by hand, so no goal has to be met first. Where frames are needed the rig's
 * runtime advances them, and times are read from the engine clock.
 */
#include "matchthree/play/MatchThreeFinale.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "matchthree/board/levelgen/LevelSource.h"
#include "matchthree/mechanics/finale/BoardFinaleSweeps.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/effects/FxObject.h"
#include "platform/engine/Time.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Each row is the one above shifted by one colour, so no two neighbours in a row or column are
// equal and the board starts without a match.
LevelData SmallLevel() {
  return LevelSource::Parse("limit 20\ncolors Red Green Blue Yellow\ngoal Red 10\nboard\n"
                            "Y B G R Y B\nB G R Y B G\nG R Y B G R\nR Y B G R Y\nY B G R Y B\nB G R Y B G\n",
                            "finale.txt");
}

class FinaleTest : public ::testing::Test {
 protected:
  FinaleTest() {
    rig.Load(SmallLevel());
    rig.game->FX().Preload({});
  }
  float Now() const { return Engine::Time::time(); }
  // Gaps between the times in the list.
  static std::vector<float> Gaps(const std::vector<float>& times) {
    std::vector<float> gaps;
    for (size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
  }

  // Declared before the rig, so it is built first and destroyed last and covers the rig's whole
  // lifetime.
  BoardLogCapture quiet;
  LevelPlayRig rig{3};
};

TEST_F(FinaleTest, AWonLevelTurnsItsMovesIntoPowerTilesThenDetonatesThemAndWins) {
  ASSERT_TRUE(rig.Settle(900));
  rig.game->SetremainingLimit(5);
  rig.game->Finale().SetLevelCelebration(EndGameMode::PowerBlockGenerationMode, FinaleState::Generation);
  BoardFinaleSweeps sweeps(*rig.board);
  std::vector<float> turns, coins;
  // Starts at the limit set above, so the first drop to 4 is already recorded as a turn.
  int32_t moves = 5;
  // Each coin flight counted when its effect object starts.
  std::map<FxObject*, bool> flying;
  MatchFXController& fx = rig.game->FX();
  float lastBusy = Now();
  const bool won = rig.runtime.RunUntil(
      [&] {
        if (rig.game->remainingLimit() < moves) {
          moves = rig.game->remainingLimit();
          turns.push_back(Now());
        }
        // Clears the mark of an object that has gone back to None, so that the same object
        // starting again counts as a new flight.
        for (auto& [object, was] : flying) was = was && object->CurrState() != FxObject::State::None;
        for (FxObject* coin : fx.LiveObjects(ParticleEffectType::ParticleEffect_FlyingCoins)) {
          const bool started = coin->CurrState() != FxObject::State::None;
          if (started && !flying[coin]) coins.push_back(Now());
          flying[coin] = started;
        }
        if (rig.board->Current() == MatchThreeState::Victory) return true;
        // Holds the last moment the board was still at work; the wait measured at the end runs
        // from here to Victory.
        if (rig.board->Current() != MatchThreeState::Idle || !sweeps.FetchPowerBlocks().empty() || sweeps.IsDelayedBlock())
          lastBusy = Now();
        return false;
      },
      2400);
  ASSERT_TRUE(won);
  ASSERT_EQ(turns.size(), 5u);
  // A tick of 0.25 s counted down frame by frame, plus the frame that turns the tile.
  for (float gap : Gaps(turns)) EXPECT_NEAR(gap, 0.25f + 1.0f / 60.0f, 1.5f / 60.0f);
  EXPECT_EQ(rig.game->remainingLimit(), 0);
  ASSERT_GE(coins.size(), 5u) << "a coin for every power tile";
  EXPECT_NEAR(coins[1] - coins[0], MatchThreeFinale::ClearInterval, 1.5f / 60.0f);
  EXPECT_NEAR(Now() - lastBusy, 1.0f, 4.0f / 60.0f);
  EXPECT_EQ(rig.game->Finale().finaleState(), FinaleState::Finish);
}

TEST_F(FinaleTest, WithNoMovesLeftTheGenerationGoesStraightToClearing) {
  ASSERT_TRUE(rig.Settle(900));
  rig.game->SetremainingLimit(0);
  rig.game->Finale().SetLevelCelebration(EndGameMode::PowerBlockGenerationMode, FinaleState::Generation);
  // A single frame must be enough to leave Generation.
  rig.runtime.RunFrames(1);
  EXPECT_EQ(rig.game->Finale().finaleState(), FinaleState::ClearBlocks);
  EXPECT_TRUE(BoardFinaleSweeps(*rig.board).FetchPowerBlocks().empty());
}

TEST_F(FinaleTest, SkippingEndsAtOnceInVictoryAndASecondStartIsIgnored) {
  ASSERT_TRUE(rig.Settle(900));
  rig.game->SetremainingLimit(4);
  MatchThreeFinale& finale = rig.game->Finale();
  finale.SetLevelCelebration(EndGameMode::PowerBlockGenerationMode, FinaleState::Generation);
  // Uses another mode and state than the first start, so a start that wrongly took effect would
  // show in endGameMode.
  finale.SetLevelCelebration(EndGameMode::FireworkNumBlocksMode, FinaleState::ClearBlocks);
  EXPECT_EQ(finale.endGameMode(), EndGameMode::PowerBlockGenerationMode);
  finale.SkipFinale();
  EXPECT_EQ(rig.board->Current(), MatchThreeState::Victory);
  EXPECT_EQ(finale.finaleState(), FinaleState::Finish);
  EXPECT_EQ(rig.game->remainingLimit(), 0);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
