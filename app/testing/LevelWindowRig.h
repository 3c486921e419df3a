#pragma once
// Test support for the offscreen window tests of the level's popups: the session hub, the
// application singleton with its popup manager and the level's popup templates, the offline
// account, and the first level played in its scene until its board settles. The map scene comes
// with the menu; until it is registered an empty "WorldMap" stands in, so a return to the map
// lands on a scene of that name.
#include <string>

#include "app/LevelScene.h"
#include "app/PlaceholderScenes.h"
#include "backend/offline/LocalFileAccountService.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/rx/MessageBroker.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/SessionServices.h"
#include "tuning/store/TuningData.h"
#include "ui/framework/popups/PopupSessionServices.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/legacy/LegacyScreens.h"
#include "ui/level/hud/GameHUDSF.h"
#include "ui/level/loss/LossTemplates.h"
#include "ui/level/settings/SettingsTemplates.h"
#include "ui/level/start/GoalsToasty.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "ui/level/win/WinTemplates.h"

namespace Dwimbles {

class LevelWindowRig {
 public:
  LevelWindowRig() {
    Engine::Debug::SetConsoleOutput(false);
    Engine::Random::InitState(5);
    Engine::SetGraphicsDevice(canvas.device());
    RegisterPlaceholderScenes();
    RegisterLevelScene();
    if (!Engine::SceneManager::IsRegistered("WorldMap")) Engine::SceneManager::Register("WorldMap", [](Engine::Scene&) {});
    Harrowind::TQV::TuningData::Instance().LoadLocalFile(true);
    AccountService::SetFactory(AccountService::AccountServiceType::Offline,
                               [] { return std::make_unique<Harrowind::LocalFileService::LocalFileAccountService>(); });
    AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
    popups = UISystem::PopupTemplates::CreatePopupManager();
    Harrowind::TQV::LevelStartTemplates::Register(*popups->popupPrefabGroup);
    Harrowind::TQV::WinTemplates::Register(*popups->popupPrefabGroup);
    Harrowind::TQV::LossTemplates::Register(*popups->popupPrefabGroup);
    Harrowind::TQV::SettingsTemplates::Register(*popups->popupPrefabGroup);
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    Engine::Object::DontDestroyOnLoad(app->gameObject());
    app->popupManager = popups;
    app->objectiveSprites = Harrowind::TQV::LevelStartTemplates::BuildObjectiveSprites();
    SessionServices services;
    UISystem::PopupSessionServices::Install(services);
    LegacyScreens::Install(services);
    SessionServices::Set(std::move(services));
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    Engine::Object::DontDestroyOnLoad(hub->gameObject());
    hub->levelInfo->SetSelectedLevelIndex(0);
  }
  ~LevelWindowRig() {
    SessionServices::Set({});
    Engine::SetGraphicsDevice(nullptr);
    Harrowind::TQV::TuningData::Destroy();
    AccountService::Destroy();
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, nullptr);
  }

  // The level scene with its board settled and the goals toast done; false when it never settles.
  bool PlayTheLevel() {
    hub->SetCurrentActiveLevel(Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::LevelList>()->episodes[0]);
    Engine::SceneManager::LoadScene(LevelSceneName);
    const auto settled = [this] {
      game = Engine::Object::FindObjectOfType<Harrowind::TQV::MatchThree::MatchThreeGame>();
      return game != nullptr && game->activeLevel != nullptr && game->board &&
             game->board->Current() == MatchThreeState::Idle && game->board->TimedTasksCount() == 0;
    };
    if (!runtime.RunUntil(settled, 900)) return false;
    Rx::MessageBroker::Default().Publish(Harrowind::TQV::GoalsToasty::GoalsToastyPopupComplete{});
    if (GameHUDSF* hud = GameHUDSF::Instance()) hud->ToggleClickBlocker(false);
    runtime.RunFrames(5);
    // The goals toast, when the level opened one, is not what these tests look at.
    for (int i = 0; i < 3; ++i) {
      UISystem::UIBasePopup* top = popups->getTopMostPopup(false);
      if (top == nullptr) break;
      top->ClosePopupClicked();
      runtime.AdvanceTime(1.0);
    }
    return true;
  }
  // Opens the popup as level play does, by class, and lets its open animation end.
  template <typename T>
  T* Show(const std::string& popupClass, const ArgBundle& args = ArgBundle()) {
    SessionServices::Current().showPopup(popupClass, args);
    runtime.RunFrames(2);
    runtime.AdvanceTime(1.0);
    return dynamic_cast<T*>(popups->getTopMostPopup(false));
  }
  bool ReachesTheMap() {
    return runtime.RunUntil([] { return Engine::SceneManager::GetActiveScene().name() == "WorldMap"; }, 1800);
  }

  static Engine::Rect ScreenRectOf(const Engine::Component* component) {
    return Engine::RectTransformUtility::ScreenRect(dynamic_cast<const Engine::RectTransform*>(component->transform()), nullptr);
  }
  static Engine::Vector2 CentreOf(const Engine::Component* component) { return ScreenRectOf(component).center(); }
  // A point inside the component's rectangle, a tenth of its width in from the left: its sprite
  // beside a centred caption or icon.
  static Engine::Vector2 LeftOf(const Engine::Component* component) {
    const Engine::Rect r = ScreenRectOf(component);
    return {r.x + r.width * 0.1f, r.y + r.height * 0.5f};
  }
  Engine::Color32 At(Engine::Vector2 p) const { return canvas.PixelAt(p); }

  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  Engine::HeadlessRuntime runtime;
  UISystem::UIPopupManager* popups = nullptr;
  GameManager* app = nullptr;
  GameData* hub = nullptr;
  Harrowind::TQV::MatchThree::MatchThreeGame* game = nullptr;
};

}  // namespace Dwimbles
