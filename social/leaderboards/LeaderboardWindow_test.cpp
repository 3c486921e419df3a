// The leaderboard screens drawn through the SDL back end's offscreen device on a canned 40-entry
// list and checked by pixel: the world tab's podium, the player's own row and the countdown, the
// friends tab's connect prompt after tab switches by mouse, the loop tab, and the result popup's
// three screens with its claim by touch. DW_SHOT_DIR keeps the frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "social/leaderboards/Leaderboard.h"
#include "social/leaderboards/LeaderboardTemplates.h"
#include "social/leaderboards/Leaderboard_EGL.h"
#include "social/leaderboards/LeaderboardsWinPopup.h"
#include "testing/leaderboards/LeaderboardFixture.h"
#include "ui/framework/widgets/TimerPanel.h"

namespace {

using Harrowind::TQV::Leaderboard;
using Harrowind::TQV::LeaderboardPlayer;
using Harrowind::TQV::LeaderboardsWinPopup;

// Within a small distance of the colour (0xRRGGBB), as drawn.
::testing::AssertionResult Near(Engine::Color32 got, uint32_t rgb) {
  // The three channel differences are summed and must stay under 40. That parts the colours used
  // here: the plain row 0xF7F1E8 and the marked row 0xFFE9A8 are 8 + 8 + 64 = 80 apart, and white
  // is 8 + 14 + 23 = 45 from the plain row.
  const int r = static_cast<int>((rgb >> 16) & 0xFF), g = static_cast<int>((rgb >> 8) & 0xFF), b = static_cast<int>(rgb & 0xFF);
  if (std::abs(got.r - r) + std::abs(got.g - g) + std::abs(got.b - b) < 40) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " is not #" << std::hex
                                       << rgb;
}

// A drawn colour of a hue family, with the pixel in the message when it is not.
::testing::AssertionResult Looks(Engine::Color32 got, const char* what, bool holds) {
  // The caller has already tested the channels; the text only names the expected colour in the
  // failure message.
  if (holds) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " is not " << what;
}
::testing::AssertionResult Gold(Engine::Color32 c) { return Looks(c, "gold", c.r > 220 && c.g >= 215 && c.b < 190); }
::testing::AssertionResult Silver(Engine::Color32 c) {
  return Looks(c, "silver", c.r > 190 && std::abs(c.r - c.b) < 30 && std::abs(c.g - c.b) < 30);
}
::testing::AssertionResult Bronze(Engine::Color32 c) { return Looks(c, "bronze", c.r > 200 && c.g > 140 && c.g < 215 && c.b < 180); }
::testing::AssertionResult Blue(Engine::Color32 c) { return Looks(c, "blue", c.b > c.r + 40 && c.b > c.g + 20); }

// Draws the fixture's screens into an offscreen canvas that lives as long as the test, sends input
// at the centres of components and reads pixels back at the same coordinates.
class LeaderboardWindow : public LeaderboardTesting::LeaderboardTest {
 protected:
  // The canvas is a member, so it exists by the time this body installs its device. The login time
  // is the base for the reset countdown, and the three catalogue entries give each podium rank a
  // prize to draw.
  LeaderboardWindow() {
    Engine::Debug::SetConsoleOutput(false);
    Engine::SetGraphicsDevice(canvas.device());
    account->loginServerTime = System::DateTime::UtcNow();
    Catalog({{"cop.weekly.rank1", 500}, {"cop.weekly.rank2", 300}, {"cop.weekly.rank3", 200}});
  }
  // This body runs before the canvas member is destroyed, so the engine lets go of the device
  // while it still exists.
  ~LeaderboardWindow() override { Engine::SetGraphicsDevice(nullptr); }

