// The villain tower's level-start popup and a climb's level-win popup drawn through the offscreen
// renderer over a level, as they open after a won event level, and checked by pixel: the tower's
// floors with their bars, the climber beside the current floor, the moons counter; and the tower
// popup's close button by mouse and, in a second run, by touch, which leaves the level.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/LevelWindowRig.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "events/popups/EventLevelStartTemplates.h"
#include "events/popups/EventLevelWinPopups.h"
#include "events/popups/MordquillTowerLevelStartPopup.h"
#include "events/kinds/TQVMordquillTowerEvent.h"
#include "events/screens/MordquillTowerStep.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/GameObject.h"
#include "session/hub/ArgBundle.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelList.h"

namespace Dwimbles {
namespace {

using Harrowind::TQV::MordquillTowerLevelStartPopup;
using Harrowind::TQV::TrophyRoomLevelWinPopup;
using Harrowind::TQV::EventSystem::RamdomLevelList;
using Harrowind::TQV::EventSystem::TQVBaseEvent;
using Harrowind::TQV::EventSystem::TQVEventType;
using Harrowind::TQV::EventSystem::TQVMordquillTowerEvent;

class EventLevelStartPictures : public ::testing::Test, public LevelWindowRig {
 protected:
  EventLevelStartPictures() {
    Harrowind::TQV::EventLevelStartTemplates::Register(*popups->popupPrefabGroup);
    hub->playerData->SetLives(5);
  }

  // A tower of fifteen levels at its seventh, with that main level as its own.
  TQVMordquillTowerEvent* Tower() {
    auto* tower = Engine::GameObject::Create("Tower")->AddComponent<TQVMordquillTowerEvent>();
    tower->eventType = TQVEventType::MordquillTower;
    tower->SetmaxStep(15);
    tower->SetcurrStep(6);
    const auto levels = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::LevelList>();
    auto level = std::make_shared<RamdomLevelList::Data>();
    static_cast<Harrowind::TQV::LevelList::Data&>(*level) = *levels->episodes[6];
    tower->CurrLevelData = level;
    return tower;
  }
  template <typename P>
  P* Show(const std::string& popupClass, std::shared_ptr<ArgBundle> args) {
    popups->ShowPopup(popupClass, nullptr, std::move(args), false);
    P* popup = nullptr;
    runtime.RunUntil([&] {
      popup = dynamic_cast<P*>(popups->getTopMostPopup(false));
      return popup != nullptr;
    }, 60);
    runtime.AdvanceTime(1.0);  // the open animation
    runtime.RunFrames(3);
    return popup;
  }
  MordquillTowerLevelStartPopup* ShowTower(TQVMordquillTowerEvent* tower) {
    auto args = std::make_shared<ArgBundle>();
    args->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(tower));
    return Show<MordquillTowerLevelStartPopup>("Harrowind.TQV.MordquillTowerLevelStartPopup", args);
  }
  void ClosingLeavesTheLevel(const std::function<void(Engine::Vector2)>& tap) {
    ASSERT_TRUE(canvas.ok());
    ASSERT_TRUE(PlayTheLevel());
    TQVMordquillTowerEvent* tower = Tower();
    MordquillTowerLevelStartPopup* popup = ShowTower(tower);
    ASSERT_NE(popup, nullptr);
    const Engine::Ref<MordquillTowerLevelStartPopup> ref(popup);
    tap(CentreOf(popup->closeButton.get()));
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(5);
    EXPECT_FALSE(ref);
    // The tower's quit inside the level counts a failure.
    EXPECT_EQ(tower->failCount(), 1);
  }
  static ::testing::AssertionResult Green(Engine::Color32 c) {
    if (c.g > c.r + 40 && c.g > c.b + 20) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << int(c.r) << "," << int(c.g) << "," << int(c.b) << " is not green";
  }
};

TEST_F(EventLevelStartPictures, TheTowerPopupDrawsItsFloorsWithTheClimberOnTheSecond) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_TRUE(PlayTheLevel());
  MordquillTowerLevelStartPopup* popup = ShowTower(Tower());
  ASSERT_NE(popup, nullptr);
  KeepShot("event_tower_level_start.png");
  ASSERT_NE(popup->towerView, nullptr);
  Engine::Transform* tower = popup->towerView->Tower.get();
  ASSERT_EQ(tower->childCount(), 6);  // ground, door, three floors, top
  // The first floor's five levels are won: its bar is full.
  auto* first = tower->GetChild(2)->gameObject()->GetComponent<MordquillTowerStep>();
  auto* second = tower->GetChild(3)->gameObject()->GetComponent<MordquillTowerStep>();
  ASSERT_TRUE(first && second);
  const Engine::Rect full = ScreenRectOf(first->progressBar.get());
  EXPECT_TRUE(Green(At({full.center().x, full.y + full.height * 0.5f})));
  // The second floor holds the seventh level, two of its five: filled at its foot, empty above.
  const Engine::Rect part = ScreenRectOf(second->progressBar.get());
  const bool upIsLowY = ScreenRectOf(tower->GetChild(3)).center().y < ScreenRectOf(tower->GetChild(2)).center().y;
  const auto along = [&](float f) { return upIsLowY ? part.y + part.height * (1.0f - f) : part.y + part.height * f; };
  EXPECT_TRUE(Green(At({part.center().x, along(0.08f)})));
  EXPECT_FALSE(Green(At({part.center().x, along(0.8f)})));
  // The climber stands beside the second floor's bar, at its filled height.
  const Engine::Rect climber = ScreenRectOf(popup->towerView->dwimbleIcon.get());
  EXPECT_GT(climber.center().y, std::min(part.y, part.y + part.height) - climber.height);
  EXPECT_LT(climber.center().y, std::max(part.y, part.y + part.height) + climber.height);
  EXPECT_GT(climber.center().x, part.center().x);
  const Engine::Color32 face = At(climber.center());
  EXPECT_GT(face.r, face.b + 40) << "the climber's warm fur";
  // The tower's splash badge and the play button.
  const Engine::Color32 badge = At(CentreOf(popup->eventSplash.get()) + Engine::Vector2{-40.0f, 0.0f});
  EXPECT_GT(badge.b, badge.g + 30) << "the tower badge's purple ring";
  EXPECT_TRUE(Green(At(CentreOf(popup->playButton.get()) + Engine::Vector2{-230.0f, 0.0f})));
}

