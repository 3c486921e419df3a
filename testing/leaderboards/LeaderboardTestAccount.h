/*
 * Stands in for the online account by answering from fields that the test fills. A leaderboard
 * request first records its text, then wraps its reply in a closure and passes it to Run, which
 * calls it at once or queues it. The closure looks up its data when it runs, so a board changed
 * while replies are held shows in the answer. Status and inventory requests do not go through Run
 * and answer immediately even with `holdReplies` set. Queued closures keep a plain pointer to the
 * account, so they must be run while it exists.
 */
#pragma once
// Test support: an account with canned leaderboards. Weekly, loop and earlier-period boards are
// looked up by statistic (and "statistic@version" for a given period); a statistic in `failing`
// answers with an error, one missing answers with an error too. With `holdReplies` the replies
// wait in `held` until the test runs them. Requests are recorded in `requests`.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "session/player/testing/RecordingAccountService.h"

class LeaderboardTestAccount : public RecordingAccountService {
 public:
  using Result = PlayFab::ClientModels::GetLeaderboardResult;
  using Entry = PlayFab::ClientModels::PlayerLeaderboardEntry;

  std::map<std::string, Result> boards;
  std::set<std::string> failing;
  // Left unset, these answer with an empty result rather than an error, because their callbacks
  // have no place for one.
  std::optional<Result> country, friends;
  std::map<std::string, PlayFab::ClientModels::GetLeaderboardAroundPlayerResult> around;
  std::optional<PlayFab::ClientModels::GetFriendLeaderboardAroundPlayerResult> friendsAround;
  std::vector<PlayFab::ClientModels::ItemInstance> inventory;
  // Unset means that UpdateLeaderboardStatus answers with an error.
  std::optional<TQV::PlayFabService::Api::Models::UpdateLeaderboardStatusResult> statusReply;
  bool unlockSucceeds = true;
  bool holdReplies = false;
  std::vector<std::function<void()>> held;
  std::vector<std::string> requests;
  // Container instance ids in the order asked for, including those whose unlock then fails.
  std::vector<std::string> unlocked;

  // The default `playFabId` equals Board's default `playerId`, so a board made with a `player`
  // rank contains this account without further setup.
  std::string name, avatar = "avatar_01", titleUserId = "TITLE12345", playFabId = "PLAYER0001", countryCode;

  // A board of n entries, ranks from 1, none of them the player unless `player` is its rank.
  static Result Board(int32_t n, int32_t version = 1, int32_t player = 0, const std::string& playerId = "PLAYER0001") {
    Result result;
    result.Version = version;
    // Position counts from 0 while `player` counts from 1. Board(3, 1, 2) gives ids "P1000",
    // "PLAYER0001" and "P1002" at positions 0, 1 and 2, with values 500, 499 and 498. With
    // `player` at 0 no entry matches, and with n at 0 the board is empty.
    for (int32_t i = 0; i < n; ++i) {
      Entry entry;
      entry.Position = i;
      entry.PlayFabId = i + 1 == player ? playerId : "P" + std::to_string(1000 + i);
      entry.DisplayName = "Player " + std::to_string(i + 1);
      entry.StatValue = 500 - i;
      result.Leaderboard.push_back(entry);
    }
    return result;
  }

  // The one place where `holdReplies` is looked at. Turning it off does not send what is already
  // in `held`; that takes ReleaseHeld.
  void Run(std::function<void()> reply) {
    if (holdReplies)
      held.push_back(std::move(reply));
    else
      reply();
  }
  void ReleaseHeld() {
    // The queue is emptied before any reply runs, because a reply may send a new request that adds
    // to `held` during the loop. With `holdReplies` still set, such a request waits for the next
    // release.
    auto pending = std::move(held);
    held.clear();
    for (auto& reply : pending) reply();
  }

  // `failing` wins over a stored board. The key is compared whole, so "Serum" in `failing` does
  // not make "Serum@2" fail.
  LeaderboardResponse Answer(const std::string& key) const {
    LeaderboardResponse response;
    const auto found = boards.find(key);
    if (failing.contains(key) || found == boards.end())
      response.error = TQV::PlayFabService::PlayFabServiceError{};
    else
      response.Result = found->second;
    return response;
  }

