#pragma once
// The one place through which the game reports what the player does: it starts the product-
// analytics client after every login, keeps the player's user properties there, and fans events
// out to event forwarding and the social network. While the account is kid-safe no behavioural
// event or user property leaves the device; the first-install reports still go out.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/playfab/LoginModels.h"
#include "platform/engine/Ref.h"
#include "platform/system/Object.h"
#include "platform/vendors/TestStore.h"
#include "session/hub/UpdateUserProperties.h"

namespace KTZ::InternalTools {
class AppsFlyerObjectScript;
}

class AmplitudeWrapper : public Engine::Cloneable<AmplitudeWrapper, Engine::MonoBehaviour> {
 public:
  using Properties = std::map<std::string, System::Object>;
  using UpdateUserProperties = ::UpdateUserProperties;

  // The product-analytics key; a stored setting of that name replaces it.
  static constexpr const char* DefaultApiKey = "5e0d3c2b1a9f8e7d6c5b4a3f2e1d0c9b";
  static constexpr const char* ApiKeySetting = "analytics-key";
  static constexpr const char* AppNameSetting = "analytics-app-name";
  static constexpr const char* DefaultAppName = "Dwimbles Thistlewick";

  static inline Engine::Ref<AmplitudeWrapper> instance;

  std::string ABtestId;
  std::string ABtestName;
  bool NewlyCreatedAccount = false;
  std::vector<std::string> cindralEventNames;
  // The backend login result; its treatment assignment carries the A/B test variants.
  std::optional<PlayFab::ClientModels::LoginResult> result;
  // The install attribution, when placed.
  Engine::Ref<KTZ::InternalTools::AppsFlyerObjectScript> appsFlyer;

  AmplitudeWrapper();

  void InitializeAmplitude(const std::optional<std::string>& userid, const std::optional<std::string>& loginProvider,
                           const std::optional<std::string>& originationProvider, bool newlyCreated, int32_t coins_balance);

  void LogEventWithinSession(const std::string& name, std::optional<Properties> properties);
  static void LogEventOutofSession(const std::string& name, const std::optional<Properties>& properties);
  void LogNonKidSafeEvent(const std::string& name, const std::optional<Properties>& properties);
  void LogFirebaseEvent(const std::string& name, const std::optional<Properties>& properties, bool sendWithKidSafeActive);
  void LogFacebookEvents(const std::string& name, const std::optional<Properties>& properties, bool sendWithKidSafeActive);
  void LogUAEvent(const std::string& name, const std::optional<Properties>& properties);
  void Log_UA_LoginEvent();
  void Log_UA_FirstOpenEvent();
  void SignupEvent();
  void Log_UA_TutorialCompleteEvent(const std::string& tutorialName);
  void Log_UA_AdrevenueEvent(double netPayout, const std::string& currency);
  void LogBoosterEvent(Properties properties, bool isPurchased);
  // The coins events carry a player's balance: gated as the session events are.
  void LogCoinsCollectd(int32_t earnedCoins, int32_t totalBefore, int32_t totalAfter, int32_t level_id,
                        const std::string& origin, const std::string& originDesc);
  void LogCoinsDetucted(int32_t coinsDetucted, int32_t totalBefore, int32_t totalAfter, int32_t level_id,
                        const std::string& origin, const std::string& originDesc);
  void logUserProperties(const Properties& userObj);
  void SessionStart();

  // The advert impression goes straight to event forwarding; behavioural, so gated in kid-safe mode.
  void LogAdImpressionEvent(const std::string& adPlatform, const std::string& adSource, const std::string& adUnitName,
                            const std::string& adFormat, const std::string& currency, double adValue);
  void Log_SpendCredits(int32_t spendAmount, const std::string& itemName, const std::string& currencyCode);
  void LogAppsFlyerEvent(const std::string& name, const std::optional<Properties>& properties, bool sendWithKidSafeActive);
  void TrackLoginResult(const std::optional<PlayFab::ClientModels::LoginResult>& loginResult);
  void UpdateCustomUserProperties();
  void SetPlayerUserProperties();
  void TrackActivityTimeProperties();
  void Log_Day2Retention_UA_Events();
  void CheckPreviousPlayFabAccount();

  // A completed real-money purchase: product-analytics revenue, the attribution purchase, the
  // purchase-count thresholds, the user properties and the in-house revenue event.
  void LogRevenueEvent(const Vendors::TestStore::Product& product, const std::string& iap_pack, int32_t qty,
                       double usdPrice, double localPrice, const std::string& localCurrencyCode,
                       const std::string& receipt, const Properties& properties);
  void Log_Purchase_UA_Events(double usdPrice, double localPrice, const std::string& localCurrencyCode,
                              const Properties& properties);
  void Log_IAPpack_UA_Events(const std::string& packageName, double price, const Properties& properties);
  void Log_UA_PurchaseEvent(const Vendors::TestStore::Product& product, double usdPrice, const Properties& properties);
  void LogTotalPurchaseUAEvents(double oldTotal, double newTotal);

  static int32_t DaysSinceInstall();
  static int32_t DaysSinceInstallMidnightUTC();
  static double DaysSinceLastActive();
  static int32_t GetLastPurchaseDate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static bool KidSafe();
  bool revisionWarned_ = false;
  void CoinsEvent(const std::string& name, const char* amountKey, int32_t amount, int32_t totalBefore, int32_t totalAfter,
                  int32_t level_id, const std::string& origin, const std::string& originDesc);
};
