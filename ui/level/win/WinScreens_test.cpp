#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "session/hub/ArgBundle.h"
#include "session/player/LevelInfo.h"
#include "session/player/Preferences.h"
#include "ui/framework/popups/PopupSessionServices.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"
#include "ui/level/win/EndOfRoundPopups.h"
#include "ui/level/win/LevelCompletePopup.h"
#include "ui/level/win/WinTemplates.h"

namespace Harrowind::TQV::Testing {
namespace {

class WinScreensTest : public LevelStartTest {
 protected:
  WinScreensTest() {
    WinTemplates::Register(*manager->popupPrefabGroup);
    // The back key reaches the top popup through the session's popup seams.
    UISystem::PopupSessionServices::Install(SessionServices::Current());
  }
};

TEST_F(WinScreensTest, EveryWayTheRescuedPopupClosesContinuesTheLevelOnce) {
  struct Case {
    const char* name;
    int way;  // 0 continue, 1 the close button, 2 the back key
  };
  for (const Case c : {Case{"continue", 0}, Case{"close button", 1}, Case{"back key", 2}}) {
    int continued = 0;
    auto args = std::make_shared<ArgBundle>();
    args->AddListner("OnContinue", [&](const ArgBundle&) { ++continued; });
    auto* popup = Open<DwimbleRescuedPopup>(args);
    ASSERT_NE(popup, nullptr) << c.name;
    runtime.RunFrames(2);
    runtime.AdvanceTime(DwimbleRescuedPopup::ShowDelay + 0.05);
    runtime.RunFrames(2);
    if (c.way == 0) TapOn(popup->continueButton.get());
    else if (c.way == 1) TapOn(popup->closeButton.get());
    else PressBack();
    for (int i = 0; i < 10; ++i) {
      runtime.AdvanceTime(0.2);
      runtime.RunFrames(1);
    }
    EXPECT_EQ(continued, 1) << c.name;
    EXPECT_EQ(manager->getOpenPopupCount(), 0) << c.name;
  }
}

TEST_F(WinScreensTest, BannerByDifficultyThenClosesAfterItsAnimationAndTheWait) {
  struct Case {
    int32_t index;
    bool regular, hard;
  };
  for (const Case c : {Case{0, true, false}, Case{3, true, false}, Case{4, false, true}}) {
    SelectLevel(c.index);
    int closed = 0;
    auto args = std::make_shared<ArgBundle>();
    args->AddListner("OnClose", [&](const ArgBundle&) { ++closed; });
    auto* banner = Open<DwimbleMatch>(args);
    ASSERT_NE(banner, nullptr);
    runtime.RunFrames(2);
    EXPECT_EQ(banner->regularLevelBanner->activeSelf(), c.regular) << c.index;
    EXPECT_EQ(banner->hardLevelBanner->activeSelf(), c.hard) << c.index;
    EXPECT_FALSE(banner->superHardLevelBanner->activeSelf()) << c.index;
    // The banner's clip runs 1 s; the close waits 1.5 s more. Each extra frame adds 1/60 s:
    // about 1.4 s after the loop, 2.35 s before the first check.
    for (int i = 0; i < 12; ++i) {
      runtime.AdvanceTime(0.1);
      runtime.RunFrames(1);
    }
    runtime.AdvanceTime(0.9);
    runtime.RunFrames(1);
    EXPECT_EQ(closed, 0) << c.index;
    runtime.AdvanceTime(0.4);
    runtime.RunFrames(2);
    EXPECT_EQ(closed, 1) << c.index;
  }
}

TEST_F(WinScreensTest, MapLevelWinReadsTheResultAdvancesOnceAndClaimsOnce) {
  SelectLevel(5);
  hub->preferences->SetLevelFailCounter(3);
  auto args = std::make_shared<ArgBundle>();
  args->PutInt("StartStars", 7);
  args->PutInt("StartCoins", 1000);
  args->PutInt("CoinsSpent", 100);
  args->PutInt("CoinsEarned", 50);
  args->PutInt("Level", 6);
  auto* popup = Open<LevelCompletePopup>(args);
  ASSERT_NE(popup, nullptr);
  runtime.RunFrames(3);
  EXPECT_EQ(popup->startCoins, 900);
  EXPECT_EQ(popup->endCoins, 950);
  EXPECT_EQ(popup->endStars, 8);
  EXPECT_EQ(hub->levelInfo->SelectedLevelIndex(), 6);
  EXPECT_EQ(hub->preferences->LevelFailCounter(), 0);
  EXPECT_FALSE(popup->WatchAdButton->gameObject()->activeSelf());
  EXPECT_EQ(popup->playerCoinsText->text, "900");
  runtime.RunFrames(3);
  EXPECT_EQ(hub->levelInfo->SelectedLevelIndex(), 6);
  popup->Claim();
  popup->Claim();
  EXPECT_EQ(popup->animatinosCoinsCount, LevelCompletePopup::FlyingCoins);
  runtime.AdvanceTime(LevelCompletePopup::CoinStep + 0.01);
  runtime.RunFrames(1);
  EXPECT_EQ(popup->playerCoinsText->text, "901");
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
