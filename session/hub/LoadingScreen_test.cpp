/*
 * Drives whole scene changes through the session hub and checks their timing, order and side
 * effects. The first fixture records each scene load with its mode and time, and Change() turns
 * that record into how long the old scene was kept. The facade fixture instead works with a fake
 * legacy facade, whose recorded calls and settable state show which step the change has reached.
 */
#include "session/hub/LoadingScreen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "session/hub/SessionTestSupport.h"

namespace {

class LoadingScreenTest : public SessionTest {
 protected:
  LoadingScreenTest() {
    // The event is static and the handler captures this fixture, so the token is kept for the
    // destructor to remove it; a handler left behind would write to a dead object.
    token = Engine::SceneManager::sceneLoaded.Add([this](Engine::Scene scene, Engine::LoadSceneMode mode) {
      loads.push_back({scene.name(), mode, Engine::Time::time()});
    });
  }
  ~LoadingScreenTest() override { Engine::SceneManager::sceneLoaded.Remove(token); }

  struct Load {
    std::string name;
    Engine::LoadSceneMode mode;
    float time;
  };

  // Runs one change through the hub and answers how long the screen stayed up before the
  // transition scene was loaded.
  float Change(const std::string& scene, bool gameReload = false, bool force = true) {
    // Cleared first, so that the "Loading" entry found below belongs to this change and not to an
    // earlier one.
    loads.clear();
    const float start = Engine::Time::time();
    hub->LoadSceneFromScaleform(scene, gameReload, force);
    // The flag clears only in OnFinialize(), so this waits for the whole change and not just for
    // the scene to load.
    EXPECT_TRUE(runtime.RunUntil([&] { return !hub->load()->LoadingNewScene(); }, 600)) << scene;
    for (const Load& load : loads) {
      if (load.name == "Loading") return load.time - start;
    }
    ADD_FAILURE() << "no transition scene for " << scene;
    return -1.0f;
  }

  // Answers the first match as a pointer into `loads`, valid only until another load is recorded
  // or the list is cleared.
  const Load* Find(const std::string& name) const {
    for (const Load& load : loads) {
      if (load.name == name) return &load;
    }
    return nullptr;
  }

  void SetUp() override {
    hub = StartHub();
    ASSERT_NE(hub, nullptr);
  }

  GameData* hub = nullptr;
  std::vector<Load> loads;
  System::Event<Engine::Scene, Engine::LoadSceneMode>::Token token = 0;
  static constexpr float kFrame = 1.0f / 60.0f;
};

TEST_F(LoadingScreenTest, WorldMapStaysUpOneAndAHalfSecondsWithATipAndJustOverTwoWithout) {
  // From "AppMain" no tip shows.
  const float fromAppMain = Change("WorldMap");
  EXPECT_GT(fromAppMain, 2.0f);
  // The wait ends on the first frame past 2.0 s and a few frames of routine steps may follow;
  // three frames at 1/60 s allow 0.05 s.
  EXPECT_LT(fromAppMain, 2.0f + 3 * kFrame);
  ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "WorldMap");
  // CurrentScene is still empty before the first change, so PreviousScene is empty too, although a
  // scene was already active.
  EXPECT_EQ(hub->load()->PreviousScene, "");
  EXPECT_EQ(hub->load()->CurrentScene, "WorldMap");

  // From the world map a tip shows; a game reload shows none.
  const float withTip = Change("WorldMap");
  // The small tolerance absorbs rounding in the summed float times.
  EXPECT_GE(withTip, 1.5f - 0.001f);
  EXPECT_LT(withTip, 1.5f + 2 * kFrame);
  const float reload = Change("WorldMap", true);
  EXPECT_GT(reload, 2.0f);
  EXPECT_LT(reload, 2.0f + 3 * kFrame);
}

TEST_F(LoadingScreenTest, MainMenuHasNoMinimumAndRequestsForTheActiveSceneNeedForce) {
  EXPECT_LT(Change("MainMenu"), 3 * kFrame);
  const Load* menu = Find("MainMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->mode, Engine::LoadSceneMode::Single);

  loads.clear();
  // Without force, a request for the scene that is already active is dropped. The 30 frames that
  // follow would be enough for a wrongly started load to show up in `loads`.
  hub->LoadSceneFromScaleform("MainMenu");
  runtime.RunFrames(30);
  EXPECT_TRUE(loads.empty());
  EXPECT_LT(Change("MainMenu", false, true), 3 * kFrame);
}

TEST_F(LoadingScreenTest, ASecondLoadWhileOneRunsIsRefused) {
  hub->LoadSceneFromScaleform("MainMenu");
  // The first routine is still suspended at this point with its flag set, so the second request is
  // refused and only logged; "MainMenu" still arrives.
  hub->LoadSceneFromScaleform("WorldMap");
  EXPECT_TRUE(Logged("Couldn't load WorldMap: Loading already in progress."));
  EXPECT_TRUE(runtime.RunUntil([&] { return !hub->load()->LoadingNewScene(); }, 600));
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "MainMenu");
}

TEST_F(LoadingScreenTest, EachChangeSavesExceptToLoadSystemWhichLoadsBeside) {
  // Deleting the key makes the save visible: it can exist again after the change only if the
  // session was written.
  Engine::PlayerPrefs::DeleteKey(GameData::ID_VER);
  Change("MainMenu");
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey(GameData::ID_VER));

  Engine::PlayerPrefs::DeleteKey(GameData::ID_VER);
  Change("LoadSystem");
  const Load* system = Find("LoadSystem");
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->mode, Engine::LoadSceneMode::Additive);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GameData::ID_VER));
  // The transition scene is still open because the additive load did not replace it.
  EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Loading").IsValid());
}

