/*
 * Records each scripted account call instead of performing it: the arguments worth checking and
 * the callback are appended to a list, and the method returns with no answer given. A test then
 * picks an entry and calls its callback with Ok or Failed, which lets it delay, reorder or
 * withhold answers. Entries are not removed here, so the position in a list is the order of the
 * calls, and a callback remains there after it has been used.
 */
#pragma once
// Test support: an online-kind account whose login, title-data, catalogue, post-login, duplicate
// check, re-login and link calls are kept for the test to answer, in any order, and whose error
// popups are recorded with their failure action. Its reactive values may be shared with the test,
// so they outlive the account when the facade replaces it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "session/player/testing/RecordingAccountService.h"

namespace Testing {

class ScriptedAccount : public RecordingAccountService {
 public:
  template <typename T>
  using Response = TQV::PlayFabService::PlayFabServiceResponse<T>;
  using CatalogAnswer = std::function<void(const std::string&, const Response<PlayFab::ClientModels::GetCatalogItemsResult>&)>;

  // Starts as a player who is logged out, has no social connection and has no token expiry.
  struct Values {
    Rx::ReactiveProperty<bool> loggedIn{false};
    Rx::ReactiveProperty<bool> social{false};
    Rx::ReactiveProperty<std::optional<System::DateTime>> expiry{std::nullopt};
  };

  // The default argument makes a fresh set of values for each account. Passing the same pointer to
  // two accounts makes the second one continue with the first one's state and subscribers.
  explicit ScriptedAccount(std::shared_ptr<Values> values = std::make_shared<Values>()) : values(std::move(values)) {}

  std::shared_ptr<Values> values;
  std::string playFabId = "PLAYER1";
  bool duplicateDetected = false;

  // Runs parallel to logins: the keys at index i belong to the callback at index i.
  std::vector<std::vector<std::string>> loginKeys;
  std::vector<Callback<PlayFab::ClientModels::LoginResult>> logins, relogins;
  std::vector<std::pair<std::vector<std::string>, Callback<PlayFab::ClientModels::GetTitleDataResult>>> titleData;
  std::vector<std::pair<std::string, CatalogAnswer>> catalogs;
  std::vector<Callback<TQV::PlayFabService::Api::Models::PostLoginResult>> postLogins;
  struct DuplicateCheck {
    bool initial;
    std::optional<System::DateTime> expiry;
    FlagCallback answer;
  };
  std::vector<DuplicateCheck> duplicateChecks;
  // Holds both kinds of link call in one list, so a test can check the order in which a plain and
  // a forced link were tried.
  struct LinkCall {
    std::string code;
    bool force;
    FlagCallback answer;
  };
  std::vector<LinkCall> links;
  struct ErrorPopup {
    std::string message;
    Action onFail;
  };
  std::vector<ErrorPopup> errorPopups;

  std::string PlayFabMasterAccountId() const override { return playFabId; }
  bool DuplicateLoginDetected() const override { return duplicateDetected; }
  void SetDuplicateLoginDetected(bool value) override { duplicateDetected = value; }
  // Hands out a reference into the shared values, so it stays valid for as long as anyone holds
  // them, even past this account.
  Rx::ReactiveProperty<std::optional<System::DateTime>>& TokenExpiration() override { return values->expiry; }
  Rx::ReactiveProperty<bool>& IsLoggedIn() override { return values->loggedIn; }
  Rx::ReactiveProperty<bool>& HasSocialConnection() override { return values->social; }

  void Login(const std::vector<std::string>& keys, Callback<PlayFab::ClientModels::LoginResult> onResponse) override {
    loginKeys.push_back(keys);
    logins.push_back(std::move(onResponse));
  }
  // Kept apart from logins and without keys, so a test can tell a renewed login from a first one.
  void RefreshLogin(Callback<PlayFab::ClientModels::LoginResult> onResponse) override { relogins.push_back(std::move(onResponse)); }
  void GetTitleData(const TQV::PlayFabService::GetTitleDataRequestArgs& request,
                    Callback<PlayFab::ClientModels::GetTitleDataResult> onResponse) override {
    // Of the request only the keys are kept; they show which tables the caller asked for.
    titleData.emplace_back(request.PlayFabRequest.Keys, std::move(onResponse));
  }
  void GetCatalogItems(const TQV::PlayFabService::GetCatalogItemsRequestArgs& request, CatalogAnswer onResponse) override {
    catalogs.emplace_back(request.PlayFabRequest.CatalogVersion, std::move(onResponse));
  }
  void PostLogin(const TQV::PlayFabService::Api::Models::PostLoginRequest&,
                 Callback<TQV::PlayFabService::Api::Models::PostLoginResult> onResponse) override {
    postLogins.push_back(std::move(onResponse));
  }
  void CheckDuplicateLogin(bool initial, std::optional<System::DateTime> expiry, FlagCallback onResponse) override {
    duplicateChecks.push_back({initial, expiry, std::move(onResponse)});
  }
  void LinkGooglePlayService(const std::string& code, FlagCallback onResponse) override {
    // Recorded with force false, so it looks the same as a forced call that was given false.
    links.push_back({code, false, std::move(onResponse)});
  }
  void ForceLinkGooglePlayService(const std::string& code, bool force, FlagCallback onResponse) override {
    links.push_back({code, force, std::move(onResponse)});
  }
  void PopupUnrecoverableServerError(const TQV::PlayFabService::PlayFabServiceError&, Action onFail,
                                     const std::string& message) override {
    // The error itself is dropped; only the text and the failure action are kept. The action may
    // be empty, as the event loader passes nullptr, so a test should know its caller before
    // invoking it.
    errorPopups.push_back({message, std::move(onFail)});
  }

  // Answers.
  template <typename T>
  static Response<T> Ok(T result) {
    // The error comes first in a response and the result second; success is an empty error with a
    // result.
    return Response<T>{std::nullopt, std::move(result)};
  }
  template <typename T>
  static Response<T> Failed(PlayFab::PlayFabErrorCode code) {
    // Fills in only the service's error code and leaves the result empty, enough for callers that
    // branch on the code.
    TQV::PlayFabService::PlayFabServiceError error;
    PlayFab::PlayFabError service;
    service.Error = code;
    error.playFabError = service;
    return Response<T>{error, std::nullopt};
  }
};

}  // namespace Testing
