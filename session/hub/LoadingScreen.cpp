/*
 * Runs a scene change as one coroutine: show the loading view, wait out its minimum time, clear
 * away legacy screens, pass through the transition scene while assets are released, then load the
 * target and wait until it is ready. The loading flag marks this whole span and is mirrored in the
 * legacy facade when there is one. Both the view's hidden callback and the end of the routine call
 * OnFinialize(), and the flag lets only the first of them through.
 */
#include "session/hub/LoadingScreen.h"

#include <utility>

#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/system/AtomicFile.h"
#include "session/hub/GameData.h"
#include "session/ports/ScreensPort.h"
#include "session/ports/MiniGamesPort.h"
#include "session/ports/LevelPlayPort.h"

namespace {

using Screen = IScaleformUI::UIScreen;

bool HasMinimumTime(const std::string& scene) {
  // Other targets, "MainMenu" for one, go straight on without waiting for a tip.
  return scene == "WorldMap" || scene == "MatchThree" || scene == "MiniGame";
}

// The legacy screens a target scene does not use.
std::vector<Screen> ScreensToUnload(const std::string& scene) {
  if (scene == "WorldMap") return {Screen::GameHUD, Screen::LevelWindows, Screen::GameQuickNav};
  if (scene == "MatchThree") return {Screen::MapHUD, Screen::GameHUD, Screen::LevelWindows, Screen::GameQuickNav};
  if (scene == "MainMenu") return {Screen::GameHUD, Screen::LevelWindows, Screen::MapHUD};
  return {};
}

}  // namespace

IScaleformUI* LoadingScreen::sfUI() const {
  GameData* hub = GameData::Instance();
  return hub ? hub->sfUI() : nullptr;
}

bool LoadingScreen::LoadingNewScene() const {
  const IScaleformUI* facade = sfUI();
  return facade ? facade->LoadingNewScene() : loadingNewScene_;
}

void LoadingScreen::SetLoadingNewScene(bool value) {
  // The own copy is written even with a facade, so LoadingNewScene() still has the right answer if
  // the facade is no longer found later.
  loadingNewScene_ = value;
  if (IScaleformUI* facade = sfUI()) facade->SetLoadingNewScene(value);
}

ILoadingView& LoadingScreen::LoadingView() {
  ILoadingView* view = Ports::Screens().LoadingView();
  return view ? *view : plainView_;
}

void LoadingScreen::CreateRequiredUI(const std::string& sceneName) {
  IScaleformUI* facade = sfUI();
  if (!facade) return;
  if (sceneName == "WorldMap") facade->CreateUI(Screen::MapHUD);
  else if (sceneName == "MainMenu") facade->CreateUI(Screen::GameQuickNav);
}

