/*
 * Checks how the manager starts up and how it handles the back key, focus and delays. Each test
 * first puts in place what the manager will read, such as stored settings, the device language or
 * popup fakes, and then creates it and runs frames. The back key tests send simulated key presses
 * and record which popup callback or screen answers. Time moves only when a test advances it, so
 * waits can be checked on both sides of their limit.
 */
#include "session/hub/GameManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/input/Input.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/SessionTestSupport.h"
#include "session/ports/PopupsPort.h"

namespace {

// Sets the device language for one test.
class DeviceLanguage {
 public:
  explicit DeviceLanguage(const char* language) {
    // Copied into a string before the change below, since the pointer from getenv may no longer be
    // valid after setenv.
    if (const char* old = std::getenv("LANGUAGE")) old_ = old;
    ::setenv("LANGUAGE", language, 1);
  }
  ~DeviceLanguage() {
    // A variable that was not set before is removed, not set to an empty text, so the environment
    // ends as it began.
    if (old_) ::setenv("LANGUAGE", old_->c_str(), 1);
    else ::unsetenv("LANGUAGE");
  }

 private:
  std::optional<std::string> old_;
};

class GameManagerTest : public SessionTest {
 protected:
  // The fixture does not create the manager itself, because many tests have to store settings or
  // set fakes before it wakes.
  GameManager* Create() {
    return Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  }
  // Holds the key for one frame and releases it for another. Without the release the next call
  // would not count as a new press.
  void PressBack() {
    Engine::Input::SimulateKey(Engine::KeyCode::Escape, true);
    runtime.RunFrames(1);
    Engine::Input::SimulateKey(Engine::KeyCode::Escape, false);
    runtime.RunFrames(1);
  }
};

TEST_F(GameManagerTest, FirstRunStoresTheDeviceLanguageAndTheEventCounter) {
  struct Case {
    const char* device;
    const char* stored;
  };
  // German is stored under its own name, while the Dutch and Russian devices both end up with
  // English.
  for (const Case c : {Case{"de_DE.UTF-8", "German"}, Case{"nl_NL.UTF-8", "English"}, Case{"ru_RU.UTF-8", "English"}}) {
    // Each pass has to look like a first run, so the language stored by the pass before is wiped.
    Engine::PlayerPrefs::DeleteAll();
    DeviceLanguage language(c.device);
    GameManager* manager = Create();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("language"), c.stored) << c.device;
    EXPECT_EQ(manager->Language(), c.stored);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("gameEventId"));
    EXPECT_EQ(manager->gameEventId, 0);
    // Destroyed at once, or the manager of the next pass would be a second instance and remove
    // itself.
    Engine::Object::DestroyImmediate(manager->gameObject());
  }
}

TEST_F(GameManagerTest, AStoredLanguageAndCounterAreKept) {
  Engine::PlayerPrefs::SetString("language", "French");
  Engine::PlayerPrefs::SetInt("gameEventId", 7);
  GameManager* manager = Create();
  EXPECT_EQ(manager->Language(), "French");
  // The counter is raised before it is returned, so a stored 7 gives 8 and then 9, and the last
  // value is the one stored.
  EXPECT_EQ(manager->getNewGameEventId(), 8);
  EXPECT_EQ(manager->getNewGameEventId(), 9);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("gameEventId"), 9);
}

TEST_F(GameManagerTest, AStoredLanguageNoTextTableKnowsReadsAsEnglish) {
  // The match is exact: "French" is kept in the test above, but "french" is not known.
  for (const char* stored : {"Klingon", "french", ""}) {
    Engine::PlayerPrefs::SetString("language", stored);
    GameManager* manager = Create();
    EXPECT_EQ(manager->Language(), "English") << stored;
    Engine::Object::DestroyImmediate(manager->gameObject());
  }
}

TEST_F(GameManagerTest, ASecondInstanceDestroysItself) {
  GameManager* first = Create();
  // A language other than the default marks the first instance, so a change made by the second
  // would show.
  first->SetLanguage("Korean");
  GameManager* second = Create();
  // The second instance is gone only after a frame has run, so the count below is taken after it.
  runtime.RunFrames(1);
  EXPECT_EQ(GameManager::Instance(), first);
  EXPECT_EQ(first->Language(), "Korean");
  (void)second;
  EXPECT_EQ(Engine::GameObject::FindObjectsOfType<GameManager>().size(), 1u);
}

TEST_F(GameManagerTest, StartFillsTheBoosterLists) {
  GameManager* manager = Create();
  runtime.RunFrames(1);
  using Harrowind::TQV::BoosterType;
  // The vectors are compared in order, so moving a booster within its list fails the test as well.
  EXPECT_EQ(manager->inLevelBoosters, (std::vector<BoosterType>{BoosterType::Tinkerby, BoosterType::Brawnick,
                                                                BoosterType::Loggart, BoosterType::NibblordCake}));
  EXPECT_EQ(manager->preLevelBoosters, (std::vector<BoosterType>{BoosterType::Eldermoss, BoosterType::Delvick,
                                                                 BoosterType::Fizzlit, BoosterType::Tillrow}));
  EXPECT_EQ(manager->currentAppState, GameManager::AppState::Busy);
}

