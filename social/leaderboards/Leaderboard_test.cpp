// The weekly leaderboard tab: its lists and caches, the player's own row and position, the
// friends prompt, the rows' names, badges and prizes, and the reset countdown.
#include "social/leaderboards/Leaderboard.h"

#include <gtest/gtest.h>

#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/MessageBroker.h"
#include "ui/mainmenu/profile/PlayerProfilePopup.h"
#include "social/leaderboards/LeaderboardTemplates.h"
#include "testing/leaderboards/LeaderboardFixture.h"

namespace {

using Harrowind::TQV::Leaderboard;
using Harrowind::TQV::LeaderboardPlayer;
using LeaderboardTesting::LeaderboardTest;

class LeaderboardScreenTest : public LeaderboardTest {
 protected:
  // The tab gets one frame after it is built, so its components have started before a test shows
  // it.
  LeaderboardScreenTest() {
    Engine::RectTransform* tab = UISystem::BuildBox(Canvas(), "TabLeaderBoard", {}, {1000.0f, 1460.0f});
    screen = Harrowind::TQV::LeaderboardTemplates::BuildLeaderboard(tab->gameObject());
    runtime.RunFrames(1);
  }
  // Replaces the world board. The second number is the rank at which the player is listed; 0
  // leaves the player out, and the screen then has to add the row itself.
  void World(int32_t entries, int32_t player = 0) { account->boards["DavudAzOvuvudu"] = LeaderboardTestAccount::Board(entries, 1, player); }
  bool PositionShown() const { return screen->currentPlayerPositionObject->activeSelf(); }