  void GetLeaderBoard_EGL(const std::string& id, std::optional<int32_t> version,
                          std::function<void(const LeaderboardResponse&, const std::string&)> onResponse) override {
    // The version is part of the lookup but not of the reply's name: id "Serum" with version 2
    // looks up "Serum@2" and calls back with "Serum". Without a version the key is just "Serum".
    const std::string key = version ? id + "@" + std::to_string(*version) : id;
    requests.push_back("EGL " + key);
    Run([this, key, id, onResponse] { onResponse(Answer(key), id); });
  }
  void GetClashofLeaderboard(const std::string& id, std::function<void(const LeaderboardResponse&, const std::string&)> callback) override {
    requests.push_back("Weekly " + id);
    Run([this, id, callback] { callback(Answer(id), id); });
  }
  void GetPreviousVovodevUdarudLeaderboard(const std::string& id, int32_t version,
                                           std::function<void(const LeaderboardResponse&, const std::string&)> onResponse) override {
    // Same key form as a versioned GetLeaderBoard_EGL, so one stored board serves both calls; only
    // the recorded prefix tells them apart.
    const std::string key = id + "@" + std::to_string(version);
    requests.push_back("Previous " + key);
    Run([this, key, id, onResponse] { onResponse(Answer(key), id); });
  }
  void GetPlayerAround(std::function<void(const PlayFab::ClientModels::GetLeaderboardAroundPlayerResult&, const std::string&)> callback,
                       const std::string& id) override {
    requests.push_back("Around " + id);
    Run([this, id, callback] {
      const auto found = around.find(id);
      // A statistic missing from `around` gives an empty result under the id asked for.
      callback(found == around.end() ? PlayFab::ClientModels::GetLeaderboardAroundPlayerResult{} : found->second, id);
    });
  }
  void GetFriendsPlayerAround(std::function<void(const PlayFab::ClientModels::GetFriendLeaderboardAroundPlayerResult&, const std::string&)> callback,
                              const std::string&) override {
    requests.push_back("FriendsAround");
    // The statistic passed in is ignored, and the reply is named "Friends", as in
    // GetFriendLeaderboard.
    Run([this, callback] { callback(friendsAround.value_or(PlayFab::ClientModels::GetFriendLeaderboardAroundPlayerResult{}), "Friends"); });
  }
  void GetCountryLeaderboard(std::function<void(const Result&, const std::string&)> callback) override {
    requests.push_back("Country");
    Run([this, callback] { callback(country.value_or(Result{}), "Country"); });
  }
  void GetFriendLeaderboard(std::function<void(const Result&, const std::string&)> callback) override {
    requests.push_back("Friends");
    Run([this, callback] { callback(friends.value_or(Result{}), "Friends"); });
  }
  void UpdateLeaderboardStatus(const TQV::PlayFabService::Api::Models::UpdateLeaderboardStatusRequest& request,
                               Callback<TQV::PlayFabService::Api::Models::UpdateLeaderboardStatusResult> onResponse) override {
    requests.push_back("Status " + request.LeaderboardGroup);
    TQV::PlayFabService::PlayFabServiceResponse<TQV::PlayFabService::Api::Models::UpdateLeaderboardStatusResult> response;
    if (statusReply)
      response.Result = statusReply;
    else
      response.error = TQV::PlayFabService::PlayFabServiceError{};
    // Answered before the call returns, whatever `holdReplies` says.
    if (onResponse) onResponse(response);
  }
  void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult> onResponse) override {
    requests.push_back("Inventory");
    TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::GetUserInventoryResult> response;
    response.Result = PlayFab::ClientModels::GetUserInventoryResult{};
    // A copy of the list as it is now; a held unlock has not yet taken its item out.
    response.Result->Inventory = inventory;
    if (onResponse) onResponse(response);
  }
  void UnlockItemContainer(const TQV::PlayFabService::UnlockContainerInstanceRequestArgs& request,
                           Callback<PlayFab::ClientModels::UnlockContainerItemResult> onResponse) override {
    const std::string instance = request.PlayFabRequest.ContainerItemInstanceId;
    // Recorded when asked, whereas the item leaves `inventory` only when the reply runs. Between
    // the two a test can see an unlock under way.
    unlocked.push_back(instance);
    Run([this, instance, onResponse] {
      TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::UnlockContainerItemResult> response;
      if (unlockSucceeds) {
        response.Result = PlayFab::ClientModels::UnlockContainerItemResult{};
        // Changes the account's list only; the hub's copy of the item stays until the game removes
        // it or a test calls Drop. An unknown instance id removes nothing and still succeeds.
        std::erase_if(inventory, [&](const auto& item) { return item.ItemInstanceId == instance; });
      } else {
        response.error = TQV::PlayFabService::PlayFabServiceError{};
      }
      if (onResponse) onResponse(response);
    });
  }

  // These read the fields at each call, so a test can change the player's identity midway.
  std::string displayName() const override { return name; }
  std::string avatarID() const override { return avatar; }
  std::string UserId() const override { return titleUserId; }
  std::string PlayFabMasterAccountId() const override { return playFabId; }
  std::string PlayerCountryCode() const override { return countryCode; }
};
