#include "app/WorldMapScene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/scenes/SceneInitializers.h"
#include "ui/legacy/UIManager.h"
#include "ui/mainmenu/MainMenuPopup.h"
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
  menu->startupPopupController =
      Engine::GameObject::Create("StartupPopupController")->AddComponent<Harrowind::TQV::StartupPopupController>();
  auto* initializer = Engine::GameObject::Create("SceneInitializer")->AddComponent<SceneInitializerWorldMap>();
  initializer->MainMenuCanvas = canvas->gameObject();
}

}  // namespace

void RegisterWorldMapScene() { Engine::SceneManager::Register(WorldMapSceneName, BuildWorldMap); }

}  // namespace Dwimbles
