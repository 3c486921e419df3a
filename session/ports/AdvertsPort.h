#pragma once
// Adverts as the screens ask for them: rewarded placements, interstitials, the run's advert cap,
// and the session's interstitial counters. The advert wing answers; a run without adverts binds
// NullAdverts, which has no advert ready and reports every showing as failed.
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Ref.h"
#include "session/hub/ArgBundle.h"
#include "session/ports/Port.h"

namespace Ports {

class IAdverts {
 public:
  static constexpr const char* kPortName = "Adverts";
  using AdResult = std::function<void(const ArgBundle& result)>;

  virtual ~IAdverts() = default;

  // Starts the advert layer (the start-up step for adverts).
  virtual void InitRewardAds() = 0;
  virtual bool IsAdPlacementAvailable(const std::string& placement) = 0;
  // Shows the placement's advert for the caller (a type name); one of the two follows.
  virtual void ShowAdPlacement(const std::string& placement, const std::string& caller, AdResult success,
                               AdResult failure) = 0;
  // The same with the listener of a late failure: a ready advert that failed to display or was
  // closed before its reward (without it, `failure` hears of that too).
  virtual void ShowAdPlacementWithRewardFailed(const std::string& placement, const std::string& caller, AdResult success,
                                               AdResult failure, AdResult rewardFailed) = 0;
  // Adverts shown in this run are still below the limit.
  virtual bool CheckAdLimit() = 0;
  // Interstitials by placement: success when one is displayed, failure when none is ready.
  virtual bool IsInterstitialAvailable(const std::string& placement) = 0;
  virtual void ShowInterstitial(const std::string& placement, const std::string& caller, AdResult success,
                                AdResult failure) = 0;
  // The session's interstitial opportunities since the last interstitial, set back to 0 once one
  // was shown, and the days since the last purchase.
  virtual int32_t InterstitialOpportunities() = 0;
  virtual void ResetInterstitialOpportunities() = 0;
  virtual int32_t DaysSinceLastPurchase() = 0;
  // Interstitials shown in this session, and counting one more.
  virtual int32_t InterstitialShownThisSession() = 0;
  virtual int32_t SessionInterstitialsShown() = 0;
  virtual void CountInterstitialShown() = 0;

  // The one way a screen offers "watch an advert for a reward": shows the placement and hands the
  // answer to the owner's handler, only while the owner still exists. A handler is a member or
  // callable taking the owner, with or without the advert's result.
  template <class Owner, class Rewarded, class Failed>
  void WatchForReward(const std::string& placement, const std::string& caller, Owner& owner, Rewarded onRewarded,
                      Failed onFailed) {
    ShowAdPlacement(placement, caller, ForOwner(owner, std::move(onRewarded)), ForOwner(owner, std::move(onFailed)));
  }
  // The same with the late-failure listener.
  template <class Owner, class Rewarded, class Failed, class RewardFailed>
  void WatchForReward(const std::string& placement, const std::string& caller, Owner& owner, Rewarded onRewarded,
                      Failed onFailed, RewardFailed onRewardFailed) {
    ShowAdPlacementWithRewardFailed(placement, caller, ForOwner(owner, std::move(onRewarded)),
                                    ForOwner(owner, std::move(onFailed)), ForOwner(owner, std::move(onRewardFailed)));
  }

 private:
  template <class Owner, class Handler>
  static AdResult ForOwner(Owner& owner, Handler handler) {
    return [self = Engine::Ref<Owner>(&owner), handler = std::move(handler)](const ArgBundle& result) {
      Owner* alive = self.get();
      if (alive == nullptr) return;
      if constexpr (std::invocable<Handler&, Owner&, const ArgBundle&>)
        std::invoke(handler, *alive, result);
      else
        std::invoke(handler, *alive);
    };
  }
};

// A run without adverts: none is ready, a showing fails at once, the cap is never reached and
// every counter reads 0.
class NullAdverts final : public IAdverts {
 public:
  void InitRewardAds() override {}
  bool IsAdPlacementAvailable(const std::string&) override { return false; }
  void ShowAdPlacement(const std::string&, const std::string&, AdResult, AdResult failure) override {
    if (failure) failure(ArgBundle());
  }
  void ShowAdPlacementWithRewardFailed(const std::string&, const std::string&, AdResult, AdResult failure,
                                       AdResult) override {
    if (failure) failure(ArgBundle());
  }
  bool CheckAdLimit() override { return true; }
  bool IsInterstitialAvailable(const std::string&) override { return false; }
  void ShowInterstitial(const std::string&, const std::string&, AdResult, AdResult failure) override {
    if (failure) failure(ArgBundle());
  }
  int32_t InterstitialOpportunities() override { return 0; }
  void ResetInterstitialOpportunities() override {}
  int32_t DaysSinceLastPurchase() override { return 0; }
  int32_t InterstitialShownThisSession() override { return 0; }
  int32_t SessionInterstitialsShown() override { return 0; }
  void CountInterstitialShown() override {}
};

inline IAdverts& Adverts() { return Port<IAdverts>::Get(); }

}  // namespace Ports