// The parameters are taken by value because the routine suspends, and references to the caller's
// strings could dangle by the time it resumes.
Engine::Routine LoadingScreen::loadScene(std::string sceneName, bool hideOnFinish, bool gameReload,
                                         std::function<bool()> waitCondition) {
  PreviousScene = CurrentScene;
  CurrentScene = sceneName;
  // Must be set before the view is shown: OnFinialize() returns at once while the flag is clear.
  SetLoadingNewScene(true);

  if (IScaleformUI* facade = sfUI()) {
    facade->setScaleformState(IScaleformUI::ScaleformState::Loading);
    facade->SetLoadingText("Loading...");
    facade->SetLoadingPercentage(0);
    facade->CreateUI(Screen::Loading);
    facade->ShowUI(Screen::Loading);
  }
  ILoadingView& view = LoadingView();
  view.ShowLoadingScreen(gameReload, [this] {
    OnFinialize();
    if (CurrentScene == "MatchThree") Ports::LevelPlay().OnLevelLoadingScreenHidden();
    if (CurrentScene == "MiniGame") Ports::MiniGames().OnMemoryGameLoadingScreenHidden();
  });

  if (HasMinimumTime(sceneName)) {
    float timer = 0.0f;
    while (true) {
      if (view.tipActive()) {
        // With a tip showing, only the rest of the minimum is waited: a tip seen at 0.5 s waits
        // 1.0 s more, one seen at 1.7 s waits no longer. If no tip appears, the loop ends on the
        // first frame past 2.0 s.
        if (timer < loadingTimeMinimum) co_await Engine::Wait::Seconds(loadingTimeMinimum - timer);
        break;
      }
      if (timer > loadingTimeMaximum) break;
      co_await Engine::Wait::NextFrame();
      timer += Engine::Time::deltaTime();
    }
  }

  if (GameData* hub = GameData::Instance()) {
    hub->JustCompletedLevel = false;
    hub->cinematicNoLoadScreen = false;
  }

  if (IScaleformUI* facade = sfUI()) {
    // The wait below is entered only if HidePopup() says a hide has started; otherwise nothing
    // would be closing and the wait might not end.
    if ((facade->IsPopupActive() || facade->IsUIActive(Screen::Tutorial)) && facade->HidePopup()) {
      const std::function<bool()> hiding = [this] {
        const IScaleformUI* f = sfUI();
        // A popup that is no longer active may still be playing its closing animation, so both are
        // checked, along with the tutorial screen.
        return f && (f->IsPopupActive() || !f->IsPopupAnimFinished() || f->IsUIActive(Screen::Tutorial));
      };
      co_await Engine::Wait::While(hiding);
    }
    const std::vector<Screen> unload = ScreensToUnload(sceneName);
    for (Screen screen : unload) facade->UnloadUI(screen);
    if (sceneName == "MainMenu") facade->HideUI(Screen::PopUps);
    // Named locals: the waits keep copies, and no temporary lives across the suspension.
    const std::function<bool()> unloading = [this, unload] {
      const IScaleformUI* f = sfUI();
      if (!f) return false;
      for (Screen screen : unload) {
        if (f->DoesUIExist(screen)) return true;
      }
      return false;
    };
    // For a target with nothing to unload, such as "LoadSystem", the list is empty and this wait
    // ends at once.
    co_await Engine::Wait::While(unloading);
    if (IScaleformUI* again = sfUI()) again->ClearCallQueue();
  }
  CreateRequiredUI(sceneName);

  // The load is held for as long as the condition answers true. The transition scene is not loaded
  // yet, so the old scene stays open meanwhile.
  if (waitCondition) co_await Engine::Wait::While(waitCondition);

  co_await loadAnimatedScene(sceneName, "Loading", gameReload);

  if (hideOnFinish) {
    // The waits below go by the scene that is actually active, not by the requested name.
    const std::string active = Engine::SceneManager::GetActiveScene().name();
    const std::function<bool()> levelLoaded = [] { return Ports::LevelPlay().IsLevelLoadCompleted(); };
    const std::function<bool()> memoryGameLoaded = [] { return Ports::MiniGames().IsMemoryGameLoadCompleted(); };
    if (active == "MatchThree") {
      co_await Engine::Wait::Until(levelLoaded);
    } else if (active == "MiniGame") {
      co_await Engine::Wait::Until(memoryGameLoaded);
    }
    LoadingView().HideLoadingScreen();
    // Hiding the view may already have run the hidden callback, and with it OnFinialize(). This
    // call covers a view that has not called back yet; after one that has, it does nothing.
    OnFinialize();
  } else {
    // The loading view is not asked to hide here, yet the load still counts as ended and the
    // session is saved.
    OnFinialize();
  }
}

Engine::Routine LoadingScreen::loadAnimatedScene(std::string sceneName, std::string transitionSceneName,
                                                 bool /*gameReload*/) {
  if (!transitionSceneName.empty()) {
    // Loading in Single mode closes the old scene first, so its objects are gone before the assets
    // they used are released below.
    Engine::SceneManager::LoadScene(transitionSceneName, Engine::LoadSceneMode::Single);
    co_await Engine::Wait::NextFrame();
  }
  // The frame the engine gives to a full collection; nothing is collected here.
  co_await Engine::Wait::NextFrame();
  co_await Engine::Wait::NextFrame();
  if (!_assetSpriteContainers.empty()) {
    for (const auto& release : _assetSpriteContainers) {
      if (release) release();
    }
    co_await Engine::Wait::NextFrame();
  }
  for (const auto& release : _assetPrefabContainers) {
    if (release) release();
  }
  Ports::Screens().ReleaseCollectibleBooks();
  co_await Engine::Wait::NextFrame();

  const Engine::LoadSceneMode mode =
      sceneName == "LoadSystem" ? Engine::LoadSceneMode::Additive : Engine::LoadSceneMode::Single;
  Engine::AsyncOperationPtr operation = Engine::SceneManager::LoadSceneAsync(sceneName, mode);
  co_await UpdateProgress(std::move(operation));
}

Engine::Routine LoadingScreen::UpdateProgress(Engine::AsyncOperationPtr operation) {
  float last = 0.0f;
  while (true) {
    // A null operation counts as finished, so a load that could not start does not hang the
    // routine.
    if (!operation || operation->isDone) {
      if (IScaleformUI* facade = sfUI()) facade->SetLoadingPercentage(100);
      co_await Engine::Wait::NextFrame();
      co_return;
    }
    if (operation->progress != last) {
      last = operation->progress;
      // Sent only when the progress has changed, and truncated: 0.456 is shown as 45.
      if (IScaleformUI* facade = sfUI()) facade->SetLoadingPercentage(static_cast<int32_t>(last * 100.0f));
    }
    co_await Engine::Wait::NextFrame();
  }
}

void LoadingScreen::OnFinialize() {
  if (!LoadingNewScene()) return;
  // Cleared before the save, so a call that arrives during the steps below returns at once.
  SetLoadingNewScene(false);
  if (CurrentScene != "LoadSystem") {
    if (GameData* hub = GameData::Instance()) hub->Save(true, true, false);
  }
  // The first screen is up: what the start saved reaches the disk now.
  System::AtomicFile::FlushDeferred();
  if (IScaleformUI* facade = sfUI()) facade->HideUI(Screen::Loading);
}
