/*
 * Tests the screen components directly, without the facade's queue in between: how a named call
 * meets its panel, when a HUD is ready, and what the button handlers of the level windows and
 * popups change. The facade creates the components, and the results are read from the recording
 * panel, the session hub or the facade.
 */
#include "ui/legacy/ScreenComponents.h"

#include <gtest/gtest.h>

#include <vector>

#include "session/player/PlayerData.h"
#include "ui/legacy/testing/LegacyTestSupport.h"

namespace {

using Screen = IScaleformUI::UIScreen;
using Booster = BoosterInfo::BoosterType;
using LegacyTesting::LegacyTest;

class ScreenComponentsTest : public LegacyTest {};

TEST_F(ScreenComponentsTest, ANameOnlyCallRunsThePanelOperationOnce) {
  LegacyTesting::RecordingHudPanel* panel = AddHudPanel();
  facade->CreateUI(Screen::GameHUD);
  const ScaleformArgs args{int32_t{12}};
  EXPECT_TRUE(facade->gameHUD()->CallScaleformMethod("updateScore", &args));
  EXPECT_EQ(panel->scores, std::vector<int32_t>{12});
  EXPECT_TRUE(facade->gameHUD()->CallScaleformMethod("resetScore", nullptr));
  EXPECT_EQ(panel->calls, 2);
  // An argument list that does not fit reaches the caller; the facade's queue drops such calls.
  EXPECT_THROW(facade->gameHUD()->CallScaleformMethod("hideGameTip"), System::ArgumentException);
  EXPECT_EQ(panel->calls, 2);
}

TEST_F(ScreenComponentsTest, HudScreensAreReadyOnlyWhileTheirPanelLives) {
  facade->CreateUI(Screen::MapHUD);
  facade->CreateUI(Screen::GameHUD);
  EXPECT_TRUE(facade->mapHUD()->isReady());  // the map's panel comes with its component
  // Destruction shows after the next frame. The component itself stays, so the call answers false,
  // meaning not ready, rather than failing for want of a screen.
  UIManager::SafeInstance()->DestroySFUI(Screen::MapHUD);
  runtime.RunFrames(1);
  EXPECT_FALSE(facade->mapHUD()->CallScaleformMethod("setNumMessages"));
  EXPECT_FALSE(facade->gameHUD()->isReady());
  // Creating the game HUD component brings no panel, unlike the map's. Readiness follows the panel
  // alone, in both directions, without the component being made anew.
  LegacyTesting::RecordingHudPanel* panel = AddHudPanel();
  EXPECT_TRUE(facade->gameHUD()->isReady());
  Engine::Object::Destroy(panel->gameObject());
  runtime.RunFrames(1);
  EXPECT_FALSE(facade->gameHUD()->isReady());
}

TEST_F(ScreenComponentsTest, ScreensWithoutAPanelAnswerAsDelivered) {
  facade->CreateUI(Screen::Tutorial);
  EXPECT_TRUE(facade->tutorial()->CallScaleformMethod("advanceTutorial"));
  // The popup screen's panel is built from its layouts when its component first calls.
  facade->CreateUI(Screen::PopUps);
  const ScaleformArgs none{int32_t{99}};
  EXPECT_TRUE(facade->popUps()->CallScaleformMethod("displayMenu", &none));
  EXPECT_FALSE(log.Has("Method: 'DisplayMenu' ppsf is null", Engine::LogType::Error));
}

// A press looks for a paid entry (NoCost false) of the given type: found, it is removed; not
// found, one is appended. Free entries do not count as a match. With a free Delvick, type 1 first
// adds a paid Delvick behind it and the next press takes that one away, as the third and fourth
// cases show.
TEST_F(ScreenComponentsTest, AddBoosterTogglesPaidEntriesAndKeepsFreeOnes) {
  Preload();
  LevelWindows* windows = facade->levelWindows();
  ASSERT_NE(windows, nullptr);
  struct Case {
    std::vector<GameData::PreLevelBooster> before;
    int32_t type;
    std::vector<GameData::PreLevelBooster> after;
  };
  // Each row reads: selection before, type pressed, selection after. Order matters, as entries are
  // compared by position.
  const Case cases[] = {
      {{}, 1, {{Booster::Delvick, false}}},
      {{{Booster::Delvick, false}}, 1, {}},
      {{{Booster::Delvick, true}}, 1, {{Booster::Delvick, true}, {Booster::Delvick, false}}},
      {{{Booster::Delvick, true}, {Booster::Delvick, false}}, 1, {{Booster::Delvick, true}}},
      {{{Booster::Eldermoss, false}, {Booster::Tillrow, false}}, 0, {{Booster::Tillrow, false}}},
  };
  for (const Case& c : cases) {
    hub->SelectedPregameBoosters = c.before;
    windows->AddBooster(0, c.type);
    ASSERT_EQ(hub->SelectedPregameBoosters.size(), c.after.size());
    for (size_t i = 0; i < c.after.size(); ++i) {
      EXPECT_EQ(hub->SelectedPregameBoosters[i].boosterType, c.after[i].boosterType);
      EXPECT_EQ(hub->SelectedPregameBoosters[i].NoCost, c.after[i].NoCost);
    }
  }
  // Twice restores the selection.
  hub->SelectedPregameBoosters = {{Booster::Fizzlit, true}, {Booster::Eldermoss, false}};
  // The first call appends a paid entry although a free Fizzlit is selected, and the second
  // removes it, leaving the two original entries in their order.
  windows->AddBooster(0, 3);
  windows->AddBooster(0, 3);
  ASSERT_EQ(hub->SelectedPregameBoosters.size(), 2u);
  EXPECT_EQ(hub->SelectedPregameBoosters[1].boosterType, Booster::Eldermoss);

  // Indexes outside the known range give _Count instead of a booster, on both the negative and the
  // high side.
  for (int32_t outside : {4, -1, 12}) EXPECT_EQ(LevelWindows::ConvertToBoosterType(outside), Booster::_Count) << outside;
  EXPECT_EQ(ScaleformUI::ConvertToUIBoosterType(Booster::Tillrow), 3);
  EXPECT_EQ(ScaleformUI::ConvertToUIBoosterType(Booster::Tinkerby), 5);
}

TEST_F(ScreenComponentsTest, PlayLevelWithoutLivesAsksForTheTimerAndLoadsNothing) {
  Preload();
  ASSERT_NE(hub->playerData, nullptr);
  // The test rests on the fixture's player having no lives; with a life left, PlayLevel would be
  // free to go on.
  ASSERT_LE(hub->playerData->Lives(), 0);
  facade->levelWindows()->PlayLevel(0);
  EXPECT_EQ(facade->ActivePopup(), PopUps::Popup::OutOfLivesTimer);
  EXPECT_FALSE(facade->LoadingNewScene());
  // The extra frames would expose a scene load that was merely put off rather than refused.
  runtime.RunFrames(5);
  EXPECT_FALSE(facade->LoadingNewScene());
  EXPECT_NE(facade->getScaleformState(), ScaleformUI::gameStates::InGame);
}

TEST_F(ScreenComponentsTest, PopupButtonsReportTheirResult) {
  facade->CreateUI(Screen::PopUps);
  // Cancel sets both the result and the separate no-button flag; the later OK replaces the result
  // No with Ok.
  facade->popUps()->OnCancelBtnClicked(0);
  EXPECT_EQ(facade->PopupResult(), PopUps::ResultType::No);
  EXPECT_TRUE(facade->IsNoBtnClicked());
  facade->popUps()->OnOKBtnClicked(0);
  EXPECT_EQ(facade->PopupResult(), PopUps::ResultType::Ok);
}

}  // namespace
