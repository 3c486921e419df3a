// The result popup: which period's podium it fetches, its rank and reward texts, and the claim.
#include "social/leaderboards/LeaderboardsWinPopup.h"

#include <gtest/gtest.h>

#include "testing/leaderboards/LeaderboardFixture.h"

namespace {

using Harrowind::TQV::LeaderboardsWinPopup;
using LeaderboardTesting::LeaderboardTest;

class WinPopupTest : public LeaderboardTest {
 protected:
  // Sets no "group" argument, which is what makes the popup treat the result as weekly.
  std::shared_ptr<ArgBundle> Weekly(const InventoryItem& item, int32_t version) {
    auto args = std::make_shared<ArgBundle>();
    args->PutString("sid", std::string("DavudAzOvuvudu"));
    args->PutInt("Version", version);
    args->PutObject("RewardId", item);
    return args;
  }
  LeaderboardsWinPopup* Show(std::shared_ptr<ArgBundle> args) {
    return OpenSettled<LeaderboardsWinPopup>(std::move(args));
  }
  // Screen 1 ends by itself; screen 2 then goes on to the reward.
  void ToTheClaim(LeaderboardsWinPopup* popup) {
    // Three seconds let screen 1 finish and hand over; the next half second covers the opening of
    // screen 2, after which its button must be enabled.
    runtime.AdvanceTime(3.0);
    runtime.RunFrames(3);
    runtime.AdvanceTime(0.5);
    runtime.RunFrames(3);
    // ASSERT macros need a function returning void, and a failure leaves only this helper, not the
    // test that called it.
    ASSERT_TRUE(popup->screen2Button->interactable());
    popup->screen2Button->onClick.Invoke();
    runtime.AdvanceTime(0.5);
    runtime.RunFrames(3);
  }
  // Advances three seconds in six steps with frames in between, because closing is a chain in
  // which each animation's exit starts the next step.
  void Settle() {
    for (int i = 0; i < 6; ++i) {
      runtime.AdvanceTime(0.5);
      runtime.RunFrames(2);
    }
  }
  // Counts exact matches in the account's request log, where podium requests read like "Previous
  // <sid>@<version>" and inventory fetches "Inventory".
  int32_t Requests(const std::string& request) const {
    return static_cast<int32_t>(std::count(account->requests.begin(), account->requests.end(), request));
  }
};

TEST_F(WinPopupTest, AWeeklyResultFetchesItsPeriodOnlyWhileTheLatestIsThatOrTheNext) {
  const InventoryItem item = Hold("cop.weekly.rank2", "w2");
  account->boards["DavudAzOvuvudu@12"] = LeaderboardTestAccount::Board(3, 12);
  // The latest period is 13 and the popup shows 12, so it is the one just before and its podium is
  // still fetched.
  leaderboards->UpdateLeaderboardInfo("DavudAzOvuvudu", 13, "DavudAzOvuvudu", std::nullopt, {});
  auto* popup = Show(Weekly(item, 12));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Requests("Previous DavudAzOvuvudu@12"), 1);
  EXPECT_EQ(popup->playerRankText[0]->text, "2");
  EXPECT_EQ(popup->top3Player[2]->rankText->text, "3");
  EXPECT_TRUE(popup->top3Player[2]->gameObject()->activeSelf());
  popup->CloseAnimation();
  Settle();

  // With the latest at 15, period 12 is neither that one nor the one before. The request count
  // therefore stays at 1 from the first popup.
  leaderboards->UpdateLeaderboardInfo("DavudAzOvuvudu", 15, "DavudAzOvuvudu", std::nullopt, {});
  popup = Show(Weekly(item, 12));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Requests("Previous DavudAzOvuvudu@12"), 1);
  // The fallback fills one row, which shows the player's own rank 2 and no spellbook count.
  EXPECT_TRUE(popup->top3Player[0]->gameObject()->activeSelf());
  EXPECT_FALSE(popup->top3Player[1]->gameObject()->activeSelf());
  EXPECT_EQ(popup->top3Player[0]->rankText->text, "2");
  EXPECT_TRUE(popup->top3Player[0]->IsCurrentPlayer());
  EXPECT_FALSE(popup->top3Player[0]->spellBookCountObject->activeSelf());
  // No display name: the first three characters of the title user id.
  EXPECT_EQ(popup->playerNameText[0]->text, "Dodididu_TIT");
}

