#pragma once
// The one road by which screens ask for adverts: a rewarded advert or an interstitial by placement
// name, with success and failure listeners. The registry resolves the placement, asks its mediator
// whether an advert is ready and hands the request bundle ("WatchAt", "RewardSuccess",
// "RewardFailure", "RewardFailed") to it, or calls the failure listener at once. Until Init (never in
// kid-safe mode) no mediator exists and nothing is available.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/core/SingletonMono.h"
#include "services/ads/IRewardAds.h"

class RewardAds : public Harrowind::Utilities::SingletonMono<RewardAds> {
 public:
  using Callback = std::function<void(const ArgBundle&)>;
  using AdPlacement = IRewardAds::AdPlacement;

  static constexpr const char* MediatorApplovin = "AL";

  static constexpr const char* StoreAdWatch = "StoreAdWatch";
  static constexpr const char* DailyQuest = "DailyQuest";
  static constexpr const char* DailyBonusWheel = "DailyBonusWheel";
  static constexpr const char* OutOfDigs = "OutOfDigs";
  static constexpr const char* OutOfLives = "OutOfLives";
  static constexpr const char* BonusLevelCoins = "BonusLevelCoins";
  static constexpr const char* BuyExtraMoves = "BuyExtraMoves";
  static constexpr const char* GetMoreBoosters = "GetMoreBoosters";
  static constexpr const char* MiniGame = "MiniGame";
  static constexpr const char* OutOfMoves = "OutOfMoves";
  static constexpr const char* PreLevelBooster = "PreLevelBooster";
  static constexpr const char* PreLevelBoosterTryAgain = "PreLevelBoosterTryAgain";
  static constexpr const char* PreLevelBoosterTrophyRoom = "PreLevelBoosterTrophyRoom";
  static constexpr const char* PreLevelBoosterEGL = "PreLevelBoosterEGL";
  static constexpr const char* PreLevelBoosterSeasonal = "PreLevelBoosterSeasonal";
  static constexpr const char* DefaultInterstitial = "DefaultInterstitial";

  // The registry, made and kept across scenes on first use; none while the application quits.
  static RewardAds* Get();

  RewardAds();
  std::unique_ptr<Engine::Component> Clone() const override;

  void Init();
  bool initialized() const { return _initialized; }

  void ShowAdPlacement(const std::string& placementName, const std::string& addType, Callback callbackSuccess,
                       Callback callbackFailure = nullptr, Callback rewardFailed = nullptr);
  bool IsAdPlacementAvailable(const std::string& placementName);
  bool IsAdPlacementAvailable(const AdPlacement& placement);
  void ShowInterstitial(const std::string& placementName, const std::string& addType, Callback callbackSuccess,
                        Callback callbackFailure = nullptr);
  bool IsInterstitialAvailable(const std::string& placementName);
  bool IsInterstitialAvailable(const AdPlacement& placement);

  AdPlacement GetPlacement(const std::string& placementName, const std::string& placementType) const;
  static AdPlacement GetDefaultPlacement();
  static AdPlacement GetDefaultInterstitial();
  static IRewardAds::PlacementSet GetUniqueAdPlacementIds(const std::string& mediator);

  IRewardAds* adNetwork() const;
  static void ShowDebugView();

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  IRewardAds* MediatorOf(const AdPlacement& placement) const;

  bool _initialized = false;
  // In registration order, so that the start-up log and the Init calls follow it.
  std::vector<std::pair<std::string, std::shared_ptr<IRewardAds>>> adMediators;
};
