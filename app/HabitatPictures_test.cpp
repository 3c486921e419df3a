// The main menu over a half-built habitat, drawn through the offscreen renderer and checked by
// pixel: the built props show, an unbuilt one does not, the dwimbles stand at their places; the
// play button waits for the habitat, then opens the level-start popup by mouse and by touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/WorldMapScene.h"
#include "app/testing/LevelWindowRig.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "habitats/display/HabitatCamera.h"
#include "habitats/display/HabitatMapController.h"
#include "habitats/views/AreaButton.h"
#include "habitats/views/BuildHabitatView.h"
#include "habitats/views/EpisodePopups.h"
#include "habitats/views/HabitatPopups.h"
#include "habitats/views/HabitatListView.h"
#include "habitats/views/HabitatViewTemplates.h"
#include "platform/engine/assets/AddressablesCatalog.h"
#include "platform/engine/render/RenderPass.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/ui/Image.h"
#include "tuning/build/SupportedContent.h"
#include "tuning/habitats/HabitatTuning.h"
#include "ui/level/start/LevelStartPopup.h"
#include "session/player/PlayerData.h"
#include "store/StoreManager.h"
#include "session/hub/LocalizationHooks.h"
#include "tuning/localization/LanguageChange.h"
#include "tuning/localization/LocalizationRegistration.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Dwimbles {
namespace {

using Harrowind::TQV::HabitatMapController;
using Harrowind::TQV::HabitatPropController;
using Harrowind::TQV::HabitatTuning;
using Harrowind::TQV::LevelStartPopup;
using Harrowind::TQV::MainMenuPopup;
using Harrowind::TQV::SupportedContent;
using Tap = std::function<void(Engine::Vector2)>;

class HabitatPicturesTest : public ::testing::Test, public LevelWindowRig {
 protected:
  HabitatPicturesTest() {
    auto tuning = HabitatTuning::LoadBuiltIn();
    auto supported = SupportedContent::LoadBuiltIn();
    // The task names in the player's language, as the game's start-up loads them and its language
    // switch changes them.
    ConnectLocalizationHooks();
    auto& store = Harrowind::TQV::TuningData::Instance();
    Harrowind::TQV::RegisterLocalization(store);
    bool texts = false;
    store.LoadLocalizationTextAsset([&texts](bool ok) { texts = ok; });
    runtime.RunUntil([&texts] { return texts; }, 300);
    // Signed in to the offline account as the game's start-up does: the menu's countdowns run on
    // its clock, not on a time of zero.
    bool loggedIn = false;
    AccountService::Instance().Login(std::function<void(const PlayFab::ClientModels::LoginResult&)>(
        [&loggedIn](const PlayFab::ClientModels::LoginResult&) { loggedIn = true; }));
    runtime.RunUntil([&loggedIn] { return loggedIn; }, 300);
    HabitatTuning::SetSessionAsset([tuning] { return tuning; });
    SupportedContent::SetSessionAsset([supported] { return supported; });
    RegisterWorldMapScene();
    Harrowind::TQV::HabitatViewTemplates::Register(*popups->popupPrefabGroup);
    hub->playerData->SetLives(5);
    // The first set but its lamp, and the glass of the second.
    auto& progress = hub->playerData->HabitatProgress;
    progress.CurrentHabitat = "Greenhouse";
    for (const char* id : {"gh_floor", "gh_bench", "gh_glass"}) progress.Habitats["Greenhouse"].AddCompleted(id);
    progress.RebuildProgressionOrder();
  }
  ~HabitatPicturesTest() override {
    Harrowind::TQV::Localizationdata::SetHooks({});
    HabitatTuning::SetSessionAsset(nullptr);
    SupportedContent::SetSessionAsset(nullptr);
  }

