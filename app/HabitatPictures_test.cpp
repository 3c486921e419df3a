// The main menu over a half-built habitat, drawn through the offscreen renderer and checked by
// pixel: the built props show, an unbuilt one does not, the dwimbles stand at their places; the
// play button waits for the habitat, then opens the level-start popup by mouse and by touch.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/WorldMapScene.h"
#include "app/testing/LevelWindowRig.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "habitats/display/HabitatMapController.h"
#include "platform/engine/assets/AddressablesCatalog.h"
#include "platform/engine/ui/Image.h"
#include "tuning/build/SupportedContent.h"
#include "tuning/habitats/HabitatTuning.h"
#include "ui/level/start/LevelStartPopup.h"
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
    HabitatTuning::SetSessionAsset([tuning] { return tuning; });
    SupportedContent::SetSessionAsset([supported] { return supported; });
    RegisterWorldMapScene();
    hub->playerData->SetLives(5);
    // The first set but its lamp, and the glass of the second.
    auto& progress = hub->playerData->HabitatProgress;
    progress.CurrentHabitat = "Greenhouse";
    for (const char* id : {"gh_floor", "gh_bench", "gh_glass"}) progress.Habitats["Greenhouse"].AddCompleted(id);
  }
  ~HabitatPicturesTest() override {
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
};

TEST_F(HabitatPicturesTest, TheMenuStandsOverTheHalfBuiltHabitat) {
  ASSERT_TRUE(canvas.ok());
  // The habitat's scene takes a while to arrive, as a download would.
  Engine::AddressablesCatalog::Add({"Habitats/Greenhouse", "Template", "Habitat_Greenhouse", {"Greenhouse"}, 0, 20});
  Engine::SceneManager::LoadScene(WorldMapSceneName);
  ASSERT_NE(EnteredMenu(), nullptr);
  runtime.AdvanceTime(4.0);  // the dwimbles reach their places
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

}  // namespace
}  // namespace Dwimbles
