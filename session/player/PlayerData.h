#pragma once
// The player's backend state on the device: currencies and lives, the inventory, habitat and
// sticker progress, the tutorial and story variables, the daily bonus, coupon, key-collection,
// promotion-code, mini-game and coin-pot records, the sales tracker, badges, engagement and the
// leaderboard status, and the session counters. The session hub makes one when the session is
// built, again at every login (filled from the backend's combined payload) and when the player's
// data is deleted. Every change that must survive goes back to the backend as user data holding
// only its keys; a few counters travel in the local save as a compact JSON object.
//
// The load is PlayerDataLoad.cpp, the currencies and lives PlayerDataCurrencies.cpp, the writes
// PlayerDataWrites.cpp.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "records/collectibles/KeyCollectionData.h"
#include "records/collectibles/MiniGameProgress.h"
#include "records/events/VariantDataSet.h"
#include "platform/playfab/ClientModels.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/system/DateTime.h"
#include "platform/system/RecordJson.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/player/CollectibleProgress.h"
#include "session/player/CurrencyData.h"
#include "session/player/HabitatProgress.h"
#include "session/player/LeaderboardStatus.h"
#include "session/player/PlayerEngagement.h"
#include "session/player/UserInventory.h"
#include "records/store/CoinsCouponData.h"
#include "records/store/MagicPotPlayerData.h"
#include "records/store/UserSalesTracking.h"
#include "tuning/tables/TitleNewsGifts.h"

class IScaleformUI;
namespace TQV::PlayFabService::Api::Models {
struct ClearBadgesRequest;
}  // namespace TQV::PlayFabService::Api::Models

class PlayerData {
 public:
  using UserDataMap = std::map<std::string, PlayFab::ClientModels::UserDataRecord>;
  using RechargeMap = std::map<std::string, PlayFab::ClientModels::VirtualCurrencyRechargeTime>;
  using CurrencyResult = PlayFab::ClientModels::ModifyUserVirtualCurrencyResult;

  static inline const std::string CURRENCY_HE = "HE";
  static inline const std::string CURRENCY_ST = "ST";
  static inline const std::string CURRENCY_CO = "CO";
  static inline const std::string DataKey_CurrentShopSegment = "ShpSeg";
  static inline const std::string DataKey_PlayerEngagement = "LvlEng";
  static inline const std::string DataKey_SpellbookStatus = "SpellbookStatus";
  static inline const std::string DataKey_SalesTracker = "SalesTrack";
  static inline const std::string DataKey_NewsGift = "NewsGifts";
  static inline const std::string DataKey_NewsViewed = "NewsViewed";
  static inline const std::string DataKey_AF_Campaign = "AF_Campaign";
  static inline const std::string DataKey_AF_CampaignId = "AF_CampaignId";
  static inline const std::string DataKey_AvatarsUnlocked = "AvatarsUnlocked";
  static inline const std::string DataKey_SessionCount = "SessionCount";
  static inline const std::string DataKey_Interstitial = "TotalInterstitialShown";
  static inline const std::string DataKey_OFWTransacitonId = "OFWTransactionId";
  static inline const std::string DataKey_ScoreSystemMode = "ScoreSystemMode";
  static inline const std::string DataKey_MiniGameEndTime = "MiniGameEndTime";
  static inline const std::string DataKey_MiniGameKeys = "MiniGameKeys";
  static inline const std::string DataKey_PromoCode = "Promocode";
  static inline const std::string DataKey_PromoCodeRewardsReamining = "PromocodeRewardsRemainingCount";
  static inline const std::string DataKey_CoinsCoupon = "CoinsCoupon";
  static inline const std::string DataKey_GoldCartProgress = "GoldCartProgress";
  static inline const std::string DataKey_GameEventId = "GameEventId";
  static inline const std::string DataKey_KeyCollection = "KeyCollection";
  static inline const std::string DataKey_MagicPot = "MagicPot";

  // Published on the message broker whenever the badges are set.
  struct BadgeDataUpdateEvent {};
  struct IAPTimer {
    std::optional<System::DateTime> Expiration;
    std::optional<System::DateTime> StartDate;
    // Written under the store's names; the load reads the older one-letter form too.
    static constexpr auto Schema = System::Record<IAPTimer>(System::Field("Expiration", &IAPTimer::Expiration),
                                                            System::Field("StartDate", &IAPTimer::StartDate));
  };
  struct IAPTimers {
    std::map<std::string, IAPTimer> Timers;
    static constexpr auto Schema = System::Record<IAPTimers>(System::Field("Timers", &IAPTimers::Timers));
  };

