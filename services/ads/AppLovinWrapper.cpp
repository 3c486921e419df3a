/*
 * Connects advert requests to a client that answers through static event callbacks. Init starts
 * the client, whose report leads to OnInitialized, which installs the handlers and loads the first
 * adverts. The show methods store the request's listeners in members, and the handlers call them
 * later, so a new request of the same kind replaces the listeners of the one before.
 * rewardPending_ ties the rewarded paths together: it is set when a request starts and cleared by
 * its first outcome. The handlers hold weak pointers, so the object must be owned by a shared_ptr.
 */
#include "services/ads/AppLovinWrapper.h"

#include <exception>
#include <sstream>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/ads/RewardAds.h"
#include "services/analytics/AmplitudeWrapper.h"
#include "services/analytics/CindralDataAnalytics.h"
#include "session/account/AccountService.h"
#include "session/hub/GameManager.h"

namespace {

using Vendors::TestAdverts;

// A listener stored in the bundle that really calls something (an empty one may be stored).
std::function<void(const ArgBundle&)> Take(const ArgBundle& bundle, const std::string& key) {
  // Returns a null function when the key has no callback that can be called, so callers can test
  // the result directly. A "RewardFailed" entry holding an empty callback gives null, and
  // FailCurrentReward then turns to the "RewardFailure" listener.
  const ArgBundle::Listener listener = bundle.GetListner(key);
  for (const auto& call : listener.callbacks())
    if (call) return [listener](const ArgBundle& args) { listener(args); };
  return nullptr;
}

std::string Setting(const char* key, const char* fallback) { return Engine::PlayerPrefs::GetString(key, fallback); }

}  // namespace

const std::vector<std::string>& AppLovinWrapper::DefaultTestDevices() {
  static const std::vector<std::string> ids{
      "6f1c2a9e-3b47-4d58-9e21-7a0b3c4d5e6f", "a2b4c6d8-e0f1-4a3b-8c5d-6e7f8091a2b3",
      "0d9c8b7a-6f5e-4d3c-2b1a-0f9e8d7c6b5a", "c3e5a7b9-1d2f-4e6a-9b8c-7d6e5f4a3b2c",
      "5a6b7c8d-9e0f-4a1b-8c2d-3e4f5a6b7c8d", "e9f8a7b6-c5d4-4e3f-a2b1-c0d9e8f7a6b5"};
  return ids;
}

std::string AppLovinWrapper::Android_rewardId() { return Setting(RewardUnitSetting, DefaultRewardUnit); }
std::string AppLovinWrapper::iOS_rewardId() { return Setting(IosRewardUnitSetting, DefaultIosRewardUnit); }
std::string AppLovinWrapper::Android_intestitial() { return Setting(InterstitialUnitSetting, DefaultInterstitialUnit); }
std::string AppLovinWrapper::Ios_intestitial() { return Setting(IosInterstitialUnitSetting, DefaultIosInterstitialUnit); }

std::vector<std::string> AppLovinWrapper::TestDeviceIds() {
  // A setting that exists but is empty gives an empty list, not the defaults. Empty entries are
  // dropped, so "a,,b" gives a and b; spaces are kept as part of an id.
  if (!Engine::PlayerPrefs::HasKey(TestDevicesSetting)) return DefaultTestDevices();
  std::vector<std::string> ids;
  std::stringstream list(Engine::PlayerPrefs::GetString(TestDevicesSetting, ""));
  for (std::string id; std::getline(list, id, ',');)
    if (!id.empty()) ids.push_back(id);
  return ids;
}

void AppLovinWrapper::Init(const PlacementSet& uniquePlacements) {
  // Returning here leaves _initialized false, and that flag is what stops later load requests too.
  if (AccountService::KidSafeActive()) return;
  try {
    // Without a shared_ptr owner this pointer is empty and the callbacks do nothing. The
    // placements are captured by value because the report may come after Init has returned.
    const std::weak_ptr<AppLovinWrapper> weak = weak_from_this();
    TestAdverts::Events().initialized = [weak, uniquePlacements] {
      if (auto self = weak.lock()) self->OnInitialized(uniquePlacements);
    };
    TestAdverts::SetTestDeviceAdvertisingIdentifiers(TestDeviceIds());
    _initialized = true;  // before the service reports back, which may come inside the call
    TestAdverts::InitializeSdk();
  } catch (const std::exception& e) {
    Engine::Debug::LogException(e);
  }
}

void AppLovinWrapper::OnInitialized(const PlacementSet& placements) {
  // The handlers go in before the first load, because a load can report its result inside the
  // call; a first interstitial failure would otherwise miss its retry.
  RegisterHandlers();
  RequestRewardAd(placements);
  // Cleared first, so a repeated initialisation leaves no old units behind. The key is the unit id
  // that the client's events carry, which lets the reward handler find what to load next.
  _placements.clear();
  for (const auto& placement : placements) _placements[placement.PlacementId] = placement;
}