TEST_F(GameManagerTest, TheBackKeyIsIgnoredForAThirdOfASecondAfterAPress) {
  int calls = 0;
  // Returning true reports the press as handled, so calls counts the presses that got past the
  // pause.
  popups->onBackButtonCallback = [&] {
    ++calls;
    return true;
  };
  Create();
  runtime.RunFrames(1);
  PressBack();
  EXPECT_EQ(calls, 1);
  PressBack();  // two frames later: still inside the 0.3 s
  EXPECT_EQ(calls, 1);
  runtime.AdvanceTime(0.3);
  PressBack();
  EXPECT_EQ(calls, 2);
}

TEST_F(GameManagerTest, TheBackKeyClosesOrOpensByScene) {
  std::vector<std::string> actions;
  std::optional<Ports::TopPopup> top;
  // Reads top by reference, so each case can set its own popup without a new fake.
  popups->onTopMostPopup = [&] { return top; };
  popups->onShow = [&](const std::string& popup, const ArgBundle& args) {
    // The MiniGame argument is recorded with the name, which tells "LevelSettingsPopup:1" in a
    // mini-game from "ExitPopup:0" on the map.
    actions.push_back(popup + ":" + std::to_string(args.GetInt("MiniGame", 0)));
  };
  auto popup = [&](const std::string& name, int32_t backType) {
    Ports::TopPopup p;
    p.className = name;
    p.BackButtonType = backType;
    // The name is captured by value because these callbacks run long after this helper has
    // returned.
    p.CloseAnimation = [&actions, name] { actions.push_back(name + " anim"); };
    p.CloseOnBackButton = [&actions, name] { actions.push_back(name + " back"); };
    p.ClosePopupClicked = [&actions, name] { actions.push_back(name + " clicked"); };
    return p;
  };
  struct Case {
    const char* scene;
    std::optional<Ports::TopPopup> top;
    const char* expected;
  };
  // Scene, class and back type decide together. ShopPopup gets "back" with type 1 but "clicked"
  // with type 0, and LevelTryagainPopup gets "anim" in a level but "back" on the map.
  const std::vector<Case> cases = {
      {"MatchThree", popup("LevelTryagainPopup", 1), "LevelTryagainPopup anim"},
      {"MatchThree", popup("ShopPopup", 1), "ShopPopup back"},
      {"MatchThree", popup("ShopPopup", 0), "ShopPopup clicked"},
      {"WorldMap", popup("HabitatViewPopup", 0), "HabitatViewPopup anim"},
      {"WorldMap", popup("LevelTryagainPopup", 2), "LevelTryagainPopup back"},
      {"WorldMap", std::nullopt, "ExitPopup:0"},
      {"MiniGame", std::nullopt, "LevelSettingsPopup:1"},
      {"MainMenu", std::nullopt, ""},
  };
  GameManager* manager = Create();
  // The cases load one scene after another, and the same manager has to live through all of them.
  Engine::Object::DontDestroyOnLoad(manager->gameObject());
  for (const Case& c : cases) {
    Engine::SceneManager::LoadScene(c.scene);
    runtime.RunFrames(1);
    // Longer than the 0.3 s pause, so the press of the case before cannot swallow this one.
    runtime.AdvanceTime(0.4);
    actions.clear();
    top = c.top;
    PressBack();
    const std::string got = actions.empty() ? "" : actions.front();
    EXPECT_EQ(got, c.expected) << c.scene;
    // One press may do one thing at most. Checking just the first action would miss a second one.
    EXPECT_LE(actions.size(), 1u);
  }
}

TEST_F(GameManagerTest, TheBackKeyInALevelWithoutAPopupAsksTheLevelToQuit) {
  popups->onTopMostPopup = [] { return std::optional<Ports::TopPopup>(); };
  bool tipShowing = true;
  // Answers true once and false from then on, like a tip that can be closed a single time.
  screens->onCloseBoosterTip = [&] { return std::exchange(tipShowing, false); };
  FakeScaleformUI* facade = StartHubWithFacade();
  ASSERT_NE(facade, nullptr);
  Engine::Object::DontDestroyOnLoad(Create()->gameObject());
  Engine::SceneManager::LoadScene("MatchThree");
  runtime.RunFrames(2);
  PressBack();
  // The first press is used up by closing the tip, so the level is not asked to quit until the
  // second.
  EXPECT_FALSE(tipShowing);
  EXPECT_FALSE(facade->quitRequested);
  runtime.AdvanceTime(0.4);
  PressBack();
  EXPECT_TRUE(facade->quitRequested);
}

TEST_F(GameManagerTest, AudioPausesWhileTheApplicationHasNoFocus) {
  Create();
  runtime.SetFocus(false);
  // The manager gets a frame after each change of focus before the pause state is read.
  runtime.RunFrames(1);
  EXPECT_TRUE(Engine::AudioListener::pause());
  runtime.SetFocus(true);
  runtime.RunFrames(1);
  EXPECT_FALSE(Engine::AudioListener::pause());
}

TEST_F(GameManagerTest, WaitCallsBackAfterTheDelay) {
  GameManager* manager = Create();
  bool called = false;
  manager->Wait(0.5f, [&] { called = true; });
  // 0.45 s is just short of the 0.5 s delay, and the further 0.1 s brings the total to 0.55 s,
  // just past it.
  runtime.AdvanceTime(0.45);
  EXPECT_FALSE(called);
  runtime.AdvanceTime(0.1);
  EXPECT_TRUE(called);
}

}  // namespace