TEST_F(WinPopupTest, ALoopResultShowsItsGivenRankAndACoinlessBundleKeepsTheRewardText) {
  // The zero marks a bundle without coins, so the reward text must stay empty, while the weekly
  // bundle shows its 750.
  Catalog({{"egl.rank1", 0}, {"cop.weekly.rank1", 750}});
  const InventoryItem item = Hold("egl.rank1", "e1");
  auto args = std::make_shared<ArgBundle>();
  args->PutString("sid", std::string("Serum_20"));
  args->PutString("group", std::string("Serum"));
  // Differs on purpose from the rank in the item id: a loop result must show the rank it is given,
  // not one read from "egl.rank1".
  args->PutInt("playerRank", 2);
  args->PutInt("Version", 3);
  args->PutObject("RewardId", item);
  auto* popup = Show(args);
  ASSERT_NE(popup, nullptr);
  for (const auto& text : popup->playerRankText) EXPECT_EQ(text->text, "2");
  EXPECT_EQ(popup->rewardText->text, "");
  EXPECT_EQ(Requests("EGL Serum_20@3"), 1);
  popup->CloseAnimation();
  Settle();

  // Version 0 with no known period skips the fetch, but the coin text does not depend on the
  // podium and is still set.
  popup = Show(Weekly(Hold("cop.weekly.rank1", "w1"), 0));
  EXPECT_EQ(popup->rewardText->text, "750");
}

TEST_F(WinPopupTest, TheClaimOpensTheRewardFliesItInAndRefetchesTheInventory) {
  Catalog({{"cop.weekly.rank1", 750}});
  const InventoryItem item = Hold("cop.weekly.rank1", "w1");
  // Opens the popup through the manager's reward check rather than directly, so the test covers
  // the way from a held item to the claim.
  leaderboards->CheckSpellBookWinRewards(4, -1);
  runtime.RunFrames(2);
  // The dialog list holds the popup, so this pointer must not be used once Settle has let it
  // close.
  auto* popup = dynamic_cast<LeaderboardsWinPopup*>(manager->OPEN_DIALOGS.back().popup.get());
  ASSERT_NE(popup, nullptr);
  ToTheClaim(popup);
  // The claim is a touch on the button.
  TapOn(popup->claimButton.get());
  Settle();
  EXPECT_EQ(account->unlocked, std::vector<std::string>{"w1"});
  EXPECT_EQ(flyIn.confirmed, std::vector<std::string>{"cop.weekly.rank1"});
  // Exactly one refetch is expected, the one run from the fly-in's callback.
  EXPECT_EQ(Requests("Inventory"), 1);
  ASSERT_EQ(Count("Leaderboard_RewardCollected"), 1);
  EXPECT_EQ(analytics.back().second.at("Player_Rank"), "1");
  EXPECT_EQ(analytics.back().second.at("Reward_Id"), "cop.weekly.rank1");
  EXPECT_TRUE(manager->OPEN_DIALOGS.empty());
  EXPECT_EQ(hub->playerData->UserInventory.GetFirstItemWithCatalogItemId("cop.weekly.rank1"), nullptr);
}

TEST_F(WinPopupTest, AFailedUnlockGivesNothingAndTheItemComesAgain) {
  Catalog({{"cop.weekly.rank1", 750}});
  Hold("cop.weekly.rank1", "w1");
  // The unlock now gets an unsuccessful reply, which leads to OnUnlocked(false).
  account->unlockSucceeds = false;
  leaderboards->CheckSpellBookWinRewards(4, -1);
  runtime.RunFrames(2);
  auto* popup = dynamic_cast<LeaderboardsWinPopup*>(manager->OPEN_DIALOGS.back().popup.get());
  ASSERT_NE(popup, nullptr);
  ToTheClaim(popup);
  popup->claimButton->onClick.Invoke();
  Settle();
  EXPECT_TRUE(flyIn.confirmed.empty());
  EXPECT_EQ(Count("Leaderboard_RewardCollected"), 0);
  // The inventory is fetched again after a failure as well, though nothing flies in and no event
  // is logged.
  EXPECT_EQ(Requests("Inventory"), 1);
  EXPECT_TRUE(manager->OPEN_DIALOGS.empty());
  EXPECT_NE(hub->playerData->UserInventory.GetFirstItemWithCatalogItemId("cop.weekly.rank1"), nullptr);
  // The same item opens a popup again because closing the first one released its instance id.
  leaderboards->CheckSpellBookWinRewards(4, -1);
  runtime.RunFrames(2);
  EXPECT_EQ(manager->OPEN_DIALOGS.size(), 1u);
}

TEST_F(WinPopupTest, ClosedBeforeTheClaimTheItemStaysAndComesAgain) {
  Hold("cop.weekly.rank3", "w3");
  leaderboards->CheckSpellBookWinRewards(4, -1);
  runtime.RunFrames(2);
  ASSERT_EQ(manager->OPEN_DIALOGS.size(), 1u);
  auto* popup = dynamic_cast<LeaderboardsWinPopup*>(manager->OPEN_DIALOGS.back().popup.get());
  // Closes while screen 1 is still up, so no unlock request may be sent.
  popup->closeButton->onClick.Invoke();
  Settle();
  EXPECT_TRUE(manager->OPEN_DIALOGS.empty());
  EXPECT_TRUE(account->unlocked.empty());
  EXPECT_EQ(Count("Leaderboard_RewardCollected"), 0);
  // The unclaimed item was released on closing, so the next check has to offer it once more.
  leaderboards->CheckSpellBookWinRewards(4, -1);
  runtime.RunFrames(2);
  EXPECT_EQ(manager->OPEN_DIALOGS.size(), 1u);
}

}  // namespace
