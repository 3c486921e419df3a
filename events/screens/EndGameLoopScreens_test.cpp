// The ending popups and the end-game loop's screens: one close per popup whatever is pressed,
// the info popup's two ways into the loop, the celebration's single completion and the exit
// screen's content key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/engine/EndGameLoopMessages.h"
#include "events/engine/testing/EventTestSupport.h"
#include "events/screens/EndGameLoopScreens.h"
#include "events/screens/EndGameLoopTemplates.h"
#include "events/screens/EventEndingPopups.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/account/testing/OfflineTestAccount.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "session/player/testing/RecordingAccountService.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "models/habitats/HabitatsService.h"
#include "session/ports/testing/ScopedPort.h"

namespace Harrowind::TQV {
namespace {

using EventSystem::TQVEventType;

// The loop as the screens see it: its type, its record and whether it was activated.
class ScreenLoop : public EventSystem::Testing::TestTimeEvent {
 public:
  // The screens find the loop by this type, so it has to be set before the event system gets the
  // object.
  ScreenLoop() { eventType = TQVEventType::EndGameLoop; }
  int activations = 0;
  // Only counts the call and reports success, so a test can tell the popup's own activation from a
  // listener's.
  bool ActivateEvent(bool) override {
    ++activations;
    return true;
  }
};

// Sets up what the popups reach for: account, hub, popup manager with the loop's templates, and a
// scheduled loop. The habitats port is declared before the runtime, so it is in place first and
// outlives it.
class LoopScreens : public ::testing::Test {
 protected:
  // The habitat manager answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IHabitats> habitatsPort{std::make_shared<Harrowind::TQV::HabitatsService>()};
  LoopScreens() : runtime(0.02) {
    UseOfflineTestAccount<RecordingAccountService>(account);
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager = UISystem::PopupTemplates::CreatePopupManager();
    // Open asks for popups by name, so the templates have to be in the manager's group before a
    // test runs.
    EndGameLoopTemplates::Register(*manager->popupPrefabGroup);
    // The schedule is put in place before the event system starts below.
    EventSystem::Testing::PutSchedule(R"([{"Id": 5, "type": "EndGameLoop", "nick": "egl", "title": "id_event_endgameloop",
        "actived": true, "rev": 1, "dateStart": "2024-03-01T00:00:00Z", "loop": true, "period": "excluded",
        "t_limits": "days", "timeLimits": 7, "t_period": "days", "timePeriod": 7, "subtasks": ["Serum"]}])");
    EventSystem::Testing::EventSystemObject system;
    // The tests keep this pointer to edit the loop's record and read its activation count after
    // the local system object has gone.
    loop = system.Add<ScreenLoop>();
    system.Start();
  }
  ~LoopScreens() override {
    // This flag is static and would otherwise carry over from one test to the next.
    EventSystem::TQVEventManager::IsLoaded = false;
    ReleaseOfflineTestAccount();
  }
  template <typename T>
  T* Open(const std::string& name, std::shared_ptr<ArgBundle> args) {
    return EventSystem::Testing::ShowPopup<T>(*manager, runtime, name, std::move(args));
  }
  // Gives the delayed close time to run to its end, so what follows sees the popup gone.
  void Settle() { runtime.AdvanceTime(3.0); }
  // The counter is captured by reference, so it must outlive every popup that holds the bundle.
  std::shared_ptr<ArgBundle> Counting(const std::string& key, int& calls) {
    auto args = std::make_shared<ArgBundle>();
    args->AddListner(key, [&calls](const ArgBundle&) { ++calls; });
    return args;
  }

  Engine::HeadlessRuntime runtime;
  EventSystem::Testing::RecordWrites writes;
  Utilities::Testing::TestLogCapture log;
  // These four are plain pointers that own nothing; the constructor fills them.
  RecordingAccountService* account = nullptr;
  GameData* hub = nullptr;
  UISystem::UIPopupManager* manager = nullptr;
  ScreenLoop* loop = nullptr;
};

TEST_F(LoopScreens, AnEndingPopupContinuesOnceWhateverIsPressed) {
  // All five forms are opened through their common base, since only the name and the dressing
  // differ.
  for (const std::string form : {"EndGameLoopEndingPopup", "ChristmasEndingPopup", "HalloweenEndingPopup",
                                  "ZelvadorDudavOrurEndingPopup", "DwimbleLagoonEndingPopup"}) {
    int closes = 0;
    auto* popup = Open<EventEndingPopupBase>(form, Counting("OnClose", closes));
    ASSERT_NE(popup, nullptr) << form;
    popup->continueButton->onClick.Invoke();
    // Pressed again before any time passes, while the popup is still closing; the count must stay
    // at 1.
    popup->continueButton->onClick.Invoke();
    Settle();
    EXPECT_EQ(closes, 1) << form;
    // Checked in each round, since a popup left over would also be found in the next one.
    EXPECT_EQ(Engine::Object::FindObjectOfType<EventEndingPopupBase>(), nullptr) << form;
  }
  // The back key presses the close button, which continues.
  int closes = 0;
  auto* popup = Open<EndGameLoopEndingPopup>("EndGameLoopEndingPopup", Counting("OnClose", closes));
  popup->CloseOnBackButton();
  Settle();
  EXPECT_EQ(closes, 1);
  // Without a bundle it closes calling nothing.
  Open<EndGameLoopEndingPopup>("EndGameLoopEndingPopup", nullptr)->continueButton->onClick.Invoke();
  Settle();
  EXPECT_EQ(Engine::Object::FindObjectOfType<EndGameLoopEndingPopup>(), nullptr);
}

