#pragma once
// The social layer as the session and the start-up steps reach it: Facebook, the games sign-in and
// its codes, the leaderboards and the older social server's client. A run without it binds
// NullSocial, which answers as if none of these were there.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/system/DateTime.h"
#include "platform/system/Object.h"
#include "platform/vendors/TestStore.h"
#include "session/ports/Port.h"

namespace PlayFab::ClientModels {
struct UserDataRecord;
}
class ISocialManager;

class ISocial {
 public:
  static constexpr const char* kPortName = "Social";
  using Records = std::map<std::string, PlayFab::ClientModels::UserDataRecord>;
  using Statuses = std::map<std::string, nlohmann::ordered_json>;
  using EventProperties = std::map<std::string, System::Object>;

  virtual ~ISocial() = default;

  // The older social server's client; none without one.
  virtual std::shared_ptr<ISocialManager> CreateSocialManager(const std::string& baseAddress,
                                                              const std::vector<uint8_t>& randomData) = 0;

  // --- Facebook
  virtual bool IsFacebookInitialized() = 0;
  // Initialises Facebook; `done` gets the user id or nothing.
  virtual void InitializeFacebook(std::function<void(const std::optional<std::string>& userId)> done) = 0;
  virtual void ActivateFacebookApp() = 0;
  // The analytics hub's app events to Facebook (none reach it while the account is kid-safe,
  // unless the event says so).
  virtual void LogFacebookEvent(const std::string& name, const std::optional<EventProperties>& properties,
                                bool sendWithKidSafeActive) = 0;
  virtual void LogFacebookLogin() = 0;
  virtual void LogFacebookTutorialComplete() = 0;
  virtual void LogFacebookAdRevenue(double netPayout, const std::string& currency) = 0;
  virtual void LogFacebookPurchase(double usdPrice, const Vendors::TestStore::Product& product,
                                   const std::optional<EventProperties>& properties) = 0;

  // --- the games sign-in
  virtual bool IsGPGSLoggedIn() = 0;
  // Signs in; `done` gets the server auth code (Google Play Games) or the id token (Apple), empty
  // when the sign-in failed.
  virtual void InitializeLogin(std::function<void(const std::string& code)> done) = 0;
  // The cached codes the backend login sends (empty when none is held).
  virtual std::string ServerAuthCode() = 0;
  virtual std::string AppleIdToken() = 0;

  // --- leaderboards; each `done` runs once the reply has come, failed or not.
  virtual void InitializeLeaderboards(std::function<void()> done) = 0;
  virtual void RequestSpellbookLeaderboard(std::function<void()> done) = 0;
  virtual void DeserializeLeaderboardSave(const Records& records) = 0;
  // Reads the group's status out of a backend reply's statuses.
  virtual void ProcessLeaderboardStatus(const Statuses& statuses, const std::string& groupId) = 0;
  // The same, and when a status is found, updates that leaderboard's information.
  virtual void UpdateLeaderboardStatus(const Statuses& statuses, const std::string& groupId) = 0;
  // The newest weekly spell-book leaderboard; nothing without one.
  struct SpellBookBoard {
    int32_t version = 0;
    std::optional<System::DateTime> nextReset;
  };
  virtual std::optional<SpellBookBoard> NewestSpellBookBoard() = 0;
};

// No social layer: nothing is initialised or signed in, and every step goes straight on.
class NullSocial : public ISocial {
 public:
  std::shared_ptr<ISocialManager> CreateSocialManager(const std::string&, const std::vector<uint8_t>&) override {
    return nullptr;
  }
  bool IsFacebookInitialized() override { return false; }
  void InitializeFacebook(std::function<void(const std::optional<std::string>&)> done) override {
    if (done) done(std::nullopt);
  }
  void ActivateFacebookApp() override {}
  void LogFacebookEvent(const std::string&, const std::optional<EventProperties>&, bool) override {}
  void LogFacebookLogin() override {}
  void LogFacebookTutorialComplete() override {}
  void LogFacebookAdRevenue(double, const std::string&) override {}
  void LogFacebookPurchase(double, const Vendors::TestStore::Product&, const std::optional<EventProperties>&) override {}
  bool IsGPGSLoggedIn() override { return false; }
  void InitializeLogin(std::function<void(const std::string&)> done) override {
    if (done) done(std::string());
  }
  std::string ServerAuthCode() override { return {}; }
  std::string AppleIdToken() override { return {}; }
  void InitializeLeaderboards(std::function<void()> done) override {
    if (done) done();
  }
  void RequestSpellbookLeaderboard(std::function<void()> done) override {
    if (done) done();
  }
  void DeserializeLeaderboardSave(const Records&) override {}
  void ProcessLeaderboardStatus(const Statuses&, const std::string&) override {}
  void UpdateLeaderboardStatus(const Statuses&, const std::string&) override {}
  std::optional<SpellBookBoard> NewestSpellBookBoard() override { return std::nullopt; }
};

namespace Ports {
inline ISocial& Social() { return Port<ISocial>::Get(); }
}  // namespace Ports
