// The live events' info and steps popups drawn through the offscreen renderer and checked by
// pixel: the villain tower's info popup with its passed, next and open step markers, and the
// rail's steps list with the current step lit and the later ones locked.
#include <gtest/gtest.h>

#include <memory>

#include "app/WorldMapScene.h"
#include "app/testing/LevelWindowRig.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "events/engine/TQVEventHandler.h"
#include "events/engine/TQVEventManager.h"
#include "events/engine/TQVTimeBaseRandomLevelEvent.h"
#include "events/popups/CollectObjectiveStepsPopup.h"
#include "events/popups/EventPopupTemplates.h"
#include "events/screens/EventInfoPopups.h"
#include "events/screens/WidgetManager.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "platform/engine/Object.h"

namespace Dwimbles {
namespace {

using Harrowind::TQV::EventSystem::TQVEventType;

// An event of a type as the popups read it: its steps.
class PictureEvent : public Harrowind::TQV::EventSystem::TQVTimeBaseRandomLevelEvent {
 public:
  // Both update hooks are empty and NextStep only reports success, so the step a popup draws is
  // the one the test set with SetcurrStep.
  void OnPreUpdate(Harrowind::TQV::UI::IEventUIFrame*, Option) override {}
  void OnPostUpdate(Harrowind::TQV::UI::IEventUIFrame*, Option) override {}
  bool NextStep() override { return true; }
};

class EventPopupPictures : public ::testing::Test, public LevelWindowRig {
 protected:
  // Builds a small event system by hand, with one PictureEvent for each of the two types the tests
  // open. The handler is attached to the manager and its Loaders filled before Initialize runs,
  // and Event() then looks the events up by type.
  EventPopupPictures() {
    Harrowind::TQV::EventPopupTemplates::Register(*popups->popupPrefabGroup);
    Engine::GameObject* root = Engine::GameObject::Create("TQVEventSystem");
    Engine::Object::DontDestroyOnLoad(root);  // kept when a test enters the map
    auto* handler = root->AddComponent<Harrowind::TQV::EventSystem::TQVEventHandler>();
    auto* events = root->AddComponent<Harrowind::TQV::EventSystem::TQVEventManager>();
    events->eventHandler = handler;
    for (const TQVEventType type : {TQVEventType::MordquillTower, TQVEventType::CollectObjective}) {
      auto* event = root->AddComponent<PictureEvent>();
      // Both events are of the same class, so this type is what tells the tower's event from the
      // rail's in a lookup.
      event->eventType = type;
      handler->Loaders.push_back(event);
    }
    events->Initialize();
  }
  // IsLoaded is static and outlives the fixture, so it is cleared here; otherwise the next test in
  // the process would start with the flag of a manager that belonged to this one.
  ~EventPopupPictures() override { Harrowind::TQV::EventSystem::TQVEventManager::IsLoaded = false; }
  PictureEvent* Event(TQVEventType type) {
    return dynamic_cast<PictureEvent*>(Harrowind::TQV::EventSystem::TQVEventManager::Get(type));
  }
  // Green has to lead both other channels by more than 40, so (90, 180, 60) passes while white and
  // grey, whose channels are equal, fail.
  static bool Green(Engine::Color32 c) { return c.g > c.r + 40 && c.g > c.b + 40; }
  // Red and green must be bright and blue more than 60 below red: (240, 180, 60) passes since 120
  // < 240, while white fails since 315 is not below 255.
  static bool Golden(Engine::Color32 c) { return c.r > 180 && c.g > 120 && c.b + 60 < c.r; }
  // The pixels of the kind along the middle row of the object's picture.
  template <typename Kind>
  int Across(const Engine::Transform* object, Kind kind) const {
    // Samples one pixel per step along the centre row, so the result is a width in screen pixels;
    // an object of no width gives 0. A mark that misses the centre row is not counted.
    const Engine::Rect r = ScreenRectOf(object);
    int n = 0;
    for (float x = r.x; x < r.x + r.width; x += 1.0f) n += kind(At({x, r.center().y})) ? 1 : 0;
    return n;
  }
};

TEST_F(EventPopupPictures, TheTowerInfoTicksThePassedStepsAndLeavesTheLaterOnesOpen) {
  ASSERT_TRUE(canvas.ok());
  PictureEvent* tower = Event(TQVEventType::MordquillTower);
  ASSERT_NE(tower, nullptr);
  // Steps count from zero: with 3 as the current step, markers 0 to 2 are passed, 3 is the next
  // one and 4 to 8 are open. Ten steps give nine markers, as the size check below expects.
  tower->SetcurrStep(3);
  tower->SetmaxStep(10);
  auto args = std::make_shared<ArgBundle>();
  args->PutObject("TQVEventObject", Engine::Ref<Harrowind::TQV::EventSystem::TQVBaseEvent>(tower));
  popups->ShowPopup("Harrowind.TQV.MordquillTowerEventInfoPopup", nullptr, args, false);
  // Gives the popup a second to finish opening before its pixels are read.
  runtime.AdvanceTime(1.0);
  auto* popup = Engine::Object::FindObjectOfType<Harrowind::TQV::MordquillTowerEventInfoPopup>();
  ASSERT_NE(popup, nullptr);
  KeepShot("event_info_tower.png");
  const auto& markers = popup->trophyBanner10->stepItems;
  ASSERT_EQ(markers.size(), 9u);
  for (size_t i = 0; i < 3; ++i) EXPECT_GT(Across(markers[i]->transform(), Green), 3) << "passed step " << i;
  EXPECT_GT(Across(markers[3]->NextImage->transform(), Golden), 3) << "the next step glows";
  for (size_t i = 4; i < 9; ++i) {
    EXPECT_EQ(Across(markers[i]->transform(), Green), 0) << "open step " << i;
    EXPECT_TRUE(markers[i]->uncheckedImg->activeInHierarchy());
  }
  // The splash, the tower's badge, is drawn in its colours.
  const Engine::Color32 splash = At(CentreOf(popup->eventSplash.get()));
  // A picture that was not drawn over black would sum to about 0; the check asks only for some
  // colour, not for a particular one.
  EXPECT_GT(int(splash.r) + splash.g + splash.b, 60);
}

TEST_F(EventPopupPictures, TheStepsListLightsTheCurrentStepAndLocksTheLaterOnes) {
  ASSERT_TRUE(canvas.ok());
  // Counted from zero, step 1 is the second entry: item 0 is passed, item 1 is current and item 2
  // is locked.
  Event(TQVEventType::CollectObjective)->SetcurrStep(1);
  // No arguments are passed here, whereas the tower's info popup receives its event under
  // "TQVEventObject".
  popups->ShowPopup(Harrowind::TQV::CollectObjectiveStepsPopup::Self, nullptr, nullptr, false);
  runtime.AdvanceTime(1.0);
  auto* steps = Engine::Object::FindObjectOfType<Harrowind::TQV::CollectObjectiveStepsPopup>();
  ASSERT_NE(steps, nullptr);
  ASSERT_GE(steps->listItems.size(), 3u);
  KeepShot("event_rail_steps.png");
  EXPECT_GT(Across(steps->listItems[0]->Passed->transform(), Green), 3) << "step 1 passed";
  EXPECT_GT(Across(steps->listItems[0]->NoBack->transform(), Golden), 5) << "a passed step's number on the golden back";
  EXPECT_EQ(Across(steps->listItems[2]->NoBack->transform(), Golden), 0) << "a locked step's number on grey";
  EXPECT_TRUE(steps->listItems[1]->Active->activeInHierarchy());
  EXPECT_TRUE(steps->listItems[2]->Locked->activeInHierarchy());
}

// The player's road from the menu: a tap on the tower's widget opens its info popup with the
// tower, by mouse and by touch, and the popup's close button closes it again.
class TowerWidgetRoad : public EventPopupPictures, public ::testing::WithParamInterface<bool> {};

TEST_P(TowerWidgetRoad, ATapOnTheTowerWidgetOpensItsInfoPopup) {
  ASSERT_TRUE(canvas.ok());
  const bool byTouch = GetParam();
  const auto press = [&](Engine::Vector2 p) { byTouch ? Touch(p) : Click(p); };
  RegisterWorldMapScene();
  hub->playerData->SetLives(5);
  PictureEvent* tower = Event(TQVEventType::MordquillTower);
  tower->SetmaxStep(10);
  Engine::SceneManager::LoadScene(WorldMapSceneName);
  // The scene loads over several frames, so the test waits until the menu exists, is initialized
  // and accepts input before it looks up the widget and taps.
  ASSERT_TRUE(runtime.RunUntil([] {
    const Harrowind::TQV::MainMenuPopup* menu = Harrowind::TQV::MainMenuPopup::Instance();
    return menu != nullptr && menu->IsInitialized && menu->IsMainMenuInputEnabled();
  }, 1800));
  Harrowind::TQV::UI::IEventUIFrame* widget = Harrowind::TQV::UI::WidgetManager::Instance()->Get(TQVEventType::MordquillTower);
  ASSERT_NE(widget, nullptr);
  // The widget is switched on and given a running timer by the test itself, then a few frames pass
  // so that its button has its place on screen before the centre is taken.
  widget->ToggleFrame(true);
  widget->StartTimer(2 * 86400, false);
  runtime.RunFrames(3);
  press(CentreOf(widget->button.get()));
  ASSERT_TRUE(runtime.RunUntil([this] { return popups->PopupAddressOpen("MordquillTowerEventInfoPopup"); }, 300));
  runtime.AdvanceTime(1.0);
  auto* info = Engine::Object::FindObjectOfType<Harrowind::TQV::MordquillTowerEventInfoPopup>();
  ASSERT_NE(info, nullptr);
  // The popup must hold the very event registered by the fixture, not merely one of the same type.
  EXPECT_EQ(info->tqvEvent.get(), tower);
  EXPECT_TRUE(info->trophyBanner10->gameObject()->activeSelf());
  press(CentreOf(info->closeButton.get()));
  EXPECT_TRUE(runtime.RunUntil([this] { return !popups->PopupAddressOpen("MordquillTowerEventInfoPopup"); }, 300));
}

// The parameter is byTouch, so false runs the test with the mouse and true with a finger; the
// lambda turns it into the readable suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(MouseAndTouch, TowerWidgetRoad, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

}  // namespace
}  // namespace Dwimbles
