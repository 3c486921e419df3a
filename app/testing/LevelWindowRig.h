#pragma once
// Test support for the offscreen window tests of the level's popups: the session hub, the
// application singleton with its popup manager and the level's popup templates, the offline
// account, and the first level played in its scene until its board settles. The map scene comes
// with the menu; until it is registered an empty "WorldMap" stands in, so a return to the map
// lands on a scene of that name. Fixtures derive from it and add what their screens need.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "app/LevelScene.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/MainMenuService.h"
#include "matchthree/play/LevelPlayService.h"
#include "ui/level/hud/TutorialHudService.h"
#include "session/ports/testing/ScopedPort.h"
#include "app/PlaceholderScenes.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "backend/offline/LocalFileAccountService.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/rx/MessageBroker.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/InventoryItem.h"
#include "session/ports/AdvertsPort.h"
#include "session/ports/testing/ScopedPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/framework/popups/PopupService.h"
#include "ui/legacy/ScreenService.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/legacy/LegacyScreens.h"
#include "ui/level/hud/GameHUDSF.h"
#include "ui/level/loss/LossTemplates.h"
#include "ui/level/settings/SettingsTemplates.h"
#include "ui/level/start/GoalsToasty.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "ui/level/win/WinTemplates.h"
#include "session/ports/PopupsPort.h"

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
    LegacyScreens::RegisterTemplates();
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    Engine::Object::DontDestroyOnLoad(hub->gameObject());
    hub->levelInfo->SetSelectedLevelIndex(0);
  }
  ~LevelWindowRig() {
    Engine::SetGraphicsDevice(nullptr);
    Harrowind::TQV::TuningData::Destroy();
    AccountService::Destroy();
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, nullptr);
  }

  // The level scene with its board settled and the goals toast done; false when it never settles.
  bool PlayTheLevel() {
    hub->UpdateActiveLevelData(Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::LevelList>()->episodes[0]);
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
    Ports::Popups().ShowPopup(popupClass, args);
    runtime.RunFrames(2);
    runtime.AdvanceTime(1.0);
    return dynamic_cast<T*>(popups->getTopMostPopup(false));
  }
  // The top popup once it is a T, its open animation played and `settle` frames drawn; null when
  // none came within `frames`.
  template <typename T>
  T* WaitForTop(int frames = 900, int settle = 0) {
    T* top = nullptr;
    runtime.RunUntil([&] {
      top = dynamic_cast<T*>(popups->getTopMostPopup(false));
      return top != nullptr;
    }, frames);
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(settle);
    return top;
  }
  // The map's menu once it takes input, its play button too unless `play` is false, and the
  // test's own condition holds; null when it never did.
  Harrowind::TQV::MainMenuPopup* AwaitMenu(const std::function<bool()>& also = {}, bool play = true) {
    using Harrowind::TQV::MainMenuPopup;
    const bool entered = runtime.RunUntil([&] {
      const MainMenuPopup* menu = MainMenuPopup::Instance();
      return menu != nullptr && menu->IsInitialized && (!play || menu->IsPlayButtonInputEnabled()) &&
             menu->IsMainMenuInputEnabled() && (!also || also());
    }, 1800);
    return entered ? MainMenuPopup::Instance() : nullptr;
  }
  void UnlockEveryBooster() {
    for (const auto& [type, row] : Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::BoosterList>()->Items)
      hub->playerData->UserInventory.UnlockItem(row.ItemClass);
  }
  // An item of the booster in the player's inventory, with `uses` left.
  void GiveBooster(const std::string& itemClass, const std::string& instanceId, int32_t uses) {
    InventoryItem item;
    item.ItemId = item.ItemClass = itemClass;
    item.InstanceId = instanceId;
    item.RemainingUses = uses;
    hub->playerData->UserInventory.Items.push_back(item);
  }
  bool ReachesTheMap() {
    return runtime.RunUntil([] { return Engine::SceneManager::GetActiveScene().name() == "WorldMap"; }, 1800);
  }

  // Frames run until the condition holds, while a server answers in real time (30 s at most).
  bool UntilAnswered(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < limit) {
      runtime.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  Engine::Color32 At(Engine::Vector2 p) const { return canvas.PixelAt(p); }
  void KeepShot(const std::string& name) const { Dwimbles::KeepShot(canvas, name); }
  // Logical points count from the bottom, as the rectangles do.
  void Click(Engine::Vector2 logical) { ClickAt(canvas, runtime, logical); }
  void Touch(Engine::Vector2 logical) { TouchAt(canvas, runtime, logical); }

  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  Engine::HeadlessRuntime runtime;
  UISystem::UIPopupManager* popups = nullptr;
  // The level's popups and legacy screens answer their ports as in the game.
  Ports::Testing::ScopedPort<Ports::IPopups> popupService{std::make_shared<UISystem::PopupService>()};
  Ports::Testing::ScopedPort<Ports::IScreens> screenService{std::make_shared<LegacyScreens::ScreenService>()};
  // The world map's menu answers for itself, as in the game.
  Ports::Testing::ScopedPort<Ports::IMainMenu> mainMenu{std::make_shared<Harrowind::TQV::MainMenuService>()};
  GameManager* app = nullptr;
  GameData* hub = nullptr;
  Harrowind::TQV::MatchThree::MatchThreeGame* game = nullptr;
  // The loss screens leave the level as the game binds them.
  Ports::Testing::ScopedPort<Ports::ILevelPlay> levelPlay{std::make_shared<Harrowind::TQV::MatchThree::LevelPlayService>()};
  // The HUD answers the tutorials as in the game.
  Ports::Testing::ScopedPort<ITutorialHud> tutorialHud{std::make_shared<Harrowind::TQV::TutorialHudService>()};
  // No adverts unless a test binds the game's.
  Ports::Testing::ScopedPort<Ports::IAdverts> noAdverts{std::make_shared<Ports::NullAdverts>()};
};

}  // namespace Dwimbles
