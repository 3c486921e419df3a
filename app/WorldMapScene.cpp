#include "app/WorldMapScene.h"

#include "foundation/view/CameraManager.h"
#include "habitats/display/HabitatMapController.h"
#include "habitats/scenes/HabitatScenes.h"
#include "collectibles/CollectiblesListView.h"
#include "collectibles/CollectiblesStoryController.h"
#include "collectibles/CollectiblesTemplates.h"
#include "habitats/views/HabitatListView.h"
#include "habitats/views/HabitatViewTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "rewards/CurrencyHeaderTemplates.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/audio/AudioSource.h"
#include "session/hub/GameManager.h"
#include "ui/mainmenu/profile/ProfileTemplates.h"
#include "foundation/assets/AvatarSpriteContainer.h"
#include "ui/framework/presentation/BackgroundAudioTrack.h"
#include "ui/framework/scenes/SceneInitializers.h"
#include "ui/legacy/UIManager.h"
#include "events/screens/EventWidgetTemplates.h"
#include "events/screens/FxCanvasHolder.h"
#include "ui/framework/widgets/TimerPanel.h"
#include "events/screens/WidgetManager.h"
#include "session/hub/GameData.h"
#include "store/StoreOfferTemplates.h"
#include "store/StoreManager.h"
#include "services/analytics/SessionHolder.h"
#include "ui/mainmenu/MainMenuLayout.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/areas/MainMenuHome.h"
#include "ui/mainmenu/MainMenuTemplates.h"
#include "social/leaderboards/LeaderboardTemplates.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"

namespace Dwimbles {

namespace {

constexpr float kHeaderX = 365.0f;  // coins and lives right of the star counter
constexpr float kHeaderY = 12.0f;

// A screen-filling canvas; wider screens see more of it at the sides.
Engine::RectTransform* BuildCanvas(const char* name, int32_t sortingOrder) {
  Engine::RectTransform* canvas = Engine::CreateUiObject(name);
  canvas->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = sortingOrder;
  canvas->gameObject()->AddComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  return canvas;
}

// The balances header on the menu's top bar beside the menu's own star counter, which keeps its
// plus.
void PlaceCurrencyHeader(Harrowind::TQV::MainMenuPopup& menu) {
  namespace Header = Harrowind::TQV::CurrencyHeaderTemplates;
  if (!menu.coinsHudAnimator || !Engine::Templates::Has(Header::CurrencyHeaderTemplate)) return;
  Engine::Transform* bar = menu.coinsHudAnimator->transform();
  Engine::GameObject* header = Engine::Object::Instantiate(std::string(Header::CurrencyHeaderTemplate), bar);
  auto* rect = header->GetComponent<Engine::RectTransform>();
  rect->SetAnchoredPosition({kHeaderX, kHeaderY});
  if (Engine::Transform* stars = rect->Find("Stars")) stars->gameObject()->SetActive(false);
}

void BuildWorldMap(Engine::Scene&) {
  UIManager::PlaceInScene();
  Harrowind::module::camera::CameraManager::PlaceInScene(nullptr);
  // The current habitat stands behind the menu, in place of the menu's own backdrop.
  Harrowind::TQV::HabitatScenes::BuildDisplay(BuildCanvas("HabitatCanvas", -1));
  // The task icons stand over the habitat, under the menu's buttons, on the screen itself.
  Harrowind::TQV::HabitatViewTemplates::BuildBuildView(BuildCanvas("HabitatBuildCanvas", -1));
  Engine::RectTransform* canvas = BuildCanvas("MainMenuCanvas", 0);
  // The avatar pictures by avatar id, once the avatar table is in.
  if (GameManager* app = GameManager::Instance(); app != nullptr && (!app->avatarImages || app->avatarImages->sprites.empty()))
    app->avatarImages = Harrowind::TQV::ProfileTemplates::BuildAvatarImages();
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
  PlaceCurrencyHeader(*menu);
  // The leaderboard tabs: the weekly lists and the end-game loop's board.
  Harrowind::TQV::LeaderboardTemplates::BuildMenuTabs(*menu);
  // The area button goes with the play button, on the home HUD.
  if (menu->playButtonContainer) Harrowind::TQV::HabitatViewTemplates::BuildAreaButton(menu->playButtonContainer->transform());
  // The habitat list is the areas tab's episodes panel.
  Harrowind::TQV::HabitatListView* habitatList = nullptr;
  if (menu->areasController)
    if (Engine::Transform* panel = menu->areasController->transform()->Find("episodesList")) {
      habitatList = Harrowind::TQV::HabitatViewTemplates::BuildHabitatList(panel);
      menu->areasController->habitatList = std::make_shared<Harrowind::TQV::HabitatListAdapter>(habitatList);
    }
  // The menu's habitat completion and unlock reach the map, the build view and the list.
  menu->habitatScreens = std::make_shared<Harrowind::TQV::HabitatScreensAdapter>(habitatList);
  // The sticker books are its collections panel.
  if (menu->areasController)
    if (Engine::Transform* panel = menu->areasController->transform()->Find("collectionsList"))
      menu->areasController->collectionsList = std::make_shared<Harrowind::TQV::CollectiblesListAdapter>(
          Harrowind::TQV::CollectiblesTemplates::BuildList(panel));
  // The sticker stories play on the menu.
  menu->stickerStories = std::make_shared<Harrowind::TQV::StickerStoriesAdapter>(
      menu->gameObject()->AddComponent<Harrowind::TQV::CollectiblesStoryController>());
  Harrowind::TQV::UI::EventWidgetTemplates::Build(*menu, canvas);
  StoreOfferTemplates::BuildMagicPotWidget(canvas, Harrowind::TQV::MainMenuLayout::kMagicPotWidgetOffset);
  StoreOfferTemplates::BuildSalesAlerts(canvas, Harrowind::TQV::MainMenuLayout::kSalesAlertOffset);
  menu->startupPopupController =
      Engine::GameObject::Create("StartupPopupController")->AddComponent<Harrowind::TQV::StartupPopupController>();
  auto* initializer = Engine::GameObject::Create("SceneInitializer")->AddComponent<SceneInitializerWorldMap>();
  initializer->MainMenuCanvas = canvas->gameObject();
  // The menu music: one clip for every visit, so the track keeps the source's clip.
  Engine::GameObject* music = Engine::GameObject::Create("MenuMusic");
  auto* source = music->AddComponent<Engine::AudioSource>();
  source->clip = Engine::AudioClip::Load("Music/MenuLoop");
  source->SetLoop(true);
  music->AddComponent<BackgroundAudioTrack>()->audioSource = source;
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
  sources.lastIAPdays = []() -> std::optional<int32_t> {
    const SessionHolder* holder = SessionHolder::instance.get();
    return holder != nullptr ? std::optional<int32_t>(holder->lastIAPdays) : std::nullopt;
  };
  sources.goldCartPurchaseEndDate = []() -> std::optional<System::DateTime> {
    const SessionHolder* holder = SessionHolder::instance.get();
    return holder != nullptr ? holder->goldCartPurchaseEndDate : std::nullopt;
  };
}

}  // namespace

void RegisterWorldMapScene() {
  Harrowind::TQV::HabitatScenes::RegisterTemplates();
  Harrowind::TQV::UI::FxCanvasHolder::RegisterTemplates();
  RegisterGoldCartSources();
  Engine::SceneManager::Register(WorldMapSceneName, BuildWorldMap);
}

}  // namespace Dwimbles
