#pragma once
// The online account: every account call answered by the backend service. Logins, links and a few
// reads go to the backend client directly; cloud functions and the plain data operations go
// through the request queue, which retries what the player asks to retry. Every failure ends in
// the error handling here: crash reports, the lost-connection popup with its try-again, the
// duplicate-login message and the unrecoverable-error popup.
//
// Secrets stay out of every log, breadcrumb and report: the device identifier (the device login's
// only credential), the session ticket and the games-provider code.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/online/LevelResultOutbox.h"
#include "backend/online/PlayFabServiceQueue.h"
#include "platform/playfab/ClientModels.h"
#include "platform/playfab/PlayFabRestClient.h"
#include "session/account/IAccountService.h"

namespace TQV::PlayFabService {

class PlayFabService : public IAccountService, public IPlayFabServiceQueueListener {
 public:
  static constexpr int32_t INSUFFICIENT_FUNDS = 1000;
  static constexpr int32_t UNKNOWN_TUNING_REVISION = 1001;
  static constexpr int32_t DUPLICATE_LOGIN = 1002;

  static constexpr const char* DeviceIdKey = "DeviceUniqueID";

  // Published after every successful inventory read, before its caller hears of it.
  struct UserInventoryEvent {
    PlayFab::ClientModels::GetUserInventoryResult result;
  };
  // Published by the backend data loader when its loading is done.
  struct TuningDataDownloaded {
    bool isFirstLogin = false;
  };

  // The service's address from the command line; the stored setting "backend-address" serves
  // without it, and with neither the title's own address is used.
  static inline std::string commandLineBackendAddress;
  static PlayFab::PlayFabSettings ConfiguredSettings();

  // Over the configured backend.
  PlayFabService();
  explicit PlayFabService(std::unique_ptr<PlayFab::IPlayFabClient> client, std::string titleId = {});
  ~PlayFabService() override;

  // --- profile and session state
  std::string displayName() const override { return displayName_; }
  void SetDisplayName(const std::string& value) override { displayName_ = value; }
  std::string avatarID() const override { return avatarID_; }
  void SetAvatarID(const std::string& value) override { avatarID_ = value; }
  std::string countryName() const override { return countryName_; }
  void SetCountryName(const std::string& value) override { countryName_ = value; }
  System::DateTime playerFirstLoginTime() const override { return playerFirstLoginTime_; }
  System::DateTime playerCreatedTime() const override { return playerCreatedTime_; }
  std::optional<System::DateTime> playerLastLoginTime() const override { return playerLastLoginTime_; }
  const PlayFab::ClientModels::PlayerProfileModel* GetCurrentPlayerProfile() const override {
    return currentPlayerProfile_ ? &*currentPlayerProfile_ : nullptr;
  }
  std::string UserId() const override { return userId_; }
  std::string SavedUserId() const override;
  std::string PlayFabTitleId() const override { return titleId_; }
  // Empty when the profile names no country.
  std::string PlayerCountryCode() const override;
  float LoginTimeStamp() const override { return LoginTimeStamp_; }
  System::DateTime GetLoginServerTime() const override { return playerCurrLoginTime_; }
  std::string SessionTicket() const override { return sessionTicket_; }
  const TreatmentAssignment& treatmentAssignment() const override { return treatmentAssignment_; }
  bool DuplicateLoginDetected() const override { return DuplicateLoginDetected_; }
  void SetDuplicateLoginDetected(bool value) override { DuplicateLoginDetected_ = value; }
  bool PendingAccountDeletion() const override { return false; }
  std::string PlayFabMasterAccountId() const override { return playFabMasterAccountId_; }
  std::string AccountSettingsDisplay() const override { return playFabMasterAccountId_; }
  Rx::ReactiveProperty<std::optional<System::DateTime>>& TokenExpiration() override { return TokenExpiration_; }
  Rx::ReactiveProperty<bool>& IsLoggedIn() override { return IsLoggedIn_; }
  Rx::ReactiveProperty<bool>& HasSocialConnection() override { return HasSocialConnection_; }
  bool AllowRequestQueue() const override { return requestQueue.AllowRequestQueue; }
  void SetAllowRequestQueue(bool value) override { requestQueue.AllowRequestQueue = value; }
  size_t PendingLevelResults() const override { return levelResults.Pending(); }

  // --- every account operation: logins, links and the session (PlayFabService.cpp); player data,
  // inventory, catalogue, purchases and the cloud functions (PlayFabServiceData.cpp); the profile
  // (PlayFabServiceProfile.cpp); leaderboards and statistics (PlayFabServiceLeaderboards.cpp); the
  // error popups (PlayFabServiceErrors.cpp).
  DW_ACCOUNT_OPERATIONS(DW_ACCOUNT_OPERATION_OVERRIDE)

  // The country leaderboard's statistic for the player's country.
  std::string CountryStatisticName() const;

