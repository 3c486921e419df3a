// The win streak drawn through the offscreen renderer: its bar in the level-start popup in place of
// the goals and the lost streak draining in the try-again popup, checked by pixel; and the bar
// opening the streak's popup on a mouse click, then in a second run on a touch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "app/WorldMapScene.h"
#include "app/testing/LevelWindowRig.h"
#include "events/engine/TQVEventHandler.h"
#include "events/engine/TQVEventManager.h"
#include "events/engine/TQVStreakEvent.h"
#include "events/screens/StreakBarSlot.h"
#include "events/screens/StreakEventPopup.h"
#include "events/screens/StreakLosePopup.h"
#include "events/screens/StreakTemplates.h"
#include "services/AdvertsService.h"
#include "session/ports/testing/ScopedPort.h"
#include "store/StoreService.h"
#include "ui/level/loss/LevelTryagainPopup.h"
#include "ui/level/loss/QuitConfirmationPopups.h"
#include "ui/level/start/LevelStartPopup.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Dwimbles {
namespace {

using Harrowind::TQV::LevelStartPopup;
using Harrowind::TQV::LevelTryagainPopup;
using Harrowind::TQV::EventSystem::TQVEventHandler;
using Harrowind::TQV::EventSystem::TQVEventManager;
using Harrowind::TQV::EventSystem::TQVStreakEvent;
using Harrowind::TQV::UI::StreakBarSlot;

// A gift slot that is lit is pink; a closed one is grey.
bool Lit(Engine::Color32 c) { return c.r > c.g + 60 && c.r > 150; }
bool Grey(Engine::Color32 c) { return std::abs(c.r - c.g) < 24 && std::abs(c.g - c.b) < 24; }
bool Green(Engine::Color32 c) { return c.g > c.r + 40 && c.g > c.b + 40; }
// The gift's box, left of its ribbon.
Engine::Vector2 GiftBody(const Engine::Component* slot) {
  const Engine::Rect r = ScreenRectOf(slot);
  return {r.x + r.width * 0.3f, r.y + r.height * 0.3f};
}
// A point along a bar, its share of the width in from the left.
Engine::Vector2 Along(const Engine::Component* bar, float share) {
  const Engine::Rect r = ScreenRectOf(bar);
  return {r.x + r.width * share, r.center().y};
}

class StreakPicturesTest : public ::testing::Test, public LevelWindowRig {
 protected:
  Ports::Testing::ScopedPort<Ports::IStore> storePort{std::make_shared<StoreService>()};
  StreakPicturesTest() {
    RegisterWorldMapScene();
    StoreService::InstallHooks();
    Harrowind::TQV::UI::StreakTemplates::Register(*popups->popupPrefabGroup);
    Engine::GameObject* events = Engine::GameObject::Create("TQVEventSystem");
    Engine::Object::DontDestroyOnLoad(events);
    auto* handler = events->AddComponent<TQVEventHandler>();
    auto* manager = events->AddComponent<TQVEventManager>();
    manager->eventHandler = handler;
    streak = events->AddComponent<TQVStreakEvent>();
    handler->Loaders.push_back(streak);
    manager->Initialize();
    TQVEventManager::ApplyLoadData();
    // Seven levels done: the streak's row opens with level 8 next.
    for (int32_t i = 0; i < 7; ++i) hub->levelInfo->IncrementLevelNumOfTimesCompleted(i);
    hub->levelInfo->SetSelectedLevelIndex(7);
    hub->playerData->SetLives(5);
  }
  ~StreakPicturesTest() override {
    TQVEventManager::IsLoaded = false;
  }

  Ports::Testing::ScopedPort<Ports::IStreakScreens> streakScreens{
      std::make_shared<Harrowind::TQV::UI::StreakTemplates::Screens>()};

  LevelStartPopup* OpenFromTheMenu(const std::function<void(Engine::Vector2)>& tap) {
    Engine::SceneManager::LoadScene(WorldMapSceneName);
    const auto* menu = AwaitMenu([] { return Harrowind::TQV::MainMenuPopup::Instance()->isEntered; });
    if (menu == nullptr) return nullptr;
    tap(CentreOf(menu->playButton.get()));
    return WaitForTop<LevelStartPopup>(60, 2);
  }
  void TheBarOpensTheStreaksPopup(const std::function<void(Engine::Vector2)>& tap) {
    ASSERT_TRUE(canvas.ok());
    for (int i = 0; i < 2; ++i) streak->AddStreak(true);
    LevelStartPopup* popup = OpenFromTheMenu(tap);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->groupStreak->activeInHierarchy());
    tap(CentreOf(popup->groupStreak->GetComponentInChildren<StreakBarSlot>()));
    runtime.RunFrames(2);
    runtime.AdvanceTime(1.0);
    auto* opened = dynamic_cast<StreakEventPopup*>(popups->getTopMostPopup(false));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->levelNumber->text, "Level 8");
    // The two steps reached are marked.
    EXPECT_TRUE(opened->levels[1]->activeSelf());
    EXPECT_FALSE(opened->levels[2]->activeSelf());
  }

  TQVStreakEvent* streak = nullptr;
  Ports::Testing::ScopedPort<Ports::IAdverts> adverts{std::make_shared<AdvertsService>()};
};