  Leaderboard* screen = nullptr;
};

TEST_F(LeaderboardScreenTest, APlayerMissingFromTheListIsAddedBelowItUpToRank99) {
  struct Case {
    int32_t entries;
    size_t rows;
  };
  // The added row takes the rank after the last entry: 40 entries give 41 and one more row, while
  // 99 would give 100, past the limit, so that list stays at 99.
  for (const Case c : {Case{40, 41}, Case{99, 99}}) {
    SCOPED_TRACE(c.entries);
    // Without this the second case would be shown from the first one's cached list.
    screen->worldLeaderboardResult.reset();
    World(c.entries);
    screen->ShowLeaderboard();
    const auto rows = Rows(screen->playerTabs);
    ASSERT_EQ(rows.size(), c.rows);
    // Holds for the 40-entry case only; at 99 no row was added, so the last one is a listed
    // player.
    if (c.rows > static_cast<size_t>(c.entries)) {
      EXPECT_EQ(rows.back()->rankText->text, "41");
      EXPECT_EQ(rows.back()->spellBookText->text, "0");
      EXPECT_TRUE(rows.back()->IsCurrentPlayer());
    }
  }
}

TEST_F(LeaderboardScreenTest, ThePositionRowShowsFromRank8AndAFarRankIsAppended) {
  struct Case {
    int32_t rank;
    bool shown;
    size_t rows;
  };
  // The 40 entries and the player's row at 41 are there in each case. Ranks 7 and 8 only decide
  // whether the fixed row shows; rank 150 is also appended to the list, which makes 42.
  for (const Case c : {Case{7, false, 41}, Case{8, true, 41}, Case{150, true, 42}}) {
    SCOPED_TRACE(c.rank);
    // List and position are cached apart, so both are dropped for each case.
    screen->worldLeaderboardResult.reset();
    screen->worldAroundPlayerResult.reset();
    World(40);
    PlayFab::ClientModels::GetLeaderboardAroundPlayerResult around;
    // The service counts positions from 0, so rank 8 is sent as 7.
    around.Leaderboard.push_back({"", account->playFabId, c.rank - 1, std::nullopt, 12});
    account->around["DavudAzOvuvudu"] = around;
    screen->ShowLeaderboard();
    EXPECT_EQ(PositionShown(), c.shown);
    // The fixed row is filled in even for rank 7, where it stays hidden.
    EXPECT_EQ(screen->currentPlayerPositionTab->rankText->text, std::to_string(c.rank));
    ASSERT_EQ(Rows(screen->playerTabs).size(), c.rows);
    if (c.rank > 100) {
      EXPECT_EQ(Rows(screen->playerTabs).back()->rankText->text, "150");
    }
  }
}

TEST_F(LeaderboardScreenTest, TabsFetchOnceAndSwitchFromTheirCaches) {
  World(5);
  account->countryCode = "DE";
  account->country = LeaderboardTestAccount::Board(3);
  screen->ShowLeaderboard();
  // A second call for the tab already shown must be answered from the cache, as must the later
  // switches between the tabs.
  screen->GetAllPlayerLeaderboard();
  EXPECT_EQ(Requests("Weekly DavudAzOvuvudu"), 1);
  // The player is in neither list, so each gets an own row: 5 + 1 here and 3 + 1 for the country.
  EXPECT_EQ(Rows(screen->playerTabs).size(), 6u);
  screen->countryLeaderboardButton->onClick.Invoke();
  EXPECT_EQ(Requests("Country"), 1);
  EXPECT_EQ(Rows(screen->playerTabs).size(), 4u);
  EXPECT_TRUE(screen->countryLeaderboard);
  EXPECT_FALSE(screen->worldLeaderboard);
  screen->playerLeaderboardButton->onClick.Invoke();
  screen->countryLeaderboardButton->onClick.Invoke();
  screen->playerLeaderboardButton->onClick.Invoke();
  EXPECT_EQ(Requests("Weekly DavudAzOvuvudu"), 1);
  EXPECT_EQ(Requests("Country"), 1);
  EXPECT_EQ(Rows(screen->playerTabs).size(), 6u);
}

TEST_F(LeaderboardScreenTest, FriendsWithoutALoginShowOnlyTheConnectPrompt) {
  World(5);
  screen->ShowLeaderboard();
  // The world list shown before gives the friends tab something to clear. The second round presses
  // the tab while it is already open, which must not bring rows, timer or banner back.
  for (int i = 0; i < 2; ++i) {
    screen->friendLeaderboardButton->onClick.Invoke();
    EXPECT_TRUE(screen->connectToFacebook->activeSelf());
    EXPECT_TRUE(Rows(screen->playerTabs).empty());
    EXPECT_FALSE(screen->timer->activeSelf());
    EXPECT_FALSE(screen->vovodevUdarudBanner->activeSelf());
    EXPECT_FALSE(PositionShown());
    EXPECT_FALSE(screen->friendsLeaderboard);
  }
  EXPECT_EQ(Requests("Friends"), 0);
}

TEST(LeaderboardPlayerNames, TheDefaultNameTakesWhatTheIdHas) {
  struct Case {
    const char* id;
    const char* name;
  };
  // The ten-letter id gives its fifth to ninth characters, leaving out the last; the id of four
  // gives its first three, and the empty one only the prefix.
  for (const Case c : {Case{"ABCDEFGHIJ", "Dodididu_EFGHI"}, Case{"ABCD", "Dodididu_ABC"}, Case{"", "Dodididu_"}})
    EXPECT_EQ(LeaderboardPlayer::DefaultName(c.id), c.name) << c.id;
}

TEST_F(LeaderboardScreenTest, TopRowsShowTheirBadgeAndAPrizeOnlyWithACount) {
  Catalog({{"cop.weekly.rank1", 500}, {"cop.weekly.rank2", 300}});
  auto board = LeaderboardTestAccount::Board(3);
  // Rank 2 has a prize in the catalogue but a count of 0, so it keeps its badge and shows no
  // prize. Rank 1 gets an empty name, so its row has to build the default one from the id.
  board.Leaderboard[1].StatValue = 0;
  board.Leaderboard[0].DisplayName = "";
  board.Leaderboard[0].PlayFabId = "ABCDEFGHIJ";
  account->boards["DavudAzOvuvudu"] = board;
  screen->ShowLeaderboard();
  const auto rows = Rows(screen->playerTabs);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->goldBadge->activeSelf());
  EXPECT_TRUE(rows[0]->rewardObject->activeSelf());
  EXPECT_EQ(rows[0]->displayName->text, "Dodididu_EFGHI");
  EXPECT_TRUE(rows[1]->silverBadge->activeSelf());
  EXPECT_FALSE(rows[1]->rewardObject->activeSelf());
  EXPECT_TRUE(rows[2]->bronzeBadge->activeSelf());
  // Rank 3's reward is not in the catalogue: no prize.
  EXPECT_FALSE(rows[2]->rewardObject->activeSelf());
}

