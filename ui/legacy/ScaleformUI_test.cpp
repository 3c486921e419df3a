/*
 * Exercises the screen facade through its public calls: which shown screen holds input focus, how
 * queued calls reach a screen by name, and how popups and state are kept. Calls that cannot land
 * at once share one queue, so a waiting call at the front holds back those behind it. The tests
 * step time with runtime.RunFrames and read the outcome from the recording panel, the queue count
 * and the log.
 */
#include "ui/legacy/ScaleformUI.h"

#include <gtest/gtest.h>

#include "ui/legacy/testing/LegacyTestSupport.h"
#include "session/ports/testing/FakeApplication.h"
#include "session/ports/testing/ScopedFake.h"

namespace {

using Screen = IScaleformUI::UIScreen;
using Method = ScaleformCall::MethodType;
using LegacyTesting::LegacyTest;

class ScaleformUITest : public LegacyTest {};

// Focus follows depth: a newly shown screen takes input when it lies deeper than what is already
// active. PopUps at 140 takes it; LevelWindows at 45 becomes active afterwards but gets no input.
TEST_F(ScaleformUITest, FocusGoesOnlyToADeeperScreen) {
  Preload();
  facade->CreateUI(Screen::MapHUD);
  facade->CreateUI(Screen::PopUps);
  facade->EnableUIInput(true, Screen::GameQuickNav);  // every existing screen
  for (Screen s : {Screen::MapHUD, Screen::PopUps, Screen::LevelWindows, Screen::Loading, Screen::Tutorial}) {
    EXPECT_TRUE(facade->IsUIInputEnabled(s));
  }

  facade->ShowUI(Screen::MapHUD);  // nothing was active: focus stays as it was
  EXPECT_TRUE(facade->IsUIInputEnabled(Screen::Loading));

  facade->ShowUI(Screen::PopUps);
  for (Screen s : {Screen::MapHUD, Screen::LevelWindows, Screen::Loading, Screen::Tutorial}) {
    EXPECT_FALSE(facade->IsUIInputEnabled(s)) << static_cast<int>(s);
  }
  EXPECT_TRUE(facade->IsUIInputEnabled(Screen::PopUps));

  facade->ShowUI(Screen::LevelWindows);  // 45 is not above 140
  EXPECT_TRUE(facade->IsUIInputEnabled(Screen::PopUps));
  EXPECT_FALSE(facade->IsUIInputEnabled(Screen::LevelWindows));
  EXPECT_TRUE(facade->IsUIActive(Screen::PopUps));
  EXPECT_TRUE(facade->IsUIActive(Screen::LevelWindows));
}

// The result is a set of screen bits, not one screen: 0 with nothing shown, 1 | 2 = 3 while the
// two HUDs share the greatest depth, and 16 once Loading lies deeper than both.
TEST_F(ScaleformUITest, GreatestDepthCombinesTies) {
  EXPECT_EQ(facade->GetUIWithGreatestDepth(), 0);
  facade->ShowUI(Screen::GameHUD);
  facade->ShowUI(Screen::MapHUD);
  EXPECT_EQ(facade->GetUIWithGreatestDepth(), 3);
  facade->ShowUI(Screen::Loading);
  EXPECT_EQ(facade->GetUIWithGreatestDepth(), 16);
}

// Hiding the deeper screen does not hand input back at once. The block of 0.1 still stands after 3
// frames and has run out by the 13th, when LevelWindows has its focus again.
TEST_F(ScaleformUITest, HiddenScreenGivesFocusBackOnceTheBlockRunsOut) {
  Preload();
  facade->ShowUI(Screen::LevelWindows);
  facade->ShowUI(Screen::Loading);
  facade->HideUI(Screen::Loading);
  EXPECT_FALSE(facade->IsUIInputEnabled(Screen::LevelWindows));
  facade->BlockUITimer(0.1f);
  runtime.RunFrames(3);
  EXPECT_FALSE(facade->IsUIInputEnabled(Screen::LevelWindows));
  runtime.RunFrames(10);
  EXPECT_TRUE(facade->IsUIInputEnabled(Screen::LevelWindows));
}

class ScaleformUIStartupTest : public LegacyTest {
 protected:
  void SetUp() override {
    // Lowered before the base SetUp, so that whatever the base builds already finds start-up
    // unfinished.
    application->startupCompleted = false;
    LegacyTest::SetUp();
  }
  Ports::Testing::ScopedFake<Ports::Testing::FakeApplication, Ports::IApplication> application;
};

// 40 frames is well past the 22 after which a waiting call is given up, so an unchanged queue and
// no FAIL show that the call was not even tried.
TEST_F(ScaleformUIStartupTest, NothingRunsBeforeStartUpCompletes) {
  facade->QueueCall(Screen::GameHUD, Method::updateScore, ScaleformArgs{int32_t{1}});
  runtime.RunFrames(40);
  EXPECT_FALSE(facade->DoesUIExist(Screen::Loading));
  EXPECT_EQ(facade->GetQueueCount(), 1);
  EXPECT_EQ(Count("FAIL for GameHUD [updateScore]"), 0);
  application->startupCompleted = true;
  runtime.RunFrames(1);
  EXPECT_TRUE(facade->DoesUIExist(Screen::Loading));
  EXPECT_TRUE(facade->DoesUIExist(Screen::Tutorial));
  EXPECT_TRUE(facade->DoesUIExist(Screen::LevelWindows));
}

// The call is given up in the 22nd frame: no warning after 21, one after 22. That frame deals with
// the failed call alone, so the loading text behind it lands in the 23rd.
TEST_F(ScaleformUITest, AHudThatNeverBecomesReadyHoldsItsCallFor22Frames) {
  facade->CreateUI(Screen::GameHUD);  // no HUD panel: never ready
  facade->UpdateHUDScore(5);
  facade->SetLoadingText("next");  // queued behind
  ASSERT_EQ(facade->GetQueueCount(), 2);
  runtime.RunFrames(21);
  EXPECT_EQ(Count("FAIL for GameHUD [updateScore]"), 0);
  EXPECT_EQ(facade->GetQueueCount(), 2);
  runtime.RunFrames(1);
  EXPECT_EQ(Count("FAIL for GameHUD [updateScore]"), 1);
  EXPECT_TRUE(log.Has("FAIL for GameHUD [updateScore]", Engine::LogType::Warning));
  EXPECT_EQ(facade->GetQueueCount(), 1);
  EXPECT_EQ(Count("ACK for Loading [setLoadingText]"), 0);
  runtime.RunFrames(1);
  EXPECT_EQ(Count("ACK for Loading [setLoadingText]"), 1);
  EXPECT_EQ(facade->GetQueueCount(), 0);
}

// The wait is counted for the call, not for the screen: 15 frames before the clear and 21 after
// make 36, past the limit of 22, yet the second call fails only in its own 22nd frame.
TEST_F(ScaleformUITest, ClearingTheQueueStartsTheNextCallsCountAfresh) {
  facade->CreateUI(Screen::GameHUD);
  facade->UpdateHUDScore(1);
  runtime.RunFrames(15);
  facade->ClearCallQueue();
  facade->UpdateHUDScore(2);
  runtime.RunFrames(21);
  EXPECT_EQ(Count("FAIL for GameHUD [updateScore]"), 0);
  runtime.RunFrames(1);
  EXPECT_EQ(Count("FAIL for GameHUD [updateScore]"), 1);
}

TEST_F(ScaleformUITest, NamedCallsReachTheHudInOrder) {
  LegacyTesting::RecordingHudPanel* panel = AddHudPanel();
  facade->CreateUI(Screen::GameHUD);
  ASSERT_TRUE(facade->gameHUD()->isReady());

  facade->UpdateHUDScore(7);  // ready and nothing waits: lands now
  EXPECT_EQ(panel->scores, std::vector<int32_t>{7});

  facade->CreateUI(Screen::MapHUD);
  UIManager::SafeInstance()->DestroySFUI(Screen::MapHUD);  // no map panel: its call waits
  // The frame lets the panel's destruction take effect, after which the map HUD is no longer
  // ready.
  runtime.RunFrames(1);
  facade->SetNumberMessages(3);
  // The game HUD is ready, but the map's call is ahead of it, so 8 waits too; landing it now would
  // break the order of calls.
  facade->UpdateHUDScore(8);
  EXPECT_EQ(panel->scores, std::vector<int32_t>{7});
  EXPECT_EQ(facade->GetQueueCount(), 2);
  facade->FlushCallQueue();  // stops at the map HUD's call, which had its first try
  EXPECT_EQ(facade->GetQueueCount(), 2);
}

TEST_F(ScaleformUITest, AMissingNameIsLoggedAndCountsAsDelivered) {
  LegacyTesting::RecordingHudPanel* panel = AddHudPanel();
  facade->CreateUI(Screen::GameHUD);
  facade->QueueCall(Screen::GameHUD, Method::setStarValue, ScaleformArgs{int32_t{1}, int32_t{2}, int32_t{3}});
  facade->QueueCall(Screen::GameHUD, Method::updateScore, ScaleformArgs{int32_t{4}});
  // Takes one call from the front. True means the call is finished with, not that something ran:
  // setStarValue leaves panel->calls at 0, and updateScore brings it to 1.
  EXPECT_TRUE(facade->TryScaleformCall());
  EXPECT_TRUE(log.Has("Method: 'setStarValue' not found in Class: GameHUDSF", Engine::LogType::Error));
  EXPECT_TRUE(facade->TryScaleformCall());
  EXPECT_EQ(panel->scores, std::vector<int32_t>{4});
  EXPECT_EQ(panel->calls, 1);
}

TEST_F(ScaleformUITest, FailingOperationsAreDroppedAtTheirFirstTry) {
  LegacyTesting::RecordingHudPanel* panel = AddHudPanel();
  facade->CreateUI(Screen::GameHUD);
  facade->QueueCall(Screen::GameHUD, Method::playWinAnimation, ScaleformArgs{std::string("win")});  // throws
  facade->QueueCall(Screen::GameHUD, Method::hideGameTip, ScaleformArgs{int32_t{1}});               // wrong type
  facade->QueueCall(Screen::GameHUD, Method::updateScore, std::nullopt);                            // no arguments
  facade->QueueCall(Screen::GameHUD, Method::updateScore, ScaleformArgs{int32_t{9}});
  // One flush works through the four calls: the first three log an error each and are dropped, and
  // the last still delivers 9.
  facade->FlushCallQueue();
  EXPECT_EQ(facade->GetQueueCount(), 0);
  EXPECT_EQ(panel->scores, std::vector<int32_t>{9});
  EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);
}