TEST_F(StreakPicturesTest, TheLevelStartShowsTheStreakInPlaceOfTheGoals) {
  ASSERT_TRUE(canvas.ok());
  for (int i = 0; i < 3; ++i) streak->AddStreak(true);
  LevelStartPopup* popup = OpenFromTheMenu([this](Engine::Vector2 p) { Click(p); });
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->groupStreak->activeInHierarchy());
  EXPECT_FALSE(popup->goalGroup->activeSelf());
  StreakBarSlot* bar = popup->groupStreak->GetComponentInChildren<StreakBarSlot>();
  ASSERT_NE(bar, nullptr);
  KeepShot("streak_level_start.png");
  // Three gifts lit, two still closed; the bar beneath filled from its left.
  for (size_t i = 0; i < bar->slots.size(); ++i) {
    const Engine::Color32 body = At(GiftBody(bar->slots[i]->SlotImg.get()));
    EXPECT_EQ(Lit(body), i < 3) << i;
    EXPECT_EQ(Grey(body), i >= 3) << i;
  }
  EXPECT_TRUE(Green(At(Along(bar->ProgressBar.get(), 0.1f))));
  EXPECT_FALSE(Green(At(Along(bar->ProgressBar.get(), 0.9f))));
}

TEST_F(StreakPicturesTest, MouseClickOnTheBarOpensTheStreaksPopup) {
  TheBarOpensTheStreaksPopup([this](Engine::Vector2 p) { Click(p); });
}

TEST_F(StreakPicturesTest, TouchOnTheBarOpensTheStreaksPopup) {
  TheBarOpensTheStreaksPopup([this](Engine::Vector2 p) { Touch(p); });
}

TEST_F(StreakPicturesTest, TheTryAgainPopupDrainsTheLostStreak) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_TRUE(PlayTheLevel());
  for (int i = 0; i < 4; ++i) streak->AddStreak(true);
  streak->OnLevelFail();
  auto* popup = Show<LevelTryagainPopup>("LevelTryagainPopup");
  ASSERT_NE(popup, nullptr);
  auto* panel = popup->streakLosePopup->GetComponentInChildren<StreakLosePopup>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(popup->goalGroup->activeSelf());
  KeepShot("streak_try_again.png");
  // After a second: the four gifts lost still lit, the fifth closed, the total counted down to 0
  // and the bar draining from its right.
  for (size_t i = 0; i < panel->streakSlots.size(); ++i)
    EXPECT_EQ(Lit(At(GiftBody(panel->streakSlots[i]->SlotImg.get()))), i < 4) << i;
  EXPECT_EQ(panel->totalStreakNumber->text, "Wins = 0");
  EXPECT_LT(panel->bar->fillAmount(), 0.8f);
  EXPECT_GT(panel->bar->fillAmount(), 0.0f);
  EXPECT_TRUE(Green(At(Along(panel->bar.get(), 0.05f))));
  EXPECT_FALSE(Green(At(Along(panel->bar.get(), 0.9f))));
  // Then the lids close, the panel fades out and the goals come back.
  runtime.AdvanceTime(3.0);
  runtime.RunFrames(2);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_TRUE(popup->goalGroup->activeSelf());
  EXPECT_FALSE(streak->showloseAnimation);
}

TEST_F(StreakPicturesTest, GivingUpWarnsOfTheStreakThenForfeitsIt) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_TRUE(PlayTheLevel());
  for (int i = 0; i < 2; ++i) streak->AddStreak(true);
  auto* quit = Show<Harrowind::TQV::LevelQuitConfirmationPopup>("LevelQuitConfirmationPopup");
  ASSERT_NE(quit, nullptr);
  Click(CentreOf(quit->quitButton.get()));
  runtime.RunFrames(2);
  // The first tap warns: the streak's own bar in the warning, the streak kept.
  ASSERT_TRUE(quit->loseEventPanel->eventInnerStreaks->activeInHierarchy());
  auto* bar = quit->loseEventPanel->eventInnerStreaks->GetComponentInChildren<StreakBarSlot>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->ProgressBar->textNumber->text, "2/5");
  EXPECT_EQ(streak->StreakCount(), 2);
  KeepShot("streak_give_up.png");
  EXPECT_TRUE(Lit(At(GiftBody(bar->slots[1]->SlotImg.get()))));
  // The second forfeits it, kept for the lose panel.
  Click(CentreOf(quit->quitButton.get()));
  runtime.RunFrames(2);
  EXPECT_EQ(streak->StreakCount(), 0);
  EXPECT_EQ(streak->animationStreak, 2);
  EXPECT_TRUE(streak->showloseAnimation);
}

}  // namespace
}  // namespace Dwimbles