  // The menu entered over its habitat; the play button must not take input before the habitat
  // is shown.
  MainMenuPopup* EnteredMenu() {
    bool closed = false;  // the menu's start closes the gate
    bool early = false;
    const bool entered = runtime.RunUntil([&] {
      const MainMenuPopup* menu = MainMenuPopup::Instance();
      const HabitatMapController* map = HabitatMapController::Instance();
      if (menu != nullptr && !menu->IsPlayButtonInputEnabled()) closed = true;
      if (closed && map != nullptr && !map->IsInitialized && menu->IsPlayButtonInputEnabled()) early = true;
      return menu != nullptr && menu->IsInitialized && map != nullptr && map->IsInitialized &&
             menu->IsPlayButtonInputEnabled() && menu->IsMainMenuInputEnabled();
    }, 1800);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(early) << "the play button took input before the habitat showed";
    return entered ? MainMenuPopup::Instance() : nullptr;
  }
  static HabitatPropController* Props() {
    const HabitatMapController* map = HabitatMapController::Instance();
    return map != nullptr ? map->GetDisplayHabitatView()->habitatParent.get() : nullptr;
  }
  static Engine::GameObject* PropOf(const char* action) { return Props()->actionMap.at(action).enable.at(0).get(); }
  // The point at (fx, fy) of the object's picture, fy counted from its top as the drawing is.
  Engine::Color32 Sample(const Engine::GameObject* object, float fx, float fy) const {
    const Engine::Rect r = ScreenRectOf(object->GetComponent<Engine::Image>());
    return At({r.x + r.width * fx, r.y + r.height * (1.0f - fy)});
  }
  ::testing::AssertionResult PlayOpensTheLevelStart(const Tap& tap) {
    MainMenuPopup* menu = EnteredMenu();
    if (menu == nullptr) return ::testing::AssertionFailure() << "the menu was not entered";
    tap(CentreOf(menu->playButton.get()));
    const bool opened = runtime.RunUntil([this] { return dynamic_cast<LevelStartPopup*>(popups->getTopMostPopup(false)) != nullptr; }, 900);
    if (!opened) return ::testing::AssertionFailure() << "no level-start popup";
    return ::testing::AssertionSuccess();
  }
  static Harrowind::TQV::DecorationView* Task(const char* action) {
    Harrowind::TQV::BuildHabitatView* view = Harrowind::TQV::BuildHabitatView::instance();
    return view != nullptr ? view->FindDecorationView(action) : nullptr;
  }
  // The menu entered with stars to spend and the lamp's task on show.
  MainMenuPopup* MenuWithTasks(int32_t stars) {
    hub->playerData->SetCurrencyData(PlayerData::CURRENCY_ST, stars, 0, 0, 0);
    Engine::SceneManager::LoadScene(WorldMapSceneName);
    MainMenuPopup* menu = EnteredMenu();
    runtime.AdvanceTime(2.0);  // the icons pop up one after the other
    return menu;
  }
  ::testing::AssertionResult BuysTheLamp(const Tap& tap) {
    MainMenuPopup* menu = MenuWithTasks(5);
    Harrowind::TQV::DecorationView* lamp = Task("gh_lamp");
    if (menu == nullptr || lamp == nullptr) return ::testing::AssertionFailure() << "no lamp task on the menu";
    tap(CentreOf(lamp->expandButton.get()));
    runtime.AdvanceTime(1.2);  // the icon moves to its place
    if (!lamp->IsExpanded()) return ::testing::AssertionFailure() << "the task did not expand";
    tap(CentreOf(lamp->buyButton.get()));
    runtime.AdvanceTime(1.0);
    if (menu->starText->text != "2") return ::testing::AssertionFailure() << "stars shown: " << menu->starText->text;
    if (!PropOf("gh_lamp")->activeInHierarchy()) return ::testing::AssertionFailure() << "the lamp was not built";
    // The bulb's yellow now shows.
    const Engine::Color32 bulb = Sample(PropOf("gh_lamp"), 0.5f, 0.74f);
    if (!(bulb.r > 200 && bulb.g > 170 && bulb.b < 170))
      return ::testing::AssertionFailure() << "bulb " << int(bulb.r) << "," << int(bulb.g) << "," << int(bulb.b);
    return ::testing::AssertionSuccess();
  }
};

TEST_F(HabitatPicturesTest, TheTaskIconsStandOverTheHabitatWithTheAreaBadge) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_NE(MenuWithTasks(12), nullptr);
  KeepShot("habitat_tasks.png");
  Harrowind::TQV::DecorationView* lamp = Task("gh_lamp");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(Task("gh_plants"), nullptr) << "the second set waits for the first";
  // The bubble's teal and its white rim.
  const Engine::Rect bubble = ScreenRectOf(lamp->expandButton.get());
  const Engine::Color32 teal = At({bubble.x + bubble.width * 0.2f, bubble.y + bubble.height * 0.5f});
  EXPECT_GT(teal.g, teal.r + 40);
  EXPECT_GT(teal.b, teal.r + 20);
  // The area button's red badge counts the one affordable task.
  auto* area = Engine::Object::FindObjectOfType<Harrowind::TQV::AreaButton>();
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(area->notification->activeInHierarchy());
  EXPECT_EQ(area->notificationText->text, "1");
  const Engine::Rect badge = ScreenRectOf(area->notification->GetComponent<Engine::Image>());
  const Engine::Color32 red = At({badge.x + badge.width * 0.25f, badge.y + badge.height * 0.5f});
  EXPECT_GT(red.r, 180);
  EXPECT_LT(red.g, 120);