  PlayerData();

  // --- fields, in the order the record declares them
  ::UserInventory UserInventory;
  ::HabitatProgress HabitatProgress;
  std::shared_ptr<::CollectibleProgress> CollectibleProgress = std::make_shared<::CollectibleProgress>();
  std::vector<std::string> AvatarsUnlocked;
  nlohmann::ordered_json CollectedStickerBooks = nlohmann::ordered_json::object();
  ::PlayerEngagement Engagement;
  std::optional<LeaderboardStatus> SpellbookStatus;
  int32_t overallWins = 0;
  int32_t overallLosses = 0;
  int32_t totalPlayTime = 0;
  int32_t numSessions = 0;
  int32_t numPurchases = 0;
  bool matchStarted = false;
  bool clickedSecondRock = false;
  int32_t lastSessionLength = 0;
  System::DateTime lastPlayerLogin;
  std::optional<System::DateTime> previousLogin;
  std::optional<System::DateTime> reactivatedDate;
  int32_t totalInterstitialShown = 0;
  bool LegacyGameUser = false;
  int32_t lifetimeCoins = 0;
  int32_t sessionEarnedCoins = 0;
  int32_t sessionSpentCoins = 0;
  Harrowind::TQV::TrackingDataSet trackingDataSet;
  Harrowind::TQV::VariantDataSetWrapper bonusLevelData;
  std::optional<UserDataMap> UserData;
  std::map<std::string, std::string> tutorialVariables;
  std::map<std::string, std::string> storyProgress;
  std::map<std::string, std::string> contentViewed;
  std::map<std::string, std::string> surveyViewed;
  std::map<std::string, std::string> NewsViewed;
  nlohmann::ordered_json dailyBonus = nlohmann::ordered_json::object();
  std::optional<KeyCollectionData> keyCollectionData;
  CoinsCouponData coinsCoupon;
  nlohmann::ordered_json promoCode = nlohmann::ordered_json::object();
  int32_t promocoderewardsremaining = 0;
  std::optional<MiniGameTuning::MiniGameProgress> miniGameProgress;
  KTZ::TQV::Playfab::MagicPotPlayerData MagicPot;
  bool usingALife = false;
  int32_t currLvlPlyrRank = 0;
  int32_t currLvlNumFriends = 0;
  System::DateTime timeStarterOfferExpires;
  std::optional<int32_t> SessionCount;
  std::map<std::string, CurrencyData> Currencies;
  Rx::ReactiveProperty<int32_t> DisplayCoinsProperty{0};
  IAPTimers iapTimers;
  std::optional<std::string> CurrentShopSegment;
  std::optional<std::string> AF_Campaign;
  std::optional<std::string> AF_CampaignId;
  UserSalesTracking SalesTracking;
  Harrowind::TQV::TitleNewsGifts TitleNewsGifts;

