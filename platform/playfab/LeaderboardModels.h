/*
 * Bodies for reading ranked statistics in four ways: from a given position or around a player,
 * over all players or over friends. The requests share StatisticName, a result limit and profile
 * constraints, and differ in how the window is placed: StartPosition for a page, a centre player
 * otherwise. The three results have identical fields and all carry PlayerLeaderboardEntry rows,
 * yet they are unrelated types, so shared handling needs a template or a copy of the rows.
 */
#pragma once
// The backend client's leaderboard requests and results.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/LoginModels.h"

namespace PlayFab::ClientModels {

using System::Field;
using System::Record;

// --- leaderboards and statistics
struct PlayerLeaderboardEntry {
  std::string DisplayName;
  std::string PlayFabId;
  // Counted from 0, so a rank shown to people is Position + 1: the leader's 0 becomes 1.
  int32_t Position = 0;
  // Unset when the row came without a profile. Its contents follow the ProfileConstraints of the
  // request, so an empty part may just not have been asked for.
  std::optional<PlayerProfileModel> Profile;
  int32_t StatValue = 0;
  using R = PlayerLeaderboardEntry;
  static constexpr auto Schema = Record<R>(Field("DisplayName", &R::DisplayName), Field("PlayFabId", &R::PlayFabId),
                                           Field("Position", &R::Position), Field("Profile", &R::Profile),
                                           Field("StatValue", &R::StatValue));
};

struct GetLeaderboardRequest {
  std::optional<int32_t> MaxResultsCount;
  std::optional<PlayerProfileViewConstraints> ProfileConstraints;
  // Always sent, with 0 for the top of the board. With MaxResultsCount at 20, successive pages
  // start at 0, 20 and 40.
  int32_t StartPosition = 0;
  std::string StatisticName;
  // Works together with Version: set this to true and fill Version to read a particular version of
  // the board, or leave both unset so that neither key goes out.
  std::optional<bool> UseSpecificVersion;
  std::optional<int32_t> Version;
  using R = GetLeaderboardRequest;
  static constexpr auto Schema = Record<R>(
      Field("MaxResultsCount", &R::MaxResultsCount, System::FieldOptions::OmitWhenEmpty),
      Field("ProfileConstraints", &R::ProfileConstraints, System::FieldOptions::OmitWhenEmpty),
      Field("StartPosition", &R::StartPosition), Field("StatisticName", &R::StatisticName),
      Field("UseSpecificVersion", &R::UseSpecificVersion, System::FieldOptions::OmitWhenEmpty),
      Field("Version", &R::Version, System::FieldOptions::OmitWhenEmpty));
};

struct GetLeaderboardResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
  // Unset when the answer gives no reset time, so a countdown has to handle a board without one.
  std::optional<System::DateTime> NextReset;
  // Signed like Version in GetLeaderboardRequest, so it can be passed back there without a
  // conversion.
  int32_t Version = 0;
  using R = GetLeaderboardResult;
  static constexpr auto Schema = Record<R>(Field("Leaderboard", &R::Leaderboard), Field("NextReset", &R::NextReset),
                                           Field("Version", &R::Version));
};

// Centred on the logged-in player when PlayFabId is empty.
struct GetLeaderboardAroundPlayerRequest {
  // There is no StartPosition beside it, as the window is placed by the centre player; the rows
  // returned can begin at any Position.
  std::optional<int32_t> MaxResultsCount;
  std::string PlayFabId;
  std::optional<PlayerProfileViewConstraints> ProfileConstraints;
  std::string StatisticName;
  std::optional<bool> UseSpecificVersion;
  std::optional<int32_t> Version;
  using R = GetLeaderboardAroundPlayerRequest;
  static constexpr auto Schema = Record<R>(
      Field("MaxResultsCount", &R::MaxResultsCount, System::FieldOptions::OmitWhenEmpty),
      Field("PlayFabId", &R::PlayFabId, System::FieldOptions::OmitWhenEmpty),
      Field("ProfileConstraints", &R::ProfileConstraints, System::FieldOptions::OmitWhenEmpty),
      Field("StatisticName", &R::StatisticName),
      Field("UseSpecificVersion", &R::UseSpecificVersion, System::FieldOptions::OmitWhenEmpty),
      Field("Version", &R::Version, System::FieldOptions::OmitWhenEmpty));
};

// Has no version fields, so unlike GetLeaderboardRequest it cannot ask for a particular version of
// the board.
struct GetFriendLeaderboardRequest {
  std::optional<bool> IncludeFacebookFriends;
  std::optional<int32_t> MaxResultsCount;
  std::optional<PlayerProfileViewConstraints> ProfileConstraints;
  int32_t StartPosition = 0;
  std::string StatisticName;
  using R = GetFriendLeaderboardRequest;
  static constexpr auto Schema = Record<R>(
      Field("IncludeFacebookFriends", &R::IncludeFacebookFriends, System::FieldOptions::OmitWhenEmpty),
      Field("MaxResultsCount", &R::MaxResultsCount, System::FieldOptions::OmitWhenEmpty),
      Field("ProfileConstraints", &R::ProfileConstraints, System::FieldOptions::OmitWhenEmpty),
      Field("StartPosition", &R::StartPosition), Field("StatisticName", &R::StatisticName));
};

// Takes neither a StartPosition nor a player id, so a caller cannot choose another centre through
// this record.
struct GetFriendLeaderboardAroundPlayerRequest {
  std::optional<bool> IncludeFacebookFriends;
  std::optional<int32_t> MaxResultsCount;
  std::optional<PlayerProfileViewConstraints> ProfileConstraints;
  std::string StatisticName;
  using R = GetFriendLeaderboardAroundPlayerRequest;
  static constexpr auto Schema = Record<R>(
      Field("IncludeFacebookFriends", &R::IncludeFacebookFriends, System::FieldOptions::OmitWhenEmpty),
      Field("MaxResultsCount", &R::MaxResultsCount, System::FieldOptions::OmitWhenEmpty),
      Field("ProfileConstraints", &R::ProfileConstraints, System::FieldOptions::OmitWhenEmpty),
      Field("StatisticName", &R::StatisticName));
};

struct GetLeaderboardAroundPlayerResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
  std::optional<System::DateTime> NextReset;
  int32_t Version = 0;
  using R = GetLeaderboardAroundPlayerResult;
  static constexpr auto Schema = Record<R>(Field("Leaderboard", &R::Leaderboard), Field("NextReset", &R::NextReset),
                                           Field("Version", &R::Version));
};

// Kept field for field in step with GetLeaderboardAroundPlayerResult; code written once for both
// as a template breaks if a field is renamed in just one of them.
struct GetFriendLeaderboardAroundPlayerResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
  std::optional<System::DateTime> NextReset;
  int32_t Version = 0;
  using R = GetFriendLeaderboardAroundPlayerResult;
  static constexpr auto Schema = Record<R>(Field("Leaderboard", &R::Leaderboard), Field("NextReset", &R::NextReset),
                                           Field("Version", &R::Version));
};

}  // namespace PlayFab::ClientModels
