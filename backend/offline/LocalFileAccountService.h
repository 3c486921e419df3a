#pragma once
// The offline account: answers every account call at once, inside the call, from a local account
// whose id and creation date stand in the stored settings and whose data stand in the encrypted
// "userdata.dat". The live balances and items are the session's player data; Save copies them
// into the file. Operations the offline account does not offer throw NotImplementedException.
//
// The file holds the player's progress, so the login never replaces one: a file without its
// settings goes on under the id it keeps; a named account whose file is empty or gone starts anew
// with a line saying so; a file that cannot be read is moved aside with a line naming it and what
// is wrong, and the login error popup offers a new game in its place (or to quit).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/grants/GrantRules.h"
#include "backend/offline/LocalSaveData.h"
#include "backend/offline/OfflineGrantLedger.h"
#include "session/account/IAccountService.h"

class InventoryItem;

namespace Harrowind::LocalFileService {

class LocalFileAccountService : public IAccountService {
 public:
  static constexpr const char* Prefs_AccountId = "Offline_AccountId";
  static constexpr const char* Prefs_AccountCreateDate = "Offline_AccountCreated";

  // Published when the account file could not be read, before the login error popup opens: a run
  // with nobody to answer the popup ends on it.
  struct LoginFailedEvent {
    std::string file;
    std::string reason;
  };

  LocalFileAccountService() = default;

  // --- profile and session state
  // Kept in the account file; the setters change the session's copy, the two profile calls
  // below write it.
  std::string displayName() const override { return _saveData.DisplayName; }
  void SetDisplayName(const std::string& value) override { _saveData.DisplayName = value; }
  std::string avatarID() const override { return _saveData.AvatarId; }
  void SetAvatarID(const std::string& value) override { _saveData.AvatarId = value; }
  std::string countryName() const override { return {}; }
  void SetCountryName(const std::string&) override {}
  System::DateTime playerFirstLoginTime() const override { return _playerCreatedTime; }
  System::DateTime playerCreatedTime() const override { return System::DateTime::UtcNow(); }
  std::optional<System::DateTime> playerLastLoginTime() const override { return _playerLastLoginTime; }
  const PlayFab::ClientModels::PlayerProfileModel* GetCurrentPlayerProfile() const override { return nullptr; }
  std::string UserId() const override { return _userID; }
  std::string SavedUserId() const override { return "LocalSave"; }
  std::string PlayFabTitleId() const override { return "NOPLAYFAB"; }
  std::string PlayerCountryCode() const override { return "NOCOUNTRY"; }
  float LoginTimeStamp() const override { return _loginTimeStamp; }
  System::DateTime GetLoginServerTime() const override { return _playerCurrLoginTime; }
  std::string SessionTicket() const override { return {}; }
  const ::TQV::PlayFabService::TreatmentAssignment& treatmentAssignment() const override { return _treatmentAssignment; }
  bool DuplicateLoginDetected() const override { return _duplicateLoginDetected; }
  void SetDuplicateLoginDetected(bool value) override { _duplicateLoginDetected = value; }
  bool PendingAccountDeletion() const override { return false; }
  std::string PlayFabMasterAccountId() const override { return {}; }
  std::string AccountSettingsDisplay() const override { return {}; }
  Rx::ReactiveProperty<std::optional<System::DateTime>>& TokenExpiration() override { return _tokenExpiration; }
  Rx::ReactiveProperty<bool>& IsLoggedIn() override { return _isLoggedIn; }
  Rx::ReactiveProperty<bool>& HasSocialConnection() override { return _hasSocialConnection; }
  bool AllowRequestQueue() const override { return false; }
  void SetAllowRequestQueue(bool) override {}

  // --- what the offline account answers itself
  void Save() override;
  void SetDefaultRequestParameter(const std::string&, const System::Json&) override {}
  void Login(std::function<void(const PlayFab::ClientModels::LoginResult&)> onResponse) override;
  void CheckIOSDeviceChange(std::function<void(bool)>) override {}
  void GetUserData(const std::vector<std::string>& Keys, Callback<PlayFab::ClientModels::GetUserDataResult> onResponse) override;
  void UpdateUserData(const ::TQV::PlayFabService::UpdateUserDataRequestArgs& requestArgs,
                      Callback<PlayFab::ClientModels::UpdateUserDataResult> onResponse) override;
  void GetUserReadOnlyData(const std::vector<std::string>& keys,
                           Callback<PlayFab::ClientModels::GetUserDataResult> onResponse) override;
  void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult> onResponse) override;
  void PurchaseItem(const ::TQV::PlayFabService::PurchaseItemRequestArgs& requestArgs,
                    Callback<PlayFab::ClientModels::PurchaseItemResult> onResponse) override;
  void ConsumeItem(const ::TQV::PlayFabService::ConsumeItemRequestArgs& requestArgs,
                   Callback<PlayFab::ClientModels::ConsumeItemResult> onResponse) override;