  void Draw(const std::string& shot) {
    // The 0.6 seconds are part of the test's clock, so each shot also brings the timed steps of a
    // screen nearer.
    runtime.AdvanceTime(0.6);
    runtime.RunFrames(3);
    // Unset and empty both mean that no picture is written; the pixel checks do not depend on it.
    if (const char* keep = std::getenv("DW_SHOT_DIR"); keep != nullptr && *keep != '\0')
      canvas.device()->SaveScreenshot(std::string(keep) + "/" + shot + ".png");
  }
  void Click(const Engine::Component* target) {
    const Engine::Vector2 at = CentreOf(target);
    // The pointer is moved first, and a frame runs between press and release so that the two reach
    // the UI as separate steps.
    Engine::Input::SimulateMouseMove(at);
    Engine::Input::SimulateMouseButton(0, true, at);
    runtime.RunFrames(1);
    Engine::Input::SimulateMouseButton(0, false, at);
    runtime.RunFrames(2);
  }
  void Touch(const Engine::Component* target) {
    const Engine::Vector2 at = CentreOf(target);
    // Both phases carry finger id 1, which makes them one touch; the frame between them lets the
    // UI take the start before the end.
    Engine::Input::SimulateTouch(1, Engine::TouchPhase::Began, at);
    runtime.RunFrames(1);
    Engine::Input::SimulateTouch(1, Engine::TouchPhase::Ended, at);
    runtime.RunFrames(2);
  }
  // A point in a row's plain background: right of the name, above the counters.
  Engine::Color32 RowBackground(const LeaderboardPlayer* row) const {
    return canvas.PixelAt(CentreOf(row) + Engine::Vector2{40.0f, 46.0f});
  }
  // The badge's medal, above its number.
  Engine::Color32 Medal(const Engine::GameObject* badge) const {
    return canvas.PixelAt(CentreOf(badge->transform()) + Engine::Vector2{0.0f, 5.0f});
  }

