// The event screens that read the kinds: the seasonal widget's tap inside and outside its habitat,
// the seasonal info popup, and the rail's steps list with its info button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/popups/CollectObjectiveInfoPopup.h"
#include "events/popups/CollectObjectiveStepsPopup.h"
#include "events/popups/SeasonalEventInfoPopup.h"
#include "events/kinds/TQVSeasonalEvent.h"
#include "events/kinds/testing/EventKindsTestSupport.h"
#include "records/events/EventKeys.h"
#include "events/screens/WidgetSeasonalEvent.h"
#include "foundation/core/TestLogCapture.h"
#include "models/habitats/HabitatManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/PopupFrame.h"

namespace Harrowind::TQV::EventSystem {
namespace {

// One reward at the start and one at step 10, the same number of steps as the special levels
// below.
constexpr const char* kRewards = R"([{"RewardId": "EventReward_Hammer", "idx": 0, "step": 0},
  {"RewardId": "EventReward_Final", "idx": 1, "step": 10}])";
constexpr const char* kSpecialLevels =
    R"([{"eventType": "DudavOrur", "steps": 10, "levels": ["1","2","3","4","5","6","7","8","9","10"]}])";

// The rail as its screens see it: its type and its step.
class ScreenRail : public Testing::TestTimeEvent {
 public:
  // Set on construction, so the rail already has its type when it is added to the loaders.
  ScreenRail() { eventType = TQVEventType::CollectObjective; }
};

// Holds a seasonal event with a habitat and a rail with six steps, both in one handler. No other
// kind is loaded, and the tests use that for the cases where a screen's event is missing.
class KindScreens : public Testing::EventKindsTest {
 protected:
  KindScreens() {
    Testing::PutSchedule("[" + Testing::ScheduleRow(118, "DudavOrur", false) + "," + Testing::ScheduleRow(30, "CollectObjective", true) + "]");
    std::string rows = "[";
    // Six rows make six steps. Row 1 alone carries weights, which the steps list has to show as a
    // sticker.
    for (int i = 0; i < 6; ++i)
      rows += std::string(i ? "," : "") + R"({"RewardId": "r)" + std::to_string(i) + R"(", "ObjectiveItem": "BlueTile", "Goal": 5)" +
              (i == 1 ? R"(, "weights": [1, 2])" : "") + "}";
    PutTables({{"DecorationRewardList", kRewards}, {"SpecialLevels", kSpecialLevels}, {"CollectObjectivesRewardList", rows + "]"}});
    dudav = root->AddComponent<TQVDudavOrur>();
    dudav->eventType = TQVEventType::DudavOrur;
    dudav->eventHabitat.Id = "DudavTown";
    // The group id is the name by which the tests ask for the current habitat.
    dudav->eventHabitat.GroupId = "DudavOrur";
    Habitat::HabitatSet set;
    set.Actions.push_back({"d1", 2, std::nullopt});
    dudav->eventHabitat.Sets = {set};
    handler->Loaders.push_back(dudav);
    rail = root->AddComponent<ScreenRail>();
    handler->Loaders.push_back(rail);
    SeasonalEventInfoPopup::Register(*manager->popupPrefabGroup);
    CollectObjectiveStepsPopup::Register(*manager->popupPrefabGroup);
    UI::CollectObjectiveInfoPopup::Register(*manager->popupPrefabGroup);
    // Comes last, with the tables in place and both events among the loaders.
    Start();
  }
  // The habitat manager is shared by the whole process, so a habitat left current would reach the
  // next test.
  ~KindScreens() override { HabitatManager::Instance().Clear(); }

