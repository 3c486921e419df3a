#pragma once
// Rewarded adverts by placement. A placement is known by its name and shows the advert network's
// advert (here the stand-in's); the callbacks get a bundle holding "WatchAt", the caller's type
// name. Counts the adverts shown in this run for the advert cap.
#include <cstdint>
#include <functional>
#include <string>

#include "session/hub/ArgBundle.h"

class RewardAds {
 public:
  using Callback = std::function<void(const ArgBundle&)>;

  static constexpr const char* PreLevelBooster = "PreLevelBooster";
  static constexpr const char* PreLevelBoosterTryAgain = "PreLevelBoosterTryAgain";
  static constexpr const char* PreLevelBoosterTrophyRoom = "PreLevelBoosterTrophyRoom";
  static constexpr const char* PreLevelBoosterEGL = "PreLevelBoosterEGL";
  static constexpr const char* PreLevelBoosterSeasonal = "PreLevelBoosterSeasonal";
  static constexpr const char* GetMoreBoosters = "GetMoreBoosters";
  static constexpr const char* OutOfMoves = "OutOfMoves";
  static constexpr const char* BuyExtraMoves = "BuyExtraMoves";
  static constexpr const char* BonusLevelCoins = "BonusLevelCoins";

  static bool IsKnownPlacement(const std::string& placement);
  // A known placement with an advert ready.
  static bool IsAdPlacementAvailable(const std::string& placement);
  // Unavailable: logs and calls `failure` at once. Otherwise `success` or `rewardFailed` (the
  // failure callback when none is given) follows when the advert ends.
  static void ShowAdPlacement(const std::string& placement, const std::string& caller, Callback success,
                              Callback failure, Callback rewardFailed = nullptr, const ArgBundle* bundle = nullptr);
  // Rewarded adverts watched to the end in this run.
  static int32_t ShownThisRun();
};
