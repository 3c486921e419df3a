// The online account's leaderboard reads and the statistics read after a login.
#include <algorithm>
#include <utility>

#include "backend/online/PlayFabService.h"
#include "backend/requests/StandardRequests.h"
#include "platform/engine/Debug.h"
#include "session/hub/GameManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LeaderboardsData.h"

namespace TQV::PlayFabService {

namespace CM = PlayFab::ClientModels;

namespace {

// The base statistic: the friends board and the statistics read use it as it is, and a listed
// country's board adds "_" and the country code to it.
constexpr const char* SpellBookStatistic = "DavudAzOvuvudu";
constexpr const char* OtherCountries = "DavudAzOvuvudu_OtherCountries";

// Each entry's avatar, name and tags; never its location.
CM::PlayerProfileViewConstraints EntryProfile() {
  CM::PlayerProfileViewConstraints shown;
  shown.ShowAvatarUrl = shown.ShowDisplayName = shown.ShowTags = true;
  return shown;
}

// Asks for the first 100 places: positions count from 0, so these are 0 to 99. The queued boards
// and the country board both use it.
CM::GetLeaderboardRequest TopPage(const std::string& statisticName) {
  CM::GetLeaderboardRequest request;
  request.StatisticName = statisticName;
  request.StartPosition = 0;
  request.MaxResultsCount = 100;
  request.ProfileConstraints = EntryProfile();
  return request;
}

}  // namespace

// Reads a board through the request queue, so the queue's waiting and retry rules apply, unlike
// the reads below that call the client directly. The callback receives the response whether it
// holds a result or an error.
void PlayFabService::GetLeaderBoard_EGL(const std::string& leaderboardId, std::optional<int32_t> version,
                                        std::function<void(const LeaderboardResponse&, const std::string&)> onResponse) {
  GetLeaderboardRequestArgs args;
  args.PlayFabRequest = TopPage(leaderboardId);
  if (version) {
    // Without the flag the service answers with the current version.
    args.PlayFabRequest.Version = version;
    args.PlayFabRequest.UseSpecificVersion = true;
  }
  // The id travels with the callback, so one handler can serve several boards and tell their
  // answers apart. An empty onResponse is allowed.
  Callback<CM::GetLeaderboardResult> wrapped = [leaderboardId, onResponse](const LeaderboardResponse& response) {
    if (onResponse) onResponse(response, leaderboardId);
  };
  Queue<Api::GetLeaderboard>(std::move(args), std::move(wrapped));
}

void PlayFabService::GetClashofLeaderboard(const std::string& statisticName,
                                           std::function<void(const LeaderboardResponse&, const std::string&)> callback) {
  // No version is passed, so this reads the board's current version.
  GetLeaderBoard_EGL(statisticName, std::nullopt, std::move(callback));
}

void PlayFabService::GetPreviousVovodevUdarudLeaderboard(
    const std::string& leaderboardId, int32_t version,
    std::function<void(const LeaderboardResponse&, const std::string&)> onResponse) {
  // The version is a plain number here, so UseSpecificVersion is set for whatever value is given,
  // 0 included.
  GetLeaderBoard_EGL(leaderboardId, version, std::move(onResponse));
}

// Asks for the rows around the player with a size of one, which leaves the player's own row. It
// goes straight to the client, and a failure is only logged: the callback is not called, so a
// caller must not wait on it.
void PlayFabService::GetPlayerAround(std::function<void(const CM::GetLeaderboardAroundPlayerResult&, const std::string&)> callback,
                                     const std::string& id) {
  CM::GetLeaderboardAroundPlayerRequest request;
  request.StatisticName = id;
  request.MaxResultsCount = 1;
  request.ProfileConstraints = EntryProfile();
  client_->GetLeaderboardAroundPlayer(
      request,
      [callback, id](const CM::GetLeaderboardAroundPlayerResult& result) {
        if (callback) callback(result, id);
      },
      [](const PlayFab::PlayFabError& error) { Engine::Debug::LogError("Leaderboard not Fetched" + error.ErrorMessage); });
}

// The same single-row read among friends, Facebook friends included. The callback gets the fixed
// label "Friends" and not the statistic name that was asked for.
void PlayFabService::GetFriendsPlayerAround(
    std::function<void(const CM::GetFriendLeaderboardAroundPlayerResult&, const std::string&)> callback,
    const std::string& stateName) {
  CM::GetFriendLeaderboardAroundPlayerRequest request;
  request.StatisticName = stateName;
  request.MaxResultsCount = 1;
  request.IncludeFacebookFriends = true;
  request.ProfileConstraints = EntryProfile();
  client_->GetFriendLeaderboardAroundPlayer(
      request,
      [callback](const CM::GetFriendLeaderboardAroundPlayerResult& result) {
        if (callback) callback(result, "Friends");
      },
      [](const PlayFab::PlayFabError& error) { Engine::Debug::LogError("Leaderboard not Fetched" + error.ErrorMessage); });
}

// Picks the board for the player's country. If the table lists "FR", a player with code "FR" gets
// "DavudAzOvuvudu_FR"; a code that is not listed gets the shared board for other countries. The
// match is exact, so the letter case must agree with the table.
std::string PlayFabService::CountryStatisticName() const {
  const std::string code = PlayerCountryCode();
  const auto table = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::LeaderboardsData>();
  // An unknown country or a table that is not loaded also leads to the shared board, so the caller
  // always has a name to ask for.
  if (code.empty() || !table) return OtherCountries;
  const auto& countries = table->Countries;
  return std::find(countries.begin(), countries.end(), code) != countries.end() ? std::string(SpellBookStatistic) + "_" + code
                                                                                 : std::string(OtherCountries);
}

// The statistic name is worked out at the time of the call. The callback sees only the label
// "Country", so it cannot tell from that whether the shared board was read.
void PlayFabService::GetCountryLeaderboard(std::function<void(const CM::GetLeaderboardResult&, const std::string&)> callback) {
  client_->GetLeaderboard(
      TopPage(CountryStatisticName()),
      [callback](const CM::GetLeaderboardResult& result) {
        if (callback) callback(result, "Country");
      },
      [](const PlayFab::PlayFabError& error) { Engine::Debug::LogError("Leaderboard not Fetched" + error.ErrorMessage); });
}

// Reads the first 100 friends on the base statistic. As with the country board, a failure is
// logged and the callback stays silent.
void PlayFabService::GetFriendLeaderboard(std::function<void(const CM::GetLeaderboardResult&, const std::string&)> callback) {
  CM::GetFriendLeaderboardRequest request;
  request.StatisticName = SpellBookStatistic;
  request.StartPosition = 0;
  request.MaxResultsCount = 100;
  request.ProfileConstraints = EntryProfile();
  client_->GetFriendLeaderboard(
      request,
      [callback](const CM::GetLeaderboardResult& result) {
        if (callback) callback(result, "Friends");
      },
      [](const PlayFab::PlayFabError&) { Engine::Debug::LogError("Leaderboard not Fetched"); });
}

// The request names no statistics, so the service returns all the player has and the wanted one is
// picked out in the callback.
void PlayFabService::GetStatisticsValue(const std::vector<std::string>&) {
  client_->GetPlayerStatistics(
      CM::GetPlayerStatisticsRequest{},
      [](const CM::GetPlayerStatisticsResult& result) {
        Engine::Debug::Log("Statistics Fetchedl SuccessFully");
        // Looked up when the answer arrives, not when the request is sent, since the manager may
        // have come or gone in between.
        GameManager* manager = GameManager::Instance();
        // Only the base statistic is copied into the session. If the answer lacks it, or there is
        // no manager, the session's count keeps its earlier value.
        for (const auto& statistic : result.Statistics)
          if (statistic.StatisticName == SpellBookStatistic && manager) manager->sessionSpellBookCollected = statistic.Value;
      },
      [](const PlayFab::PlayFabError&) { Engine::Debug::LogError("Leader Board failed to Save"); });
}

}  // namespace TQV::PlayFabService
