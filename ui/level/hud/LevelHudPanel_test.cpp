/*
 * Drives the HUD through the test fixture's running level: events are published or listeners
 * called, simulated time is advanced, and the visible parts are checked. Time steps are chosen
 * around the panel's own delays, such as the two seconds before settings answer and the stages of
 * the "+N" flight. Tests that need the settings button first publish the end of the goals popup,
 * since the panel starts disabled.
 */
#include "ui/level/hud/LevelHudPanel.h"

#include <gtest/gtest.h>

#include "matchthree/play/MatchThreeFinale.h"
#include "matchthree/play/MatchThreeObjectivesManager.h"
#include "platform/rx/MessageBroker.h"
#include "ui/level/hud/testing/HudTestSupport.h"
#include "ui/level/settings/SettingsTemplates.h"
#include "ui/level/start/GoalsToasty.h"

namespace Harrowind::TQV::Testing {
namespace {

class LevelHud : public HudTest {
 protected:
  // The level is applied before the panel pointer is taken, so each test starts with a filled HUD.
  LevelHud() {
    ApplyLevel();
    panel = hud->levelHudPanel.get();
  }
  int Index(const Engine::Ref<Engine::GameObject>& part) const { return part->transform()->GetSiblingIndex(); }
  void GoalsDone() {
    // Stands in for the goals popup closing; the panel's Awake subscription answers by starting
    // the enabling delay.
    Rx::MessageBroker::Default().Publish(GoalsToasty::GoalsToastyPopupComplete{});
  }
  // Gives the number of open popups only if the settings popup is among them, so a result of 1
  // means it is open and alone.
  int SettingsOpen() const { return manager->PopupAddressOpen("LevelSettingsPopup") ? manager->getOpenPopupCount() : 0; }
  // The settings button pressed and two frames run; the settings popups open then.
  int PressSettings() {
    panel->settingsButton->onClick.Invoke();
    runtime.RunFrames(2);
    return SettingsOpen();
  }

