// The leaderboard manager: its groups and versions, the "LB_Man" commit, the requests, the start-up
// wait and the rank rewards it offers.
#include <gtest/gtest.h>

#include "social/leaderboards/LeaderboardsService.h"
#include "testing/leaderboards/LeaderboardFixture.h"

namespace {

using Harrowind::TQV::LeaderboardManager;
using LeaderboardTesting::LeaderboardTest;

// Covers the three outcomes: a record that reads, one under the right key that is not an object,
// and a key that is absent.
TEST(LeaderboardManagerStatus, TheGroupsStatusIsReadAndAMissingOrUnreadableOneGivesNone) {
  std::map<std::string, System::Json> statuses;
  statuses["DavudAzOvuvudu"] = System::Json{{"id", "DavudAzOvuvudu_DE"}, {"gid", "DavudAzOvuvudu"}, {"v", 12}};
  // A plain string makes the conversion throw, which has to end as an empty result and not reach
  // the caller.
  statuses["Serum"] = System::Json("not a status");
  LeaderboardManager manager;
  const auto status = manager.ProcessLeaderboardStatus(statuses, "DavudAzOvuvudu");
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->LeaderboardId, "DavudAzOvuvudu_DE");
  EXPECT_EQ(status->LeaderboardVersion, 12);
  EXPECT_FALSE(manager.ProcessLeaderboardStatus(statuses, "Serum").has_value());
  EXPECT_FALSE(manager.ProcessLeaderboardStatus(statuses, "Other").has_value());
}

// Two versions of one board and a second board at a shared version live in one group, so a lookup
// by version alone could not tell them apart.
TEST_F(LeaderboardTest, VersionLookupsAndUpdatesMatchByIdAndVersion) {
  leaderboards->UpdateLeaderboardInfo("DavudAzOvuvudu", 5, "DavudAzOvuvudu", LeaderboardTestAccount::Board(3).Leaderboard, {});
  leaderboards->UpdateLeaderboardInfo("DavudAzOvuvudu", 7, "DavudAzOvuvudu", LeaderboardTestAccount::Board(2).Leaderboard, {});
  ASSERT_NE(leaderboards->GetLeaderboardInGroup("DavudAzOvuvudu", -1), nullptr);
  EXPECT_EQ(leaderboards->GetLeaderboardInGroup("DavudAzOvuvudu", -1)->version, 7);
  // Version 6 lies between the held 5 and 7; an exact request does not settle for either.
  EXPECT_EQ(leaderboards->GetLeaderboardInGroup("DavudAzOvuvudu", 6), nullptr);
  EXPECT_EQ(leaderboards->GetLeaderboardInGroup("Serum", -1), nullptr);

  // Another id at a known version makes its own info; the first keeps its entries.
  leaderboards->UpdateLeaderboardInfo("DavudAzOvuvudu_DE", 7, "DavudAzOvuvudu", LeaderboardTestAccount::Board(4).Leaderboard, {});
  // Versions 5 and 7 of the first id plus version 7 of the second make three infos.
  ASSERT_EQ(leaderboards->GetGroupLeaderboardList("DavudAzOvuvudu")->size(), 3u);
  EXPECT_EQ(leaderboards->GetLeaderboardWithIdInGroup("DavudAzOvuvudu", "DavudAzOvuvudu", 7)->listPlayerEntry->size(), 2u);
  // Asking for -1 with an id picks the highest version of that id, not of the group.
  EXPECT_EQ(leaderboards->GetLeaderboardWithIdInGroup("DavudAzOvuvudu_DE", "DavudAzOvuvudu", -1)->listPlayerEntry->size(), 4u);
  EXPECT_EQ(updates.back()->id, "DavudAzOvuvudu_DE");
  EXPECT_EQ(leaderboards->GetLeaderboardWithIdInGroup("", "DavudAzOvuvudu", -1), nullptr);

  // A level result's status for the fetched version leaves that info without entries.
  LeaderboardStatus status;
  status.LeaderboardId = "DavudAzOvuvudu";
  status.GroupId = "DavudAzOvuvudu";
  status.LeaderboardVersion = 7;
  leaderboards->UpdateLeaderboardInfo(status);
  const auto info = leaderboards->GetLeaderboardWithIdInGroup("DavudAzOvuvudu", "DavudAzOvuvudu", 7);
  // The info is still there, but its two entries were replaced by the status's nullopt.
  EXPECT_FALSE(info->listPlayerEntry.has_value());
  // Still three: the status matched an existing id and version, so nothing was appended.
  EXPECT_EQ(leaderboards->GetGroupLeaderboardList("DavudAzOvuvudu")->size(), 3u);
  EXPECT_EQ(leaderboards->CurrentData["DavudAzOvuvudu"].asString(), "7");
}

