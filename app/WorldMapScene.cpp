#include "app/WorldMapScene.h"

#include "foundation/view/CameraManager.h"
#include "habitats/display/HabitatMapController.h"
#include "habitats/scenes/HabitatScenes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/scenes/SceneInitializers.h"
#include "ui/legacy/UIManager.h"
#include "events/screens/EventWidgetTemplates.h"
#include "events/screens/FxCanvasHolder.h"
#include "events/screens/TimerPanel.h"
#include "events/screens/WidgetManager.h"
#include "session/hub/GameData.h"
#include "store/StoreManager.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/areas/MainMenuHome.h"
#include "ui/mainmenu/MainMenuTemplates.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"

namespace Dwimbles {

namespace {

// A screen-filling canvas; wider screens see more of it at the sides.
Engine::RectTransform* BuildCanvas(const char* name, int32_t sortingOrder) {
  Engine::RectTransform* canvas = Engine::CreateUiObject(name);
  canvas->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = sortingOrder;
  canvas->gameObject()->AddComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  return canvas;
}

void BuildWorldMap(Engine::Scene&) {
  UIManager::PlaceInScene();
  Harrowind::module::camera::CameraManager::PlaceInScene(nullptr);
  // The current habitat stands behind the menu, in place of the menu's own backdrop.
  Harrowind::TQV::HabitatScenes::BuildDisplay(BuildCanvas("HabitatCanvas", -1));
  Engine::RectTransform* canvas = BuildCanvas("MainMenuCanvas", 0);
  Harrowind::TQV::MainMenuPopup* menu = Harrowind::TQV::MainMenuTemplates::Build(canvas);
  // The mini-game's countdown is the live-event screens' timer panel.
  if (menu->mainHome && menu->playButtonContainer)
    if (Engine::Transform* timer = menu->playButtonContainer->transform()->Find("MiniGameTimer")) {
      auto* panel = timer->gameObject()->AddComponent<Harrowind::TQV::UI::TimerPanel>();
      panel->timerBanner = timer->Find("Banner")->gameObject();
      panel->timerText = menu->mainHome->timerText;
      menu->mainHome->timerPanel = panel;
    }
  if (auto* backdrop = menu->GetComponent<Engine::Image>()) backdrop->SetEnabled(false);
  Harrowind::TQV::UI::EventWidgetTemplates::Build(*menu, canvas);
  menu->startupPopupController =
      Engine::GameObject::Create("StartupPopupController")->AddComponent<Harrowind::TQV::StartupPopupController>();
  auto* initializer = Engine::GameObject::Create("SceneInitializer")->AddComponent<SceneInitializerWorldMap>();
  initializer->MainMenuCanvas = canvas->gameObject();
}

// What the gold-cart icon reads of the store; the days since the last purchase and the purchase's
// end come with the session's holder.
void RegisterGoldCartSources() {
  auto& sources = Harrowind::TQV::UI::WidgetManager::goldCart;
  sources.isGoldCartPurchaseActive = [] {
    const GameData* hub = GameData::Instance();
    return hub != nullptr && hub->StoreManager && hub->StoreManager->IsGoldCartPurchaseActive();
  };
  sources.now = [] { return StoreManager::GetSalesNow(); };
}

}  // namespace

void RegisterWorldMapScene() {
  Harrowind::TQV::HabitatScenes::RegisterTemplates();
  Harrowind::TQV::UI::FxCanvasHolder::RegisterTemplates();
  RegisterGoldCartSources();
  Engine::SceneManager::Register(WorldMapSceneName, BuildWorldMap);
}

}  // namespace Dwimbles