  LevelHudPanel* panel = nullptr;
};

TEST_F(LevelHud, ShowsTheLevelInItsBanner) {
  EXPECT_TRUE(panel->content->activeSelf());
  EXPECT_TRUE(panel->regularLevelBanner->activeSelf());
  EXPECT_FALSE(panel->hardLevelBanner->activeSelf());
  ASSERT_TRUE(panel->levelNumber);
  EXPECT_EQ(panel->levelNumber->text, "Level 1");
  EXPECT_FALSE(panel->rewardsPanel->gameObject()->activeSelf());
}

TEST_F(LevelHud, ToggleDimOrdersTheChosenPartsAboveTheDim) {
  struct Case {
    bool top, bottom;
    int dim, upper, lower;
  };
  // Each row holds the two switches and the expected sibling indices of dim, top and bottom.
  // Running them in sequence also shows that the result does not depend on the order left by the
  // previous row.
  for (const Case& c : {Case{true, true, 0, 1, 2}, Case{true, false, 1, 2, 0}, Case{false, true, 1, 0, 2}}) {
    SCOPED_TRACE(std::to_string(c.top) + std::to_string(c.bottom));
    panel->ToggleDim(c.top, c.bottom);
    EXPECT_TRUE(panel->DimForAnimations->activeSelf());
    EXPECT_EQ(Index(panel->DimForAnimations), c.dim);
    EXPECT_EQ(Index(panel->topHud), c.upper);
    EXPECT_EQ(Index(panel->bootomHud), c.lower);
  }
  // Puts the parts into a known order, 1, 0, 2, which the next call must leave alone.
  panel->ToggleDim(false, true);
  panel->ToggleDim(false, false);  // hides the dim and keeps the order
  EXPECT_FALSE(panel->DimForAnimations->activeSelf());
  EXPECT_EQ(Index(panel->DimForAnimations), 1);
  EXPECT_EQ(Index(panel->topHud), 0);
  EXPECT_EQ(Index(panel->bootomHud), 2);
}

TEST_F(LevelHud, TheBossBarEmptiesAndHides) {
  panel->bossLevelHud->SetActive(true);
  // A maximum of zero reads as full, so the bar stays visible.
  panel->UpdateBossHealthBar(3, 0);
  EXPECT_FLOAT_EQ(panel->bossLevelFill->fillAmount(), 1.0f);
  EXPECT_TRUE(panel->bossLevelHud->activeSelf());
  panel->UpdateBossHealthBar(5, 10);
  EXPECT_FLOAT_EQ(panel->bossLevelFill->fillAmount(), 0.5f);
  EXPECT_TRUE(panel->bossLevelPercentage->text.empty());
  // Reaching zero both empties the fill and hides the boss HUD.
  panel->UpdateBossHealthBar(0, 10);
  EXPECT_FLOAT_EQ(panel->bossLevelFill->fillAmount(), 0.0f);
  EXPECT_FALSE(panel->bossLevelHud->activeSelf());
}

TEST_F(LevelHud, TheSpellBookCounter) {
  // Negative blanks the counter, while zero is a value to show.
  panel->AddSpellBook(-1);
  EXPECT_EQ(panel->spellbookCounterText->text, "");
  panel->AddSpellBook(0);
  EXPECT_EQ(panel->spellbookCounterText->text, "0");
  // Going through the board's listener proves the subscription made when the panel was filled, not
  // just the setter.
  board->SpellbookCollectListener(3);
  EXPECT_EQ(panel->spellbookCounterText->text, "3");
  board->RaningbowBombChargeListener(0.5f);
  // The fill is tweened over 0.5 s, so 0.6 s is enough for it to settle.
  runtime.AdvanceTime(0.6);
  EXPECT_NEAR(panel->rainbowBombCharger->fillAmount(), 0.5f, 0.01f);
}

TEST_F(LevelHud, SettingsAnswerTwoSecondsAfterTheGoalsAndOpenOnePopup) {
  EXPECT_EQ(PressSettings(), 0);  // not before the goals are done
  GoalsDone();
  runtime.AdvanceTime(1.5);
  EXPECT_EQ(PressSettings(), 0);  // nor in the first 2 s
  // Together with the earlier 1.5 s this passes the two-second delay.
  runtime.AdvanceTime(0.6);
  EXPECT_EQ(PressSettings(), 1);
  // The popup's callback has released the lock by now, so a later tap could open it again.
  EXPECT_FALSE(panel->isOpeningLevelSetting);
  manager->dismissAllOpenPopups();
  runtime.RunFrames(2);
  // A second tap while the popup is being made is ignored.
  panel->isOpeningLevelSetting = true;
  EXPECT_EQ(PressSettings(), 0);
}

TEST_F(LevelHud, SettingsDoNothingInTheFinale) {
  GoalsDone();
  // Past the enabling delay, so a refusal can only come from the finale and not from a disabled
  // HUD.
  runtime.AdvanceTime(2.5);
  game->Finale().SetLevelCelebration(MatchThree::EndGameMode::PowerBlockClearMode, MatchThree::FinaleState::ClearBlocks);
  if (game->Finale().finaleState() == MatchThree::FinaleState::None) GTEST_SKIP() << "the finale ends at once";
  EXPECT_EQ(PressSettings(), 0);
}

// Settings wait while the goals are all met, and two taps in one frame open one popup.
TEST_F(LevelHud, SettingsWaitAtFullProgressAndADoubleTapOpensOne) {
  GoalsDone();
  runtime.AdvanceTime(2.5);
  auto& objectives = game->objectives()->ActiveObjectives;
  ASSERT_FALSE(objectives.empty());
  // Raising each count to its goal brings the progress to 1, the state in which the button must
  // refuse.
  for (auto& objective : objectives) objective.count = objective.goal;
  ASSERT_GE(game->LevelProgress(), 1.0f);
  EXPECT_EQ(PressSettings(), 0);

  // The level's own settings popup: the manager keeps one of its kind open.
  for (auto& chunk : manager->popupPrefabGroup->m_Prefabs)
    if (chunk.label == "LevelSettingsPopup") chunk.prefab = Engine::Template{chunk.label, SettingsTemplates::BuildLevelSettingsPopup};
  // Takes the progress back down, so that the button answers again.
  for (auto& objective : objectives) objective.count = 0;
  // No frame runs between the two presses, so the second meets whatever state the first left
  // behind.
  panel->settingsButton->onClick.Invoke();
  panel->settingsButton->onClick.Invoke();
  runtime.RunFrames(2);
  EXPECT_TRUE(manager->PopupTypeOpen("Harrowind.TQV.LevelSettingsPopup"));
  EXPECT_EQ(manager->getOpenPopupCount(), 1);
}

TEST_F(LevelHud, TheTutorialDialogDisablesTheHudForAWhile) {
  GoalsDone();
  runtime.AdvanceTime(2.5);
  EXPECT_TRUE(panel->IsEnabled());
  panel->ToggleEnabled(false);
  EXPECT_FALSE(panel->IsEnabled());
  // Enabling again starts a new two-second wait, so the HUD is not back at once.
  panel->ToggleEnabled(true);
  EXPECT_FALSE(panel->IsEnabled());
  runtime.AdvanceTime(2.1);
  EXPECT_TRUE(panel->IsEnabled());
}

// The "+N" icon lands in the moves counter, or where it rose for an id the HUD does not know,
// and calls back either way.
TEST_F(LevelHud, TheMovesFlightLandsAndCallsBack) {
  struct Case {
    const char* id;
    Engine::Transform* destination;
  };
  // Covers the moves counter, an unknown id that stays in the panel, and a booster button.
  for (const Case& c : {Case{"Move", hud->targetsPanel->movesLeftTxt->transform()}, Case{"Nonsense", panel->transform()},
                        Case{"SwapBooster", panel->swapBooster->transform()}}) {
    SCOPED_TRACE(c.id);
    int landed = 0;
    panel->CreateMovesAddingAnimation(5, [&](const ArgBundle* bundle) {
      EXPECT_EQ(bundle, nullptr);
      ++landed;
    }, c.id);
    // The icon changes parent after about 0.8 s (0.3 + 0.5) and lands at about 1.8 s. At 0.95 s it
    // is in flight and already a child of its destination.
    runtime.AdvanceTime(0.95);
    bool under = false;
    // Matches by the start of the name, so a suffix added to the instance's name does no harm.
    for (int i = 0; i < c.destination->childCount(); ++i)
      under = under || c.destination->GetChild(i)->gameObject()->name.rfind("Icon_Moves", 0) == 0;
    EXPECT_TRUE(under);
    // Brings the total to 2.05 s, just past the landing; the callback must have run exactly once.
    runtime.AdvanceTime(1.1);
    EXPECT_EQ(landed, 1);
    // Lets the shrink, the delayed destroys and the two-second burst run out, so nothing from this
    // case is left over for the next.
    runtime.AdvanceTime(2.5);
  }
}

TEST_F(LevelHud, TheRewardsReplaceTheObjectivesAndFollowTheLevelsCoins) {
  panel->ShowRewardsPanel();
  EXPECT_FALSE(hud->targetsPanel->gameObject()->activeSelf());
  EXPECT_TRUE(hud->rewardsPanel->gameObject()->activeSelf());
  EXPECT_EQ(hud->rewardsPanel->rewardsText->text, "0");
  // The text follows the property by itself; no call on the panel is made in between.
  game->ActiveCoinRewardProperty.SetValue(120);
  EXPECT_EQ(hud->rewardsPanel->rewardsText->text, "120");
  panel->RewardsFinalized();
  panel->RewardsFinalized();  // twice is harmless
  // Once finalized the panel no longer follows the property, so 300 is not shown and 120 stays.
  game->ActiveCoinRewardProperty.SetValue(300);
  EXPECT_EQ(hud->rewardsPanel->rewardsText->text, "120");
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
