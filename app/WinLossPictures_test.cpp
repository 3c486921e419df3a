// The level's end screens drawn through the offscreen renderer over the first level: the
// end-of-round banner and the win popup, the four loss popups, checked by pixel; the win claimed
// and a loss given up, by mouse through the SDL input and in a second run by touch, each ending on
// the map; the settings' support button, by mouse and by touch, opening the support mail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/testing/LevelWindowRig.h"
#include "app/testing/WindowTaps.h"
#include "app/testing/WindowPixels.h"
#include "matchthree/play/MatchThreeObjectivesManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "session/hub/ArgBundle.h"
#include "session/player/PlayerData.h"
#include "ui/level/loss/LevelTryagainPopup.h"
#include "ui/level/loss/OutofMovesPopup.h"
#include "ui/level/loss/QuitConfirmationPopups.h"
#include "ui/level/settings/LevelSettingsPopup.h"
#include "ui/level/win/EndOfRoundPopups.h"
#include "ui/level/win/LevelCompletePopup.h"
#include "session/ports/PopupsPort.h"

namespace Dwimbles {
namespace {

using Harrowind::TQV::DwimbleMatch;
using Harrowind::TQV::LevelCompletePopup;
using Harrowind::TQV::LevelQuitConfirmationPopup;
using Harrowind::TQV::LevelSettingsPopup;
using Harrowind::TQV::LevelTryagainPopup;
using Harrowind::TQV::OutofMovesPopup;
using Tap = std::function<void(Engine::Vector2)>;

constexpr uint32_t kMediumButton = 0x3FA34D;
constexpr uint32_t kHardButton = 0xE67E22;
constexpr uint32_t kMediumBanner = 0x7A4FA0;

class WinLossPicturesTest : public ::testing::Test, public LevelWindowRig {
 protected:
  // The pixels of the rectangle that are far from the colour: what is drawn over it.
  int PixelsUnlike(const Engine::Component* component, uint32_t rgb) const {
    const Engine::Rect area = ScreenRectOf(component);
    int unlike = 0;
    for (float x = area.x; x < area.x + area.width; x += 2.0f)
      for (float y = area.y; y < area.y + area.height; y += 2.0f) unlike += Near(At({x, y}), rgb) ? 0 : 1;
    return unlike;
  }
  // The win popup with the result victory hands it: 50 coins on the player's balance.
  LevelCompletePopup* ShowTheWin() {
    PlayerData& player = *hub->playerData;
    stars = player.GetCurrencyValue(PlayerData::CURRENCY_ST);
    coins = player.TotalCoins();
    ArgBundle args;
    args.PutInt("StartStars", stars);
    args.PutInt("StartCoins", coins);
    args.PutInt("CoinsEarned", 50);
    args.PutInt("Level", 1);
    args.PutString("LevelName", "Level0001");
    return Show<LevelCompletePopup>("LevelCompletePopup", args);
  }
  void ClaimingEndsOnTheMap(const Tap& tap) {
    ASSERT_TRUE(canvas.ok());
    ASSERT_TRUE(PlayTheLevel());
    LevelCompletePopup* popup = ShowTheWin();
    ASSERT_NE(popup, nullptr);
    tap(CentreOf(popup->closeButton.get()));
    EXPECT_TRUE(popup->claimed());
    ASSERT_TRUE(ReachesTheMap());
    EXPECT_EQ(popups->getOpenPopupCount(), 0);
    EXPECT_EQ(hub->levelInfo->SelectedLevelIndex(), 1);
  }
  // Out of moves with nothing at risk: the cross gives up, level play fails the level and its
  // try-again popup's cross leads to the map.
  void GivingUpEndsOnTheMap(const Tap& tap) {
    ASSERT_TRUE(canvas.ok());
    ASSERT_TRUE(PlayTheLevel());
    game->ShowOutofMovesPopup();
    runtime.RunFrames(2);
    runtime.AdvanceTime(1.0);
    auto* offer = dynamic_cast<OutofMovesPopup*>(popups->getTopMostPopup(false));
    ASSERT_NE(offer, nullptr);
    tap(CentreOf(offer->closeButton.get()));
    LevelTryagainPopup* tryagain = nullptr;
    ASSERT_TRUE(runtime.RunUntil([&] {
      tryagain = dynamic_cast<LevelTryagainPopup*>(popups->getTopMostPopup(false));
      return tryagain != nullptr;
    }, 900));
    runtime.AdvanceTime(1.0);
    tap(CentreOf(tryagain->closeButton.get()));
    ASSERT_TRUE(ReachesTheMap());
    EXPECT_EQ(popups->getOpenPopupCount(), 0);
  }

