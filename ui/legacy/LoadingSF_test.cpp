/*
 * Exercises the real loading panel, taken from the UI manager, inside the legacy test fixture.
 * Tests advance the runtime's clock by hand, so bar moves and the help timer finish at known
 * moments. Scenes are entered directly through the scene manager, which leaves the show and hide
 * calls to each test. The checks read the fill's width, the active tip objects and the order of
 * the hide events.
 */
#include "ui/legacy/LoadingSF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/rx/MessageBroker.h"
#include "session/player/LevelInfo.h"
#include "ui/legacy/testing/LegacyTestSupport.h"

namespace {

using LegacyTesting::LegacyTest;

class LoadingSFTest : public LegacyTest {
 protected:
  void SetUp() override {
    LegacyTest::SetUp();
    panel = UIManager::SafeInstance()->GetLoadingSF();
    ASSERT_NE(panel, nullptr);
  }

  // A failed assertion here returns only from this helper; the calling test carries on with the
  // failure recorded.
  void EnterScene(const std::string& scene) {
    Engine::SceneManager::LoadScene(scene);
    runtime.RunFrames(2);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), scene);
  }

  float FillWidth() const { return panel->loadingBarChild()->sizeDelta().x; }
  float BodyWidth() const { return panel->loadingBarBody()->rect().width; }

  // The index of the one tip shown, -1 for none; fails on more than one.
  int32_t ShownTip() const {
    // Staying at -1 until the first active tip is what lets the check in the loop catch a second
    // one.
    int32_t shown = -1;
    for (size_t i = 0; i < panel->loadingTips.size(); ++i) {
      if (!panel->loadingTips[i]->activeSelf()) continue;
      EXPECT_EQ(shown, -1) << "two tips at once";
      shown = static_cast<int32_t>(i);
    }
    return shown;
  }

  LoadingSF* panel = nullptr;
};

TEST_F(LoadingSFTest, TheFillFollowsSceneAndContentProgressAndEndsFullOnHide) {
  panel->ShowLoadingScreen(false, nullptr);
  EXPECT_FLOAT_EQ(FillWidth(), 100.0f);
  struct Case {
    float percent, content, fraction;
  };
  // The fourth case clamps content 2 to 1: 0.25 + 0.125 + 0.4 = 0.775. The last shows that scene
  // progress is not clamped: 0.25 + 0.25 x 2 = 0.75.
  const Case cases[] = {{0, 0, 0.25f}, {100, 0, 0.5f}, {100, 1, 0.9f}, {50, 2, 0.775f}, {200, 0, 0.75f}};
  for (const Case& c : cases) {
    panel->OnRemoteContentProgress(c.content);
    panel->SetLoadingPercentage(c.percent);
    // Longer than the panel's default move of 0.25 s, so the width has settled when it is read.
    runtime.AdvanceTime(0.5);
    EXPECT_NEAR(FillWidth(), c.fraction * BodyWidth(), 0.5f) << c.percent << " " << c.content;
  }

  std::vector<std::string> order;
  // Records "late" if the panel was already switched off when the event came, which pins the
  // publish-then-hide order.
  Rx::Disposable complete = Rx::MessageBroker::Default().Receive<LoadingSF::LoadingComplete>().Subscribe(
      [&](const LoadingSF::LoadingComplete&) { order.push_back(panel->gameObject()->activeSelf() ? "complete" : "late"); });
  // The width of 100 proves two things: showing reset the bar, and the callback ran before the
  // closing move began.
  panel->ShowLoadingScreen(false, [&] { order.push_back("hidden at " + std::to_string(static_cast<int>(FillWidth()))); });
  panel->HideLoadingScreen();
  EXPECT_EQ(order, std::vector<std::string>{"hidden at 100"});
  // The closing move takes 0.5 s: at 0.4 s nothing more has been recorded, and at 0.6 s the event
  // is in.
  runtime.AdvanceTime(0.4);
  EXPECT_EQ(order.size(), 1u);
  runtime.AdvanceTime(0.2);
  EXPECT_EQ(order, (std::vector<std::string>{"hidden at 100", "complete"}));
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  complete.Dispose();
}