  // Builds a widget by hand and fills its fields before the first frame runs. Whatever its type,
  // it gets the seasonal event's habitat, so a test that needs a foreign one has to change it.
  template <typename W>
  W* Widget(TQVEventType type) {
    Engine::RectTransform* rect = Engine::CreateUiObject("Widget", nullptr);
    auto* widget = rect->gameObject()->AddComponent<W>();
    widget->Id = type;
    widget->button = UISystem::BuildButton(rect, "Badge", "event_badge_dudav", {0, 0}, {100, 100}, "");
    widget->habitat = dudav->eventHabitat;
    runtime.RunFrames(1);
    return widget;
  }
  // The frames give the popup time to open. The name is checked before the object is looked up, so
  // an instance that exists but is not open gives null.
  template <typename T>
  T* Shown(const std::string& name) {
    runtime.RunFrames(3);
    return manager->PopupAddressOpen(name) ? Engine::Object::FindObjectOfType<T>() : nullptr;
  }
  // Moves time on by three seconds so that closing popups are gone before a test counts or looks
  // for them.
  void Settle() { runtime.AdvanceTime(3.0); }

  Utilities::Testing::TestLogCapture log;
  TQVDudavOrur* dudav = nullptr;
  ScreenRail* rail = nullptr;
};

// The same tap has two meanings. Outside the habitat it opens the event's info popup, and inside
// it leads back out without a popup.
TEST_F(KindScreens, ASeasonalWidgetOffersItsEventOutsideItsHabitatAndLeavesItInside) {
  // No Halloween event is loaded, so the tap logs an error and opens nothing.
  auto* missing = Widget<UI::WidgetHalloween>(TQVEventType::Halloween);
  missing->button->onClick.Invoke();
  EXPECT_TRUE(log.Has("Halloween event id null", Engine::LogType::Error));
  EXPECT_EQ(manager->getOpenPopupCount(), 0);

  auto* widget = Widget<UI::WidgetDudavOrur>(TQVEventType::DudavOrur);
  widget->button->onClick.Invoke();
  auto* info = Shown<ZelvadorDudavOrurInfoPopup>("ZelvadorDudavOrurInfoPopup");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->tqvEvent(), dudav);
  info->closeButton->onClick.Invoke();
  Settle();

  // From here on the player is inside: the event is activated and its record marked. The assertion
  // on the habitat guards the steps that follow, which would prove nothing outside it.
  ASSERT_TRUE(dudav->ActivateEvent(false));
  (*dudav->SaveData())[EventKeys::InCustomMap].SetasString("1");  // the habitat receiver's mark
  ASSERT_TRUE(HabitatManager::IsCurrentHabitat("DudavOrur"));
  // The decoration habitat's message hides the other widgets, not the way home.
  missing->habitat.GroupId = "Halloween";
  // The second widget was just given another group, since with the shared habitat both would count
  // as the way home.
  Rx::MessageBroker::Default().Publish(SeasonalDecorationEnter{});
  EXPECT_TRUE(widget->gameObject()->activeSelf());
  EXPECT_FALSE(missing->gameObject()->activeSelf());
  widget->button->onClick.Invoke();
  runtime.RunFrames(3);
  EXPECT_FALSE(HabitatManager::IsCurrentHabitat("DudavOrur")) << "inside, the widget is the way home";
  EXPECT_EQ(manager->getOpenPopupCount(), 0);
}

TEST_F(KindScreens, TheSeasonalInfoPopupShowsTheFinalRewardAndItsPlayEntersTheHabitat) {
  int closes = 0;
  auto args = std::make_shared<ArgBundle>();
  args->AddListner("OnClose", [&closes](const ArgBundle&) { ++closes; });
  manager->ShowPopup("Harrowind.TQV.ZelvadorDudavOrurInfoPopup", nullptr, args, false);
  auto* info = Shown<ZelvadorDudavOrurInfoPopup>("ZelvadorDudavOrurInfoPopup");
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->timerPanel->gameObject()->activeSelf());
  info->playButton->onClick.Invoke();
  // A second tap before any frame has run must not close the popup twice, which is why `closes` is
  // expected to be 1.
  info->playButton->onClick.Invoke();
  Settle();
  EXPECT_TRUE(dudav->IsActivated());
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(manager->PopupAddressOpen("ZelvadorDudavOrurInfoPopup"));

  // A form whose event is missing closes at once.
  manager->ShowPopup("Harrowind.TQV.ChristmasInfoPopup", nullptr, nullptr, false);
  runtime.RunFrames(3);
  Settle();
  EXPECT_FALSE(manager->PopupAddressOpen("ChristmasInfoPopup"));
}

