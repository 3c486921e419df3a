// The offline account's profile: its display name and avatar id live in the account file.
#include "backend/offline/LocalFileAccountService.h"
#include "backend/offline/OfflineAnswer.h"

namespace Harrowind::LocalFileService {

namespace CM = PlayFab::ClientModels;

void LocalFileAccountService::GetAccountInfo(const CM::GetAccountInfoRequest& request, Callback<CM::GetAccountInfoResult> onResponse) {
  // An asked name matches when it equals the account's own, case and all. The check for an empty
  // name comes first because a fresh account's name may itself be empty, and two empty strings
  // would then count as a match.
  const bool own = !request.TitleDisplayName.empty() && request.TitleDisplayName == _saveData.DisplayName;
  if (!own) {
    if (!onResponse) return;
    PlayFab::PlayFabError error;
    error.ApiEndpoint = "/Client/GetAccountInfo";
    error.Error = PlayFab::PlayFabErrorCode::AccountNotFound;
    error.ErrorMessage = "User not found";
    ::TQV::PlayFabService::PlayFabServiceResponse<CM::GetAccountInfoResult> response;
    // The error is optional, so it has to be filled with an empty value before its playFabError
    // can be set through the arrow. A response with an error in it is what callers see as not
    // successful.
    response.error = ::TQV::PlayFabService::PlayFabServiceError{};
    response.error->playFabError = std::move(error);
    onResponse(response);
    return;
  }
  CM::UserAccountInfo info;
  info.PlayFabId = _userID;
  CM::UserTitleInfo title;
  title.AvatarUrl = _saveData.AvatarId;
  title.DisplayName = _saveData.DisplayName;
  info.TitleInfo = std::move(title);
  Succeed(onResponse, CM::GetAccountInfoResult{std::move(info)});
}

void LocalFileAccountService::UpdateUserTitleDisplayName(const CM::UpdateUserTitleDisplayNameRequest& request,
                                                         Callback<CM::UpdateUserTitleDisplayNameResult> onResponse) {
  // Refused before anything is assigned, so an empty name leaves both the stored name and the file
  // as they were.
  if (request.DisplayName.empty()) return Refuse(onResponse, "/Client/UpdateUserTitleDisplayName", "the name is empty");
  _saveData.DisplayName = request.DisplayName;
  Save();
  Succeed(onResponse, CM::UpdateUserTitleDisplayNameResult{request.DisplayName});
}

void LocalFileAccountService::UpdateAvatarUrl(const CM::UpdateAvatarUrlRequest& request, Callback<CM::EmptyResult> onResponse) {
  // Unlike the name, an empty avatar is accepted and stored, and the file is written before
  // success is reported.
  _saveData.AvatarId = request.ImageUrl;
  Save();
  Succeed(onResponse, CM::EmptyResult{});
}

}  // namespace Harrowind::LocalFileService