// Assigns the events this class handles, replacing earlier handlers. Those with nothing to do get
// an empty lambda, since calling an unset std::function throws.
void AppLovinWrapper::RegisterHandlers() {
  const std::weak_ptr<AppLovinWrapper> weak = weak_from_this();
  auto& events = TestAdverts::Events();
  events.rewardedLoaded = [](const std::string&, const AdInfo&) {};
  events.rewardedLoadFailed = [](const std::string&, const TestAdverts::ErrorInfo&) {};
  events.rewardedDisplayed = [](const std::string&, const AdInfo&) {};
  events.rewardedDisplayFailed = [weak](const std::string&, const TestAdverts::ErrorInfo& error, const AdInfo&) {
    if (GameManager* app = GameManager::Instance()) {
      app->adsRunning = true;
      app->currentAppState = GameManager::AppState::Busy;
    }
    if (auto self = weak.lock()) self->FailCurrentReward("display failed: " + error.Message);
  };
  events.rewardedClicked = [](const std::string&, const AdInfo&) {};
  // A close after the reward finds rewardPending_ already false and reports nothing, so only an
  // early close counts as a failure.
  events.rewardedHidden = [weak](const std::string&, const AdInfo&) {
    if (auto self = weak.lock()) self->FailCurrentReward("closed before its reward");
  };
  events.rewardedRevenuePaid = [weak](const std::string&, const AdInfo& info) {
    if (auto self = weak.lock()) self->ReportRevenue(info, self->currentWatchAt);
  };
  events.rewardedReceivedReward = [weak](const std::string& unit, const TestAdverts::Reward&, const AdInfo&) {
    auto self = weak.lock();
    if (!self) return;
    // One reward per request, however often the service reports it.
    if (self->rewardPending_ && self->RewardSuccessCallBack) {
      self->rewardPending_ = false;
      // Called through a copy, because a listener that starts another request assigns
      // RewardSuccessCallBack while this call is still running.
      const auto success = self->RewardSuccessCallBack;
      success(ArgBundle());
    }
    self->rewardPending_ = false;
    // The unit just used is loaded again for the next request; a unit that is not in _placements
    // is left alone.
    if (const auto found = self->_placements.find(unit); found != self->_placements.end())
      self->RequestRewardAd(found->second);
  };

  events.interstitialLoaded = [weak](const std::string&, const AdInfo&) {
    // Resets the delay, so the next failure waits one second again.
    if (auto self = weak.lock()) self->retryAttempt = 0;
  };
  events.interstitialLoadFailed = [weak](const std::string&, const TestAdverts::ErrorInfo&) {
    auto self = weak.lock();
    if (!self) return;
    // Raised before it is used as the delay: the first failure waits 1 s, the second in a row 2 s,
    // the third 3 s.
    ++self->retryAttempt;
    // On the application singleton, which outlives scene changes; the registry stands in for it.
    Engine::MonoBehaviour* host = GameManager::Instance();
    if (host == nullptr) host = RewardAds::Instance();
    // With neither host present no retry is scheduled.
    if (host != nullptr) host->StartRoutine(requestInterstialAds(weak, static_cast<float>(self->retryAttempt)));
  };
  // An interstitial counts as a success once it is displayed, not when it is closed.
  events.interstitialDisplayed = [weak](const std::string&, const AdInfo&) {
    auto self = weak.lock();
    if (self && self->InterstitialSuccessCallBack) {
      const auto success = self->InterstitialSuccessCallBack;
      success(ArgBundle());
    }
  };
  events.interstitialClicked = [](const std::string&, const AdInfo&) {};
  events.interstitialHidden = [weak](const std::string&, const AdInfo&) {
    // Loads the replacement as soon as the advert is closed; a failed display does the same below.
    if (auto self = weak.lock()) self->LoadInterstitial();
  };
  events.interstitialDisplayFailed = [weak](const std::string&, const TestAdverts::ErrorInfo&, const AdInfo&) {
    if (auto self = weak.lock()) self->LoadInterstitial();
  };
  events.interstitialRevenuePaid = [weak](const std::string&, const AdInfo& info) {
    // Interstitial revenue is named after the network placement, while rewarded revenue carries
    // the caller's "WatchAt".
    if (auto self = weak.lock()) self->ReportRevenue(info, info.NetworkPlacement);
  };
}

// Static and given a weak pointer by value, so the waiting coroutine neither keeps the wrapper
// alive nor touches a destroyed one. If the wrapper is gone after the wait, nothing is loaded.
Engine::Routine AppLovinWrapper::requestInterstialAds(std::weak_ptr<AppLovinWrapper> self, float waitTime) {
  co_await Engine::Wait::Seconds(waitTime);
  if (auto wrapper = self.lock()) wrapper->LoadInterstitial();
}