TEST_F(LoadingSFTest, AReplacedCallbackNeverRuns) {
  int first = 0, second = 0;
  panel->ShowLoadingScreen(false, [&] { ++first; });
  panel->ShowLoadingScreen(false, [&] { ++second; });
  panel->HideLoadingScreen();
  // The second hide finds the callback already taken, so the count stays at 1.
  panel->HideLoadingScreen();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(LoadingSFTest, TipsShowOnlyWhenLeavingAPlaySceneWithoutReload) {
  panel->ShowLoadingScreen(false, nullptr);  // from "AppMain"
  EXPECT_FALSE(panel->tipActive());
  EnterScene("WorldMap");
  panel->ShowLoadingScreen(true, nullptr);
  EXPECT_FALSE(panel->tipActive());
  EXPECT_EQ(ShownTip(), -1);
  panel->ShowLoadingScreen(false, nullptr);
  EXPECT_TRUE(panel->tipActive());
  EXPECT_NE(ShownTip(), -1);
  panel->HideLoadingScreen();
  // Past the 0.5 s closing move, so the object has gone off and OnDisable has cleared the tip.
  runtime.AdvanceTime(0.6);
  EXPECT_FALSE(panel->tipActive());
}

TEST_F(LoadingSFTest, BelowLevel371TheLastTipNeverShows) {
  // A fixed seed makes the 300 draws per scene repeat from run to run.
  Engine::Random::InitState(371);
  for (const char* scene : {"WorldMap", "MiniGame"}) {
    EnterScene(scene);
    // MiniGame gets a high index on purpose: level 501 still uses the plain draw there, because
    // only WorldMap and MatchThree switch to the no-repeat one.
    hub->levelInfo->SetSelectedLevelIndex(std::string(scene) == "MiniGame" ? 500 : 10);
    std::set<int32_t> seen;
    for (int i = 0; i < 300; ++i) {
      panel->ShowLoadingScreen(false, nullptr);
      seen.insert(ShownTip());
    }
    EXPECT_EQ(seen.size(), panel->loadingTips.size() - 1) << scene;
    EXPECT_FALSE(seen.contains(static_cast<int32_t>(panel->loadingTips.size()) - 1)) << scene;
  }
}

TEST_F(LoadingSFTest, FromLevel371EachTipShowsOnceBeforeARepeat) {
  Engine::Random::InitState(7);
  EnterScene("MatchThree");
  // Index 370 is level 371, the lowest that draws without repeats.
  hub->levelInfo->SetSelectedLevelIndex(370);
  const size_t count = panel->loadingTips.size();
  // The list of used tips empties after each full set, so every round of as many shows as there
  // are tips must bring up all of them.
  for (int round = 0; round < 3; ++round) {
    std::set<int32_t> seen;
    for (size_t i = 0; i < count; ++i) {
      panel->ShowLoadingScreen(false, nullptr);
      seen.insert(ShownTip());
    }
    EXPECT_EQ(seen.size(), count) << "round " << round;
  }
}

TEST_F(LoadingSFTest, WithoutTipsNoneShows) {
  EnterScene("WorldMap");
  panel->loadingTips.clear();
  panel->ShowLoadingScreen(false, nullptr);
  EXPECT_FALSE(panel->tipActive());
}

TEST_F(LoadingSFTest, TheHelpButtonGrowsTwentySecondsAfterTheFirstShow) {
  panel->ShowLoadingScreen(false, nullptr);
  const auto scale = [&] { return panel->needHelpbutton->transform()->localScale().x; };
  EXPECT_LT(scale(), 0.1f);
  runtime.AdvanceTime(19.9);
  EXPECT_LT(scale(), 0.1f);
  // Brings the clock to 20.6 s, just past the 20 s wait and the 0.5 s growth.
  runtime.AdvanceTime(0.7);
  EXPECT_NEAR(scale(), 1.0f, 0.01f);
  // A later show must neither shrink the button nor disturb it when another 20 s have gone by.
  panel->ShowLoadingScreen(false, nullptr);
  runtime.AdvanceTime(21.0);
  EXPECT_NEAR(scale(), 1.0f, 0.01f);
}

TEST_F(LoadingSFTest, NamedCallsReachTheLoadingPanel) {
  Preload();
  facade->SetLoadingText("Initializing...");
  EXPECT_EQ(panel->loadingTmproTxt->text, "Initializing...");
  // The percentage passes through the operation registered in Awake and is stored as a fraction,
  // so 100 reads back as 1.
  facade->SetLoadingPercentage(100);
  EXPECT_FLOAT_EQ(panel->m_sceneLoadingProgress, 1.0f);
}

}  // namespace