TEST_F(LoadingScreenTest, AWaitConditionHoldsTheLoadBeforeTheTransitionScene) {
  bool hold = true;
  loads.clear();
  hub->LoadSceneFromScaleform("MainMenu", false, true, nullptr, [&] { return hold; });
  // Far longer than "MainMenu" needs to reach the transition scene, so its absence shows that the
  // condition is what holds the load.
  runtime.RunFrames(120);
  EXPECT_EQ(Find("Loading"), nullptr);
  hold = false;
  EXPECT_TRUE(runtime.RunUntil([&] { return !hub->load()->LoadingNewScene(); }, 600));
  EXPECT_NE(Find("MainMenu"), nullptr);
}

TEST_F(LoadingScreenTest, MatchThreeWaitsForTheLevelToFinishLoading) {
  bool levelLoaded = false;
  // The level reports itself unfinished, so the scene becomes active while the change must stay
  // open.
  levelPlay->onIsLevelLoadCompleted = [&] { return levelLoaded; };
  hub->LoadSceneFromScaleform("MatchThree");
  EXPECT_TRUE(runtime.RunUntil([&] { return Engine::SceneManager::GetActiveScene().name() == "MatchThree"; }, 600));
  runtime.RunFrames(60);
  EXPECT_TRUE(hub->load()->LoadingNewScene());
  levelLoaded = true;
  EXPECT_TRUE(runtime.RunUntil([&] { return !hub->load()->LoadingNewScene(); }, 5));
  EXPECT_EQ(hub->levelInfo->SelectedLevelIndex(), 0);
}

class LoadingScreenFacadeTest : public SessionTest {};

TEST_F(LoadingScreenFacadeTest, TheFacadeFollowsTheChange) {
  FakeScaleformUI* facade = StartHubWithFacade();
  ASSERT_NE(facade, nullptr);
  GameData* hub = GameData::Instance();
  // The level HUD is still there: the change waits until it is gone.
  facade->existingScreens.insert(static_cast<int32_t>(IScaleformUI::UIScreen::GameHUD));
  hub->LoadSceneFromScaleform("WorldMap");
  EXPECT_TRUE(facade->loadingNewScene);
  EXPECT_TRUE(hub->load()->LoadingNewScene());
  // The numbers are the screens' bit flags: 16 is Loading, and further down 1, 8 and 32 are
  // GameHUD, LevelWindows and GameQuickNav.
  for (const char* call : {"EnableUIInput 0 0", "BlockUITimer 1.000000", "setScaleformState 0", "SetLoadingText Loading...",
                           "CreateUI 16", "ShowUI 16"}) {
    EXPECT_TRUE(facade->Called(call)) << call;
  }
  // Longer than the 2.0 s maximum, so the unload requests have gone out by now while the GameHUD
  // still blocks the next step.
  runtime.AdvanceTime(2.5);
  for (const char* call : {"UnloadUI 1", "UnloadUI 8", "UnloadUI 32"}) EXPECT_TRUE(facade->Called(call)) << call;
  EXPECT_FALSE(facade->Called("ClearCallQueue"));
  EXPECT_NE(Engine::SceneManager::GetActiveScene().name(), "WorldMap");

  facade->existingScreens.clear();
  EXPECT_TRUE(runtime.RunUntil([&] { return !facade->loadingNewScene; }, 600));
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "WorldMap");
  EXPECT_TRUE(facade->Called("ClearCallQueue"));
  EXPECT_TRUE(facade->Called("CreateUI 2"));
  EXPECT_TRUE(facade->Called("HideUI 16"));
  ASSERT_FALSE(facade->percentages.empty());
  // The 0 comes from the start of loadScene(), the 100 from UpdateProgress() once the load is
  // done.
  EXPECT_EQ(facade->percentages.front(), 0);
  EXPECT_EQ(facade->percentages.back(), 100);
}

TEST_F(LoadingScreenFacadeTest, AnOpenOlderPopupIsHiddenFirst) {
  FakeScaleformUI* facade = StartHubWithFacade();
  ASSERT_NE(facade, nullptr);
  facade->popupOpen = true;
  // Both parts of the hide wait are held here and let go one at a time, to show that each blocks
  // the unloading by itself.
  facade->popupAnimFinished = false;
  GameData::Instance()->LoadSceneFromScaleform("MainMenu");
  runtime.RunFrames(60);
  EXPECT_TRUE(facade->Called("HidePopup"));
  EXPECT_FALSE(facade->Called("UnloadUI 1"));
  facade->popupOpen = false;
  runtime.RunFrames(30);
  EXPECT_FALSE(facade->Called("UnloadUI 1"));  // the hide animation still runs
  facade->popupAnimFinished = true;
  EXPECT_TRUE(runtime.RunUntil([&] { return !facade->loadingNewScene; }, 600));
  EXPECT_TRUE(facade->Called("UnloadUI 1"));
  // Flag 4 is PopUps, which is hidden and not unloaded for "MainMenu"; 32 is the GameQuickNav that
  // CreateRequiredUI() makes for it.
  EXPECT_TRUE(facade->Called("HideUI 4"));
  EXPECT_TRUE(facade->Called("CreateUI 32"));
}

TEST_F(LoadingScreenTest, WithoutALoadingScreenNothingLoads) {
  // The hub stays alive without its loading component, so the request ends in a log line and no
  // routine starts.
  Engine::Object::DestroyImmediate(hub->load());
  hub->LoadSceneFromScaleform("MainMenu");
  EXPECT_TRUE(Logged("Couldn't load MainMenu: LoadingScreen not found."));
}

}  // namespace