// Follows a version from the update through the commit to the written save, then loads a broken
// and a good save over it.
TEST_F(LeaderboardTest, CommitsWritesTheVersionOnceAndABadSaveLeavesTheVersions) {
  leaderboards->UpdateLeaderboardInfo("Serum_120", 4, "Serum", std::nullopt, {});
  EXPECT_TRUE(leaderboards->Commits("Serum_120"));
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].first, "LB_Man");
  // The save maps each board id to its version, written as text.
  EXPECT_EQ(System::Json::parse(writes[0].second), System::Json::parse(R"({"Serum_120":{"val":"4"}})"));
  // Saved and current are both "4" now, so the second commit returns before writing.
  EXPECT_FALSE(leaderboards->Commits("Serum_120"));
  EXPECT_EQ(writes.size(), 1u);

  std::map<std::string, PlayFab::ClientModels::UserDataRecord> data;
  data["LB_Man"].Value = "{not json";
  leaderboards->DeserializeSaveData(data);
  // Text that does not parse stops the load before either map is replaced.
  EXPECT_EQ(leaderboards->SavedData["Serum_120"].asString(), "4");
  data["LB_Man"].Value = R"({"DavudAzOvuvudu":{"val":"12"}})";
  leaderboards->DeserializeSaveData(data);
  EXPECT_EQ(leaderboards->CurrentData["DavudAzOvuvudu"].asString(), "12");
  // A save that reads replaces the versions instead of adding to them, so the id missing from it
  // is gone.
  EXPECT_FALSE(leaderboards->CurrentData.hasKey("Serum_120"));
}

// Walks through no loop, a loop whose board the account lacks, and a loop whose board it has.
TEST_F(LeaderboardTest, LoopRequestsAnswerTheirCallbacksAndAFailureRecordsNothing) {
  int answers = 0;
  std::vector<std::string> errors;
  const auto onInfo = [&](const std::string&, const auto&) { ++answers; };
  const auto onError = [&](const std::string& message) { errors.push_back(message); };

  // With no loop running, the request returns before reaching the account and neither callback
  // fires.
  LeaderboardManager::RequestCurrentLeaderBoardInfo_Serum(onInfo, onError);
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(account->requests.empty());

  RunLoop("Serum_120");
  LeaderboardManager::RequestCurrentLeaderBoardInfo_Serum(onInfo, onError);
  EXPECT_EQ(errors, std::vector<std::string>{"Could not get leaderboard"});
  // A failed reply skips UpdateLeaderboardInfo, so no update is published and the group stays
  // empty.
  EXPECT_TRUE(updates.empty());
  EXPECT_EQ(leaderboards->GetLeaderboardInGroup("Serum", -1), nullptr);

  // Board takes the number of entries and then the version, which is why version 3 is expected
  // below.
  account->boards["Serum_120"] = LeaderboardTestAccount::Board(5, 3);
  LeaderboardManager::RequestCurrentLeaderBoardInfo_Serum(onInfo, onError);
  EXPECT_EQ(answers, 1);
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0]->id, "Serum_120");
  EXPECT_EQ(updates[0]->groupId, "Serum");
  EXPECT_EQ(updates[0]->version, 3);
}

// An exception from the account has to look like a failed reply to the caller, for the loop and
// the weekly request alike.
TEST_F(LeaderboardTest, OfflineReadsThrowAndCountAsFailedRepliesLoggedOnce) {
  // The offline account has no boards: every read throws.
  class Offline : public LeaderboardTestAccount {
   public:
    void GetLeaderBoard_EGL(const std::string&, std::optional<int32_t>, std::function<void(const LeaderboardResponse&, const std::string&)>) override {
      throw TQV::PlayFabService::NotImplementedException("GetLeaderBoard_EGL");
    }
    void GetClashofLeaderboard(const std::string&, std::function<void(const LeaderboardResponse&, const std::string&)>) override {
      throw TQV::PlayFabService::NotImplementedException("GetClashofLeaderboard");
    }
  };
  AccountService::SetFactory(AccountService::AccountServiceType::Offline, [] { return std::make_unique<Offline>(); });
  AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
  RunLoop("Serum_120");
  int errors = 0, weekly = 0;
  // Two rounds, so that the second failure of each read meets a name that is already logged.
  for (int i = 0; i < 2; ++i) {
    LeaderboardManager::RequestCurrentLeaderBoardInfo_Serum(nullptr, [&](const std::string&) { ++errors; });
    LeaderboardManager::RequestLeaderBoardInfo_Spellbook([&](const LeaderboardManager::LeaderboardResult& result) {
      EXPECT_FALSE(result.Response.IsSuccess());
      ++weekly;
    });
  }
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(weekly, 2);
  size_t notices = 0;
  for (const auto& line : log.lines) notices += line.message.find("is not available") != std::string::npos ? 1 : 0;
  // Four reads fail under two names, so two notices at most. Not exactly two, because the set of
  // logged names lasts for the process and an earlier test may have filled it.
  EXPECT_LE(notices, 2u);
  EXPECT_TRUE(updates.empty());
}

