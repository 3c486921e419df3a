#pragma once
// The analytics services as the rest of the game reaches them: session events, revenue and spend
// reports, the session holder's coin-origin and interstitial bookkeeping, level play's typed
// events, and the start-up's crash-reporting check and install campaign.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/system/Object.h"
#include "platform/vendors/TestStore.h"
#include "session/ports/Port.h"

namespace Ports {

class IAnalytics {
 public:
  static constexpr const char* kPortName = "Analytics";
  using StringProperties = std::map<std::string, std::string>;
  // Level play's properties keep their types.
  using Properties = std::map<std::string, System::Object>;

  virtual ~IAnalytics() = default;

  // --- the session
  // The login has handed the player to the session: its player data is loaded.
  virtual void PlayerLoaded() = 0;
  virtual void LogEventWithinSession(const std::string& eventName, const StringProperties& properties) = 0;
  // A completed real-money purchase (product, pack, US dollar price, local price, local currency
  // code, receipt, properties).
  virtual void LogRevenueEvent(const Vendors::TestStore::Product& product, const std::string& pack, double usdPrice,
                               double localPrice, const std::string& currency, const std::string& receipt,
                               const StringProperties& properties) = 0;
  // Where the next coin change comes from, in detail ("Store_Purchase").
  virtual void SetOriginDescription(const std::string& description) = 0;
  // Where the next coin change comes from; empty when nothing tracks it.
  virtual std::string OriginType() const = 0;
  virtual void AppendDifficultyLog(StringProperties& properties) = 0;
  // The analytics session data starts again (a level loads, the main menu opens).
  virtual void ResetAnalyticsSession(const std::string& originType) = 0;
  // A level file is being loaded, by its name.
  virtual void LevelLoading(const std::string& levelName) = 0;
  // The account spent currency on an item (amount, item name, currency code).
  virtual void LogSpendCredits(int32_t amount, const std::string& itemName, const std::string& currencyCode) = 0;
  // The board made a power tile of this block type.
  virtual void BoosterCreated(int32_t blockType) = 0;
  // The coins the level-complete popup grants come from "Level_Complete"; one more interstitial
  // opportunity.
  virtual void LevelCompletePopupOpened() = 0;

  // --- level play
  virtual void LogLevelEvent(const std::string& name, Properties properties) = 0;
  // The same map again as "Booster_Used".
  virtual void LogBoosterEvent(Properties properties) = 0;
  virtual void LogUAEvent(const std::string& name, const Properties& properties) = 0;
  // The in-house service's level loading time.
  virtual void LogLevelLoadEvent(double seconds, int32_t level) = 0;
  // The power tiles made in the level, one key per analytics name.
  virtual void AddCreatedPowerTiles(Properties& properties) = 0;
  // A tutorial was completed: the hub's attribution and social-network reports.
  virtual void LogTutorialComplete(const std::string& tutorialName) = 0;

  // --- start-up
  // Starts the crash-reporting service's dependency check; `done` hears whether it is available
  // and the status name. False when this run has no such service: `done` never runs.
  virtual bool CheckFirebaseDependencies(std::function<void(bool available, const std::string& status)> done) = 0;
  virtual std::optional<std::string> InstallCampaign() const = 0;
  virtual std::optional<std::string> InstallCampaignId() const = 0;
};

// A run without the analytics services: session events go nowhere, and level play's events go
// straight to the product-analytics client (nothing leaves while kid-safe mode is on).
class NullAnalytics : public IAnalytics {
 public:
  void PlayerLoaded() override {}
  void LogEventWithinSession(const std::string&, const StringProperties&) override {}
  void LogRevenueEvent(const Vendors::TestStore::Product&, const std::string&, double, double, const std::string&,
                       const std::string&, const StringProperties&) override {}
  void SetOriginDescription(const std::string&) override {}
  std::string OriginType() const override { return {}; }
  void AppendDifficultyLog(StringProperties&) override {}
  void ResetAnalyticsSession(const std::string&) override {}
  void LevelLoading(const std::string&) override {}
  void LogSpendCredits(int32_t, const std::string&, const std::string&) override {}
  void BoosterCreated(int32_t) override {}
  void LevelCompletePopupOpened() override {}
  void LogLevelEvent(const std::string& name, Properties properties) override;
  void LogBoosterEvent(Properties properties) override;
  void LogUAEvent(const std::string&, const Properties&) override {}
  void LogLevelLoadEvent(double, int32_t) override {}
  void AddCreatedPowerTiles(Properties&) override {}
  void LogTutorialComplete(const std::string&) override {}
  bool CheckFirebaseDependencies(std::function<void(bool, const std::string&)>) override { return false; }
  std::optional<std::string> InstallCampaign() const override { return std::nullopt; }
  std::optional<std::string> InstallCampaignId() const override { return std::nullopt; }
};

inline IAnalytics& Analytics() { return Port<IAnalytics>::Get(); }

}  // namespace Ports