TEST_F(EventLevelStartPictures, TheClimbWinPopupShowsTheMoonsTheLevelBrought) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_TRUE(PlayTheLevel());
  game->collectedMoons = 12;
  game->spellBookCollected = 0;
  auto args = std::make_shared<ArgBundle>();
  args->PutInt("StartCoins", 800);
  auto* popup = Show<TrophyRoomLevelWinPopup>("Harrowind.TQV.TrophyRoomLevelWinPopup", args);
  ASSERT_NE(popup, nullptr);
  KeepShot("event_climb_level_win.png");
  Engine::GameObject* moons = popup->rewardObjectiveText->transform()->parent()->gameObject();
  EXPECT_TRUE(moons->activeInHierarchy());
  EXPECT_EQ(popup->rewardObjectiveText->text, "12");
  EXPECT_FALSE(popup->spellbookCountText->transform()->parent()->gameObject()->activeSelf());
  // The egg's warm shell on its frame; the counter's number written in white below it.
  const Engine::Color32 egg = At(CentreOf(moons->transform()->Find("Icon")));
  EXPECT_GT(egg.r, egg.b + 30);
  const Engine::Rect count = ScreenRectOf(popup->rewardObjectiveText.get());
  int ink = 0;
  for (float x = count.x; x < count.x + count.width; x += 2.0f) ink += At({x, count.center().y}).r > 220 ? 1 : 0;
  EXPECT_GT(ink, 3);
  EXPECT_TRUE(Green(At(CentreOf(popup->transform()->Find("Content/Panel/Continue")) + Engine::Vector2{-150.0f, 0.0f})));
}

TEST_F(EventLevelStartPictures, ByMouseClosingTheTowerPopupLeavesTheLevel) {
  ClosingLeavesTheLevel([this](Engine::Vector2 p) { Click(p); });
}

TEST_F(EventLevelStartPictures, ByTouchClosingTheTowerPopupLeavesTheLevel) {
  ClosingLeavesTheLevel([this](Engine::Vector2 p) { Touch(p); });
}

}  // namespace
}  // namespace Dwimbles
