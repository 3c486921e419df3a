#include "models/habitats/HabitatManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rx/MessageBroker.h"
#include "session/hub/SessionTestSupport.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/player/Preferences.h"
#include "tuning/build/SupportedContent.h"
#include "tuning/habitats/HabitatList.h"
#include "tuning/habitats/HabitatTuning.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/habitats/testing/SessionHabitats.h"

namespace Harrowind::TQV {
namespace {

// Episodes A (end level LA) -> B (end level LB); event habitats EGL and a seasonal one.
constexpr const char* kTuning = R"({
  "StartHabitatId": "A",
  "Habitats": [{"Id": "A", "NextHabitat": "B", "CompleteLevel": "LA"}, {"Id": "B", "CompleteLevel": "LB"}],
  "Customs": [{"Id": "Loop", "GroupId": "EGL"}, {"Id": "Spooky", "GroupId": "Halloween"}]
})";

class HabitatManagerTest : public SessionTest {
 protected:
  HabitatManagerTest() {
    Testing::UseSessionHabitats(kTuning, {"A", "B"});
    hub = StartHub();
    hub->playerData->HabitatProgress.CurrentHabitat = "A";
    transitions = Rx::MessageBroker::Default().Receive<HabitatManager::Transition>().Subscribe(
        [this](const HabitatManager::Transition& t) { heard.push_back(t); });
  }
  ~HabitatManagerTest() override {
    transitions.Dispose();
    HabitatManager::SetBuildView(nullptr);
    HabitatManager::SetMapController(nullptr, nullptr);
    HabitatManager::Destroy();
    HabitatTuning::SetSessionAsset(nullptr);
    SupportedContent::SetSessionAsset(nullptr);
    TuningData::Destroy();
  }
  static const Habitat* Of(const std::string& id) { return TuningData::Instance().HabitatList()->GetHabitat(id); }
  HabitatProgress& Progress() { return hub->playerData->HabitatProgress; }

  GameData* hub = nullptr;
  Rx::Disposable transitions;
  std::vector<HabitatManager::Transition> heard;
};

TEST_F(HabitatManagerTest, CurrentGroupInsideAndOutsideAnEventHabitat) {
  LevelHelper::SetEventValidHook([](LevelHelper::TQVEventType) { return true; });
  HabitatManager::AnswerLevelHelper();
  HabitatManager& manager = HabitatManager::Instance();
  EXPECT_FALSE(HabitatManager::IsCurrentHabitat("EGL"));
  EXPECT_TRUE(HabitatManager::IsCurrentHabitat(std::nullopt));  // none equals none
  EXPECT_TRUE(HabitatManager::IsCurrentHabitat(""));
  EXPECT_FALSE(LevelHelper::IsEndGameLoopEventHabitat());
  manager.SwitchHabitat(Of("Loop"), nullptr, false);
  EXPECT_TRUE(HabitatManager::IsCurrentHabitat("EGL"));
  EXPECT_FALSE(HabitatManager::IsCurrentHabitat(std::nullopt));
  EXPECT_TRUE(LevelHelper::IsEndGameLoopEventHabitat());
  EXPECT_FALSE(LevelHelper::IsHalloweenEventHabitat());
  // The hub's own answers stand beside the habitat's.
  hub->levelInfo->selectedLevelIndex = 4;
  EXPECT_EQ(LevelHelper::SelectedLevelIndex(), 4);
  LevelHelper::SetEventValidHook(nullptr);
  LevelHelper::SetCurrentHabitatHook(nullptr);
}

TEST_F(HabitatManagerTest, EnteringStacksTheEpisodeAndReturningGoesThere) {
  // The chain moved on past the habitat shown: A is built and current, but its level is won.
  hub->levelInfo->levels["LA"].NumTimesComplete = 1;
  HabitatManager& manager = HabitatManager::Instance();
  HabitatProgress::Data record;
  record.AddCompleted("loop1");
  Progress().Habitats["Loop"].SetsCompleted = 7;
  hub->Prefs()->SetLevelFailCounter(3);
  manager.SwitchHabitat(Of("Loop"), &record, false);
  EXPECT_EQ(hub->Prefs()->LevelFailCounter(), 0);
  EXPECT_EQ(Progress().CurrentHabitat, "Loop");
  EXPECT_EQ(Progress().Habitats.at("Loop").SetsCompleted, 0);  // the event's record replaces the old one
  EXPECT_EQ(Progress().Habitats.at("Loop").ActionsCompleted, std::vector<std::string>{"loop1"});
  ASSERT_TRUE(manager.returnHabitat());
  EXPECT_EQ(manager.returnHabitat()->Id, "B");  // the episode habitat, not the one shown

  // A second event habitat stacks the first; returning twice leads home.
  manager.SwitchHabitat(Of("Spooky"), nullptr, false);
  EXPECT_EQ(manager.stackHabitats.size(), 2u);
  manager.ReturnToBack(false);
  EXPECT_EQ(Progress().CurrentHabitat, "Loop");
  ASSERT_TRUE(manager.eventHabitat);
  EXPECT_EQ(manager.eventHabitat->Id, "Loop");
  manager.ReturnToBack(false);
  EXPECT_EQ(Progress().CurrentHabitat, "B");
  EXPECT_FALSE(manager.IsEventHabitat());
  // Returning with nothing stacked changes nothing.
  manager.ReturnToBack(false);
  EXPECT_EQ(Progress().CurrentHabitat, "B");
}

TEST_F(HabitatManagerTest, TheSameHabitatTwiceIsRefused) {
  HabitatManager& manager = HabitatManager::Instance();
  manager.SwitchHabitat(Of("Loop"), nullptr, false);
  hub->Prefs()->SetLevelFailCounter(2);
  EXPECT_FALSE(manager.SwitchHabitat(Of("Loop"), nullptr, true));
  EXPECT_EQ(hub->Prefs()->LevelFailCounter(), 2);
  EXPECT_EQ(manager.stackHabitats.size(), 1u);
  EXPECT_TRUE(Logged("[ HabitatManager ] tried the same habitat to current habitat"));
}

TEST_F(HabitatManagerTest, OnlyLoadedHabitatScreensHearOfASwitch) {
  HabitatManager& manager = HabitatManager::Instance();
  // Without a build view: nothing published, the state changes all the same.
  EXPECT_TRUE(manager.SwitchHabitat(Of("Loop"), nullptr, true));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Progress().CurrentHabitat, "Loop");
  EXPECT_TRUE(manager.hasBackupHabitat());

  std::vector<std::string> shown;
  int rebuilt = 0;
  HabitatManager::SetBuildView([&] { ++rebuilt; });
  HabitatManager::SetMapController([&](const std::string& id) { shown.push_back(id); }, nullptr);
  EXPECT_FALSE(manager.ReturnToBack(false));
  ASSERT_EQ(heard.size(), 1u);
  ASSERT_TRUE(heard[0].from && heard[0].to);
  EXPECT_EQ(heard[0].from->Id, "Loop");
  EXPECT_EQ(heard[0].to->Id, "A");
  EXPECT_EQ(shown, std::vector<std::string>{"A"});
  EXPECT_EQ(rebuilt, 1);
  // With a reload the map is reloaded instead (one frame later), and the screens wait for it.
  EXPECT_TRUE(manager.SwitchHabitat(Of("Spooky"), nullptr, true));
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(rebuilt, 1);
}

}  // namespace
}  // namespace Harrowind::TQV
