// The members the offline account does not offer.
#include "backend/offline/LocalFileAccountService.h"

#include "platform/engine/Debug.h"

namespace Harrowind::LocalFileService {

using namespace PlayFab::ClientModels;
using namespace ::TQV::PlayFabService;
using namespace ::TQV::PlayFabService::Api::Models;

namespace {

[[noreturn]] void NotOffered(const char* member) { throw NotImplementedException(std::string("Offline ") + member); }

}  // namespace

void LocalFileAccountService::RefreshLogin(Callback<LoginResult>) { NotOffered("RefreshLogin"); }
void LocalFileAccountService::Login(const std::vector<std::string>&, Callback<LoginResult>) { NotOffered("Login with title keys"); }
void LocalFileAccountService::CheckDuplicateLogin(bool, std::optional<System::DateTime>, FlagCallback) {
  NotOffered("CheckDuplicateLogin");
}
// A social-network login offline cannot be linked: the connect prompt and the settings hear a
// failed link rather than the program ending.
void LocalFileAccountService::LinkFacebook(const std::string&, FlagCallback onResponse) {
  Engine::Debug::LogWarning("Offline LinkFacebook: the local account cannot be linked to the social network");
  PlayFab::PlayFabError error;
  error.ApiEndpoint = "/Client/LinkFacebookAccount";
  error.Error = PlayFab::PlayFabErrorCode::Unknown;
  error.ErrorMessage = "The offline account cannot be linked";
  PlayFabServiceResponse<bool> response;
  response.error = PlayFabServiceError{};
  response.error->playFabError = std::move(error);
  if (onResponse) onResponse(response);
}
void LocalFileAccountService::LinkGooglePlayService(const std::string&, FlagCallback) { NotOffered("LinkGooglePlayService"); }
void LocalFileAccountService::LinkAppleAccount(const std::string&, FlagCallback) { NotOffered("LinkAppleAccount"); }
void LocalFileAccountService::ForceLinkGooglePlayService(const std::string&, bool, FlagCallback) {
  NotOffered("ForceLinkGooglePlayService");
}
void LocalFileAccountService::ResetSession() { NotOffered("ResetSession"); }
void LocalFileAccountService::GetTitleData(const GetTitleDataRequestArgs&, Callback<GetTitleDataResult>) {
  NotOffered("GetTitleData");
}
void LocalFileAccountService::GetPlayerSegment(const GetPlayerSegmentRequest&, Callback<GetPlayerSegmentResult>) {
  NotOffered("GetPlayerSegment");
}
void LocalFileAccountService::GetStatisticsValue(const std::vector<std::string>&) { NotOffered("GetStatisticsValue"); }
void LocalFileAccountService::GetClashofLeaderboard(const std::string&,
                                                    std::function<void(const LeaderboardResponse&, const std::string&)>) {
  NotOffered("GetClashofLeaderboard");
}
void LocalFileAccountService::GetPlayerAround(std::function<void(const GetLeaderboardAroundPlayerResult&, const std::string&)>,
                                              const std::string&) {
  NotOffered("GetPlayerAround");
}
void LocalFileAccountService::GetFriendsPlayerAround(
    std::function<void(const GetFriendLeaderboardAroundPlayerResult&, const std::string&)>, const std::string&) {
  NotOffered("GetFriendsPlayerAround");
}
void LocalFileAccountService::GetPreviousVovodevUdarudLeaderboard(
    const std::string&, int32_t, std::function<void(const LeaderboardResponse&, const std::string&)>) {
  NotOffered("GetPreviousVovodevUdarudLeaderboard");
}
void LocalFileAccountService::GetCountryLeaderboard(std::function<void(const GetLeaderboardResult&, const std::string&)>) {
  NotOffered("GetCountryLeaderboard");
}
void LocalFileAccountService::GetFriendLeaderboard(std::function<void(const GetLeaderboardResult&, const std::string&)>) {
  NotOffered("GetFriendLeaderboard");
}
void LocalFileAccountService::UpdateLeaderboardStatus(const UpdateLeaderboardStatusRequest&,
                                                      Callback<UpdateLeaderboardStatusResult>) {
  NotOffered("UpdateLeaderboardStatus");
}
void LocalFileAccountService::UnlockItemContainer(const UnlockContainerInstanceRequestArgs&, Callback<UnlockContainerItemResult>) {
  NotOffered("UnlockItemContainer");
}
void LocalFileAccountService::LogCindralEvent(const std::string&, const std::string&, const std::string&,
                                              Callback<CindralEventAPIResult>) {
  NotOffered("LogCindralEvent");
}
void LocalFileAccountService::PopupRetryLostConnection(const PlayFabServiceError&, Action) { NotOffered("PopupRetryLostConnection"); }
void LocalFileAccountService::PopupUnrecoverableServerError(const PlayFabServiceError&, Action, const std::string&) {
  NotOffered("PopupUnrecoverableServerError");
}

}  // namespace Harrowind::LocalFileService
