// The per-frame step on a small played board: the limit boost's moves one per frame, the time
// limit's clock standing still behind popups and stalemates, and the screens' give-up and continue.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "matchthree/board/levelgen/LevelSource.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "session/hub/GameData.h"
#include "session/hub/SessionServices.h"
#include "session/hub/SessionTestSupport.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {
constexpr int Budget = 600;

LevelData Board() {
  return LevelSource::Parse("limit 20\ncolors Red Green Blue Yellow\ngoal Red 10\nboard\n"
                            "Y B G R Y\nG R Y B G\nR G B Y R\nR B R G B\n",
                            "test.txt");
}

// The session's hub with a recording legacy facade and the popups opened.
struct Hub {
  FakeScaleformUI* facade = nullptr;
  std::vector<std::string> popups;
  Hub() {
    SessionServices services;
    services.addScaleformUI = [](Engine::GameObject& hub) -> IScaleformUI* { return hub.AddComponent<FakeScaleformUI>(); };
    services.showPopup = [this](const std::string& name, const ArgBundle&) { popups.push_back(name); };
    SessionServices::Set(std::move(services));
    Engine::Templates::Register("Prefabs/AudioClips", [] { return Engine::GameObject::Create("AudioClips"); });
    GameData* hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    facade = dynamic_cast<FakeScaleformUI*>(hub->sfUI());
  }
  ~Hub() { SessionServices::Set({}); }
};

TEST(MatchThreeGameUpdate, ALimitBoostAddsItsFirstMoveAfterHalfASecondAndNeverTwoInAFrame) {
  BoardLogCapture log;
  LevelPlayRig rig(5);
  rig.Load(Board());
  ASSERT_TRUE(rig.Settle(Budget));
  const float armed = Engine::Time::time();
  rig.game->boostDelay = 0.1f;
  rig.game->boostTimer = -0.5f;
  rig.game->boostLimit = 5;
  int32_t last = rig.game->remainingLimit();
  float first = -1.0f;
  for (int frame = 0; frame < 120; ++frame) {
    rig.runtime.RunFrames(1);
    const int32_t now = rig.game->remainingLimit();
    ASSERT_LE(now - last, 1) << "frame " << frame;
    if (now > last && first < 0.0f) first = Engine::Time::time() - armed;
    last = now;
  }
  // Half a second of wind-up plus one delay; the frame clock is float, hence the small margin.
  EXPECT_GE(first, 0.6f - 1e-4f);
  EXPECT_LT(first, 0.6f + 1.0f / 60.0f + 1e-4f);
  EXPECT_EQ(last, 25);
  EXPECT_EQ(rig.game->boostLimit, -1);
}

TEST(MatchThreeGameUpdate, ATimeLimitStandsStillBehindAPopupAndInAStalemate) {
  BoardLogCapture log;
  LevelPlayRig rig(5);
  Hub hub;
  rig.Load(Board());
  ASSERT_TRUE(rig.Settle(Budget));
  rig.game->activeLevel->setting.limitType = ELimitType::TimeLimit;
  hub.facade->activeScreens.insert(static_cast<int32_t>(IScaleformUI::UIScreen::PopUps));
  rig.runtime.RunFrames(180);
  EXPECT_EQ(rig.game->remainingLimit(), 20);
  hub.facade->activeScreens.clear();
  rig.runtime.RunFrames(125);
  EXPECT_EQ(rig.game->remainingLimit(), 18);
}

TEST(MatchThreeGameUpdate, GivingUpFailsTheLevelAndContinuingAddsTheBoughtMoves) {
  BoardLogCapture log;
  LevelPlayRig rig(5);
  Hub hub;
  rig.Load(Board());
  ASSERT_TRUE(rig.Settle(Budget));
  hub.facade->shouldQuit = true;
  rig.runtime.RunFrames(2);
  EXPECT_EQ(rig.board->Current(), MatchThreeState::Fail);
  EXPECT_FALSE(hub.facade->shouldQuit);
  EXPECT_TRUE(rig.game->showLevelFail);
  EXPECT_EQ(std::count(hub.popups.begin(), hub.popups.end(), "LevelTryagainPopup"), 1);
  // Giving up from the out-of-moves offer, while the board is already in Fail, fails it again.
  hub.facade->shouldQuit = true;
  rig.runtime.RunFrames(2);
  EXPECT_EQ(rig.board->Current(), MatchThreeState::Fail);
  EXPECT_EQ(std::count(hub.popups.begin(), hub.popups.end(), "LevelTryagainPopup"), 2);

  rig.game->ExtraMoveAmount = 5;
  hub.facade->shouldContinue = true;
  rig.runtime.RunFrames(2);
  EXPECT_FALSE(hub.facade->shouldContinue);
  EXPECT_EQ(rig.game->remainingLimit(), 25);
  EXPECT_EQ(rig.game->movesAddedOnExtramovesPurchase, 5);
  EXPECT_FALSE(rig.game->showLevelFail);
  EXPECT_NE(rig.board->Current(), MatchThreeState::Fail);
}

TEST(MatchThreeGameUpdate, ABoosterSlotOutsideTheFourActivatesNothing) {
  BoardLogCapture log;
  LevelPlayRig rig(5);
  Hub hub;
  rig.Load(Board());
  ASSERT_TRUE(rig.Settle(Budget));
  for (int32_t slot : {-1, 4}) {
    hub.facade->boosterClicked = slot;
    rig.runtime.RunFrames(1);
    EXPECT_EQ(rig.game->ActiveBoosterType(), BoosterType::_Count) << slot;
  }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
