#pragma once
// The advert tuning record (title-data key "AdMediators"): which mediator and ad units the default
// rewarded placement, the default interstitial and named placements use. A record without a
// "PlacementType" reads as "reward"; an empty default interstitial type reads as "interstitial".
// Types outside the two are logged and kept.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Harrowind::TQV {

class AdMediatorInfo {
 public:
  static constexpr const char* PlacementType_Reward = "reward";
  static constexpr const char* PlacementType_Interstitial = "interstitial";

  struct AdPlacementInfo {
    std::string Mediator;
    std::string AndroidPlacementId;
    std::string iOSPlacementId;
    std::string PlacementType = PlacementType_Reward;
  };

  std::optional<AdPlacementInfo> Default;
  std::optional<AdPlacementInfo> DefaultInterstitial;
  std::map<std::string, std::optional<AdPlacementInfo>> Placements;

  static bool IsValidPlacementType(const std::string& type);
  // The parsed record; none for text that is not JSON or parses to nothing (logged).
  static std::shared_ptr<AdMediatorInfo> Create(std::string_view jsonPayload);
};

}  // namespace Harrowind::TQV