// m_currStep counts from zero, so 2 makes the third slot active: slots 1 and 2 are passed, and 4
// to 6 are locked.
TEST_F(KindScreens, TheStepsListPutsTheLastStepOnTopAndCentresTheCurrentOne) {
  rail->SetcurrStep(2);
  manager->ShowPopup(CollectObjectiveStepsPopup::Self, nullptr, nullptr, false);
  auto* steps = Shown<CollectObjectiveStepsPopup>("CollectObjectiveStepsPopup");
  ASSERT_NE(steps, nullptr);
  ASSERT_EQ(steps->listItems.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    const UI::CollectObjectiveSlot* slot = steps->listItems[i].get();
    EXPECT_EQ(slot->No->text, std::to_string(i + 1));
    EXPECT_EQ(slot->Passed->activeSelf(), i < 2) << i;
    EXPECT_EQ(slot->Active->activeSelf(), i == 2) << i;
    EXPECT_EQ(slot->Locked->activeSelf(), i > 2) << i;
    EXPECT_EQ(slot->sticker->activeSelf(), i == 1) << "the sticker mark follows the row's weights";
  }
  EXPECT_EQ(steps->activedItem.get(), steps->listItems[2].get());
  // listItems runs from the first step up, while the children run from the top down, so child 0 is
  // item 5 and child 5 is item 0.
  EXPECT_EQ(steps->scrollContext->GetChild(0), steps->listItems[5]->transform()) << "step 6 on top";
  EXPECT_EQ(steps->scrollContext->GetChild(5), steps->listItems[0]->transform()) << "step 1 at the foot";
  EXPECT_FALSE(steps->slotTemplate->gameObject()->activeSelf());
  // The layout and the scroll position need frames to settle before the centres can be compared.
  runtime.RunFrames(2);
  auto* viewport = dynamic_cast<Engine::RectTransform*>(steps->scrollContext->parent());
  // Within the few pixels the list springs back at its end.
  EXPECT_NEAR(CentreOf(steps->activedItem.get()).y, CentreOf(viewport).y, 10.0f) << "step 3 in the middle";
}

// Both cases run in one loop: closing the info popup brings the list back in the first round, and
// must not do so in the second, with a level start open above it.
TEST_F(KindScreens, TheInfoButtonReopensTheListUnlessALevelStartIsOnTop) {
  for (const bool levelStartOnTop : {false, true}) {
    manager->ShowPopup(CollectObjectiveStepsPopup::Self, nullptr, nullptr, false);
    auto* steps = Shown<CollectObjectiveStepsPopup>("CollectObjectiveStepsPopup");
    ASSERT_NE(steps, nullptr);
    steps->infoBtn->onClick.Invoke();
    Settle();
    // The info button replaces the list and does not stack on it, so the list seen open later can
    // only be a reopened one.
    EXPECT_FALSE(manager->PopupAddressOpen("CollectObjectiveStepsPopup"));
    auto* info = Shown<UI::CollectObjectiveInfoPopup>("CollectObjectiveInfoPopup");
    ASSERT_NE(info, nullptr);
    if (levelStartOnTop) {
      manager->ShowPopup("Harrowind.TQV.LevelStartPopup", nullptr, nullptr, false);
      runtime.RunFrames(3);
    }
    info->CloseAnimation();
    Settle();
    EXPECT_EQ(manager->PopupAddressOpen("CollectObjectiveStepsPopup"), !levelStartOnTop) << levelStartOnTop;
    // Clears what the round left open, so that the second one starts from an empty screen.
    manager->dismissAllOpenPopups();
    Settle();
  }
}

}  // namespace
}  // namespace Harrowind::TQV::EventSystem
