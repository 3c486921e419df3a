#include "app/WorldMapScene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/scenes/SceneInitializers.h"
#include "ui/legacy/UIManager.h"
#include "events/screens/TimerPanel.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/areas/MainMenuHome.h"
#include "ui/mainmenu/MainMenuTemplates.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"

namespace Dwimbles {

namespace {

void BuildWorldMap(Engine::Scene&) {
  UIManager::PlaceInScene();
  Engine::RectTransform* canvas = Engine::CreateUiObject("MainMenuCanvas");
  canvas->gameObject()->AddComponent<Engine::Canvas>();
  // The whole menu on screens of any shape: wider ones see more of the map at the sides.
  canvas->gameObject()->AddComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  Harrowind::TQV::MainMenuPopup* menu = Harrowind::TQV::MainMenuTemplates::Build(canvas);
  // The mini-game's countdown is the live-event screens' timer panel.
  if (menu->mainHome && menu->playButtonContainer)
    if (Engine::Transform* timer = menu->playButtonContainer->transform()->Find("MiniGameTimer")) {
      auto* panel = timer->gameObject()->AddComponent<TimerPanel>();
      panel->banner = timer->Find("Banner")->gameObject();
      panel->timerText = menu->mainHome->timerText;
      menu->mainHome->timerPanel = panel;
    }
  menu->startupPopupController =
      Engine::GameObject::Create("StartupPopupController")->AddComponent<Harrowind::TQV::StartupPopupController>();
  auto* initializer = Engine::GameObject::Create("SceneInitializer")->AddComponent<SceneInitializerWorldMap>();
  initializer->MainMenuCanvas = canvas->gameObject();
}

}  // namespace

void RegisterWorldMapScene() { Engine::SceneManager::Register(WorldMapSceneName, BuildWorldMap); }

}  // namespace Dwimbles