// Checks the three ways the start-up wait can end: no loop, a timeout and a reply.
TEST_F(LeaderboardTest, TheStartupWaitEndsWithoutALoopAtOnceAndWithoutAReplyAfterThirtySeconds) {
  bool done = false;
  leaderboards->InitializeLeaderboards([&] { done = true; });
  // Done without advancing time, since no routine is started when there is no loop.
  EXPECT_TRUE(done);

  RunLoop("Serum_120");
  // Held replies leave the flag unset, so nothing but the timeout can end this wait.
  account->holdReplies = true;
  done = false;
  leaderboards->InitializeLeaderboards([&] { done = true; });
  // 29 seconds is still under the 30000 ms limit; the 2 added below make 31 and cross it.
  runtime.AdvanceTime(29.0);
  runtime.RunFrames(2);
  EXPECT_FALSE(done);
  runtime.AdvanceTime(2.0);
  runtime.RunFrames(2);
  EXPECT_TRUE(done);
  EXPECT_TRUE(log.Has("[ LeaderboardManager ] the loop board did not answer: The operation has timed out.", Engine::LogType::Warning));

  // A reply ends it at the next test of the flag.
  done = false;
  leaderboards->InitializeLeaderboards([&] { done = true; });
  account->ReleaseHeld();
  // A tenth of a second is far below the limit, so it is the released reply that ends this wait.
  runtime.AdvanceTime(0.1);
  runtime.RunFrames(2);
  EXPECT_TRUE(done);
}

// Rank 1 is held first, yet rank 3 has to be shown first: the order comes from the rank list, not
// from the inventory.
TEST_F(LeaderboardTest, WeeklyRankRewardsShowTheHighestRankNumberFirstAndOnePopupPerItem) {
  Hold("cop.weekly.rank1", "i1");
  // The custom data is complete but names the loop's group, so a weekly check must not take its id
  // "X" or version 8.
  Hold("cop.weekly.rank3", "i3", {{"LeaderboardGroupId", "Serum"}, {"LeaderboardVersion", "8"}, {"LeaderboardId", "X"}});
  leaderboards->CheckSpellBookWinRewards(11, 40);
  ASSERT_EQ(manager->scheduledPopUps.size(), 1u);
  const auto& first = *manager->scheduledPopUps[0];
  EXPECT_EQ(first.panel, "Harrowind.TQV.LeaderboardsWinPopup");
  EXPECT_EQ(first.priority, 40);
  InventoryItem shown;
  ASSERT_TRUE(first.argBundle->GetObject("RewardId").TryGet(shown));
  EXPECT_EQ(shown.ItemId, "cop.weekly.rank3");
  // Custom data of another group falls back to the weekly id and the given version.
  EXPECT_EQ(first.argBundle->GetString("sid", ""), "DavudAzOvuvudu");
  EXPECT_EQ(first.argBundle->GetInt("Version", 0), 11);
  // The weekly path does not set a group, unlike the bundles made by CheckRewardsReady.
  EXPECT_FALSE(first.argBundle->ContainsKey("group"));

  // The offered item is not offered again; the next one is.
  leaderboards->CheckSpellBookWinRewards(11, 41);
  ASSERT_EQ(manager->scheduledPopUps.size(), 2u);
  ASSERT_TRUE(manager->scheduledPopUps[1]->argBundle->GetObject("RewardId").TryGet(shown));
  EXPECT_EQ(shown.ItemId, "cop.weekly.rank1");
  // Both items are marked as offered and neither was released, so the third call schedules
  // nothing.
  leaderboards->CheckSpellBookWinRewards(11, 42);
  EXPECT_EQ(manager->scheduledPopUps.size(), 2u);
}