  // The support button of the in-level settings opens one mail to the setting's address.
  void SupportOpensTheMail(const Tap& tap) {
    ASSERT_TRUE(canvas.ok());
    ASSERT_TRUE(PlayTheLevel());
    Engine::PlayerPrefs::SetString("support-email", "help@dwimbles.test");
    std::vector<std::string> opened;
    Engine::Application::SetURLOpener([&opened](const std::string& url) { opened.push_back(url); });
    auto* popup = Show<LevelSettingsPopup>("LevelSettingsPopup");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->getSupporButton && popup->getSupporButton->gameObject()->activeInHierarchy());
    tap(CentreOf(popup->getSupporButton.get()));
    Engine::Application::SetURLOpener({});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("mailto:help@dwimbles.test?subject=Dwimbles%20Thistlewick", 0), 0u) << opened[0];
    EXPECT_NE(opened[0].find("&body="), std::string::npos);
    EXPECT_EQ(opened[0].find(' '), std::string::npos);
  }

  int32_t stars = 0, coins = 0;
};

TEST_F(WinLossPicturesTest, TheBannerShowsOverTheBoard) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_TRUE(PlayTheLevel());
  Ports::Popups().ShowPopup("DwimbleMatch", ArgBundle());
  runtime.RunFrames(2);
  runtime.AdvanceTime(0.6);
  auto* banner = dynamic_cast<DwimbleMatch*>(popups->getTopMostPopup(false));
  ASSERT_NE(banner, nullptr);
  KeepShot("end_of_round_banner.png");
  ASSERT_TRUE(banner->regularLevelBanner->activeSelf());
  EXPECT_TRUE(Near(At(LeftOf(banner->regularLevelBanner->transform())), kMediumBanner));
  // The board stays in sight around it: no dim over the rest of the screen.
  EXPECT_FALSE(Near(At({270.0f, 80.0f}), kMediumBanner));
}

TEST_F(WinLossPicturesTest, TheWinPopupShowsStarsCoinsAndClaimAndTheAccountAddsThem) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_TRUE(PlayTheLevel());
  LevelCompletePopup* popup = ShowTheWin();
  ASSERT_NE(popup, nullptr);
  KeepShot("level_complete.png");
  // The offline account answered at once: one star and the coins.
  EXPECT_EQ(hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_ST), stars + 1);
  EXPECT_EQ(hub->playerData->TotalCoins(), coins + 50);
  Engine::Transform* starRow = popup->StarObject->transform();
  ASSERT_EQ(starRow->childCount(), 3);
  // Each star drawn golden, its middle lighter than its points.
  for (int i = 0; i < 3; ++i) {
    const Engine::Color32 star = At(CentreOf(starRow->GetChild(i)));
    EXPECT_GT(star.r, 200) << i;
    EXPECT_GT(star.g, 150) << i;
    EXPECT_LT(star.b + 40, star.r) << i;
  }
  EXPECT_EQ(popup->rewardCoinsText->text, "50");
  EXPECT_GT(PixelsUnlike(popup->rewardCoinsText.get(), 0xFFFFFF), 20);
  EXPECT_TRUE(Near(At(LeftOf(popup->closeButton.get())), kMediumButton));
}

TEST_F(WinLossPicturesTest, AMouseClickClaimsAndEndsOnTheMap) { ClaimingEndsOnTheMap(MouseTaps(canvas, runtime)); }

TEST_F(WinLossPicturesTest, ATouchClaimsAndEndsOnTheMap) { ClaimingEndsOnTheMap(FingerTaps(canvas, runtime)); }