  // Expanded: the price panel and the green buy button under it.
  lamp->expandButton->onClick.Invoke();
  runtime.AdvanceTime(1.2);
  KeepShot("habitat_task_expanded.png");
  EXPECT_EQ(lamp->costText->text, "3");
  const Engine::Color32 panel = At(CentreOf(lamp->costText.get()) + Engine::Vector2{-110.0f, 0.0f});
  EXPECT_GT(panel.r, 200);
  EXPECT_GT(panel.g, 190);
  const Engine::Color32 buy = At(CentreOf(lamp->buyButton.get()) + Engine::Vector2{-100.0f, 0.0f});
  EXPECT_GT(buy.g, buy.r + 40);
}

// A task on show takes the new language's name as soon as the player switches, folded and
// expanded alike.
TEST_F(HabitatPicturesTest, ATasksNameFollowsALanguageSwitchAtOnce) {
  ASSERT_NE(MenuWithTasks(12), nullptr);
  Harrowind::TQV::DecorationView* lamp = Task("gh_lamp");
  ASSERT_NE(lamp, nullptr);
  const std::string english = lamp->titleText->text;
  EXPECT_NE(english, "Missing Loc");
  EXPECT_FALSE(english.empty());
  Harrowind::TQV::LanguageChange::CheatChangeLanguage(Harrowind::TQV::Localizationdata::Languages::German);
  runtime.RunUntil([&] { return lamp->titleText->text != english; }, 300);
  const auto german = HabitatMapController::Instance()->GetLocalizedActionName("gh_lamp");
  ASSERT_TRUE(german.has_value());
  EXPECT_NE(*german, english) << "no German name to switch to";
  EXPECT_EQ(lamp->titleText->text, *german);
  lamp->expandButton->onClick.Invoke();
  runtime.AdvanceTime(1.2);
  EXPECT_EQ(lamp->titleText->text, *german);
  Harrowind::TQV::LanguageChange::CheatChangeLanguage(Harrowind::TQV::Localizationdata::Languages::English);
  runtime.RunUntil([&] { return lamp->titleText->text == english; }, 300);
  EXPECT_EQ(lamp->titleText->text, english);
}

// The habitat's fitted camera is the one that draws it: a built prop shows where that camera puts
// it, and goes when hidden.
TEST_F(HabitatPicturesTest, TheHabitatIsDrawnThroughItsFittedCamera) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_NE(MenuWithTasks(0), nullptr);
  auto* fit = Engine::Object::FindObjectOfType<Harrowind::TQV::HabitatAutoFit>();
  ASSERT_NE(fit, nullptr);
  ASSERT_TRUE(fit->habitatCamera);
  EXPECT_FLOAT_EQ(fit->habitatCamera->orthographicSize, fit->requiredCameraSize);
  const Engine::CameraView* camera = fit->habitatCamera.get();
  EXPECT_EQ(DrawingCameraOf(Props()), camera);
  const auto cameras = Engine::RenderPass::CameraOrder();
  EXPECT_NE(std::find(cameras.begin(), cameras.end(), camera), cameras.end()) << "no frame draws the habitat camera";
  KeepShot("habitat_camera.png");
  Engine::GameObject* bench = PropOf("gh_bench");
  const Engine::Color32 shown = Sample(bench, 0.5f, 0.5f);
  bench->SetActive(false);
  runtime.RunFrames(2);
  const Engine::Color32 hidden = Sample(bench, 0.5f, 0.5f);
  bench->SetActive(true);
  EXPECT_GT(std::abs(int(shown.r) - int(hidden.r)) + std::abs(int(shown.g) - int(hidden.g)) + std::abs(int(shown.b) - int(hidden.b)), 40)
      << "the bench draws nothing where its camera puts it";
}

