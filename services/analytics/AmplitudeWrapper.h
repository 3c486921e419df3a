#pragma once
// The one place through which the game reports what the player does: it starts the product-
// analytics client after every login, keeps the player's user properties there, and fans events
// out to event forwarding and the social network. While the account is kid-safe no behavioural
// event or user property leaves the device; the first-install reports still go out.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/system/Object.h"
#include "session/hub/UpdateUserProperties.h"

class AmplitudeWrapper : public Engine::MonoBehaviour {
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

  AmplitudeWrapper();
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AmplitudeWrapper>(*this); }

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

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static bool KidSafe();
  void CoinsEvent(const std::string& name, const char* amountKey, int32_t amount, int32_t totalBefore, int32_t totalAfter,
                  int32_t level_id, const std::string& origin, const std::string& originDesc);
};
