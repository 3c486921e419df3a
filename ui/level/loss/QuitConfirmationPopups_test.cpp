/*
 * Checks how many taps each kind of quit takes and which signals it leaves behind: the quit flag,
 * levelForceQuit, a recorded exit to the map, or event resets. Tests set what is at risk on the
 * fixture's fakes before opening the popup, then tap and compare. A warning must cost one extra
 * tap and reset only what it showed.
 */
#include "ui/level/loss/QuitConfirmationPopups.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "session/hub/GameManager.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/tables/BonusLevels.h"
#include "ui/level/loss/testing/LossTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

class QuitConfirmationTest : public LossTest {
 protected:
  LevelQuitConfirmationPopup* OpenQuit() { return OpenSettled<LevelQuitConfirmationPopup>(); }
};

TEST_F(QuitConfirmationTest, NothingAtRiskQuitsAtTheFirstTapAndResetsNothing) {
  LevelQuitConfirmationPopup* popup = OpenQuit();
  ASSERT_NE(popup, nullptr);
  TapOn(popup->quitButton.get());
  EXPECT_TRUE(ui->shouldQuit);
  EXPECT_TRUE(app->levelForceQuit);
  EXPECT_EQ(loseEvents.streakResets + loseEvents.collectResets, 0);
}

// After the first tap the panel is visible but nothing is lost yet; the reset comes with the
// second tap.
TEST_F(QuitConfirmationTest, StreakWarnsOnceThenForfeitsItAndQuits) {
  loseEvents.streakValid = true;
  loseEvents.streak = 3;
  LevelQuitConfirmationPopup* popup = OpenQuit();
  TapOn(popup->quitButton.get());
  EXPECT_FALSE(ui->shouldQuit);
  EXPECT_TRUE(popup->loseEventPanel->groupLoseEvent->activeSelf());
  EXPECT_TRUE(popup->loseEventPanel->eventInnerStreaks->activeSelf());
  TapOn(popup->quitButton.get());
  EXPECT_TRUE(ui->shouldQuit);
  EXPECT_EQ(loseEvents.streakResets, 1);
}

// Only the pot was shown at risk: the streak and the collected items stay.
TEST_F(QuitConfirmationTest, CoinPotAloneResetsNeitherEvent) {
  potAnswers.pot = true;
  potAnswers.potCoins = 250;
  loseEvents.collectValid = true;  // valid, but nothing collected in this attempt
  LevelQuitConfirmationPopup* popup = OpenQuit();
  TapOn(popup->quitButton.get());
  EXPECT_TRUE(popup->loseEventPanel->_magicPotEventInnerPanel->activeSelf());
  EXPECT_EQ(popup->loseEventPanel->_mpPanelCoinsSlot.label->text, "250");
  TapOn(popup->quitButton.get());
  EXPECT_TRUE(ui->shouldQuit);
  EXPECT_EQ(loseEvents.streakResets, 0);
  EXPECT_EQ(loseEvents.collectResets, 0);
}

// With both at risk, one shared panel replaces the streak panel and holds a slot for each. The
// streak of 3 reads "3 / 5" and the four moons read "4", and quitting resets both events.
TEST_F(QuitConfirmationTest, StreakAndCollectedItemsShowBothSlots) {
  loseEvents.streakValid = true;
  loseEvents.streak = 3;
  loseEvents.collectValid = true;
  game->collectedMoons = 4;
  LevelQuitConfirmationPopup* popup = OpenQuit();
  TapOn(popup->quitButton.get());
  LoseEventPanel& panel = *popup->loseEventPanel;
  EXPECT_TRUE(panel.eventInnerBookOfTreasure->activeSelf());
  EXPECT_FALSE(panel.eventInnerStreaks->activeSelf());
  EXPECT_EQ(panel.slotStreaks.label->text, "3 / 5");
  EXPECT_EQ(panel.slotRailToMoon.label->text, "4");
  TapOn(popup->quitButton.get());
  EXPECT_EQ(loseEvents.streakResets, 1);
  EXPECT_EQ(loseEvents.collectResets, 1);
}

TEST_F(QuitConfirmationTest, BonusLevelQuitGoesStraightToTheMap) {
  // A non-null result from the first hook makes the current level count as a bonus level. The
  // hooks are static, so they stay set through the tap, where the quit handler asks, and are
  // cleared afterwards for later tests.
  LevelHelper::SetHooks({[] { return std::make_shared<const BonusLevels::Data>(); }, nullptr, nullptr});
  // A streak does not count on a bonus level, so nothing is warned of.
  loseEvents.streakValid = true;
  loseEvents.streak = 2;
  LevelQuitConfirmationPopup* popup = OpenQuit();
  TapOn(popup->quitButton.get());
  Settle();
  LevelHelper::SetHooks({});
  // The exit is recorded by the port, and the ordinary quit signals must stay untouched, or the
  // level would be quit a second way.
  EXPECT_EQ(exits, std::vector<ExitGame>{ExitGame::Quit});
  EXPECT_FALSE(ui->shouldQuit);
  EXPECT_FALSE(app->levelForceQuit);
  EXPECT_EQ(loseEvents.streakResets, 0);
  EXPECT_EQ(manager->getOpenPopupCount(), 0);
}

// The streak would have caused a warning on the quit button; the close button neither warns nor
// resets.
TEST_F(QuitConfirmationTest, ClosingReturnsToTheLevel) {
  loseEvents.streakValid = true;
  loseEvents.streak = 2;
  LevelQuitConfirmationPopup* popup = OpenQuit();
  TapOn(popup->closeButton.get());
  Settle();
  EXPECT_EQ(manager->getOpenPopupCount(), 0);
  EXPECT_FALSE(ui->shouldQuit);
  EXPECT_EQ(loseEvents.streakResets, 0);
}

// Unlike the other popup, this one leaves levelForceQuit alone and raises only the quit flag, once
// the close has settled.
TEST_F(QuitConfirmationTest, PlainConfirmationQuitsWhenItHasClosed) {
  auto* popup = OpenSettled<QuitConformationPopup>();
  TapOn(popup->quitButton.get());
  Settle();
  EXPECT_TRUE(ui->shouldQuit);
  EXPECT_FALSE(app->levelForceQuit);
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
