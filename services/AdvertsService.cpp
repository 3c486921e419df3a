/*
 * Answers the adverts port by passing each request to the advert registry, looked up afresh at
 * every call. Successful adverts, rewarded and interstitial alike, raise one run-wide count, which
 * the cap check compares with a limit that depends on the player's days since install. The
 * session's own counters live on the analytics session holder and read as 0 while there is none.
 */
#include "services/AdvertsService.h"

#include <utility>

#include "services/ads/RewardAds.h"
#include "services/analytics/SessionHolder.h"
#include "session/account/AccountService.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/AdsLimit.h"

namespace {

// Kept for the whole run, whichever service object is bound.
int32_t& Shown() {
  static int32_t shown = 0;
  return shown;
}

// Wraps a success callback so that the advert is counted first: a callback that asks CheckAdLimit
// already sees its own advert. An empty callback still counts.
Ports::IAdverts::AdResult Counted(Ports::IAdverts::AdResult success) {
  return [success = std::move(success)](const ArgBundle& result) {
    ++Shown();
    if (success) success(result);
  };
}

// Whole days from the account's install (its first login; the offline account's creation time
// reads as now) to this login; 0 before an account or an install date is known.
int32_t DaysSinceInstall() {
  AccountService& account = AccountService::Instance();
  if (!account.Implementation()) return 0;
  const System::DateTime installed = account.playerFirstLoginTime();
  // Zero ticks stand for an unset date; subtracting it would give an enormous age and so the wrong
  // row of the limit table.
  if (installed.Ticks() == 0) return 0;
  const double days = (PlayerData::currentLoginTime() - installed).TotalDays();
  // The cast drops the part day, so 2.9 days count as 2, and a login time before the install gives
  // 0.
  return days > 0 ? static_cast<int32_t>(days) : 0;
}

}  // namespace

int32_t AdvertsService::ShownThisRun() { return Shown(); }

void AdvertsService::InitRewardAds() {
  if (RewardAds* ads = RewardAds::Get()) ads->Init();
}

bool AdvertsService::IsAdPlacementAvailable(const std::string& placement) {
  RewardAds* ads = RewardAds::Get();
  return ads != nullptr && ads->IsAdPlacementAvailable(placement);
}

void AdvertsService::ShowAdPlacement(const std::string& placement, const std::string& caller, AdResult success,
                                     AdResult failure) {
  ShowAdPlacementWithRewardFailed(placement, caller, std::move(success), std::move(failure), nullptr);
}

void AdvertsService::ShowAdPlacementWithRewardFailed(const std::string& placement, const std::string& caller,
                                                     AdResult success, AdResult failure, AdResult rewardFailed) {
  RewardAds* ads = RewardAds::Get();
  // With no registry the failure callback runs before this returns, with an empty bundle, so a
  // caller waiting for an answer still gets one.
  if (ads == nullptr) {
    if (failure) failure(ArgBundle());
    return;
  }
  // Only success is wrapped: a failed advert or a failed reward leaves the cap's count alone.
  ads->ShowAdPlacement(placement, caller, Counted(std::move(success)), std::move(failure), std::move(rewardFailed));
}

bool AdvertsService::CheckAdLimit() {
  // The cap grows with the days since the account was made; this run's adverts count against it.
  const auto table = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::AdsLimit>();
  const int32_t limit = table ? table->GetLimit(DaysSinceInstall()) : Harrowind::TQV::AdsLimit::DefaultLimit;
  // Strictly below: with a limit of 5, four adverts shown still allow a fifth, and after it the
  // answer is false.
  return Shown() < limit;
}

bool AdvertsService::IsInterstitialAvailable(const std::string& placement) {
  RewardAds* ads = RewardAds::Get();
  return ads != nullptr && ads->IsInterstitialAvailable(placement);
}

void AdvertsService::ShowInterstitial(const std::string& placement, const std::string& caller, AdResult success,
                                      AdResult failure) {
  RewardAds* ads = RewardAds::Get();
  if (ads == nullptr) {
    if (failure) failure(ArgBundle());
    return;
  }
  ads->ShowInterstitial(placement, caller, Counted(std::move(success)), std::move(failure));
}

int32_t AdvertsService::InterstitialOpportunities() {
  const SessionHolder* holder = SessionHolder::instance.get();
  return holder != nullptr ? holder->sessionInt_ads_counter : 0;
}

void AdvertsService::ResetInterstitialOpportunities() {
  if (SessionHolder* holder = SessionHolder::instance.get()) holder->sessionInt_ads_counter = 0;
}

int32_t AdvertsService::DaysSinceLastPurchase() {
  const SessionHolder* holder = SessionHolder::instance.get();
  return holder != nullptr ? holder->lastIAPdays : 0;
}

int32_t AdvertsService::InterstitialShownThisSession() {
  const SessionHolder* holder = SessionHolder::instance.get();
  return holder != nullptr ? holder->sessionInt_ads_shown : 0;
}

// Both session queries read the same holder field, so they can't disagree.
int32_t AdvertsService::SessionInterstitialsShown() { return InterstitialShownThisSession(); }

void AdvertsService::CountInterstitialShown() {
  // Separate from the count behind the cap: this one belongs to the session holder, and without a
  // holder the call is dropped.
  if (SessionHolder* holder = SessionHolder::instance.get()) ++holder->sessionInt_ads_shown;
}