TEST_F(LoopScreens, TheInfoPopupPlaysThroughItsListenerOrActivatesTheLoop) {
  int plays = 0;
  (*loop->SaveData())["endDate"].SetasLong(0);
  // With an end date of 0 no time is left, so OnShow takes the branch that switches the timer
  // panel off.
  auto* popup = Open<EndGameLoopInfoPopup>("EndGameLoopInfoPopup", Counting("PlayLevel", plays));
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->timerPanel->gameObject()->activeSelf()) << "no time left: no countdown";
  popup->playButton->onClick.Invoke();
  // The first press removed the listeners from both buttons, so this one reaches nothing.
  popup->playButton->onClick.Invoke();
  Settle();
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(loop->activations, 0) << "the listener plays, not the popup";

  // Its close button plays as well; without a bundle it activates the loop.
  popup = Open<EndGameLoopInfoPopup>("EndGameLoopInfoPopup", nullptr);
  // The close button runs OnPlayClick too. With a null bundle there is no "PlayLevel" to find, so
  // the loop itself is activated, taking the count from 0 to 1.
  popup->closeButton->onClick.Invoke();
  Settle();
  EXPECT_EQ(loop->activations, 1);
  EXPECT_EQ(Engine::Object::FindObjectOfType<EndGameLoopInfoPopup>(), nullptr);
}

TEST_F(LoopScreens, TheCelebrationCompletesOnceBeforeItGoes) {
  std::vector<std::string> order;
  auto args = std::make_shared<ArgBundle>();
  args->AddListner("OnComplete", [&order](const ArgBundle&) {
    // The listener looks for the screen at the moment it is called, so the recorded text shows
    // whether completion came before the screen went.
    order.push_back(Engine::Object::FindObjectOfType<EndGameMushroomScreen>() ? "complete, screen up" : "complete, gone");
  });
  args->AddListner("OnClose", [&order](const ArgBundle&) { order.push_back("close"); });
  auto* screen = Open<EndGameMushroomScreen>("EndGameMushroomScreen", args);
  ASSERT_NE(screen, nullptr);
  Engine::Button* go = screen->closeButton.get();
  go->onClick.Invoke();
  go->onClick.Invoke();  // its listeners are gone
  // The canvas is spawned within the press, so it is there before any time has passed.
  EXPECT_NE(screen->fxCanvas, nullptr);
  Settle();
  // Two entries in this order prove both halves: completion precedes closing, and neither happens
  // twice.
  EXPECT_EQ(order, (std::vector<std::string>{"complete, screen up", "close"}));
  EXPECT_EQ(Engine::Object::FindObjectOfType<EndGameMushroomScreen>(), nullptr);
}

TEST_F(LoopScreens, TheExitScreenMarksItsContentKeyOnceAndItsQuitAsksTheLoopToExit) {
  // -1 and 0 fall below 1 and share the "Leg" key; 250 goes into the key as it is.
  for (const auto& [cap, key] : {std::pair{-1, "EGLExit_Leg"}, {0, "EGLExit_Leg"}, {250, "EGLExit_250"}})
    EXPECT_EQ(EndGameLoopExitPopup::ContentKey(cap), key) << cap;
  (*loop->SaveData())["cap"].SetasInt(120);
  Open<EndGameLoopExitPopup>("EndGameLoopExitPopup", nullptr);
  EXPECT_TRUE(hub->playerData->GetContentViewed("EGLExit_120"));
  // Taken after the first showing, so the write that marked "EGLExit_120" is already counted.
  const size_t written = account->writes.size();
  Settle();
  // Nothing closed the first popup, so it is destroyed here and the frames below let it go; the
  // next Open then shows a new one.
  for (auto* popup : Engine::Object::FindObjectsOfType<UISystem::UIBasePopup>(true)) Engine::Object::Destroy(popup->gameObject());
  runtime.RunFrames(2);
  auto* again = Open<EndGameLoopExitPopup>("EndGameLoopExitPopup", nullptr);
  EXPECT_EQ(account->writes.size(), written) << "a marked key is not written again";

  int exits = 0;
  // The subscription is tied to the popup, so it must last until the confirmation is pressed,
  // which it does because the exit popup stays open.
  Rx::MessageBroker::Default()
      .Receive<EventSystem::EGLExitRequest>()
      .Subscribe([&exits](const EventSystem::EGLExitRequest&) { ++exits; })
      .AddTo(again);
  again->playNewContentButton->onClick.Invoke();
  // The confirmation is requested from the popup manager, so a few frames pass before the test
  // looks for it.
  runtime.RunFrames(3);
  auto* confirm = Engine::Object::FindObjectOfType<EndGameLoopQuitConfirmPopup>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_NE(Engine::Object::FindObjectOfType<EndGameLoopExitPopup>(), nullptr) << "the exit popup stays under it";
  confirm->quitButton->onClick.Invoke();
  // Read without letting time pass: the exit request is published in the press, not at the end of
  // the close.
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace Harrowind::TQV