  // --- errors
  void OnPlayFabServiceRequestError(const PlayFabServiceError& error, PlayFabApiRequest& request,
                                    const PlayFabApiRequestArgs& args, std::function<void()> retryRequest) override;
  std::optional<bool> PlayFabServiceCanRetryRequest(const PlayFabServiceError&) override { return std::nullopt; }
  void PlayFabServiceLogException(const std::exception& exception) override;
  // Reports one service error to the log and the crash reporter under the operation's name.
  static void OnPlayFabError(const PlayFab::PlayFabError& error, const std::string& api);
  // The retries the open lost-connection popup's try-again sends.
  size_t PendingRetries() const { return pendingRetries_.size(); }

  const std::vector<PlayFab::ClientModels::FriendInfo>& friends() const { return _friends; }
  PlayFab::IPlayFabClient& Client() { return *client_; }

  PlayFabServiceQueue requestQueue;
  // Level results kept until the backend has them.
  LevelResultOutbox levelResults;

  // Whether a failed call may go through later: no answer, a lost connection, a throttle, a fault
  // of the backend or a lapsed login; a refusal of the call itself will not change.
  bool MayGoThroughLater(const PlayFabServiceError& error) const;

 private:
  using LoginCallback = Callback<PlayFab::ClientModels::LoginResult>;

  PlayFab::ClientModels::GetPlayerCombinedInfoRequestParams CombinedInfoRequest(const std::vector<std::string>& titleKeys) const;
  void LoginAndroid(const PlayFab::ClientModels::GetPlayerCombinedInfoRequestParams& info, LoginCallback callback, bool refresh);
  void LoginGooglePlayServices(const PlayFab::ClientModels::GetPlayerCombinedInfoRequestParams& info, const std::string& code,
                               LoginCallback callback, bool refresh);
  void LoginSuccess(PlayFab::ClientModels::LoginResult result, const LoginCallback& callback, const std::string& provider,
                    bool refresh);
  // The rest of a login's success, once the level results kept from before have had their chance.
  void FinishLogin(const PlayFab::ClientModels::LoginResult& result, const LoginCallback& callback, const std::string& provider,
                   bool refresh);
  // The login's player data, read-only data and inventory read again.
  void RefreshPayload(const PlayFab::ClientModels::LoginResult& result,
                      std::function<void(const PlayFab::ClientModels::LoginResult&)> done);
  void RefreshSuccess(const PlayFab::ClientModels::LoginResult& result, const LoginCallback& callback);
  void CheckOldAccount(const std::string& masterId, const std::string& titleId);
  void FetchFriends();
  // The device identifier of the device login, made once and kept.
  static std::string DeviceId();

  // The direct-call error road: the caller hears first, then the report, then the retry popup.
  template <typename T>
  void ErrorHandler(const PlayFab::PlayFabError& error, const Callback<T>& callback, Action retry, const std::string& api) {
    const auto wrapped = PlayFabApiRequest::CreateError(error);
    if (callback) {
      PlayFabServiceResponse<T> response;
      response.error = wrapped;
      callback(response);
    }
    OnPlayFabError(error, api);
    PopupRetryLostConnection(*wrapped, std::move(retry));
  }
  void Link(const std::string& api, const std::string& failureLog, FlagCallback callback,
            std::function<void(std::function<void()> ok, std::function<void(const PlayFab::PlayFabError&)> fail)> send,
            Action retry);
  void DuplicateLogin();
  void SendLostConnectionEvent(const PlayFabServiceError& error);
  void RunPendingRetries();
  // Every answer that comes through tells the waiting level results that the backend is reached.
  template <typename Request, typename Args, typename T>
  void Queue(Args args, Callback<T> callback) {
    const std::weak_ptr<bool> alive = alive_;
    Callback<T> reached = [this, alive, callback = std::move(callback)](const PlayFabServiceResponse<T>& response) {
      if (callback) callback(response);
      if (response.IsSuccess() && !alive.expired()) levelResults.BackendReached();
    };
    requestQueue.Send(std::make_shared<Request>(std::move(args), std::move(reached)));
  }

  std::unique_ptr<PlayFab::IPlayFabClient> client_;
  std::string titleId_;
  std::string displayName_;
  std::string avatarID_;
  std::string countryName_;
  std::string accountId_;
  std::string userId_;
  float LoginTimeStamp_ = 0.0f;
  System::DateTime playerCurrLoginTime_;
  std::optional<System::DateTime> playerLastLoginTime_;
  System::DateTime playerFirstLoginTime_;
  System::DateTime playerCreatedTime_;
  std::optional<PlayFab::ClientModels::PlayerProfileModel> currentPlayerProfile_;
  Rx::ReactiveProperty<std::optional<System::DateTime>> TokenExpiration_{std::nullopt};
  Rx::ReactiveProperty<bool> IsLoggedIn_{false};
  Rx::ReactiveProperty<bool> HasSocialConnection_{false};
  std::string sessionTicket_;
  TreatmentAssignment treatmentAssignment_;
  bool DuplicateLoginDetected_ = false;
  std::string playFabMasterAccountId_;
  std::vector<PlayFab::ClientModels::FriendInfo> _friends;
  // Retries whose popup was refused while another lost-connection popup stood open.
  std::vector<Action> pendingRetries_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace TQV::PlayFabService