  // --- outside the interface
  void UpdateUserReadOnlyData(const ::TQV::PlayFabService::UpdateUserDataRequestArgs& requestArgs,
                              Callback<PlayFab::ClientModels::UpdateUserDataResult> onResponse = {});
  PlayFab::ClientModels::GetUserDataResult GetUserData(const std::vector<std::string>& keys) const;
  PlayFab::ClientModels::GetUserDataResult GetUserReadOnlyData(const std::vector<std::string>& keys) const;
  bool Load();
  void WriteToDisk();
  void SaveNewUser() { WriteToDisk(); }
  static std::map<std::string, PlayFab::ClientModels::UserDataRecord> CreatePlayFabUserData(
      const std::map<std::string, UserDataRecord>& data);
  static std::vector<PlayFab::ClientModels::ItemInstance> CreateItemInstances(const std::vector<InventoryItem>& items);
  static PlayFab::ClientModels::ItemInstance CreateFromInventoryItem(const InventoryItem& item);
  void DeletePlayer(FlagCallback onResponse = {});
  // Debug answers mirroring the backend's cheat functions; nothing in the game calls them.
  void CheatSetCurrency(int32_t amount, const std::string& currencyCode,
                        Callback<::TQV::PlayFabService::Api::Models::CheatSetCurrencyResult> onResponse = {});
  void CheatBuyIAPItem(const std::string& storeProductId, const std::string& catalogVersion,
                       Callback<::TQV::PlayFabService::Api::Models::CheatBuyIAPItemResult> onResponse = {});
  // A stamp above 999 ms stores the offset from now; any other clears the sales-time keys.
  void CheatQASalesTime(int64_t timestampMs,
                        Callback<::TQV::PlayFabService::Api::Models::CheatQASalesTimeResult> onResponse = {});
  // Clears the stickers of every book, or of one book; with a tier, sets that book's stickers to it.
  void CheatClearCollectibles(const ::TQV::PlayFabService::Api::Models::CheatClearCollectiblesRequest& request,
                              Callback<::TQV::PlayFabService::Api::Models::CheatClearCollectiblesResult> onResponse = {});
  const SaveData& saveData() const { return _saveData; }
  // Debug grant for unattended runs: above 0, every inventory answer holds unlimited lives for
  // that many seconds from the answer on. Nothing in the game sets it.
  static inline int32_t debugUnlimitedLivesSeconds = 0;

  // Grants one catalogue item (or bundle) into the session player's inventory by the offline
  // grant rules; the items made or extended.
  std::vector<InventoryItem> GrantItemsToUser(const std::string& itemId);
  // The account as the shared grant rules see it: the session's player state and this file's data.
  OfflineGrantLedger GrantLedger();

  // The built-in catalogue, whole, as the backend serves it.
  void GetCatalogItems(
      const ::TQV::PlayFabService::GetCatalogItemsRequestArgs& requestArgs,
      std::function<void(const std::string&,
                         const ::TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::GetCatalogItemsResult>&)>
          onResponse) override;

  // --- what the offline account does not offer: Unoffered throws for every operation not
  // declared here; a link fails as an answer, and the title-keys login names itself.
  void Login(const std::vector<std::string>& titleKeys, Callback<PlayFab::ClientModels::LoginResult> onResponse) override;
  void LinkFacebook(const std::string& accessToken, FlagCallback onResponse) override;

  // --- the leaderboards, the advert reward, reward grants and support items
  void GetClashofLeaderboard(const std::string& statisticName,
                             std::function<void(const LeaderboardResponse&, const std::string&)> callback) override;
  void GetLeaderBoard_EGL(const std::string& leaderboardId, std::optional<int32_t> version,
                          std::function<void(const LeaderboardResponse&, const std::string&)> onResponse) override;
  void GetWatchAdReward(const ::TQV::PlayFabService::Api::Models::WatchAdRewardRequest& request, FlagCallback onResponse) override;
  void GrantReward(const ::TQV::PlayFabService::Api::Models::GrantRewardRequest& request,
                   Callback<::TQV::PlayFabService::Api::Models::GrantRewardResult> onResponse) override;
  void ClaimSupportItems(const ::TQV::PlayFabService::Api::Models::ClaimSupportItemsRequest& request,
                         Callback<::TQV::PlayFabService::Api::Models::ClaimSupportItemsResult> onResponse) override;

