#pragma once
// What an advert mediator offers the placement registry: it is handed the ad units it serves,
// shows rewarded adverts and interstitials for a request bundle, says whether one is ready and
// loads one on demand. The registry never shows an advert itself.
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "session/hub/ArgBundle.h"
#include "tuning/tables/AdMediatorInfo.h"

class IRewardAds {
 public:
  static constexpr const char* PlacementType_Reward = Harrowind::TQV::AdMediatorInfo::PlacementType_Reward;
  static constexpr const char* PlacementType_Interstitial = Harrowind::TQV::AdMediatorInfo::PlacementType_Interstitial;
  static const std::vector<std::string>& ValidPlacementTypes();

  struct AdPlacement {
    std::string Mediator;
    std::string PlacementId;  // the advert service's ad-unit identifier
    std::string PlacementType;
  };
  struct AdPlacementComparer {
    bool operator()(const AdPlacement& a, const AdPlacement& b) const {
      return a.PlacementId == b.PlacementId && a.PlacementType == b.PlacementType && a.Mediator == b.Mediator;
    }
    std::size_t operator()(const AdPlacement& p) const {
      return std::hash<std::string>{}(p.PlacementId + "," + p.PlacementType + "," + p.Mediator);
    }
  };
  using PlacementSet = std::unordered_set<AdPlacement, AdPlacementComparer, AdPlacementComparer>;

  virtual ~IRewardAds() = default;
  virtual void Init(const PlacementSet& uniquePlacements) = 0;
  virtual void ShowAdPlacement(const std::string& placementId, const std::string& placementName, const ArgBundle& bundle) = 0;
  virtual bool IsAdPlacementAvailable(const std::string& placementId) = 0;
  virtual void ShowInterstitial(const std::string& placementId, const std::string& placementName, const ArgBundle& bundle) = 0;
  virtual void ForceRequest(const AdPlacement& placement) = 0;
  virtual bool GetStatus(const std::string& placementId) = 0;
  virtual bool IsInterstitialAvailable(const std::string& placementId) = 0;
  virtual void SetPaused(bool isPaused) = 0;
  // For the start-up log line.
  virtual std::string ClassName() const = 0;
};
