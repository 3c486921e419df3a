// The way into a level drawn through the offscreen renderer: the level-start popup over the menu
// (banner, goal cards, three boosters, play button) and the goals toast over the level's board,
// checked by pixel; and the booster and play buttons answering a mouse click through the SDL
// input, then in a second run a touch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "app/WorldMapScene.h"
#include "app/testing/LevelWindowRig.h"
#include "matchthree/play/MatchThreeGame.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "platform/engine/GameObject.h"
#include "platform/vendors/TestAdverts.h"
#include "services/AdvertsService.h"
#include "session/ports/testing/ScopedPort.h"
#include "services/ads/RewardAds.h"
#include "session/hub/ArgBundle.h"
#include "session/ports/testing/ScopedPort.h"
#include "store/StoreService.h"
#include "tuning/tables/BoosterList.h"
#include "ui/level/start/GoalsToasty.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/level/win/LevelCompletePopup.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Dwimbles {
namespace {

using Harrowind::TQV::GoalsToasty;
using Harrowind::TQV::LevelStartPopup;
using Booster = BoosterInfo::BoosterType;

class LevelStartPicturesTest : public ::testing::Test, public LevelWindowRig {
 protected:
  Ports::Testing::ScopedPort<Ports::IStore> storePort{std::make_shared<StoreService>()};
  LevelStartPicturesTest() {
    RegisterWorldMapScene();
    StoreService::InstallHooks();
    UnlockEveryBooster();
    GiveBooster("AreaBombsBooster", "area", 2);
    hub->playerData->SetLives(5);
    Engine::SceneManager::LoadScene(WorldMapSceneName);
    // The menu takes touches once the map reports itself ready.
    runtime.RunUntil([] {
      const auto* menu = Harrowind::TQV::MainMenuPopup::Instance();
      return menu != nullptr && menu->isEntered;
    }, 120);
  }

  // The menu's Play button, once the map is in and its start-up popups are done.
  LevelStartPopup* OpenFromTheMenu(const std::function<void(Engine::Vector2)>& tap) {
    const auto* menu = AwaitMenu();
    if (menu == nullptr) return nullptr;
    tap(CentreOf(menu->playButton.get()));
    return WaitForTop<LevelStartPopup>(60);
  }
  void PlaysTheLevel(const std::function<void(Engine::Vector2)>& tap) {
    ASSERT_TRUE(canvas.ok());
    LevelStartPopup* popup = OpenFromTheMenu(tap);
    ASSERT_NE(popup, nullptr);
    tap(CentreOf(popup->booster2.get()));
    ASSERT_EQ(hub->SelectedPregameBoosters.size(), 1u);
    EXPECT_EQ(hub->SelectedPregameBoosters[0].boosterType, Booster::Eldermoss);
    EXPECT_TRUE(popup->booster2->Selected());
    tap(CentreOf(popup->playButton.get()));
    const bool loaded = runtime.RunUntil(
        [] { return Engine::Object::FindObjectOfType<Harrowind::TQV::MatchThree::MatchThreeGame>() != nullptr; }, 900);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(hub->SelectedPregameBoosters.size(), 1u);
  }