// Follows two rewards of one board from the queue to the popup and through closing to the next
// reward.
TEST_F(LeaderboardTest, ALoopRewardQueuesOnePopupPerLeaderboardAndTheNextAfterItCloses) {
  leaderboards->UpdateLeaderboardInfo("Serum_120", 4, "Serum", std::nullopt, {});
  // The rewards are added after this commit, because a check without a committed version finds
  // none.
  leaderboards->Commits("Serum_120");
  Hold("egl.rank2", "e2", {{"LeaderboardGroupId", "Serum"}, {"LeaderboardVersion", "3"}, {"LeaderboardId", "Serum_120"}});
  Hold("egl.rank1", "e1");
  EXPECT_TRUE(leaderboards->CheckRewards("Serum_120", "Serum"));
  // The second call succeeds too but adds no second request to the queue.
  EXPECT_TRUE(leaderboards->CheckRewards("Serum_120", "Serum"));
  ASSERT_EQ(events->queueEvent.size(), 1u);
  // Copied, because running the queue removes the request and its close listener is still needed
  // further down.
  const ArgBundle queued = events->queueEvent.front();
  EXPECT_EQ(queued.GetString("sid", ""), "Serum_120");
  // The item's own version 3 wins over the committed 4.
  EXPECT_EQ(queued.GetInt("Version", 0), 3);
  EXPECT_EQ(queued.GetInt("playerRank", 0), 2);
  EXPECT_EQ(queued.GetString("group", ""), "Serum");
  EXPECT_EQ(queued.GetString("Title", ""), "id_ui_122");

  // Runs the request's Execute listener, which marks e2 and shows its popup.
  events->OnUpdate("MainMenu");
  EXPECT_TRUE(events->queueEvent.empty());
  EXPECT_TRUE(leaderboards->IsRewardOffered("e2"));
  // An inventory reload while it is open offers nothing new for that item.
  Rx::MessageBroker::Default().Publish(UserInventoryReloaded{});
  ASSERT_EQ(events->queueEvent.size(), 1u);
  InventoryItem next;
  ASSERT_TRUE(events->queueEvent.front().GetObject("RewardId").TryGet(next));
  EXPECT_EQ(next.InstanceId, "e1");
  events->queueEvent.clear();

  // Claimed and closed: the next reward of the leaderboard is queued.
  Drop("e2");
  queued.GetListner("OnClose")(ArgBundle{});
  EXPECT_FALSE(leaderboards->IsRewardOffered("e2"));
  ASSERT_EQ(events->queueEvent.size(), 1u);
  ASSERT_TRUE(events->queueEvent.front().GetObject("RewardId").TryGet(next));
  EXPECT_EQ(next.ItemId, "egl.rank1");
  // e1 has no custom data, so it carries the committed version 4.
  EXPECT_EQ(events->queueEvent.front().GetInt("Version", 0), 4);
}

// The same reload path as for the loop has to keep the weekly group, or the popup would present a
// weekly item as a loop result.
TEST_F(LeaderboardTest, AWeeklyItemFoundOnAnInventoryUpdateIsLabelledWeekly) {
  leaderboards->UpdateLeaderboardInfo("DavudAzOvuvudu", 12, "DavudAzOvuvudu", std::nullopt, {});
  // Never taken part: no committed version, no reward.
  Hold("cop.weekly.rank2", "w2");
  // The update set the current version to 12, but the check reads the saved one, which does not
  // exist yet.
  EXPECT_FALSE(leaderboards->CheckRewards("DavudAzOvuvudu", "DavudAzOvuvudu"));
  leaderboards->Commits("DavudAzOvuvudu");
  Rx::MessageBroker::Default().Publish(UserInventoryReloaded{});
  ASSERT_EQ(events->queueEvent.size(), 1u);
  EXPECT_EQ(events->queueEvent.front().GetString("group", ""), "DavudAzOvuvudu");
  // The rank 2 item is second in the weekly reward table, which gives 2.
  EXPECT_EQ(events->queueEvent.front().GetInt("playerRank", 0), 2);
  EXPECT_EQ(leaderboards->CheckRewardsReady("", "Nope"), nullptr);
}

// The events' way to the manager: a commit writes through it and a request answers once,
// found or not.
TEST_F(LeaderboardTest, TheEventsCommitAndRequestThroughThePort) {
  // The scoped port puts the real service in place for this test, so the calls below reach the
  // fixture's manager.
  Ports::Testing::ScopedPort<Ports::ILeaderboards> port{std::make_shared<Harrowind::TQV::LeaderboardsService>()};
  std::vector<bool> answers;
  // The account has no such board yet, so this request answers false; the same request after the
  // next line answers true.
  Ports::Leaderboards().Request("Serum_120", [&](bool found) { answers.push_back(found); });
  account->boards["Serum_120"] = LeaderboardTestAccount::Board(5, 3);
  Ports::Leaderboards().Request("Serum_120", [&](bool found) { answers.push_back(found); });
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  // The successful request recorded version 3 as current, which gives this commit something new to
  // write.
  EXPECT_TRUE(Ports::Leaderboards().Commits("Serum_120"));
  EXPECT_EQ(leaderboards->SavedData["Serum_120"].asString(), "3");
  EXPECT_FALSE(Ports::Leaderboards().Commits("Serum_120")) << "the same version again";
}

}  // namespace