// A screen that does not exist fails its call at the first try, unlike one that exists but is not
// ready. Both failures and the score therefore fit into three frames.
TEST_F(ScaleformUITest, CallsForGoneLevelWindowsDoNotHoldTheHudBack) {
  Preload();
  LegacyTesting::RecordingHudPanel* panel = AddHudPanel();
  facade->CreateUI(Screen::GameHUD);
  facade->UnloadUI(Screen::LevelWindows);
  runtime.RunFrames(1);
  ASSERT_FALSE(facade->DoesUIExist(Screen::LevelWindows));
  facade->ShowEndGameUI();
  facade->ShowPopup(PopUps::Popup::MessageWindow, 0);  // the popup screen was never made
  facade->UpdateHUDScore(3);
  runtime.RunFrames(3);
  EXPECT_EQ(Count("FAIL for LevelWindows [displayMenu]"), 1);
  EXPECT_EQ(Count("FAIL for PopUps [displayMenu]"), 1);
  EXPECT_EQ(panel->scores, std::vector<int32_t>{3});
}

// True here means discarded; a false would leave the call at the front, holding up the queue.
TEST_F(ScaleformUITest, UnknownInvokerIsDiscardedAtOnce) {
  facade->QueueCall(Screen::GameQuickNav, Method::setText);
  EXPECT_TRUE(facade->TryScaleformCall());
  EXPECT_TRUE(log.Has("Unknown ScaleformCall invoker: GameQuickNav, Discarding call", Engine::LogType::Log));
}

