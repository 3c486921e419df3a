/*
 * Checks what the hub sends to the account service for inventory and finished levels, and what it
 * does with the replies. Requests wait in the queues of a fake service until a test answers them
 * by hand, so the state before a reply can be checked apart from the state after it. An answer of
 * nullopt plays a failed call. The inventory tests follow callers that share one running request,
 * with the order of their callbacks noted in the fixture. The level tests follow a win or loss
 * into lives, boosters, balances, leaderboards, tuning tables and the save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/hub/GameData.h"
#include "session/hub/LevelAttempt.h"
#include "session/hub/testing/QueuedHubTest.h"
#include "session/ports/testing/FakeSocial.h"
#include "session/ports/testing/ScopedPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/EGLVersions.h"

namespace {

namespace Models = TQV::PlayFabService::Api::Models;
using Inventory = PlayFab::ClientModels::GetUserInventoryResult;

class GameDataRequestsTest : public QueuedHubTest {
 protected:
  // The tests lean on these values: the boosters unlock at levels 3 and 4, so a win of level 3
  // tells them apart, and EGLVersions starts at FileVersion 4, so 3, 4 and 5 are an older, an
  // equal and a newer version.
  GameDataRequestsTest()
      : QueuedHubTest(Harrowind::TQV::TitleDataMap{{"BoosterList", R"([{"BoosterType": 4, "ItemClass": "HammerBooster", "UnlockLevel": 3},
                                           {"BoosterType": 5, "ItemClass": "SwapBooster", "UnlockLevel": 4}])"},
                       {"EGLVersions", R"({"FileVersion": 4, "Versions": []})"}}) {}

  // An inventory reply told apart by its coin balance.
  static Inventory Reply(int32_t coins) {
    Inventory result;
    result.VirtualCurrency["CO"] = coins;
    return result;
  }
  GameData::InventoryCallback Recorder(const std::string& name) {
    // Callback A run with Reply(2) adds "A2", which shows both who was called and with which
    // answer. The at() throws for a result without a CO balance, so results meant for a Recorder
    // need one. The lambda holds this and must not run once the fixture is gone.
    return [this, name](const Inventory& result) { calls.push_back(name + std::to_string(result.VirtualCurrency.at("CO"))); };
  }
  void AnswerInventory(std::optional<Inventory> result) { QueuedAccountService::Answer(queued->inventoryRequests, std::move(result)); }
  void AnswerLevel(std::optional<Models::LevelCompleteResult> result) {
    QueuedAccountService::Answer(queued->levelCompleteRequests, std::move(result));
  }
  // Three lives of five.
  void SetLives() { hub->playerData->SetCurrencyData(PlayerData::CURRENCY_HE, 3, 0, 5, 0); }

  // One entry for each callback run, in running order, so comparing the whole vector also catches
  // a callback that ran twice or not at all.
  std::vector<std::string> calls;
};

TEST_F(GameDataRequestsTest, ForcedRequestsWhileOneRunsShareOneFollowUp) {
  // The return value tells whether a request went out at once: true for X on an idle hub, false
  // for the calls made while X is running.
  EXPECT_TRUE(hub->RequestGetUserInventory(Recorder("X"), false));
  EXPECT_FALSE(hub->RequestGetUserInventory(Recorder("A"), true));
  EXPECT_FALSE(hub->RequestGetUserInventory(Recorder("B"), true));
  EXPECT_FALSE(hub->RequestGetUserInventory(Recorder("C"), true));
  EXPECT_FALSE(hub->RequestGetUserInventory(Recorder("U"), false));  // dropped for good
  EXPECT_TRUE(Logged("[TRACE] RequestGetUserInventory (back burner)"));
  ASSERT_EQ(queued->inventoryRequests.size(), 1u);

  // Reply 1 was asked for before A, B and C called, so it serves X alone and they wait for the
  // follow-up.
  AnswerInventory(Reply(1));
  EXPECT_EQ(calls, std::vector<std::string>{"X1"});
  ASSERT_EQ(queued->inventoryRequests.size(), 1u);  // the one follow-up
  AnswerInventory(Reply(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"X1", "A2", "B2", "C2"}));
  EXPECT_TRUE(queued->inventoryRequests.empty());
  EXPECT_FALSE(hub->requesting);
}

// The follow-up hangs on the force flag, not on a waiting callback: two forced calls with nullptr
// still lead to exactly one more request.
TEST_F(GameDataRequestsTest, AForcedRequestWithoutCallbackStillMakesOneFollowUp) {
  hub->RequestGetUserInventory(nullptr, false);
  hub->RequestGetUserInventory(nullptr, true);
  hub->RequestGetUserInventory(nullptr, true);
  AnswerInventory(Reply(1));
  ASSERT_EQ(queued->inventoryRequests.size(), 1u);
  AnswerInventory(Reply(2));
  EXPECT_TRUE(queued->inventoryRequests.empty());
}

TEST_F(GameDataRequestsTest, AFailedReplyKeepsTheWaitingCallbacksForTheNextSuccess) {
  hub->RequestGetUserInventory(Recorder("X"), false);
  hub->RequestGetUserInventory(Recorder("A"), true);
  AnswerInventory(std::nullopt);
  EXPECT_TRUE(calls.empty());
  // The flag has to drop on failure too; the request for Y below goes out at once only because the
  // hub counts as idle again.
  EXPECT_FALSE(hub->requesting);
  // A is still waiting, yet a failure sends no follow-up, so a failing service is not asked again
  // in a loop.
  EXPECT_TRUE(queued->inventoryRequests.empty());

  EXPECT_TRUE(hub->RequestGetUserInventory(Recorder("Y"), false));
  AnswerInventory(Reply(3));
  // Y's success with 3 released the follow-up that A has been waiting for since before the
  // failure. This answers it with 4, hence Y3 before A4.
  AnswerInventory(Reply(4));
  EXPECT_EQ(calls, (std::vector<std::string>{"Y3", "A4"}));
}

TEST_F(GameDataRequestsTest, AWinWithoutCurrenciesGivesTheLifeBackUnlocksRefreshesAndSaves) {
  SetLives();
  hub->playerData->usingALife = true;
  hub->levelInfo->SetSelectedLevelIndex(2);
  hub->RequestLevelCompleteWin(Models::LevelCompleteRequest{});
  EXPECT_TRUE(Logged("[Trace] <color=red>API - LevelComplete Win</color>"));
  ASSERT_EQ(queued->levelCompleteRequests.size(), 1u);
  EXPECT_EQ(hub->playerData->Lives(), 3);  // nothing before the reply

  // An empty result brings no balances, so the life comes from the hub's own handling of a win: 3
  // + 1 = 4, below the limit of five.
  AnswerLevel(Models::LevelCompleteResult{});
  EXPECT_EQ(hub->playerData->Lives(), 4);
  EXPECT_FALSE(hub->playerData->usingALife);
  EXPECT_TRUE(hub->playerData->UserInventory.ItemIsUnlocked("HammerBooster"));  // unlock level 3 = index 2 + 1
  EXPECT_FALSE(hub->playerData->UserInventory.ItemIsUnlocked("SwapBooster"));
  // The refresh is queued and left unanswered, so the unlocked HammerBooster above cannot have
  // come from its reply.
  EXPECT_EQ(queued->inventoryRequests.size(), 1u);
  EXPECT_EQ(queued->saves, 1);
  // The result names no table version, so no title data is asked for.
  EXPECT_TRUE(queued->titleDataRequests.empty());
}

// The backend took the result only after the player went on: the level won unlocks its boosters.
TEST_F(GameDataRequestsTest, AWinAnsweredLateUnlocksTheBoostersOfTheLevelWon) {
  hub->levelInfo->SetSelectedLevelIndex(2);
  LevelAttempt::Begin();
  const std::string won = LevelAttempt::Id();
  hub->RequestLevelCompleteWin(Models::LevelCompleteRequest{});
  // When the reply comes, index 6 (level 7) is selected, while the win belongs to index 2 (level
  // 3). Looking up the selection on arrival would take the wrong level.
  hub->levelInfo->SetSelectedLevelIndex(6);
  LevelAttempt::Begin();
  ASSERT_EQ(queued->levelCompleteRequests.size(), 1u);
  // Rules out an empty id, with which the next comparison could hold between two empty strings.
  EXPECT_EQ(won.size(), 36u);
  EXPECT_EQ(queued->levelCompleteRequests.front().request.AttemptId, won);
  AnswerLevel(Models::LevelCompleteResult{});
  EXPECT_TRUE(hub->playerData->UserInventory.ItemIsUnlocked("HammerBooster"));
}

TEST_F(GameDataRequestsTest, AFailedWinChangesNothing) {
  SetLives();
  hub->RequestLevelCompleteWin(Models::LevelCompleteRequest{});
  AnswerLevel(std::nullopt);
  EXPECT_EQ(hub->playerData->Lives(), 3);
  EXPECT_TRUE(queued->inventoryRequests.empty());
  EXPECT_EQ(queued->saves, 0);
}

TEST_F(GameDataRequestsTest, AWinLoadsBalancesEngagementAndTheSpellbookLeaderboard) {
  // Starting from 10, a final 25 shows that the reply's balance replaces the old one; adding it
  // would give 35.
  hub->playerData->SetCurrencyData(PlayerData::CURRENCY_CO, 10, 0, 0, 0);
  auto social = std::make_shared<Ports::Testing::FakeSocial>();
  Ports::Testing::ScopedPort<ISocial> bound(social);
  // A reference, not a copy, because the entry is added later, while the reply is handled.
  const std::vector<std::string>& groups = social->updated;
  Models::LevelCompleteResult result;
  result.Currencies["CO"].VirtualCurrency = "CO";
  result.Currencies["CO"].Balance = 25;
  result.Engagement = System::Json::parse(R"({"es": 7, "ms": 9})");
  result.Leaderboards["DavudAzOvuvudu"] = System::Json::object();
  hub->RequestLevelCompleteWin(Models::LevelCompleteRequest{});
  AnswerLevel(result);
  EXPECT_EQ(hub->playerData->TotalCoins(), 25);
  EXPECT_EQ(hub->playerData->Engagement.Score, 7);
  EXPECT_EQ(hub->playerData->Engagement.MaxScore, 9);
  EXPECT_EQ(groups, std::vector<std::string>{"DavudAzOvuvudu:1"});
}

TEST_F(GameDataRequestsTest, AnEndGameLoopWinFetchesOnlyANewerTable) {
  Models::LevelCompleteRequest request;
  request.LevelType = Models::LevelCompleteRequest::LevelType_EndGameLoop;
  // The loaded table has version 4, so 3 is older and 4 is equal; neither may cause a fetch.
  for (int32_t version : {3, 4}) {
    Models::LevelCompleteResult result;
    result.EGLVersionsUpdateResult = Models::EGLVersionsUpdateResult{version};
    hub->RequestLevelCompleteWin(request);
    AnswerLevel(result);
    EXPECT_TRUE(queued->titleDataRequests.empty()) << version;
  }
  Models::LevelCompleteResult result;
  result.EGLVersionsUpdateResult = Models::EGLVersionsUpdateResult{5};
  hub->RequestLevelCompleteWin(request);
  AnswerLevel(result);
  ASSERT_EQ(queued->titleDataRequests.size(), 1u);
  EXPECT_EQ(queued->titleDataRequests.front().request.PlayFabRequest.Keys, std::vector<std::string>{"EGLVersions"});
  PlayFab::ClientModels::GetTitleDataResult titleData;
  titleData.Data["EGLVersions"] = R"({"FileVersion": 5, "Versions": []})";
  QueuedAccountService::Answer(queued->titleDataRequests, std::optional(titleData));
  // Read back through TuningData, so the check covers the loading of the fetched table and not
  // just the sending of the request.
  EXPECT_EQ(Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::EGLVersions>()->FileVersion, 5);
}

TEST_F(GameDataRequestsTest, ALossGivesNoLifeBackButLoadsTheBalances) {
  SetLives();
  hub->playerData->SetCurrencyData(PlayerData::CURRENCY_CO, 10, 0, 0, 0);
  Models::LevelCompleteResult result;
  result.Currencies["CO"].VirtualCurrency = "CO";
  result.Currencies["CO"].Balance = 4;
  hub->RequestLevelCompleteFail(Models::LevelCompleteRequest{});
  EXPECT_TRUE(Logged("[Trace] <color=red>API - LevelComplete Fail</color>"));
  AnswerLevel(result);
  // A loss adds no life by itself, and the result carries a balance for coins only, so the three
  // lives stay.
  EXPECT_EQ(hub->playerData->Lives(), 3);
  EXPECT_EQ(hub->playerData->TotalCoins(), 4);
  EXPECT_TRUE(queued->inventoryRequests.empty());
  EXPECT_EQ(queued->saves, 0);
}

}  // namespace