  // --- the cloud functions, answered at once from the local account (LocalFileAccountServiceAnswers.cpp)
  void LevelComplete(const ::TQV::PlayFabService::Api::Models::LevelCompleteRequest& request,
                     Callback<::TQV::PlayFabService::Api::Models::LevelCompleteResult> onResponse) override;
  void LevelStart(const ::TQV::PlayFabService::Api::Models::LevelStartRequest& request,
                  Callback<::TQV::PlayFabService::Api::Models::LevelStartResult> onResponse) override;
  void PostLogin(const ::TQV::PlayFabService::Api::Models::PostLoginRequest& request,
                 Callback<::TQV::PlayFabService::Api::Models::PostLoginResult> onResponse) override;
  void ClaimEventRewards(const ::TQV::PlayFabService::Api::Models::ClaimEventRewardRequest& request,
                         Callback<::TQV::PlayFabService::Api::Models::ClaimEventRewardResult> onResponse) override;
  void ClaimWelcomeBackRewards(const ::TQV::PlayFabService::Api::Models::ClaimWelcomeBackRewardsRequest& request,
                               FlagCallback onResponse) override;
  void ClaimSurveyRewards(const ::TQV::PlayFabService::Api::Models::ClaimSurveyRewardRequest& request,
                          FlagCallback onResponse) override;
  void ClaimMiniGameRewards(const ::TQV::PlayFabService::Api::Models::ClaimMiniGameRewardRequest& request,
                            FlagCallback onResponse) override;
  void ClaimDailyRewards(const ::TQV::PlayFabService::Api::Models::ClaimDailyRewardsRequest& request,
                         FlagCallback onResponse) override;
  void ClaimCollectiblesCompleteReward(
      const ::TQV::PlayFabService::Api::Models::ClaimCollectiblesCompleteRewardRequest& request,
      Callback<::TQV::PlayFabService::Api::Models::ClaimCollectibleCompleteResult> onResponse) override;
  void RefillLives(int32_t cost, const std::string& currencyCode,
                   Callback<::TQV::PlayFabService::Api::Models::RefillLivesResult> onResponse) override;
  void AddLives(int32_t amount, Callback<::TQV::PlayFabService::Api::Models::AddLivesResult> onResponse) override;
  void PurchaseExtraMoves(int32_t purchaseCount, int32_t cost, const std::string& currencyCode,
                          Callback<::TQV::PlayFabService::Api::Models::PurchaseExtraMovesResult> onResponse) override;
  void SaveHabitatProgress(const ::TQV::PlayFabService::Api::Models::SaveHabitatProgressRequest& request,
                           FlagCallback onResponse) override;
  void SpendCurrency(int32_t amount, const std::string& currencyCode,
                     Callback<::TQV::PlayFabService::Api::Models::SpendCurrencyResult> onResponse) override;
  void ClearBadges(const ::TQV::PlayFabService::Api::Models::ClearBadgesRequest& request,
                   Callback<::TQV::PlayFabService::Api::Models::ClearBadgesResult> onResponse) override;
  void GrantCollectibleReward(const ::TQV::PlayFabService::Api::Models::GrantCollectibleRewardRequest& request,
                              Callback<::TQV::PlayFabService::Api::Models::GrantCollectibleRewardResult> onResponse) override;
  void CheatAddCurrency(const ::TQV::PlayFabService::Api::Models::CheatAddCurrencyRequest& request,
                        Callback<::TQV::PlayFabService::Api::Models::CheatAddCurrencyResult> onResponse) override;
  // Checks the receipt against the test store's record (this account's, that product, not yet
  // redeemed), then grants the product's bundle and records the transaction and the purchase
  // dates in one save.
  void RedeemStorePurchase(const ::TQV::PlayFabService::Api::Models::RedeemStorePurchaseRequest& request,
                           Callback<::TQV::PlayFabService::Api::Models::RedeemStorePurchaseResult> onResponse) override;
  // --- the profile (LocalFileAccountServiceProfile.cpp). The only account offline is the
  // player's own: the name lookup finds it under its display name and nothing else.
  void GetAccountInfo(const PlayFab::ClientModels::GetAccountInfoRequest& request,
                      Callback<PlayFab::ClientModels::GetAccountInfoResult> onResponse) override;
  void UpdateUserTitleDisplayName(const PlayFab::ClientModels::UpdateUserTitleDisplayNameRequest& request,
                                  Callback<PlayFab::ClientModels::UpdateUserTitleDisplayNameResult> onResponse) override;
  void UpdateAvatarUrl(const PlayFab::ClientModels::UpdateAvatarUrlRequest& request,
                       Callback<PlayFab::ClientModels::EmptyResult> onResponse) override;
  // The read-only key of the redeemed transaction ids (a JSON list).
  static constexpr const char* RedeemedTransactionsKey = "IAPTransactions";
  // The read-only key of the last redeemed purchase: its transaction, its coins and the coins the
  // coin pot paid with it, and whether the coupon has doubled it.
  static constexpr const char* LastRedeemedPurchaseKey = "LastIAPRedeemed";
  // "GrantReward" ids: the coin pot's reports what its purchase paid; the coupon's pays the coins of
  // the last purchase once more while the stored coupon is active.
  static constexpr const char* MagicPotRewardId = "MagicPotCoins";
  static constexpr const char* CoinsCouponRewardId = "CoinsCoupon";

