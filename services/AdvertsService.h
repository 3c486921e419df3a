#pragma once
// The game's adverts behind the adverts port: the advert registry's placements and interstitials,
// the advert cap from the days since the account was made, and the analytics session's counters.
#include <cstdint>
#include <string>

#include "session/ports/AdvertsPort.h"

class AdvertsService final : public Ports::IAdverts {
 public:
  void InitRewardAds() override;
  bool IsAdPlacementAvailable(const std::string& placement) override;
  void ShowAdPlacement(const std::string& placement, const std::string& caller, AdResult success,
                       AdResult failure) override;
  void ShowAdPlacementWithRewardFailed(const std::string& placement, const std::string& caller, AdResult success,
                                       AdResult failure, AdResult rewardFailed) override;
  bool CheckAdLimit() override;
  bool IsInterstitialAvailable(const std::string& placement) override;
  void ShowInterstitial(const std::string& placement, const std::string& caller, AdResult success,
                        AdResult failure) override;
  int32_t InterstitialOpportunities() override;
  void ResetInterstitialOpportunities() override;
  int32_t DaysSinceLastPurchase() override;
  int32_t InterstitialShownThisSession() override;
  int32_t SessionInterstitialsShown() override;
  void CountInterstitialShown() override;

  // Adverts watched to the end or displayed in this run, for the advert cap.
  static int32_t ShownThisRun();
};
