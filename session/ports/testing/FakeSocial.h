/*
 * Requests with a callback run it before they return, so a test needs no frames or waiting to see
 * the outcome. The test sets the answers as plain fields beforehand and reads the counters and
 * lists afterwards. Counters go up before the callback runs, so a callback that looks at them
 * already sees its own request.
 */
#pragma once
// Test support: a social layer that answers at once and counts what it was asked.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "session/ports/SocialPort.h"

namespace Ports::Testing {

class FakeSocial : public NullSocial {
 public:
  // The hook only observes the call: the result is null whether it is set or not.
  std::shared_ptr<ISocialManager> CreateSocialManager(const std::string&, const std::vector<uint8_t>&) override {
    if (onCreateSocialManager) onCreateSocialManager();
    return nullptr;
  }
  void InitializeFacebook(std::function<void(const std::optional<std::string>&)> done) override {
    ++facebookInits;
    if (done) done(std::nullopt);
  }
  bool IsGPGSLoggedIn() override { return gpgsLoggedIn; }
  void InitializeLogin(std::function<void(const std::string&)> done) override {
    ++signIns;
    if (done) done(signInCode);
  }
  std::string ServerAuthCode() override { return serverAuthCode; }
  std::string AppleIdToken() override { return appleIdToken; }
  void InitializeLeaderboards(std::function<void()> done) override {
    // Shares its counter with RequestSpellbookLeaderboard: one call to each leaves 2, so the
    // number alone does not tell which was asked.
    ++leaderboardRequests;
    if (done) done();
  }
  void RequestSpellbookLeaderboard(std::function<void()> done) override {
    ++leaderboardRequests;
    if (done) done();
  }
  // Each as "group:number of statuses".
  void ProcessLeaderboardStatus(const Statuses& statuses, const std::string& groupId) override {
    processed.push_back(groupId + ":" + std::to_string(statuses.size()));
  }
  void UpdateLeaderboardStatus(const Statuses& statuses, const std::string& groupId) override {
    updated.push_back(groupId + ":" + std::to_string(statuses.size()));
  }
  std::optional<SpellBookBoard> NewestSpellBookBoard() override { return newestBoard; }

  std::function<void()> onCreateSocialManager;
  std::optional<SpellBookBoard> newestBoard;
  // Signing in through InitializeLogin does not switch this on; the test sets it itself.
  bool gpgsLoggedIn = false;
  std::string signInCode = "code";
  std::string serverAuthCode;
  std::string appleIdToken;
  int32_t facebookInits = 0;
  int32_t signIns = 0;
  int32_t leaderboardRequests = 0;
  std::vector<std::string> processed;
  std::vector<std::string> updated;
};

}  // namespace Ports::Testing
