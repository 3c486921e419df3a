#pragma once
// Test support: adverts that answer as the test says and keep what they were asked.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "session/ports/AdvertsPort.h"

namespace Ports::Testing {

class FakeAdverts : public IAdverts {
 public:
  // A rewarded showing's answer: its reward, or a failure; a failure closed early reaches the
  // late-failure listener where there is one.
  bool rewarded = true;
  bool closedEarly = false;
  // Held: a rewarded showing answers only when the test calls Answer(), as a real advert does
  // after its seconds on screen.
  bool held = false;
  // Placements with an advert ready; any other reads as `readyByDefault`.
  std::map<std::string, bool> ready;
  bool readyByDefault = false;
  bool limitReached = false;
  bool interstitialSucceeds = true;
  int32_t opportunities = 0;
  int32_t daysSincePurchase = 0;
  int32_t interstitialsThisSession = 0;

  std::vector<std::string> placements;    // rewarded showings, in order
  std::vector<std::string> callers;       // their callers
  std::vector<std::string> interstitials;  // "placement caller"
  int32_t initialised = 0;
  int32_t opportunityResets = 0;
  int32_t interstitialsCounted = 0;

  void InitRewardAds() override { ++initialised; }
  bool IsAdPlacementAvailable(const std::string& placement) override {
    const auto it = ready.find(placement);
    return it != ready.end() ? it->second : readyByDefault;
  }
  void ShowAdPlacement(const std::string& placement, const std::string& caller, AdResult success,
                       AdResult failure) override {
    ShowAdPlacementWithRewardFailed(placement, caller, std::move(success), std::move(failure), nullptr);
  }
  void ShowAdPlacementWithRewardFailed(const std::string& placement, const std::string& caller, AdResult success,
                                       AdResult failure, AdResult rewardFailed) override {
    placements.push_back(placement);
    callers.push_back(caller);
    AdResult& answered = rewarded ? success : closedEarly && rewardFailed ? rewardFailed : failure;
    if (!answered) return;
    if (held)
      pending.push_back(std::move(answered));
    else
      answered(ArgBundle());
  }
  // Answers the held showings, in order.
  void Answer() {
    auto answers = std::move(pending);
    pending.clear();
    for (auto& answer : answers) answer(ArgBundle());
  }
  bool CheckAdLimit() override { return !limitReached; }
  bool IsInterstitialAvailable(const std::string&) override { return interstitialSucceeds; }
  void ShowInterstitial(const std::string& placement, const std::string& caller, AdResult success,
                        AdResult failure) override {
    interstitials.push_back(placement + " " + caller);
    AdResult& answered = interstitialSucceeds ? success : failure;
    if (answered) answered(ArgBundle());
  }
  int32_t InterstitialOpportunities() override { return opportunities; }
  void ResetInterstitialOpportunities() override { ++opportunityResets; }
  int32_t DaysSinceLastPurchase() override { return daysSincePurchase; }
  int32_t InterstitialShownThisSession() override { return interstitialsThisSession; }
  int32_t SessionInterstitialsShown() override { return interstitialsThisSession; }
  void CountInterstitialShown() override { ++interstitialsCounted; }

 private:
  std::vector<AdResult> pending;
};

}  // namespace Ports::Testing