  Engine::Sdl::OffscreenCanvas canvas{540, 960};
};

TEST_F(LeaderboardWindow, TheWorldTabDrawsItsPodiumAndThePlayerAndMouseTabSwitchesReachTheConnectPrompt) {
  ASSERT_TRUE(canvas.ok());
  account->boards["DavudAzOvuvudu"] = LeaderboardTestAccount::Board(40);
  // Two days and three hours ahead, which puts a 2 into the countdown text checked further down.
  account->boards["DavudAzOvuvudu"].NextReset = account->loginServerTime.AddDays(2).AddHours(3);
  PlayFab::ClientModels::GetLeaderboardAroundPlayerResult around;
  // Positions count from 0, so 40 is rank 41, the place right below the 40 listed entries.
  around.Leaderboard.push_back({"", account->playFabId, 40, std::nullopt, 0});
  account->around["DavudAzOvuvudu"] = around;
  account->countryCode = "DE";
  account->country = LeaderboardTestAccount::Board(3);
  Engine::RectTransform* tab = UISystem::BuildBox(Canvas(), "TabLeaderBoard", {}, {1000.0f, 1460.0f});
  Leaderboard* screen = Harrowind::TQV::LeaderboardTemplates::BuildLeaderboard(tab->gameObject());
  runtime.RunFrames(1);
  screen->ShowLeaderboard();
  Draw("leaderboard_world");

  auto rows = Rows(screen->playerTabs);
  ASSERT_EQ(rows.size(), 41u);
  struct Podium {
    size_t row;
    ::testing::AssertionResult (*medal)(Engine::Color32);
  };
  // Each podium row is checked against its own colour test. Gold wants green of 215 or more and
  // Bronze less than 215, so one cannot pass for the other.
  for (const Podium p : {Podium{0, Gold}, Podium{1, Silver}, Podium{2, Bronze}}) {
    SCOPED_TRACE(p.row + 1);
    LeaderboardPlayer* row = rows[p.row];
    Engine::GameObject* badge = p.row == 0 ? row->goldBadge.get() : p.row == 1 ? row->silverBadge.get() : row->bronzeBadge.get();
    ASSERT_TRUE(badge->activeInHierarchy());
    EXPECT_TRUE(p.medal(Medal(badge)));
    ASSERT_TRUE(row->rewardObject->activeInHierarchy()) << "a prize on each podium row";
    // A pixel that differs from the plain row colour shows that something was painted there,
    // without fixing the prize's look.
    EXPECT_FALSE(Near(canvas.PixelAt(CentreOf(row->rewardObject->transform())), 0xF7F1E8)) << "the prize is drawn";
  }
  // Index 3 is rank 4, the first row past the podium.
  EXPECT_TRUE(Near(RowBackground(rows[3]), 0xF7F1E8));
  EXPECT_FALSE(rows[3]->goldBadge->activeSelf() || rows[3]->rewardObject->activeSelf());
  // The player is not in the 40: its marked row 41 ends the list, and the fixed row stands for it.
  EXPECT_EQ(rows[40]->rankText->text, "41");
  EXPECT_TRUE(rows[40]->IsCurrentPlayer());
  ASSERT_TRUE(screen->currentPlayerPositionObject->activeInHierarchy());
  EXPECT_EQ(screen->currentPlayerPositionTab->rankText->text, "41");
  EXPECT_TRUE(Near(RowBackground(screen->currentPlayerPositionTab.get()), 0xFFE9A8)) << "the player's row is marked";
  ASSERT_TRUE(screen->timer->activeInHierarchy());
  // Only the digit is looked for, so the countdown's wording stays free.
  EXPECT_NE(screen->timerText->text.find('2'), std::string::npos) << screen->timerText->text;
  EXPECT_FALSE(Near(canvas.PixelAt(CentreOf(screen->timer->transform())), 0xFFFFFF));

  Click(screen->countryLeaderboardButton.get());
  Draw("leaderboard_country");
  EXPECT_TRUE(screen->countryLeaderboard);
  // Three country entries without the player, and the player's own row below them.
  EXPECT_EQ(Rows(screen->playerTabs).size(), 4u);
  Click(screen->friendLeaderboardButton.get());
  Draw("leaderboard_friends_connect");
  ASSERT_TRUE(screen->connectToFacebook->activeInHierarchy());
  EXPECT_TRUE(Rows(screen->playerTabs).empty());
  // The prompt's Facebook picture, blue, in its frame.
  Engine::Transform* icon = screen->connectToFacebook->transform()->Find("Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(Blue(canvas.PixelAt(CentreOf(icon) + Engine::Vector2{-20.0f, 0.0f})));
  Click(screen->playerLeaderboardButton.get());
  Draw("leaderboard_world_again");
  EXPECT_FALSE(screen->connectToFacebook->activeInHierarchy());
  EXPECT_EQ(Rows(screen->playerTabs).size(), 41u);
  EXPECT_EQ(Requests("Weekly DavudAzOvuvudu"), 1) << "the world list came back from its cache";
}

TEST_F(LeaderboardWindow, TheLoopTabDrawsItsBoardAndThePlayersRow) {
  ASSERT_TRUE(canvas.ok());
  // The loop must be running before the tab's first frame, since its Start takes the board id from
  // the current loop. 5400 seconds leave an hour and a half to count down.
  RunLoop("Serum_120", 5400);
  // The last argument puts the player at rank 4 of the 40, so no own row is added and the list
  // stays at 40.
  account->boards["Serum_120"] = LeaderboardTestAccount::Board(40, 2, 4);
  auto* screen = Harrowind::TQV::LeaderboardTemplates::BuildLeaderboard_EGL(Canvas());
  // The template builds the tab hidden; it is switched on and given a frame so that Start
  // subscribes to board updates before the request is made.
  screen->gameObject()->SetActive(true);
  runtime.RunFrames(1);
  screen->ShowLeaderboard();
  Draw("leaderboard_loop");
  const auto rows = Rows(screen->playerTabs);
  ASSERT_EQ(rows.size(), 40u);
  EXPECT_EQ(rows[0]->srumText->text, "500");
  EXPECT_TRUE(rows[0]->serumCountObject->activeInHierarchy());
  EXPECT_TRUE(Near(RowBackground(rows[3]), 0xFFE9A8)) << "the player's row at rank 4 is marked";
  EXPECT_TRUE(Near(RowBackground(rows[4]), 0xF7F1E8));
  ASSERT_TRUE(screen->timer->activeInHierarchy());
  EXPECT_FALSE(screen->timerPanel->timerText->text.empty());
}

TEST_F(LeaderboardWindow, TheResultPopupsThreeScreensAndATouchClaimsTheReward) {
  ASSERT_TRUE(canvas.ok());
  // The held item carries two ids: the first names the prize in the catalogue, and the second,
  // "w1", is what the claim must unlock.
  const InventoryItem item = Hold("cop.weekly.rank1", "w1");
  // The key ends in 4, the same number the reward check is called with; the player leads the three
  // entries.
  account->boards["DavudAzOvuvudu@4"] = LeaderboardTestAccount::Board(3, 4, 1);
  account->name = "Player 1";  // the podium finds the player by name
  leaderboards->CheckSpellBookWinRewards(4, -1);
  runtime.RunFrames(2);
  ASSERT_FALSE(manager->OPEN_DIALOGS.empty());
  // The cast also proves that the dialog on top is the result popup, since any other type gives
  // null.
  auto* popup = dynamic_cast<LeaderboardsWinPopup*>(manager->OPEN_DIALOGS.back().popup.get());
  ASSERT_NE(popup, nullptr);
  const auto shown = [](Engine::Animator* screen) { return screen->gameObject()->activeInHierarchy(); };
  Draw("leaderboard_result_1");
  EXPECT_TRUE(shown(popup->screen1.get()));
  EXPECT_EQ(popup->playerRankText[0]->text, "1");
  ASSERT_TRUE(popup->top3Player[0]->goldBadge->activeInHierarchy());
  EXPECT_TRUE(Gold(Medal(popup->top3Player[0]->goldBadge.get())));
  EXPECT_TRUE(Near(RowBackground(popup->top3Player[1].get()), 0xF7F1E8));
  // No input is sent here: the first screen gives way to the second by elapsed time alone.
  runtime.AdvanceTime(3.0);
  runtime.RunFrames(3);
  Draw("leaderboard_result_2");
  EXPECT_TRUE(shown(popup->screen2.get()));
  EXPECT_EQ(popup->currentPlayerTab->rankText->text, "1");
  EXPECT_TRUE(Near(RowBackground(popup->currentPlayerTab.get()), 0xFFE9A8)) << "the player's own row";
  // A button that does not take input yet would leave the test on this screen, so its state is
  // asserted before the touch.
  ASSERT_TRUE(popup->screen2Button->interactable());
  Touch(popup->screen2Button.get());
  Draw("leaderboard_result_3");
  EXPECT_TRUE(shown(popup->screen3.get()));
  // Rank 1's prize as entered in the fixture's catalogue.
  EXPECT_EQ(popup->rewardText->text, "500");
  ASSERT_TRUE(popup->claimButton->gameObject()->activeInHierarchy());
  EXPECT_FALSE(Near(canvas.PixelAt(CentreOf(popup->claimButton.get()) + Engine::Vector2{-150.0f, 0.0f}), 0xFFFFFF));

  Touch(popup->claimButton.get());
  // Three seconds pass in six steps with frames in between, so that steps which start only after
  // an earlier one has ended get their time too.
  for (int i = 0; i < 6; ++i) {
    runtime.AdvanceTime(0.5);
    runtime.RunFrames(2);
  }
  // One claim leaves one trace of each kind: one unlocked item, one confirmed prize, one event,
  // and no open dialog.
  EXPECT_EQ(account->unlocked, std::vector<std::string>{"w1"});
  EXPECT_EQ(flyIn.confirmed, std::vector<std::string>{"cop.weekly.rank1"});
  EXPECT_EQ(Count("Leaderboard_RewardCollected"), 1);
  EXPECT_TRUE(manager->OPEN_DIALOGS.empty());
}

}  // namespace
