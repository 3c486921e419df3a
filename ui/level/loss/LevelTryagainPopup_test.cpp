/*
 * Opens the lost-level popup on the loss fixture and checks what showing, tapping and closing it
 * do to the session. Most cases set the hub's state first, since OnShow reads and settles it at
 * once, then compare the fixture's records of failures, retries, exits and analytics events. The
 * goal-card case instead calls the drawing method directly with goals of its own.
 */
#include "ui/level/loss/LevelTryagainPopup.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/data/TimestampHelper.h"
#include "session/hub/GameManager.h"
#include "session/player/Preferences.h"
#include "platform/engine/Object.h"
#include "tuning/tables/EventLevels.h"
#include "ui/level/start/PreboosterAd.h"
#include "ui/level/loss/testing/LossTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

using Booster = BoosterInfo::BoosterType;
using EventSystem::TQVEventType;

class TryagainTest : public LossTest {
 protected:
  LevelTryagainPopup* OpenTryagain() { return OpenSettled<LevelTryagainPopup>(); }
  int Sent(const std::string& name) const {
    int n = 0;
    for (const auto& [event, properties] : events) n += event == name ? 1 : 0;
    return n;
  }
};

// The failure count is checked again after closing, because leaving for the map must not report
// the same loss twice.
TEST_F(TryagainTest, ShowingSettlesTheLossOnceAndClosingGoesToTheMap) {
  const int32_t before = hub->Prefs()->LevelFailCounter();
  LevelTryagainPopup* popup = OpenTryagain();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(hub->Prefs()->LevelFailCounter(), before + 1);
  TapOn(popup->closeButton.get());
  Settle();
  EXPECT_EQ(failures, 1);
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits[0], ExitGame::Fail);
}

TEST_F(TryagainTest, TheAdvertOfferTakesItsOwnPlacementAndShowsOnAMainLevelFailedOftenEnough) {
  struct Case {
    const char* why;
    // One less than the count the check sees: a value of 1 is tested as the second fail.
    int32_t failsBefore;  // the popup adds this loss
    bool placementReady;
    TQVEventType levelOf;
    bool offered;
  };
  const Case cases[] = {
      {"second fail of level 21", 1, true, TQVEventType::None, true},
      {"first fail", 0, true, TQVEventType::None, false},
      {"no advert on the try-again placement", 1, false, TQVEventType::None, false},
      {"a trophy-room level", 5, true, TQVEventType::TrophyRoomClimb, false},
  };
  for (const Case& c : cases) {
    // The index is zero-based, so 20 selects level 21.
    SelectLevel(20);
    hub->Prefs()->SetLevelFailCounter(c.failsBefore);
    adReady[PreboosterAd::PreLevelBoosterTryAgain] = c.placementReady;
    auto level = std::make_shared<EventLevels::Data>();
    level->SetEventType(c.levelOf);
    // Main-level cases leave the active level data unset, which is what sends the popup down its
    // fail-count branch.
    if (c.levelOf != TQVEventType::None) hub->UpdateActiveLevelData(level);
    const Engine::Ref<LevelTryagainPopup> popup(OpenTryagain());
    ASSERT_TRUE(popup && popup->preboosterAd) << c.why;
    EXPECT_EQ(popup->preboosterAd->AdPlacementName(), PreboosterAd::PreLevelBoosterTryAgain) << c.why;
    EXPECT_EQ(popup->preboosterAd->gameObject()->activeSelf(), c.offered) << c.why;
    // The active level is cleared and the popup destroyed before the next case, so neither an
    // event type nor an open popup carries over.
    hub->UpdateActiveLevelData(nullptr);
    Engine::Object::Destroy(popup->gameObject());
    Settle();
  }
}

// One goal is met at 30 of 30 and the other stands at 12 of 20, so only the second adds to the
// total, giving 8. The third card has no goal and must be hidden.
TEST_F(TryagainTest, GoalCardsMarkWhatIsMissing) {
  LevelTryagainPopup* popup = OpenTryagain();
  ObjectiveInfo done(0, EUIObjectiveTypes::None, 30, EBlockType::None);
  done.count = 30;
  ObjectiveInfo missing(1, EUIObjectiveTypes::None, 20, EBlockType::None);
  missing.count = 12;
  popup->ShowGoalCards({done, missing}, [](const ObjectiveInfo& goal) { return goal.goal - goal.count; }, false);
  EXPECT_TRUE(popup->targetCards[0]->CheckMark->gameObject()->activeSelf());
  EXPECT_FALSE(popup->targetCards[0]->X->gameObject()->activeSelf());
  EXPECT_TRUE(popup->targetCards[1]->X->gameObject()->activeSelf());
  EXPECT_FALSE(popup->targetCards[2]->gameObject()->activeSelf());
  EXPECT_EQ(popup->remainingTargetCount, 8);
}

// The second opening shows that the quit flag was used up by the first: the quit count stays at 1
// while one fail is added.
TEST_F(TryagainTest, QuitIsReportedOnceThenTheNextLossIsAFail) {
  app->levelForceQuit = true;
  LevelTryagainPopup* popup = OpenTryagain();
  EXPECT_EQ(Sent("level_complete_quit"), 1);
  EXPECT_FALSE(app->levelForceQuit);
  popup->ClosePopupClicked();
  Settle();
  OpenTryagain();
  EXPECT_EQ(Sent("level_complete_quit"), 1);
  EXPECT_EQ(Sent("level_complete_fail"), 1);
}

TEST_F(TryagainTest, RetryNeedsALifeOrUnlimitedLives) {
  hub->playerData->SetLives(0);
  LevelTryagainPopup* popup = OpenTryagain();
  TapOn(popup->tryAgain.get());
  EXPECT_EQ(retries, 0);
  EXPECT_FALSE(popup->tryagainRequested);
  // The same popup is tapped again, which also proves that the refused attempt left it usable;
  // lives are still 0, so only the unlimited flag lets this one through.
  game->UnlimitedLives = true;
  TapOn(popup->tryAgain.get());
  EXPECT_EQ(retries, 1);
  EXPECT_TRUE(popup->tryagainRequested);
}

// The first tap puts the booster in the selection for the next attempt and the second takes it
// out, so the same button works both ways.
TEST_F(TryagainTest, OwnedBoosterTapSelectsThenRemoves) {
  GiveBooster(Booster::Eldermoss, 2);
  LevelTryagainPopup* popup = OpenTryagain();
  TapOn(popup->booster2.get());
  ASSERT_EQ(hub->SelectedPregameBoosters.size(), 1u);
  EXPECT_EQ(hub->SelectedPregameBoosters[0].boosterType, Booster::Eldermoss);
  TapOn(popup->booster2.get());
  EXPECT_TRUE(hub->SelectedPregameBoosters.empty());
}

TEST_F(TryagainTest, AnInfiniteBoosterIgnoresTaps) {
  GiveTimedBooster(Booster::Eldermoss, TimestampHelper::CurrentUTCTimestamp() + 3600);
  LevelTryagainPopup* popup = OpenTryagain();
  // Taken after opening, so the test holds whether or not showing the popup already selected the
  // timed booster.
  const size_t before = hub->SelectedPregameBoosters.size();
  // Checked after each tap, since a toggle would be back at its starting count after the second.
  for (int tap = 0; tap < 3; ++tap) {
    TapOn(popup->booster2.get());
    EXPECT_EQ(hub->SelectedPregameBoosters.size(), before) << tap;
  }
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