TEST_F(HabitatPicturesTest, ByMouseATaskIsBought) {
  ASSERT_TRUE(canvas.ok());
  EXPECT_TRUE(BuysTheLamp([this](Engine::Vector2 p) { Click(p); }));
}

TEST_F(HabitatPicturesTest, ByTouchATaskIsBought) {
  ASSERT_TRUE(canvas.ok());
  EXPECT_TRUE(BuysTheLamp([this](Engine::Vector2 p) { Touch(p); }));
}

TEST_F(HabitatPicturesTest, TheEpisodesListShowsALockedTheCurrentAndACompletedCard) {
  ASSERT_TRUE(canvas.ok());
  auto& progress = hub->playerData->HabitatProgress;
  progress.HabitatsCompleted = {"Greenhouse"};
  progress.CurrentHabitat = "Pond";
  progress.Habitats["Pond"].AddCompleted("pd_water");
  MainMenuPopup* menu = MenuWithTasks(0);
  ASSERT_NE(menu, nullptr);
  Click(CentreOf(menu->mapButton.get()));
  runtime.AdvanceTime(1.5);
  KeepShot("habitat_episodes.png");
  auto* list = Engine::Object::FindObjectOfType<Harrowind::TQV::HabitatListView>();
  ASSERT_NE(list, nullptr);
  using Card = Harrowind::TQV::HabitatListItemView;
  Card* done = list->GetItem("Greenhouse");
  Card* current = list->GetItem("Pond");
  Card* locked = list->GetItem("Treehouse");
  ASSERT_TRUE(done && current && locked);
  // The completed card: its green check and the view button.
  const Engine::Color32 check = At(CentreOf(done->CompletedContainer->GetComponent<Engine::Image>()) + Engine::Vector2{-25.0f, 0.0f});
  EXPECT_GT(check.g, check.r + 40);
  EXPECT_TRUE(done->viewButton->gameObject()->activeInHierarchy());
  // The current card: its red ribbon and its bar.
  ASSERT_TRUE(current->CurrentContainer->activeInHierarchy());
  const Engine::Color32 ribbon = At(CentreOf(current->CurrentContainer->GetComponent<Engine::Image>()) + Engine::Vector2{-100.0f, 0.0f});
  EXPECT_GT(ribbon.r, ribbon.g + 60);
  EXPECT_TRUE(current->progressBar->gameObject()->activeInHierarchy());
  // The locked card: the padlock's gold over a grey picture.
  ASSERT_TRUE(locked->lockView->gameObject()->activeInHierarchy());
  EXPECT_FALSE(locked->viewButton->gameObject()->activeInHierarchy());
  const Engine::Color32 gold = At(CentreOf(locked->lockView.get()) + Engine::Vector2{-30.0f, -10.0f});
  EXPECT_GT(gold.r, 180);
  EXPECT_LT(gold.b, 120);
}

TEST_F(HabitatPicturesTest, TheMenuStandsOverTheHalfBuiltHabitat) {
  ASSERT_TRUE(canvas.ok());
  // The habitat's scene takes a while to arrive, as a download would.
  Engine::AddressablesCatalog::Add({"Habitats/Greenhouse", "Template", "Habitat_Greenhouse", {"Greenhouse"}, 0, 20});
  Engine::SceneManager::LoadScene(WorldMapSceneName);
  ASSERT_NE(EnteredMenu(), nullptr);
  runtime.AdvanceTime(4.0);  // the dwimbles reach their places
  // The task icons stand where their props will be: the habitat alone is looked at here.
  Harrowind::TQV::BuildHabitatView::instance()->ContentContainer->SetActive(false);
  runtime.RunFrames(1);
  KeepShot("habitat_menu.png");
  ASSERT_NE(Props(), nullptr);

  // Built: the tiled floor (orange tiles) and the bench (a brown plank).
  Engine::GameObject* floor = PropOf("gh_floor");
  ASSERT_TRUE(floor->activeInHierarchy());
  const Engine::Color32 tile = Sample(floor, 0.3f, 0.5f);
  EXPECT_GT(tile.r, 180);
  EXPECT_GT(tile.r, tile.g + 30);
  EXPECT_GT(tile.g, tile.b);
  const Engine::Color32 plank = Sample(PropOf("gh_bench"), 0.5f, 0.37f);
  EXPECT_GT(plank.r, plank.g + 20);
  EXPECT_GT(plank.g, plank.b);
  EXPECT_LT(plank.r, 220);
  // Not built: the lamp's yellow bulb is not there, the sky and glass show through.
  Engine::GameObject* lamp = PropOf("gh_lamp");
  EXPECT_FALSE(lamp->activeSelf());
  const Engine::Color32 bulb = Sample(lamp, 0.5f, 0.74f);
  EXPECT_FALSE(bulb.r > 220 && bulb.g > 200 && bulb.b < 190) << int(bulb.r) << "," << int(bulb.g) << "," << int(bulb.b);
  EXPECT_GT(bulb.b, bulb.r);
  // Mended glass: the broken panes are gone.
  EXPECT_FALSE(Props()->actionMap.at("gh_glass").disable.at(0)->activeSelf());

  // Wobbert stands on the floor's place, in its orange.
  Engine::GameObject* wobbert = Props()->dwimbleMap.at("wobbert").dwimbleObject.get();
  ASSERT_TRUE(wobbert->activeInHierarchy());
  EXPECT_EQ(wobbert->transform()->parent(), Props()->actionMap.at("gh_floor").dwimbles.at(0).transformObject.get());
  const Engine::Color32 fur = Sample(wobbert, 0.2f, 0.58f);
  EXPECT_GT(fur.r, 200);
  EXPECT_LT(fur.b, 130);
}