  // --- construction and loading
  // Nothing for a missing payload.
  void Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload* payload);
  void Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& payload) { Load(&payload); }
  // The currencies (with the tuning's lives rate) and the inventory of an inventory reply.
  void Load(const PlayFab::ClientModels::GetUserInventoryResult* result);
  void ReloadHabitat(const PlayFab::ClientModels::GetUserDataResult& result);
  // The event system has read its records from the kept user data.
  void LoadDone() { UserData.reset(); }
  // The local form of the session counters ("pd" of the local save).
  nlohmann::ordered_json Save() const;
  void Load(const nlohmann::ordered_json* node);

  // --- typed readers of the kept user data; the fallback when the key is missing
  // The default also when the text is empty or does not read ("Could not read " and the key).
  template <typename T>
  T LoadObject(const std::string& key, T defaultValue) const {
    const std::string* text = UserDataText(key);
    if (!text || text->empty()) return defaultValue;
    T parsed{};
    if (System::TryFromJsonText(*text, parsed)) return parsed;
    LogCouldNotRead(key);
    return defaultValue;
  }
  void LoadDictionary(const std::string& key, std::map<std::string, std::string>& target) const;
  void LoadDictionary(const std::string& key, const std::function<void(std::map<std::string, std::string>)>& action) const;
  int32_t LoadInt(const std::string& key, int32_t defaultValue) const;
  double LoadDouble(const std::string& key, double defaultValue) const;
  int64_t LoadLong(const std::string& key, int64_t defaultValue) const;
  void LoadDateTime(const std::string& key, System::DateTime& target, const System::DateTime& fallback) const;
  std::optional<System::DateTime> LoadDate(const std::string& key) const;

  // --- read accessors
  const NotificationBadgeData& Badges() const { return _badges; }
  void SetBadges(NotificationBadgeData badges);
  static bool hasCollectibleBadge();
  static bool hasAvatarBadge();
  static System::DateTime currentLoginTime();
  int32_t HighestLevelCompleted() const { return _highestLevelCompleted; }
  void SetHighestLevelCompleted(int32_t value);
  double TimeTillStarterOfferExpiresSeconds() const;
  bool IsFirstSessionSinceLocalMidnight() const;
  bool IsMagicPotActive() const;
  // Never full without the pot's tuning, so that nothing counts as collected then.
  bool IsMagicPotFull() const;
  // Active, not full, and the selected level never completed: a first-time win fills the pot.
  bool IsMagicPotApplicableOnLevel() const;
  KeyCollectionData& GetKeyCollectionData();
  const nlohmann::ordered_json& GetDailyBonus() const { return dailyBonus; }
  CoinsCouponData& GetCoinsCoupon() { return coinsCoupon; }
  const nlohmann::ordered_json& GetPromoCodes() const { return promoCode; }
  std::optional<IAPTimer> GetIAPTimer(const std::string& key) const;
  void SetIAPTimer(const std::string& key, const IAPTimer& timer) { iapTimers.Timers[key] = timer; }
  void SessionStart() {
    sessionEarnedCoins = 0;
    sessionSpentCoins = 0;
  }
  static IScaleformUI* sfUI();
  bool MaxLivesUpgraded() const { return _maxLivesUpgraded; }
  void SetMaxLivesUpgraded(bool value) { _maxLivesUpgraded = value; }
  int32_t NumHammers() const { return _numHammers; }
  void SetNumHammers(int32_t value) { _numHammers = value < 0 ? 0 : value; }
  bool PurchasedStarterPack() const { return _purchasedStarterPack; }
  void SetPurchasedStarterPack(bool value) { _purchasedStarterPack = value; }
  bool ShownPlayerUpgradeLivesPrompt() const { return _shownPlayerUpgradeLivesPrompt; }
  void SetShownPlayerUpgradeLivesPrompt(bool value) { _shownPlayerUpgradeLivesPrompt = value; }
  bool IsFirstInstall() const { return _firstInstall; }
  void SetIsFirstInstall(bool value) { _firstInstall = value; }
  int32_t GetCurrLvlPlayerRank() const { return currLvlPlyrRank; }
  int32_t GetCurrLvlNumFriends() const { return currLvlNumFriends; }
  int32_t LifetimeCoins() const { return lifetimeCoins; }
  int32_t SessionSpentCoins() const { return sessionSpentCoins; }
  int32_t SessionEarnedCoins() const { return sessionEarnedCoins; }

  // --- currencies and lives (PlayerDataCurrencies.cpp)
  void Load(const std::map<std::string, int32_t>* currencies, const RechargeMap* rechargeTimes, int32_t livesRate);
  void SetCurrencyData(const std::string& code, int32_t amount, int32_t rate, int32_t max, int64_t timestamp);
  static int32_t GetRechargeRate(const std::string& code);
  int32_t GetCurrencyValue(const std::string& code) const;
  int32_t TotalCoins() const { return GetCurrencyValue(CURRENCY_CO); }
  // The observable balances; nothing without the currency.
  Rx::ReactiveProperty<int32_t>* CoinsProperty();
  Rx::ReactiveProperty<int32_t>* StarsProperty();
  void AddCurrency(const std::string& code, int32_t amount);
  void SubtractCurrency(const std::string& code, int32_t amount);
  void AddStars(const std::string& code, int32_t amount);
  void LoadBalance(const CurrencyResult& result);
  void LoadBalance(const std::map<std::string, CurrencyResult>& results);
  void LoadBalanceChanges(const CurrencyResult& result);
  void LoadBalanceChanges(const std::map<std::string, CurrencyResult>& results);
  int32_t DisplayCoins() const { return DisplayCoinsProperty.Value(); }
  void SetDisplayCoins(int32_t value);
  int32_t Lives() const;
  void SetLives(int32_t value);
  int32_t NextLivesRechargeTimestamp() const;
  int32_t SecondsToNextLifeRecharge() const;
  int32_t GetMaxNumLives() const;
  bool isAtMaxLives() const;
  int32_t numLivesToMax() const;
  bool UnlimitedLives();
  int32_t UnlimitedLivesTimeRemaining();
  // Adds one life when the next charge is due.
  void UpdateLivesTimer();
  // A level has really started: takes a life when there is one.
  bool CreditALife();
  // A level was won: gives its life back.
  void DebitALife();
  void RefillLives();
  bool isUsingALife() const { return usingALife; }

  // --- writes to the backend (PlayerDataWrites.cpp); each sends only its keys
  void SetTutorialVariable(const std::string& name, const std::string& value);
  void RemoveTutorialVariable(const std::string& name);
  void SaveTutorialProgress();
  std::string GetTutorialVariable(const std::string& name) const;
  std::vector<std::string> GetTutorialKeys() const;
  void ResetAllTutorial() { tutorialVariables.clear(); }
  void SetStorylVariable(const std::string& name, const std::string& value);
  std::string GetStorylVariable(const std::string& name) const;
  bool GetStoryAvaliable(const std::string& key) const;
  void ResetSaveDailyBonus(int32_t day, int32_t week, int32_t rewardDay, const std::string& prizeType);
  void SaveDailyBonusTime(int64_t timestamp, int32_t day, int32_t week, int32_t rewardDay, const std::string& prizeType);
  bool IsDailyBonusEnabled() const;
  static int64_t GetNextBonusTimeLeft();
  void SaveCoinsCouponData(bool enable, int64_t endDate, int32_t nextDay);
  void SaveKeyCollection(int64_t nextTime, int64_t endTime);
  void SavePromoCode(const std::string& codeId, int32_t value, int32_t pendingRewards);
  void ResetMiniGame(int32_t keys, int32_t time);
  void SaveMiniGameEndTime(int64_t endTime);
  void SaveMiniGameProgress();
  void SaveMagicPot();
  void SaveBonusLevelData();
  void SetContentViewed(const std::string& key);
  bool GetContentViewed(const std::string& key) const;
  void SetSurveyViewed(const std::string& key);
  bool GetSurveyViewed(const std::string& key) const;
  void SetWelcomeBackLoginTime();
  // The skill score's mode name: "Easy", "Medium" or "Hard".
  void SetScoreSystemMode(const std::string& modeName);
  void SetSpellBookEventVersion(const std::string& version);
  void SetRemoveAdSale(int32_t value);
  void SaveOFWTransaction(const std::string& id);
  void SavePurchaseData();
  void SaveUserProperties();
  void InterstitialShown();
  // The attribution service's campaign name and id, each nothing when it has none.
  void UpdateAppsFlyerCampaign(const std::optional<std::string>& campaign, const std::optional<std::string>& campaignId);
  void TrackFeatureSalePurchase(const std::string& saleId, const std::string& productId);
  void TrackFeatureSalePopupViewed(const std::string& saleId);
  void TrackOneTimeOfferItemPurchase(const std::string& sequenceId, const std::string& productId);
  void TrackOneTimeOfferPopupViewed(const std::string& sequenceId, int32_t offerIndex);
  void SavePlayerData(const std::map<std::string, std::string>& data);
  // Asks the backend to clear badges; a successful reply's badges replace the record's.
  void ClearNotificationBadges(const TQV::PlayFabService::Api::Models::ClearBadgesRequest& request);

 private:
  // The kept user data's text of the key, or nothing.
  const std::string* UserDataText(const std::string& key) const;
  static void LogCouldNotRead(const std::string& key);
  // One user-data write of these keys; the success line is logged when the reply succeeds.
  static void Send(std::map<std::string, std::string> data, bool showRetryPrompt, std::optional<std::string> successLine);
  void SendSalesTracking();
  void ProcessExpiredSales();

  NotificationBadgeData _badges;
  bool _maxLivesUpgraded = false;
  int32_t _highestLevelCompleted = 0;
  int32_t _numHammers = 0;
  bool _purchasedStarterPack = false;
  bool _shownPlayerUpgradeLivesPrompt = false;
  bool _firstInstall = true;
};
