/*
 * Runs the auto-player against a scripted world instead of the game's screens and checks what it
 * pressed, which console lines it sent and how its budget went down. Some tests start a run and
 * advance virtual time until a state or count is reached; others call Update or a state's methods
 * directly to look at a single step. The world records calls, lines, claims and retries, and its
 * flags, such as levelCap or loading, set the situation.
 */
#include "tools/debug/DebugAutoPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "foundation/core/Timer.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Random.h"
#include "tools/debug/AutoPlayStates.h"
#include "tools/debug/testing/ScriptedAutoPlayWorld.h"

namespace Harrowind::TQV {
namespace {

using Testing::ScriptedAutoPlayScreens;
using Testing::ScriptedWorld;

// Members are destroyed in reverse order, so autoPlay goes while the world behind its screens and
// the runtime still exist.
class AutoPlay : public ::testing::Test {
 protected:
  AutoPlay() : world(runtime), autoPlay(std::make_unique<ScriptedAutoPlayScreens>(world)) {
    world.RegisterCommands();
  }
  ~AutoPlay() override { ScriptedWorld::UnregisterCommands(); }

  // Seeds the shared random numbers so that the first draw is below 0.3: with Lose, the first
  // level is lost once and retried.
  static void SeedAFirstLoss() {
    // Tries seeds upward from 1 until one gives a first draw below 0.3. The check uses up that
    // draw, so the seed is set again for the level to receive the same value.
    int32_t seed = 1;
    for (Engine::Random::InitState(seed); Engine::Random::value() >= 0.3f;) Engine::Random::InitState(++seed);
    Engine::Random::InitState(seed);
  }
  // The budget logged at each entry to LoadScene from the world map.
  std::vector<std::string> LoadSceneEntries() const {
    // The prefix is 37 characters long, so a line ending in "total 3" yields "3". A retry adds no
    // entry, because OnRetryEnter does not log unless it begins a new play.
    std::vector<std::string> out;
    for (const auto& line : log.lines)
      if (line.message.starts_with("[Autoplay] Enter - LoadScene : total ")) out.push_back(line.message.substr(37));
    return out;
  }

