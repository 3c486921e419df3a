#pragma once
// The advert mediator over the advert mediation service's client: it initialises the service,
// loads the rewarded advert and the interstitial of the two ad units it is handed, shows them for
// a request, passes the outcome to that request's listeners (a reward once per request; a failure
// or an early close to its "RewardFailed" listener, or to its failure listener when it gave none),
// reloads interstitials with a delay growing by a second per failed load, and reports every
// advert revenue to the analytics hub and the in-house client.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/vendors/TestAdverts.h"
#include "services/ads/IRewardAds.h"

class AppLovinWrapper : public IRewardAds, public std::enable_shared_from_this<AppLovinWrapper> {
 public:
  // The ad units of the game's advertising account, as settings with these defaults.
  static constexpr const char* RewardUnitSetting = "ads-android-reward-unit";
  static constexpr const char* IosRewardUnitSetting = "ads-ios-reward-unit";
  static constexpr const char* InterstitialUnitSetting = "ads-android-interstitial-unit";
  static constexpr const char* IosInterstitialUnitSetting = "ads-ios-interstitial-unit";
  static constexpr const char* TestDevicesSetting = "ads-test-devices";  // comma-separated
  static constexpr const char* DefaultRewardUnit = "3f9a2c71d04e8b56";
  static constexpr const char* DefaultIosRewardUnit = "8c1e5b07a92d4f63";
  static constexpr const char* DefaultInterstitialUnit = "b72d49e01c6a3f85";
  static constexpr const char* DefaultIosInterstitialUnit = "5e04a8c3f71b92d6";
  static const std::vector<std::string>& DefaultTestDevices();

  static std::string Android_rewardId();
  static std::string iOS_rewardId();
  static std::string Android_intestitial();
  static std::string Ios_intestitial();
  static std::vector<std::string> TestDeviceIds();

  std::string currentWatchAt;
  std::function<void(const ArgBundle&)> RewardSuccessCallBack;
  std::function<void(const ArgBundle&)> InterstitialSuccessCallBack;
  std::function<void(const ArgBundle&)> RewardFailed;
  std::string currentPlacementName;
  std::string showAdType;
  int32_t retryAttempt = 0;

  void Init(const PlacementSet& uniquePlacements) override;
  void ShowAdPlacement(const std::string& placementId, const std::string& placementName, const ArgBundle& bundle) override;
  bool IsAdPlacementAvailable(const std::string& placementId) override;
  void ShowInterstitial(const std::string& placementId, const std::string& placementName, const ArgBundle& bundle) override;
  void ForceRequest(const AdPlacement& placement) override;
  bool GetStatus(const std::string& placementId) override;
  bool IsInterstitialAvailable(const std::string& placementId) override;
  void SetPaused(bool isPaused) override;
  std::string ClassName() const override { return "AppLovinWrapper"; }

  static void ShowDebugView();
  void RequestRewardAd(const PlacementSet& placements);
  void RequestRewardAd(const AdPlacement& placement);
  void RequestRewardAd(const std::string& placementId);
  void LoadInterstitial();
  bool initialized() const { return _initialized; }
  const std::map<std::string, AdPlacement>& placements() const { return _placements; }

 private:
  using AdInfo = Vendors::TestAdverts::AdInfo;
  static Engine::Routine requestInterstialAds(std::weak_ptr<AppLovinWrapper> self, float waitTime);
  void OnInitialized(const PlacementSet& placements);
  void RegisterHandlers();
  // The current rewarded request ended without a reward: its "RewardFailed" listener, else its
  // failure listener; at most once per request.
  void FailCurrentReward(const std::string& why);
  void ReportRevenue(const AdInfo& info, const std::string& unitName) const;

  bool _initialized = false;
  std::map<std::string, AdPlacement> _placements;
  std::function<void(const ArgBundle&)> rewardFailure_;
  bool rewardPending_ = false;
};
