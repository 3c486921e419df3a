/*
 * Shows rewarded adverts for a fixed list of placements and reports each outcome through
 * callbacks. A request passes the placement and readiness check first; the advert's end then picks
 * the success or failure path, and only a fully watched advert raises the run's count.
 */
#include "services/RewardAds.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/vendors/TestAdverts.h"

namespace {

// A placement missing from this list is never available, even with an advert ready.
constexpr std::array<std::string_view, 9> kPlacements = {
    RewardAds::PreLevelBooster, RewardAds::PreLevelBoosterTryAgain, RewardAds::PreLevelBoosterTrophyRoom,
    RewardAds::PreLevelBoosterEGL, RewardAds::PreLevelBoosterSeasonal, RewardAds::GetMoreBoosters,
    RewardAds::OutOfMoves, RewardAds::BuyExtraMoves, RewardAds::BonusLevelCoins};

int32_t& Shown() {
  static int32_t shown = 0;
  return shown;
}

}  // namespace

bool RewardAds::IsKnownPlacement(const std::string& placement) {
  for (std::string_view known : kPlacements)
    if (known == placement) return true;
  return false;
}

bool RewardAds::IsAdPlacementAvailable(const std::string& placement) {
  return IsKnownPlacement(placement) && Vendors::TestAdverts::IsReady();
}

void RewardAds::ShowAdPlacement(const std::string& placement, const std::string& caller, Callback success,
                                Callback failure, Callback rewardFailed, const ArgBundle* bundle) {
  // The callback may run after this function has returned, so it shares ownership of a copy and
  // does not rely on the caller's bundle pointer.
  auto result = std::make_shared<ArgBundle>();
  if (bundle != nullptr) *result = *bundle;
  result->PutString("WatchAt", caller, true);
  // This path calls `failure` even when a separate `rewardFailed` was given.
  if (!IsAdPlacementAvailable(placement)) {
    Engine::Debug::Log("[RewardAds] no advert ready for " + placement);
    if (failure) failure(*result);
    return;
  }
  if (!rewardFailed) rewardFailed = failure;
  Vendors::TestAdverts::Show([result, success = std::move(success), rewardFailed = std::move(rewardFailed)](bool watched) {
    if (watched) {
      // Counted before the callback, so success code that reads ShownThisRun sees this advert
      // included.
      ++Shown();
      if (success) success(*result);
    } else if (rewardFailed) {
      rewardFailed(*result);
    }
  });
}

int32_t RewardAds::ShownThisRun() { return Shown(); }