TEST_F(LeaderboardScreenTest, TheCountdownsEndFetchesTheInventoryAndDropsTheListCaches) {
  World(3);
  account->loginServerTime = System::DateTime::UtcNow();
  account->boards["DavudAzOvuvudu"].NextReset = account->loginServerTime.AddSeconds(10);
  account->country = LeaderboardTestAccount::Board(2);
  account->countryCode = "DE";
  screen->ShowLeaderboard();
  EXPECT_FALSE(screen->timerText->text.empty());
  // Visiting both tabs fills both caches, so finding them empty at the end proves that the
  // countdown dropped them.
  screen->countryLeaderboardButton->onClick.Invoke();
  screen->playerLeaderboardButton->onClick.Invoke();
  ASSERT_TRUE(screen->worldLeaderboardResult.has_value());
  ASSERT_TRUE(screen->countryLeaderboardResult.has_value());
  EXPECT_EQ(Requests("Inventory"), 0);
  // 30 steps of 5 seconds make 150, well past the reset 10 seconds ahead. The inventory must still
  // be fetched just once, although the clock runs on for over two minutes after the end.
  for (int i = 0; i < 30; ++i) {
    runtime.AdvanceTime(5.0);
    runtime.RunFrames(1);
  }
  EXPECT_EQ(Requests("Inventory"), 1);
  EXPECT_FALSE(screen->worldLeaderboardResult.has_value());
  EXPECT_FALSE(screen->countryLeaderboardResult.has_value());
  EXPECT_FALSE(screen->friendLeaderboardResult.has_value());
}

TEST_F(LeaderboardScreenTest, OfflineTheTabOpensOnEmptyLists) {
  // Both list requests throw at once instead of calling back, so the screen has to cope without a
  // reply.
  class Offline : public LeaderboardTestAccount {
   public:
    void GetClashofLeaderboard(const std::string&, std::function<void(const LeaderboardResponse&, const std::string&)>) override {
      throw TQV::PlayFabService::NotImplementedException("GetClashofLeaderboard");
    }
    void GetCountryLeaderboard(std::function<void(const Result&, const std::string&)>) override {
      throw TQV::PlayFabService::NotImplementedException("GetCountryLeaderboard");
    }
  };
  // The factory is registered before the type is switched, so that the switch can use it. The
  // country code is set inside because the new account is a separate object from the fixture's.
  AccountService::SetFactory(AccountService::AccountServiceType::Offline, [] {
    auto created = std::make_unique<Offline>();
    created->countryCode = "DE";
    return created;
  });
  AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
  screen->ShowLeaderboard();
  // The world list stays wholly empty, without even an own row, unlike the country list below.
  EXPECT_TRUE(Rows(screen->playerTabs).empty());
  EXPECT_TRUE(screen->worldLeaderboard);
  screen->countryLeaderboardButton->onClick.Invoke();
  EXPECT_EQ(Rows(screen->playerTabs).size(), 1u);  // the player alone, as rank 1
  EXPECT_FALSE(PositionShown());
}

TEST_F(LeaderboardScreenTest, AProfileChangeRenamesOnlyThePlayersRows) {
  // Listed at rank 3, which is index 2, so no own row is added to the five.
  account->boards["DavudAzOvuvudu"] = LeaderboardTestAccount::Board(5, 1, 3);
  screen->ShowLeaderboard();
  ASSERT_EQ(Rows(screen->playerTabs).size(), 5u);
  account->name = "Thistle";
  Rx::MessageBroker::Default().Publish(Harrowind::TQV::PlayerProfilePopup::UpdatedProfle{"Thistle", "avatar_01"});
  EXPECT_EQ(Rows(screen->playerTabs)[2]->displayName->text, "Thistle");
  // The fixed row stands for the same player outside the list, so it has to be renamed as well.
  EXPECT_EQ(screen->currentPlayerPositionTab->displayName->text, "Thistle");
  EXPECT_EQ(Rows(screen->playerTabs)[1]->displayName->text, "Player 2");
}

}  // namespace