 protected:
  // Throws NotImplementedException naming the offline account and the operation.
  void Unoffered(const char* operation) override;

 private:
  void TakeSessionPlayer();
  // The shared grant rule of the function over this account; with stagedCurrencies the currency
  // changes are only reported, for callers that apply them themselves.
  Grants::GrantAnswer RunGrantRule(const std::string& function, const System::Json& parameters, bool stagedCurrencies = false);
  // The rule run, its grants saved and the caller answered true; refused under the operation's name.
  void AnswerFlagByRule(const std::string& function, const System::Json& parameters, const std::string& operation,
                        const FlagCallback& onResponse);
  bool MakeNewAccount();
  // The id and creation time of a returning player: the record's, else the stored settings', else
  // new ones; the settings and the record are brought in line.
  void ReadStoredAccount();
  // Each progress record that no longer reads is kept aside beside the account file with one
  // line, then rebuilt (the levels, from the level counts) or removed for the game to start
  // afresh; the account file is written when any was. Whether any was
  // (LocalFileAccountServiceRecords.cpp).
  bool KeepBrokenRecords();
  // The older save's levels, coins, lives and hammers, when they wait for the account, taken into
  // it and the waiting record cleared (LocalFileAccountServiceTakeover.cpp).
  void TakeOverOlderSave();
  // The guarded steps of the login, once the record is in memory.
  void FinishLogin(bool newlyCreated, const std::function<void(const PlayFab::ClientModels::LoginResult&)>& onResponse);
  void RecordLoginDate();
  // Whole days between the login before this one, as the account recorded it, and this login.
  int32_t AccountAbsenceDays() const;
  // An account file that could not be read: the line, the file moved aside, the popup.
  void OnUnreadableFile(const std::string& reason, std::function<void(const PlayFab::ClientModels::LoginResult&)> onResponse);
  static PlayFab::ClientModels::GetUserDataResult GetUserDataCommon(const std::vector<std::string>& keys, const UserData& data);
  static void UpdateUserDataCommon(UserData& data, const ::TQV::PlayFabService::UpdateUserDataRequestArgs* args);
  // Coins the account pays with a purchase beside its bundle: the stored coin pot's, capped, when
  // the product is the pot and the pot is active; the pot is then stored as bought.
  int32_t PayMagicPot(const std::string& productId, ::TQV::PlayFabService::UpdateUserDataRequestArgs& userChanges);

  System::DateTime _playerCreatedTime;
  std::optional<System::DateTime> _playerLastLoginTime;
  System::DateTime _playerCurrLoginTime;
  std::optional<System::DateTime> _previousLoginDate;
  float _loginTimeStamp = 0;
  std::string _userID;
  Rx::ReactiveProperty<std::optional<System::DateTime>> _tokenExpiration{std::nullopt};
  Rx::ReactiveProperty<bool> _isLoggedIn{false};
  Rx::ReactiveProperty<bool> _hasSocialConnection{false};
  SaveData _saveData;
  ::TQV::PlayFabService::TreatmentAssignment _treatmentAssignment;
  bool _duplicateLoginDetected = false;
  // Lets a popup's answer, which may come after the service is gone, find it or nothing.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Harrowind::LocalFileService
