#pragma once
// The analytics hub, the in-house client, attribution and the session holder answering for the
// rest of the game. Each call finds its component in the application scene; one not placed
// (yet) makes the call a no-op.
#include "session/ports/AnalyticsPort.h"

class AnalyticsService : public Ports::IAnalytics {
 public:
  void PlayerLoaded() override;
  void LogEventWithinSession(const std::string& eventName, const StringProperties& properties) override;
  void LogRevenueEvent(const Vendors::TestStore::Product& product, const std::string& pack, double usdPrice,
                       double localPrice, const std::string& currency, const std::string& receipt,
                       const StringProperties& properties) override;
  void SetOriginDescription(const std::string& description) override;
  std::string OriginType() const override;
  void AppendDifficultyLog(StringProperties& properties) override;
  void ResetAnalyticsSession(const std::string& originType) override;
  void LevelLoading(const std::string& levelName) override;
  void LogSpendCredits(int32_t amount, const std::string& itemName, const std::string& currencyCode) override;
  void BoosterCreated(int32_t blockType) override;
  void LevelCompletePopupOpened() override;

  void LogLevelEvent(const std::string& name, Properties properties) override;
  void LogBoosterEvent(Properties properties) override;
  void LogUAEvent(const std::string& name, const Properties& properties) override;
  void LogTutorialComplete(const std::string& tutorialName) override;
  void LogLevelLoadEvent(double seconds, int32_t level) override;
  void AddCreatedPowerTiles(Properties& properties) override;

  bool CheckFirebaseDependencies(std::function<void(bool available, const std::string& status)> done) override;
  std::optional<std::string> InstallCampaign() const override;
  std::optional<std::string> InstallCampaignId() const override;
};