TEST_F(HabitatPicturesTest, ByMouseThePlayButtonOpensTheLevelStart) {
  ASSERT_TRUE(canvas.ok());
  Engine::SceneManager::LoadScene(WorldMapSceneName);
  EXPECT_TRUE(PlayOpensTheLevelStart([this](Engine::Vector2 p) { Click(p); }));
}

TEST_F(HabitatPicturesTest, ByTouchThePlayButtonOpensTheLevelStart) {
  ASSERT_TRUE(canvas.ok());
  Engine::SceneManager::LoadScene(WorldMapSceneName);
  EXPECT_TRUE(PlayOpensTheLevelStart([this](Engine::Vector2 p) { Touch(p); }));
}

// The habitat two tasks short with its end level next: play opens the force-complete popup,
// auto-finish completes it, the episode-complete and rewards popups close, and the next arrival
// moves on to the next habitat.
class HabitatFinishRoad : public HabitatPicturesTest {
 protected:
  HabitatFinishRoad() {
    auto& record = hub->playerData->HabitatProgress.Habitats["Greenhouse"];
    for (const char* id : {"gh_lamp", "gh_plants", "gh_fountain"}) record.AddCompleted(id);
    record.SetsCompleted = 2;
    hub->playerData->SetCurrencyData(PlayerData::CURRENCY_ST, 30, 0, 0, 0);
    // The built-in catalogue holds the habitat's reward bundle.
    if (!hub->StoreManager) hub->StoreManager = std::make_shared<StoreManager>();
    const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
    hub->StoreManager->LoadLocalCatalogs(constants && constants->DefaultCatalog ? *constants->DefaultCatalog : "1", true);
    for (int32_t i = 0; i < 8; ++i) hub->levelInfo->IncrementLevelNumOfTimesCompleted(i);
    hub->levelInfo->PatchLevelData();
  }
  template <typename T>
  T* Top() const {
    ::UISystem::UIBasePopup* top = popups->getTopMostPopup(false);
    return top != nullptr ? top->gameObject()->GetComponent<T>() : nullptr;
  }
  ::testing::AssertionResult Finishes(const Tap& tap, const std::string& shots) {
    Engine::SceneManager::LoadScene(WorldMapSceneName);
    MainMenuPopup* menu = EnteredMenu();
    if (menu == nullptr) return ::testing::AssertionFailure() << "the menu was not entered";
    // Level 9 won while on the map: the end level is next.
    hub->levelInfo->IncrementLevelNumOfTimesCompleted(8);
    hub->levelInfo->PatchLevelData();
    tap(CentreOf(menu->playButton.get()));
    if (!runtime.RunUntil([this] { return Top<Harrowind::TQV::ForceCompletePopup>() != nullptr; }, 900))
      return ::testing::AssertionFailure() << "no force-complete popup";
    runtime.AdvanceTime(1.0);
    auto* force = Top<Harrowind::TQV::ForceCompletePopup>();
    KeepShot(shots + "_force_complete.png");
    if (force->requiredStars->text != "6" || force->totalStars->text != "30")
      return ::testing::AssertionFailure() << "stars " << force->requiredStars->text << " of " << force->totalStars->text;
    tap(CentreOf(force->autoFinishButton.get()));
    if (!runtime.RunUntil([this] { return Top<Harrowind::TQV::EpisodeCompletePopup>() != nullptr; }, 1800))
      return ::testing::AssertionFailure() << "no episode-complete popup";
    runtime.AdvanceTime(1.5);
    tap(CentreOf(Top<Harrowind::TQV::EpisodeCompletePopup>()->closeButton.get()));
    if (!runtime.RunUntil([this] { return Top<Harrowind::TQV::HabitatRewardsPopup>() != nullptr; }, 1800))
      return ::testing::AssertionFailure() << "no rewards popup";
    runtime.AdvanceTime(1.0);
    auto* rewards = Top<Harrowind::TQV::HabitatRewardsPopup>();
    if (rewards == nullptr) {
      const auto* top = popups->getTopMostPopup(false);
      return ::testing::AssertionFailure() << "the rewards popup closed at once; on top: " << (top ? top->ClassName() : "none")
                                           << " bundle " << (hub->StoreManager->GetBundleByItemId("HabitatBundle") != nullptr);
    }
    KeepShot(shots + "_rewards.png");
    if (rewards->rewardCoinsText->text != "500") return ::testing::AssertionFailure() << "coins " << rewards->rewardCoinsText->text;
    if (!rewards->rewardCharacter || !rewards->rewardCharacter->activeInHierarchy())
      return ::testing::AssertionFailure() << "no character";
    tap(CentreOf(rewards->transform()->Find("Content/Panel/CollectButton") != nullptr
                     ? rewards->transform()->Find("Content/Panel/CollectButton")->gameObject()->GetComponent<Engine::Button>()
                     : rewards->closeButton.get()));
    if (!runtime.RunUntil([this] { return Top<Harrowind::TQV::HabitatRewardsPopup>() == nullptr; }, 900))
      return ::testing::AssertionFailure() << "the rewards popup stayed";
    // The end level played, the next arrival moves on.
    hub->levelInfo->IncrementLevelNumOfTimesCompleted(9);
    hub->levelInfo->PatchLevelData();
    popups->dismissAllOpenPopups();
    Engine::SceneManager::LoadScene(WorldMapSceneName);
    const bool again = runtime.RunUntil([] {
      const MainMenuPopup* entered = MainMenuPopup::Instance();
      return entered != nullptr && entered->IsInitialized;
    }, 1800);
    if (!again) return ::testing::AssertionFailure() << "the menu was not entered again";
    const bool moved = runtime.RunUntil([this] {
      if (auto* story = popups->getTopMostPopup(false); story != nullptr && story->ClassName().ends_with("StoryPopup")) story->ClosePopup();
      return hub->playerData->HabitatProgress.CurrentHabitat == std::optional<std::string>("Pond");
    }, 3000);
    if (!moved) return ::testing::AssertionFailure() << "still in " << hub->playerData->HabitatProgress.CurrentHabitat.value_or("");
    runtime.AdvanceTime(3.0);
    auto* list = Engine::Object::FindObjectOfType<Harrowind::TQV::HabitatListView>();
    Harrowind::TQV::HabitatListItemView* pond = list != nullptr ? list->GetItem("Pond") : nullptr;
    if (pond == nullptr || pond->IsLocked() || !pond->IsCurrent()) return ::testing::AssertionFailure() << "the pond card is not unlocked and current";
    return ::testing::AssertionSuccess();
  }
};

TEST_F(HabitatFinishRoad, ByMouseTheEndLevelFinishesTheHabitatAndUnlocksTheNext) {
  ASSERT_TRUE(canvas.ok());
  EXPECT_TRUE(Finishes([this](Engine::Vector2 p) { Click(p); }, "habitat_finish_mouse"));
}

TEST_F(HabitatFinishRoad, ByTouchTheEndLevelFinishesTheHabitatAndUnlocksTheNext) {
  ASSERT_TRUE(canvas.ok());
  EXPECT_TRUE(Finishes([this](Engine::Vector2 p) { Touch(p); }, "habitat_finish_touch"));
}

}  // namespace
}  // namespace Dwimbles