TEST_F(ScaleformUITest, StateStackIsOneDeep) {
  facade->setScaleformState(ScaleformUI::gameStates::WorldMap);
  facade->pushScaleformState(ScaleformUI::gameStates::HelpMenu1);
  facade->popScaleformState();
  EXPECT_EQ(facade->getScaleformState(), ScaleformUI::gameStates::WorldMap);
  facade->popScaleformState();
  EXPECT_EQ(facade->getScaleformState(), ScaleformUI::gameStates::WorldMap);
}

// No frame runs until the end, so the queue count shows the menus asked for: 1 for the timer
// popup, 2 once the level gate has opened.
TEST_F(ScaleformUITest, PopupsOpenQueueTheirMenuAndReturn) {
  facade->CreateUI(Screen::PopUps);
  EXPECT_EQ(facade->GetActivePopup(), "None");
  facade->ShowPopup(PopUps::Popup::OutOfLivesTimer, 0);
  EXPECT_EQ(facade->ActivePopup(), PopUps::Popup::OutOfLivesTimer);
  EXPECT_EQ(facade->PopupResult(), PopUps::ResultType::None);
  EXPECT_EQ(facade->GetQueueCount(), 1);
  EXPECT_FALSE(facade->IsPopupAnimFinished());

  // Back to the level gate: the popup opens again without a hammer count.
  facade->SetReturnToPopup(PopUps::Popup::LevelGate);
  facade->PopUpFinishedHiding();
  EXPECT_EQ(facade->ActivePopup(), PopUps::Popup::LevelGate);
  EXPECT_EQ(facade->ReturnToPopup(), PopUps::Popup::None);
  EXPECT_EQ(facade->GetQueueCount(), 2);

  // A popup does not come back to itself; the finished frame still counts as active.
  facade->SetReturnToPopup(PopUps::Popup::LevelGate);
  facade->PopUpFinishedHiding();
  EXPECT_EQ(facade->ActivePopup(), PopUps::Popup::None);
  EXPECT_TRUE(facade->IsPopupActive());
  runtime.RunFrames(1);
  EXPECT_FALSE(facade->IsPopupActive());
}

// With no game HUD a read gives -1 and a write is lost. Once the HUD exists, the value its press
// handler stored is read through the facade.
TEST_F(ScaleformUITest, PassedThroughFlagsReadDefaultsWhileTheScreenIsMissing) {
  EXPECT_EQ(facade->BoosterIndexClicked(), -1);
  facade->SetBoosterIndexClicked(2);
  EXPECT_EQ(facade->BoosterIndexClicked(), -1);
  facade->CreateUI(Screen::GameHUD);
  facade->gameHUD()->OnBoosterClicked(2);
  EXPECT_EQ(facade->BoosterIndexClicked(), 2);
}

}  // namespace