TEST_F(WinLossPicturesTest, TheFourLossPopupsShowOverTheBoard) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_TRUE(PlayTheLevel());
  const auto closeTop = [this] {
    if (UISystem::UIBasePopup* top = popups->getTopMostPopup(false)) top->ClosePopupClicked();
    runtime.AdvanceTime(1.0);
  };
  {
    SCOPED_TRACE("out of moves");
    game->ShowOutofMovesPopup();
    runtime.RunFrames(2);
    runtime.AdvanceTime(1.0);
    auto* popup = dynamic_cast<OutofMovesPopup*>(popups->getTopMostPopup(false));
    ASSERT_NE(popup, nullptr);
    KeepShot("out_of_moves.png");
    EXPECT_TRUE(Near(At(LeftOf(popup->playOnButton.get())), kMediumButton));
    EXPECT_GT(PixelsUnlike(popup->costText.get(), kMediumButton), 10);
    closeTop();
  }
  {
    SCOPED_TRACE("quit confirmation");
    auto* popup = Show<LevelQuitConfirmationPopup>("LevelQuitConfirmationPopup");
    ASSERT_NE(popup, nullptr);
    KeepShot("quit_confirmation.png");
    EXPECT_TRUE(Near(At(LeftOf(popup->quitButton.get())), kHardButton));
    closeTop();
  }
  {
    SCOPED_TRACE("settings");
    auto* popup = Show<LevelSettingsPopup>("LevelSettingsPopup");
    ASSERT_NE(popup, nullptr);
    KeepShot("level_settings.png");
    for (const auto& toggle : {popup->musicButton, popup->soundButton, popup->hintButton})
      EXPECT_TRUE(Near(At(LeftOf(toggle.get())), kMediumButton));
    EXPECT_TRUE(Near(At(LeftOf(popup->exitButton.get())), kHardButton));
    closeTop();
  }
  {
    SCOPED_TRACE("try again");
    auto* popup = Show<LevelTryagainPopup>("LevelTryagainPopup");
    ASSERT_NE(popup, nullptr);
    KeepShot("try_again.png");
    EXPECT_TRUE(Near(At(LeftOf(popup->tryAgain.get())), kMediumButton));
    EXPECT_TRUE(popup->heartIcon->gameObject()->activeInHierarchy());
  }
}

TEST_F(WinLossPicturesTest, WithNinetyPercentOfTheGoalsTheFirstCloseShowsTheGoalsAndTheNextGivesUp) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_TRUE(PlayTheLevel());
  auto& goals = game->objectives()->ActiveObjectives;
  ASSERT_FALSE(goals.empty());
  // All goals but one piece of the largest: at least 90 % of a level's goals of ten or more.
  for (auto& goal : goals) goal.count = goal.goal;
  std::max_element(goals.begin(), goals.end(), [](const auto& a, const auto& b) { return a.goal < b.goal; })->count -= 1;
  ASSERT_GE(game->LevelProgress(), 0.9f);
  ASSERT_LT(game->LevelProgress(), 1.0f);
  game->ShowOutofMovesPopup();
  runtime.RunFrames(2);
  runtime.AdvanceTime(1.0);
  auto* offer = dynamic_cast<OutofMovesPopup*>(popups->getTopMostPopup(false));
  ASSERT_NE(offer, nullptr);
  ASSERT_FALSE(offer->targetsPanel->activeSelf());
  ClickAt(canvas, runtime, CentreOf(offer->closeButton.get()));
  runtime.AdvanceTime(1.0);
  EXPECT_TRUE(offer->targetsPanel->activeSelf());
  EXPECT_EQ(popups->getTopMostPopup(false), offer);
  ClickAt(canvas, runtime, CentreOf(offer->closeButton.get()));
  EXPECT_TRUE(runtime.RunUntil([&] { return dynamic_cast<LevelTryagainPopup*>(popups->getTopMostPopup(false)) != nullptr; }, 900));
}

TEST_F(WinLossPicturesTest, GivingUpByMouseEndsOnTheMap) { GivingUpEndsOnTheMap(MouseTaps(canvas, runtime)); }

TEST_F(WinLossPicturesTest, GivingUpByTouchEndsOnTheMap) { GivingUpEndsOnTheMap(FingerTaps(canvas, runtime)); }

TEST_F(WinLossPicturesTest, TheSettingsSupportButtonByMouseOpensTheSupportMail) {
  SupportOpensTheMail(MouseTaps(canvas, runtime));
}

TEST_F(WinLossPicturesTest, TheSettingsSupportButtonByTouchOpensTheSupportMail) {
  SupportOpensTheMail(FingerTaps(canvas, runtime));
}

}  // namespace
}  // namespace Dwimbles
