// The start of play once the loading view hid: the goals toast, and the start going on after a
// level story closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "matchthree/board/levelgen/LevelSource.h"
#include "platform/engine/Templates.h"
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

struct Hub {
  std::vector<std::string> popups;
  std::vector<ArgBundle> bundles;
  Hub() {
    SessionServices services;
    services.addScaleformUI = [](Engine::GameObject& hub) -> IScaleformUI* { return hub.AddComponent<FakeScaleformUI>(); };
    services.showPopup = [this](const std::string& name, const ArgBundle& args) {
      popups.push_back(name);
      bundles.push_back(args);
    };
    SessionServices::Set(std::move(services));
    Engine::Templates::Register("Prefabs/AudioClips", [] { return Engine::GameObject::Create("AudioClips"); });
    Engine::GameObject::Create("GameData")->AddComponent<GameData>();
  }
  ~Hub() { SessionServices::Set({}); }
};

TEST(MatchThreeGameStart, TheLoadingViewHidingStartsPlayBehindTheGoalsToast) {
  BoardLogCapture log;
  LevelPlayRig rig(5);
  Hub hub;
  rig.Load(Board());
  ASSERT_TRUE(rig.Settle(Budget));
  rig.game->SetIsClickBlocker(true);
  rig.game->OnHideLoadingScreen();
  EXPECT_TRUE(rig.game->IsStartGame);
  EXPECT_FALSE(rig.game->IsClickBlocker());
  ASSERT_EQ(hub.popups, std::vector<std::string>{"GoalsToasty"});
  // The toast's close places the boosters and reports the start; the selection is used up.
  GameData::Instance()->SelectedPregameBoosters.push_back({BoosterType::Eldermoss, false});
  hub.bundles.back().GetListner("OnClose")(ArgBundle());
  EXPECT_TRUE(GameData::Instance()->SelectedPregameBoosters.empty());
  EXPECT_TRUE(rig.game->usedPregameBoosters.empty());  // nothing in the inventory to pay with
}

TEST(MatchThreeGameStart, AfterALevelStoryClosesTheStartGoesOn) {
  BoardLogCapture log;
  LevelPlayRig rig(5);
  Hub hub;
  rig.Load(Board());
  ASSERT_TRUE(rig.Settle(Budget));
  rig.game->isHavingStory = true;
  rig.game->OnStoryClosed();
  EXPECT_FALSE(rig.game->isHavingStory);
  EXPECT_TRUE(rig.game->IsStartGame);
  EXPECT_EQ(std::count(hub.popups.begin(), hub.popups.end(), "GoalsToasty"), 1);
  // A second close starts nothing again.
  rig.game->OnStoryClosed();
  EXPECT_EQ(std::count(hub.popups.begin(), hub.popups.end(), "GoalsToasty"), 1);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
