#pragma once
// The social layer's answer to the others: Facebook through its manager, the games sign-in
// through the login manager, the leaderboards through theirs (made on first use, kept across
// scenes) and the older social server's client.
#include "session/ports/SocialPort.h"


class SocialLayerService : public ISocial {
 public:
  std::shared_ptr<ISocialManager> CreateSocialManager(const std::string& baseAddress,
                                                      const std::vector<uint8_t>& randomData) override;
  bool IsFacebookInitialized() override;
  void InitializeFacebook(std::function<void(const std::optional<std::string>& userId)> done) override;
  void ActivateFacebookApp() override;
  void LogFacebookEvent(const std::string& name, const std::optional<EventProperties>& properties,
                        bool sendWithKidSafeActive) override;
  void LogFacebookLogin() override;
  void LogFacebookTutorialComplete() override;
  void LogFacebookAdRevenue(double netPayout, const std::string& currency) override;
  void LogFacebookPurchase(double usdPrice, const Vendors::TestStore::Product& product,
                           const std::optional<EventProperties>& properties) override;
  bool IsGPGSLoggedIn() override;
  void InitializeLogin(std::function<void(const std::string& code)> done) override;
  std::string ServerAuthCode() override;
  std::string AppleIdToken() override;
  void InitializeLeaderboards(std::function<void()> done) override;
  void RequestSpellbookLeaderboard(std::function<void()> done) override;
  void DeserializeLeaderboardSave(const Records& records) override;
  void ProcessLeaderboardStatus(const Statuses& statuses, const std::string& groupId) override;
  void UpdateLeaderboardStatus(const Statuses& statuses, const std::string& groupId) override;
  std::optional<SpellBookBoard> NewestSpellBookBoard() override;

  // The menu's login seam and its spell-book leaderboard hooks.
  static void InstallMenuHooks();
};