  Ports::Testing::ScopedPort<Ports::IAdverts> adverts{std::make_shared<AdvertsService>()};
};

TEST_F(LevelStartPicturesTest, ThePopupShowsOverTheMenu) {
  ASSERT_TRUE(canvas.ok());
  LevelStartPopup* popup = OpenFromTheMenu([this](Engine::Vector2 p) { Click(p); });
  ASSERT_NE(popup, nullptr);
  runtime.RunFrames(2);
  KeepShot("level_start.png");
  const auto at = [&](Engine::Vector2 p) { return canvas.PixelAt(p); };
  // The medium banner, left of its number.
  EXPECT_TRUE(Near(at(CentreOf(popup->regularLevelBanner->transform()) + Engine::Vector2{-300.0f, 0.0f}), 0x7A4FA0));
  // The first goal card, right of its icon.
  ASSERT_TRUE(popup->targets[0]->gameObject()->activeSelf());
  EXPECT_TRUE(Near(at(CentreOf(popup->targets[0].get()) + Engine::Vector2{80.0f, 0.0f}), 0xFFFFFF));
  // Three boosters, each in its normal look beside its icon.
  for (const auto& slot : {popup->booster1, popup->booster2, popup->booster3})
    EXPECT_TRUE(Near(at(CentreOf(slot.get()) + Engine::Vector2{-90.0f, 0.0f}), 0x5DADE2));
  // The medium play button beside its caption.
  EXPECT_TRUE(Near(at(CentreOf(popup->playButton.get()) + Engine::Vector2{-230.0f, 0.0f}), 0x3FA34D));
  // The menu stays beneath, dimmed: its green shows beside the panel.
  const Engine::Color32 menu = at({20.0f, 1200.0f});
  EXPECT_GT(menu.g, menu.r);
}

TEST_F(LevelStartPicturesTest, MouseClicksPickABoosterAndPlay) {
  PlaysTheLevel([this](Engine::Vector2 p) { Click(p); });
}

TEST_F(LevelStartPicturesTest, TouchesPickABoosterAndPlay) {
  PlaysTheLevel([this](Engine::Vector2 p) { Touch(p); });
}

TEST_F(LevelStartPicturesTest, TheGoalsToastShowsOverTheBoard) {
  ASSERT_TRUE(canvas.ok());
  // As the level-start popup leaves it: the session holds the level's entry when the scene loads.
  hub->UpdateActiveLevelData(Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::LevelList>()->episodes[0]);
  Engine::SceneManager::LoadScene(LevelSceneName);
  // Without a loading screen the level starts itself, and its controller opens the toast.
  GoalsToasty* toast = nullptr;
  ASSERT_TRUE(runtime.RunUntil([&] {
    toast = dynamic_cast<GoalsToasty*>(popups->getTopMostPopup(false));
    return toast != nullptr;
  }, 600));
  runtime.RunFrames(2);
  runtime.AdvanceTime(0.8);
  KeepShot("goals_toast.png");
  const auto at = [&](Engine::Vector2 p) { return canvas.PixelAt(p); };
  EXPECT_TRUE(Near(at(CentreOf(toast->regularLevelBanner->transform()) + Engine::Vector2{-280.0f, 0.0f}), 0x7A4FA0));
  Engine::Transform* first = toast->targetGroup->transform()->GetChild(0);
  ASSERT_TRUE(first->gameObject()->activeSelf());
  EXPECT_TRUE(Near(at(CentreOf(first) + Engine::Vector2{80.0f, 0.0f}), 0xFFFFFF));
  // The board stays beneath: the toast covers only the middle of the screen.
  EXPECT_FALSE(Near(at({540.0f, 200.0f}), 0xF4E9D2));
}

// The double-coins advert of the win popup: the test advert drawn over it, closed by mouse before
// it earned its reward; the popup's advert and claim buttons take presses again.
class AdvertOverTheWinTest : public ::testing::Test, public LevelWindowRig {
 protected:
  AdvertOverTheWinTest() {
    Vendors::TestAdverts::Reset();
    RewardAds::Get()->Init();
  }

  Ports::Testing::ScopedPort<Ports::IAdverts> adverts{std::make_shared<AdvertsService>()};
};

TEST_F(AdvertOverTheWinTest, AnAdvertClosedEarlyByMouseGivesThePopupItsButtonsBack) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_TRUE(PlayTheLevel());
  ArgBundle args;
  args.PutInt("CoinsEarned", 50);
  args.PutInt("Level", 1);
  args.PutString("LevelName", "Level0001");
  auto* popup = Show<Harrowind::TQV::LevelCompletePopup>("LevelCompletePopup", args);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->WatchAdButton && popup->closeButton);
  popup->OnWatchVideoClick();
  ASSERT_TRUE(runtime.RunUntil([] { return Vendors::TestAdverts::IsShowing(); }, 60)) << "no advert was ready";
  runtime.RunFrames(2);
  EXPECT_FALSE(popup->closeButton->enabled());
  KeepShot("advert_over_level_complete.png");
  // The advert's dark screen covers the popup; its close control is drawn on it.
  Engine::GameObject* advert = Engine::GameObject::Find("TestAdvert");
  ASSERT_NE(advert, nullptr);
  Engine::Transform* close = advert->transform()->Find("CloseButton");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(Near(At(CentreOf(popup->closeButton.get())), 0x0D0D14));
  EXPECT_TRUE(Near(At({40.0f, 80.0f}), 0x0D0D14));
  EXPECT_FALSE(Near(At(CentreOf(close)), 0x0D0D14)) << "no close control drawn";

  runtime.AdvanceTime(1.0);  // well before the reward's three seconds
  Click(CentreOf(close));
  runtime.RunFrames(3);
  EXPECT_FALSE(Vendors::TestAdverts::IsShowing());
  EXPECT_TRUE(popup->WatchAdButton->interactable());
  EXPECT_TRUE(popup->closeButton->enabled());
  EXPECT_FALSE(popup->claimed());
  Vendors::TestAdverts::Reset();
}

}  // namespace
}  // namespace Dwimbles