void AppLovinWrapper::RequestRewardAd(const PlacementSet& placements) {
  for (const auto& placement : placements) RequestRewardAd(placement);
}

void AppLovinWrapper::RequestRewardAd(const AdPlacement& placement) {
  if (!_initialized) return;  // kid-safe: the service is never started
  // A type other than interstitial is loaded as a rewarded advert.
  if (placement.PlacementType == PlacementType_Interstitial)
    TestAdverts::LoadInterstitial(placement.PlacementId);
  else
    TestAdverts::LoadRewardedAd(placement.PlacementId);
}

void AppLovinWrapper::RequestRewardAd(const std::string& placementId) {
  if (const auto found = _placements.find(placementId); found != _placements.end()) RequestRewardAd(found->second);
}

void AppLovinWrapper::ForceRequest(const AdPlacement& placement) { RequestRewardAd(placement); }

void AppLovinWrapper::LoadInterstitial() { RequestRewardAd(RewardAds::GetDefaultInterstitial()); }

void AppLovinWrapper::ShowAdPlacement(const std::string& placementId, const std::string& placementName,
                                      const ArgBundle& bundle) {
  showAdType = PlacementType_Reward;
  currentWatchAt = bundle.GetString("WatchAt", "");
  RewardSuccessCallBack = Take(bundle, "RewardSuccess");
  RewardFailed = Take(bundle, "RewardFailed");
  rewardFailure_ = Take(bundle, "RewardFailure");
  currentPlacementName = placementName;
  // Set after the listeners are stored and before the show call, because a display failure can be
  // reported inside that call and is dropped unless a request is pending.
  rewardPending_ = true;
  if (TestAdverts::IsRewardedAdReady(placementId))
    TestAdverts::ShowRewardedAd(placementId);
  else
    FailCurrentReward("no longer ready");
}

void AppLovinWrapper::ShowInterstitial(const std::string& placementId, const std::string& placementName,
                                       const ArgBundle& bundle) {
  showAdType = PlacementType_Interstitial;
  currentWatchAt = bundle.GetString("WatchAt", "");
  currentPlacementName = placementName;
  InterstitialSuccessCallBack = Take(bundle, "RewardSuccess");
  // An interstitial that is not ready is skipped without calling a listener, and the failure
  // listeners in the bundle are not read.
  if (TestAdverts::IsInterstitialReady(placementId)) TestAdverts::ShowInterstitial(placementId);
}

void AppLovinWrapper::FailCurrentReward(const std::string& why) {
  if (!rewardPending_) return;
  // Cleared before the listener runs, so a second failure report is ignored and a new request
  // started by the listener keeps its own pending flag.
  rewardPending_ = false;
  Engine::Debug::Log("AL.RewardFailed " + currentPlacementName + ": " + why);
  // A local copy, for the listener may start a request that overwrites both members.
  const auto failed = RewardFailed ? RewardFailed : rewardFailure_;
  if (failed) failed(ArgBundle());
}

bool AppLovinWrapper::IsAdPlacementAvailable(const std::string& placementId) {
  const bool ready = TestAdverts::IsRewardedAdReady(placementId);
  Engine::Debug::Log("AL.IsAdPlacementAvailable" + placementId + " available = " + (ready ? "True" : "False"));
  return ready;
}

// The same answer as IsAdPlacementAvailable, without the log line.
bool AppLovinWrapper::GetStatus(const std::string& placementId) { return TestAdverts::IsRewardedAdReady(placementId); }

bool AppLovinWrapper::IsInterstitialAvailable(const std::string& placementId) {
  const bool ready = TestAdverts::IsInterstitialReady(placementId);
  Engine::Debug::Log("AL.IsInterstitialAvailable" + placementId + " available = " + (ready ? "True" : "False"));
  return ready;
}

void AppLovinWrapper::SetPaused(bool /*isPaused*/) {}

void AppLovinWrapper::ShowDebugView() { TestAdverts::ShowMediationDebugger(); }

// The hub and the in-house client are reported to independently, and one that does not exist is
// skipped. The hub gets two events for one payment, the impression and the revenue.
void AppLovinWrapper::ReportRevenue(const AdInfo& info, const std::string& unitName) const {
  if (AmplitudeWrapper* hub = AmplitudeWrapper::instance.get()) {
    hub->LogAdImpressionEvent("AppLovin", info.NetworkName, unitName, info.AdFormat, "USD", info.Revenue);
    hub->Log_UA_AdrevenueEvent(info.Revenue, "USD");
  }
  if (CindralDataAnalytics* inHouse = CindralDataAnalytics::_instance.get())
    inHouse->logAdImpressionEvent("AppLovin", info.NetworkName, unitName, info.AdFormat, "USD", info.Revenue,
                                  info.NetworkPlacement);
}