  Engine::HeadlessRuntime runtime;
  Utilities::Testing::TestLogCapture log;
  ScriptedWorld world;
  DebugAutoPlay autoPlay;
};

TEST_F(AutoPlay, StartThreePlaysThreeLevelsAndEndsWithTheEndMessage) {
  SeedAFirstLoss();
  autoPlay.SetOptions({AutoPlayOption::Win, AutoPlayOption::Lose});
  autoPlay.Start(3);
  ASSERT_TRUE(runtime.RunUntil([&] { return autoPlay.autoPlayState() == AutoPlayState::End; }, 60 * 120));

  // The budget is logged before it is counted down, hence 3 and not 2 for the first level.
  EXPECT_EQ(LoadSceneEntries(), (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(world.claims, 3);
  // Only the first draw is fixed; later ones may lose as well, so the number of retries has just a
  // lower bound.
  EXPECT_GE(world.retries, 1);
  // A retry goes from MoveNextLevel straight back to LoadScene without the map, so Play is pressed
  // once per level however often it is lost.
  EXPECT_EQ(std::count(world.calls.begin(), world.calls.end(), "play"), 3);
  EXPECT_EQ(world.messageBoxes, (std::vector<std::pair<std::string, std::string>>{{"AutoPlay", "End of AutoPlay"}}));
  EXPECT_EQ(autoPlay.total, -1);
  EXPECT_EQ(world.lines.front(), "tutorial off");
  EXPECT_EQ(world.lines.back(), "tutorial on");
  EXPECT_EQ(autoPlay.timerId, -1);
}

TEST_F(AutoPlay, StartDuringARunIsRefusedAndStopThenStartBeginsANewOne) {
  autoPlay.Start(5);
  runtime.AdvanceTime(0.5);
  ASSERT_NE(autoPlay.autoPlayState(), AutoPlayState::End);
  const AutoPlayState during = autoPlay.autoPlayState();
  const int32_t budget = autoPlay.total;
  autoPlay.Start(1);
  EXPECT_EQ(autoPlay.autoPlayState(), during);
  EXPECT_EQ(autoPlay.total, budget);
  EXPECT_TRUE(log.Has("[FSM] Cannot advance from " + std::string(System::Enum::ToString(during)) + "  to Start state",
                      Engine::LogType::Error));

  // No time is advanced here: Stop passes through to End in the same call and shows the one
  // message box.
  autoPlay.Stop();
  EXPECT_EQ(autoPlay.autoPlayState(), AutoPlayState::End);
  EXPECT_EQ(world.messageBoxes.size(), 1u);
  autoPlay.Start(2);
  // OnStart has already moved on to WorldMap when Start returns, and without a tick the budget of
  // 2 is untouched.
  EXPECT_EQ(autoPlay.autoPlayState(), AutoPlayState::WorldMap);
  EXPECT_EQ(autoPlay.total, 2);
}

TEST_F(AutoPlay, WithLoseASeededDrawBelowThreeTenthsLosesTheLevel) {
  // Lose alone wins the levels it does not lose, as Win and Lose together do.
  for (const auto& options : {std::vector<AutoPlayOption>{AutoPlayOption::Win, AutoPlayOption::Lose},
                              std::vector<AutoPlayOption>{AutoPlayOption::Lose}}) {
    autoPlay.SetOptions(options);
    for (const int32_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
      SCOPED_TRACE(seed);
      // The first draw predicts the outcome; seeding again lets OnEnter draw the same number.
      Engine::Random::InitState(seed);
      const bool loses = Engine::Random::value() < 0.3f;
      Engine::Random::InitState(seed);
      world.lines.clear();
      // OnEnter is called without a transition, so the machine stays in End. It does start the
      // tick, which is stopped again before the next seed.
      autoPlay.state<MoveNextLevelAutoState>(AutoPlayState::MoveNextLevel).OnEnter();
      EXPECT_EQ(world.lines, (std::vector<std::string>{"setmoves 1", loses ? "Lose" : "win"}));
      autoPlay.StopUpdate();
    }
  }
  // Without an option list every level is won.
  autoPlay.options.reset();
  // Without a list Win falls back to enabled and Lose to disabled, so no random number is drawn
  // and the seed has no influence.
  world.lines.clear();
  autoPlay.state<MoveNextLevelAutoState>(AutoPlayState::MoveNextLevel).OnEnter();
  EXPECT_EQ(world.lines, (std::vector<std::string>{"setmoves 1", "win"}));
}

TEST_F(AutoPlay, PopupsOnTheWorldMapAreClosedInTheTickTheyAreSeen) {
  autoPlay.Start(1);
  ASSERT_EQ(autoPlay.autoPlayState(), AutoPlayState::WorldMap);
  // With popups waiting in the schedule the open one closes at once.
  world.Open(AutoPlayPopup::Other);
  // Other matches none of the popups the map handles by name, so it is the schedule count above
  // zero that has it closed. That branch returns, which leaves "close" as the only call.
  world.scheduled = 2;
  autoPlay.Update();
  EXPECT_EQ(world.calls, std::vector<std::string>{"close"});
  EXPECT_TRUE(world.popups.empty());
  // The daily bonus closes through its own close, with no change of state.
  world.calls.clear();
  world.scheduled = 0;
  world.Open(AutoPlayPopup::DailyBonus);
  autoPlay.Update();
  // Only the first call is checked, because after the daily bonus the same tick carries on and may
  // press something else.
  EXPECT_EQ(world.calls.front(), "close directly");
  EXPECT_EQ(autoPlay.autoPlayState(), AutoPlayState::WorldMap);
}

TEST_F(AutoPlay, AGivenUpLevelsOneTimeOfferIsTurnedDownAndTheLevelTriedAgain) {
  auto& level = autoPlay.state<MoveNextLevelAutoState>(AutoPlayState::MoveNextLevel);
  world.Open(AutoPlayPopup::OneTimeOffer);
  level.OnUpdate();
  level.OnUpdate();
  // The offer is still on top at the second update, so it is declined twice; the third finds the
  // try-again popup.
  EXPECT_EQ(world.calls, (std::vector<std::string>{"decline", "decline"}));
  level.OnUpdate();
  EXPECT_EQ(world.retries, 1);
  autoPlay.StopUpdate();
}

TEST_F(AutoPlay, TheStartPressComesOneSecondAfterTheStateBecameLoadScene) {
  autoPlay.Start(1);
  // Negative until LoadScene is first seen, so that only the first sighting is kept.
  double loadSceneAt = -1.0;
  ASSERT_TRUE(runtime.RunUntil(
      [&] {
        if (loadSceneAt < 0.0 && autoPlay.autoPlayState() == AutoPlayState::LoadScene)
          loadSceneAt = runtime.virtualRealtime();
        return !world.startPressTimes.empty();
      },
      600));
  ASSERT_GE(loadSceneAt, 0.0);
  EXPECT_NEAR(world.startPressTimes.front() - loadSceneAt, 1.0, 0.05);
}

TEST_F(AutoPlay, NothingIsPressedWhileTheLoadingScreenCoversTheMapOrTheBoard) {
  SeedAFirstLoss();
  autoPlay.SetOptions({AutoPlayOption::Win, AutoPlayOption::Lose});
  // Each scene stays covered well after it is in, longer than the wait before a retry's level.
  world.coverAfterLoad = 2.0f;
  // The start-up's loading screen still over the map when the run begins.
  world.loading = true;
  // The run starts under the cover, so the map's ticks during the first second must return without
  // pressing anything.
  Utilities::Timer::WaitTime(1.0f, [this] { world.loading = false; });
  autoPlay.Start(2);
  ASSERT_TRUE(runtime.RunUntil([&] { return autoPlay.autoPlayState() == AutoPlayState::End; }, 60 * 120));
  EXPECT_EQ(world.pressedUnderCover, std::vector<std::string>{});
  EXPECT_EQ(world.claims, 2);
  EXPECT_GE(world.retries, 1);
}

TEST_F(AutoPlay, TheLevelCapEndsARunWithoutABudget) {
  autoPlay.Start();
  ASSERT_TRUE(runtime.RunUntil([&] { return world.claims == 2; }, 60 * 60));
  world.levelCap = true;
  ASSERT_TRUE(runtime.RunUntil([&] { return autoPlay.autoPlayState() == AutoPlayState::End; }, 60 * 60));
  EXPECT_EQ(world.claims, 2);
  // Without a budget total stays at -1 from level to level, and the cap alone ends the run.
  EXPECT_EQ(LoadSceneEntries(), (std::vector<std::string>{"-1", "-1"}));
}

// At the cap with the loop ahead, Play's thank-you popup is closed into the loop, whose levels
// spend the budget; without a budget the loop plays on until it is completed.
TEST_F(AutoPlay, AtTheCapTheRunEntersTheLoopAndPlaysItsLevels) {
  // The cap makes IsComplete true from the start, yet Play is pressed because budget is left and
  // the loop lies ahead.
  world.levelCap = true;
  world.loopAhead = true;
  autoPlay.Start(3);
  ASSERT_TRUE(runtime.RunUntil([&] { return autoPlay.autoPlayState() == AutoPlayState::End; }, 60 * 120));
  EXPECT_TRUE(world.inLoop);
  EXPECT_EQ(world.claims, 3);
  EXPECT_EQ(LoadSceneEntries(), (std::vector<std::string>{"3", "2", "1"}));
  ASSERT_GE(world.calls.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(world.calls.begin(), world.calls.begin() + 2), (std::vector<std::string>{"play", "close"}));

  // The end of the first run set total back to -1, so this one has no budget. Two more levels
  // bring the claims from 3 to 5.
  autoPlay.Start();
  ASSERT_TRUE(runtime.RunUntil([&] { return world.claims == 5; }, 60 * 120));
  world.loopCompleted = true;
  ASSERT_TRUE(runtime.RunUntil([&] { return autoPlay.autoPlayState() == AutoPlayState::End; }, 60 * 60));
  // A level may already be under way when the loop is marked completed, so one more claim is
  // allowed.
  EXPECT_LE(world.claims, 6);
}

TEST_F(AutoPlay, AtTheCapWithoutTheLoopTheRunPlaysNothing) {
  world.levelCap = true;
  autoPlay.Start(3);
  ASSERT_TRUE(runtime.RunUntil([&] { return autoPlay.autoPlayState() == AutoPlayState::End; }, 60 * 60));
  EXPECT_EQ(world.claims, 0);
  // The budget of 3 does not help here: with the cap reached and no loop ahead, the map goes to
  // Stop before it presses Play.
  EXPECT_TRUE(std::find(world.calls.begin(), world.calls.end(), "play") == world.calls.end());
}

}  // namespace
}  // namespace Harrowind::TQV
