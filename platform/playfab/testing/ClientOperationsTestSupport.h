/*
 * Puts every client operation into one uniform table, so that a test can loop over them without
 * knowing their request and result types. MakeOperation hides those types behind a send function
 * that takes a client and a Calls record, and the callbacks of the call count themselves there.
 * ClientOperations builds the table, and PumpUntil then runs the main-thread queue until the
 * counts show that the calls have ended. The Calls record must outlive the call it was passed to.
 */
#pragma once
// Test support: every operation of the backend client, each sent either with a bare request (every
// optional member unset) or with one filled as the game fills it, and what came back to the call.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/MainThread.h"
#include "platform/playfab/PlayFabClient.h"

namespace PlayFab::Testing {

// The callbacks one call received.
struct Calls {
  int32_t successes = 0;
  int32_t errors = 0;
  // The error of the latest error callback; an earlier one is overwritten, though errors still
  // counts both.
  std::optional<PlayFabError> error;
  // 0 while the call is pending, 1 when it ended as it should, and more when it called back again.
  int32_t Total() const { return successes + errors; }
};

// One entry of the table. The path is kept beside the call so that a test can set the server's
// reply for it and compare it with the error's ApiEndpoint.
struct ClientOperation {
  std::string path;
  std::function<void(IPlayFabClient&, Calls&)> send;
};

// Req is deduced from both the method and the request, so pairing a method with another
// operation's request does not compile. Res comes from the method alone.
template <typename Req, typename Res>
ClientOperation MakeOperation(std::string path,
                              void (IPlayFabClient::*method)(const Req&, IPlayFabClient::ResultCallback<Res>,
                                                             IPlayFabClient::ErrorCallback),
                              Req request) {
  // The method and the request are captured by value, so one operation can be sent many times, and
  // after the locals of ClientOperations are gone. Calls is taken by reference, since the
  // callbacks write to it after send has returned.
  return {std::move(path), [method, request](IPlayFabClient& client, Calls& calls) {
            (client.*method)(
                request, [&calls](const Res&) { ++calls.successes; },
                [&calls](const PlayFabError& e) {
                  ++calls.errors;
                  calls.error = e;
                });
          }};
}

// Builds the requests first and the table last, because MakeOperation copies each request as it
// stands at that moment; a member set after the return list would not be sent.
inline std::vector<ClientOperation> ClientOperations(bool asTheGameSends) {
  namespace CM = ClientModels;
  const bool full = asTheGameSends;
  CM::LoginWithAndroidDeviceIDRequest login;
  CM::GetUserDataRequest userData;
  CM::UpdateUserDataRequest update;
  CM::GetTitleDataRequest titleData;
  CM::GetCatalogItemsRequest catalogue;
  CM::PurchaseItemRequest purchase;
  CM::ConsumeItemRequest consume;
  CM::UnlockContainerInstanceRequest unlock;
  CM::GetLeaderboardRequest leaderboard;
  CM::ExecuteFunctionRequest function;
  CM::LoginWithGooglePlayGamesServicesRequest gamesLogin;
  CM::LinkFacebookAccountRequest linkFacebook;
  CM::LinkGooglePlayGamesServicesAccountRequest linkGames;
  CM::LinkAppleRequest linkApple;
  CM::GetLeaderboardAroundPlayerRequest around;
  CM::GetFriendLeaderboardRequest friends;
  CM::GetFriendLeaderboardAroundPlayerRequest friendsAround;
  CM::GetPlayerStatisticsRequest statistics;
  CM::GetFriendsListRequest friendsList;
  // Required members are set in both forms.
  linkGames.ServerAuthCode = "code";
  linkApple.IdentityToken = "token";
  // The chained assignment runs from right to left and gives the same name to all three requests.
  around.StatisticName = friends.StatisticName = friendsAround.StatisticName = "DavudAzOvuvudu";
  if (full) {
    login.TitleId = "TESTTITLE";
    login.AndroidDeviceId = "device-1";
    login.AndroidDevice = "Pixel 8";
    login.OS = "Android 14";
    login.CreateAccount = true;
    CM::GetPlayerCombinedInfoRequestParams info;
    // The chains switch on each listed flag, so the login asks for all these parts of the account
    // in one answer.
    info.GetTitleData = info.GetUserAccountInfo = info.GetUserData = info.GetUserReadOnlyData = true;
    info.GetUserVirtualCurrency = info.GetUserInventory = info.GetPlayerProfile = true;
    info.TitleDataKeys = {"TuningManifest_Android", "Revisions"};
    CM::PlayerProfileViewConstraints shown;
    shown.ShowDisplayName = shown.ShowExperimentVariants = shown.ShowLocations = shown.ShowTags = true;
    info.ProfileConstraints = shown;
    login.InfoRequestParameters = info;
    userData.Keys = {"LevelsComplete", "Leaderboards"};
    // StaleKey carries an empty text, so the table also covers a key whose value is "".
    update.Data = {{"LegacyGameUser", "1"}, {"StaleKey", ""}};
    update.Permission = CM::UserDataPermission::Public;
    titleData.Keys = {"SaleDetails", "EGLVersions"};
    catalogue.CatalogVersion = "Main";
    purchase.CatalogVersion = "Main";
    purchase.ItemId = "Hammer";
    purchase.Price = 300;
    purchase.VirtualCurrency = "CO";
    consume.ConsumeCount = 1;
    consume.ItemInstanceId = "I-1";
    unlock.ContainerItemInstanceId = "C-1";
    leaderboard.StatisticName = "WeeklyCompetition";
    leaderboard.MaxResultsCount = 100;
    // Set together with Version: the flag asks for that version, here 3, of the leaderboard.
    leaderboard.UseSpecificVersion = true;
    leaderboard.Version = 3;
    CM::PlayerProfileViewConstraints board;
    board.ShowAvatarUrl = board.ShowDisplayName = board.ShowTags = true;
    leaderboard.ProfileConstraints = board;
    function.Entity = CM::EntityKey{"E1F2", "title_player_account"};
    function.FunctionName = "LevelStart";
    // Braces holding only pairs that begin with a text make a JSON object, here
    // {"Level":1,"Platform":"android"}, not an array of arrays.
    function.FunctionParameter = System::Json{{"Level", 1}, {"Platform", "android"}};
    function.GeneratePlayStreamEvent = false;
    gamesLogin.TitleId = "TESTTITLE";
    gamesLogin.ServerAuthCode = "auth-code";
    gamesLogin.CreateAccount = true;
    // The same info as in the device login, so both logins ask for the same account data.
    gamesLogin.InfoRequestParameters = info;
    linkFacebook.AccessToken = "fb-token";
    linkGames.ForceLink = true;
    around.MaxResultsCount = friendsAround.MaxResultsCount = 1;
    // board is shared by the leaderboard requests and the friends list; a flag changed on it above
    // changes what all of them send.
    around.ProfileConstraints = friends.ProfileConstraints = friendsAround.ProfileConstraints = board;
    friends.MaxResultsCount = 100;
    friendsAround.IncludeFacebookFriends = true;
    statistics.StatisticNames = {"DavudAzOvuvudu"};
    // Set to false explicitly, which differs from the bare form, where the member is left unset.
    friendsList.IncludeFacebookFriends = false;
    friendsList.IncludeSteamFriends = false;
    friendsList.ProfileConstraints = board;
  }
  using C = IPlayFabClient;
  // The order matters to callers that pick by index: entry 1 is /Client/GetUserData. The same
  // userData request serves both that entry and the read-only one after it.
  return {
      MakeOperation("/Client/LoginWithAndroidDeviceID", &C::LoginWithAndroidDeviceID, login),
      MakeOperation("/Client/GetUserData", &C::GetUserData, userData),
      MakeOperation("/Client/GetUserReadOnlyData", &C::GetUserReadOnlyData, userData),
      MakeOperation("/Client/UpdateUserData", &C::UpdateUserData, update),
      MakeOperation("/Client/GetTitleData", &C::GetTitleData, titleData),
      MakeOperation("/Client/GetCatalogItems", &C::GetCatalogItems, catalogue),
      MakeOperation("/Client/GetUserInventory", &C::GetUserInventory, CM::GetUserInventoryRequest{}),
      MakeOperation("/Client/PurchaseItem", &C::PurchaseItem, purchase),
      MakeOperation("/Client/ConsumeItem", &C::ConsumeItem, consume),
      MakeOperation("/Client/UnlockContainerInstance", &C::UnlockContainerInstance, unlock),
      MakeOperation("/Client/GetLeaderboard", &C::GetLeaderboard, leaderboard),
      MakeOperation("/CloudScript/ExecuteFunction", &C::ExecuteFunction, function),
      MakeOperation("/Client/LoginWithGooglePlayGamesServices", &C::LoginWithGooglePlayGamesServices, gamesLogin),
      MakeOperation("/Client/LinkFacebookAccount", &C::LinkFacebookAccount, linkFacebook),
      MakeOperation("/Client/LinkGooglePlayGamesServicesAccount", &C::LinkGooglePlayGamesServicesAccount, linkGames),
      MakeOperation("/Client/LinkApple", &C::LinkApple, linkApple),
      MakeOperation("/Client/GetLeaderboardAroundPlayer", &C::GetLeaderboardAroundPlayer, around),
      MakeOperation("/Client/GetFriendLeaderboard", &C::GetFriendLeaderboard, friends),
      MakeOperation("/Client/GetFriendLeaderboardAroundPlayer", &C::GetFriendLeaderboardAroundPlayer, friendsAround),
      MakeOperation("/Client/GetPlayerStatistics", &C::GetPlayerStatistics, statistics),
      MakeOperation("/Client/GetFriendsList", &C::GetFriendsList, friendsList),
  };
}

// Runs main-thread completions until the condition holds or the time runs out.
inline bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  // The end time is fixed once, so slow completions do not extend the wait beyond the one already
  // running.
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done() && std::chrono::steady_clock::now() < until) {
    // Completions run here, on the calling thread, so the condition may read what they wrote
    // without a lock.
    Engine::MainThread::Drain();
    // The short sleep gives up the processor between rounds instead of spinning while an answer is
    // on its way.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // One last round runs even when the condition already held or the time is up. The condition is
  // then asked afresh, so an answer that came during the last sleep still counts.
  Engine::MainThread::Drain();
  return done();
}

}  // namespace PlayFab::Testing
