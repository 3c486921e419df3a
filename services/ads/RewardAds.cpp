/*
 * Gives the game one place to ask for adverts by placement name and passes each request to the
 * mediator that serves it. Init creates the mediator and hands it its ad units; after that, a
 * request is turned into a placement, checked for availability and forwarded with its callbacks
 * packed in a bundle. Before Init the mediator list is empty, so availability checks answer false
 * and show requests end in the failure callback.
 */
#include "services/ads/RewardAds.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "services/ads/AppLovinWrapper.h"

namespace {

// Packs the callbacks under the names a mediator looks them up by. "RewardSuccess" is present even
// when no callback was given, then holding an empty one, while "RewardFailure" is left out
// entirely, so a reader must allow for both cases.
ArgBundle RequestBundle(const std::string& addType, const RewardAds::Callback& success, const RewardAds::Callback& failure) {
  ArgBundle bundle;
  bundle.PutString("WatchAt", addType);
  bundle.PutListner("RewardSuccess", success ? ArgBundle::Callback(success) : ArgBundle::Callback());
  if (failure) bundle.PutListner("RewardFailure", failure);
  return bundle;
}

}  // namespace

const std::vector<std::string>& IRewardAds::ValidPlacementTypes() {
  static const std::vector<std::string> types{PlacementType_Reward, PlacementType_Interstitial};
  return types;
}

// Can return null when there is no instance, so callers have to check. An instance set up with
// another lifetime is initialised again here, so that it survives scene changes.
RewardAds* RewardAds::Get() {
  RewardAds* registry = SafeInstance();
  if (registry != nullptr && registry->m_SingletonType != Harrowind::Utilities::SingletonType::DontDestroyOnLoad)
    registry->Initialize(Harrowind::Utilities::SingletonType::DontDestroyOnLoad);
  return registry;
}

RewardAds::RewardAds() { m_SingletonType = Harrowind::Utilities::SingletonType::DontDestroyOnLoad; }

// The clone starts from the constructor's state: the mediators and the initialised flag are not
// carried over, so it needs its own Init.
std::unique_ptr<Engine::Component> RewardAds::Clone() const { return std::make_unique<RewardAds>(); }

void RewardAds::Init() {
  Engine::Debug::Log("Reward Ads initialize");
  if (_initialized) return;
  adMediators.clear();
  adMediators.emplace_back(MediatorApplovin, std::make_shared<AppLovinWrapper>());
  for (const auto& [key, mediator] : adMediators) {
    Engine::Debug::Log("meditator " + mediator->ClassName());
    mediator->Init(GetUniqueAdPlacementIds(key));
  }
  // Set last, so if a mediator's Init throws, the flag stays false and the next call starts again
  // from a cleared list.
  _initialized = true;
}

// The pointer is borrowed from adMediators, which keeps ownership, so do not hold it beyond a
// rebuild of that list. Null means that no mediator is registered under the placement's name.
IRewardAds* RewardAds::MediatorOf(const AdPlacement& placement) const {
  for (const auto& [key, mediator] : adMediators)
    if (key == placement.Mediator) return mediator.get();
  return nullptr;
}

IRewardAds* RewardAds::adNetwork() const {
  for (const auto& [key, mediator] : adMediators)
    if (key == MediatorApplovin) return mediator.get();
  return nullptr;
}

RewardAds::AdPlacement RewardAds::GetDefaultPlacement() {
  return {MediatorApplovin, AppLovinWrapper::Android_rewardId(), ""};
}

RewardAds::AdPlacement RewardAds::GetDefaultInterstitial() {
  return {MediatorApplovin, AppLovinWrapper::Android_intestitial(), IRewardAds::PlacementType_Interstitial};
}

// The name plays no part in the choice: every reward name shares one ad unit, and every
// interstitial name another. An unknown type gets an empty id, which the availability checks below
// turn into false.
RewardAds::AdPlacement RewardAds::GetPlacement(const std::string& /*placementName*/, const std::string& placementType) const {
  if (placementType == IRewardAds::PlacementType_Reward) return GetDefaultPlacement();
  if (placementType == IRewardAds::PlacementType_Interstitial) return GetDefaultInterstitial();
  return {MediatorApplovin, "", ""};
}

// These are the units a mediator is told about in Init, so an id returned by GetPlacement should
// be listed here too. A mediator other than MediatorApplovin gets an empty set.
IRewardAds::PlacementSet RewardAds::GetUniqueAdPlacementIds(const std::string& mediator) {
  IRewardAds::PlacementSet set;
  if (mediator != MediatorApplovin) return set;
  set.insert({MediatorApplovin, AppLovinWrapper::Android_rewardId(), IRewardAds::PlacementType_Reward});
  set.insert({MediatorApplovin, AppLovinWrapper::Android_intestitial(), IRewardAds::PlacementType_Interstitial});
  return set;
}

bool RewardAds::IsAdPlacementAvailable(const std::string& placementName) {
  return IsAdPlacementAvailable(GetPlacement(placementName, IRewardAds::PlacementType_Reward));
}

bool RewardAds::IsAdPlacementAvailable(const AdPlacement& placement) {
  // An incomplete placement is refused before any lookup, so a mediator is never asked about an
  // empty id.
  if (placement.Mediator.empty() || placement.PlacementId.empty()) return false;
  IRewardAds* mediator = MediatorOf(placement);
  return mediator != nullptr && mediator->IsAdPlacementAvailable(placement.PlacementId);
}

bool RewardAds::IsInterstitialAvailable(const std::string& placementName) {
  return IsInterstitialAvailable(GetPlacement(placementName, IRewardAds::PlacementType_Interstitial));
}

bool RewardAds::IsInterstitialAvailable(const AdPlacement& placement) {
  if (placement.Mediator.empty() || placement.PlacementId.empty()) return false;
  IRewardAds* mediator = MediatorOf(placement);
  return mediator != nullptr && mediator->IsInterstitialAvailable(placement.PlacementId);
}

// When no video is ready, callbackFailure runs before this method returns, so callers must be
// prepared for it during the call itself. rewardFailed is not called on that path; it is only
// passed on in the bundle for the mediator to use.
void RewardAds::ShowAdPlacement(const std::string& placementName, const std::string& addType, Callback callbackSuccess,
                                Callback callbackFailure, Callback rewardFailed) {
  Engine::Debug::Log("RewardAd " + addType + "," + placementName);
  ArgBundle bundle = RequestBundle(addType, callbackSuccess, callbackFailure);
  bundle.PutListner("RewardFailed", rewardFailed ? ArgBundle::Callback(rewardFailed) : ArgBundle::Callback());
  const AdPlacement placement = GetPlacement(placementName, IRewardAds::PlacementType_Reward);
  IRewardAds* mediator = MediatorOf(placement);
  // The null check also guards the call at the end of the method, which uses mediator directly.
  if (!IsAdPlacementAvailable(placement) || mediator == nullptr) {
    Engine::Debug::LogError(placementName + " - id " + placement.PlacementId + " mediator " + placement.Mediator +
                            " video not available");
    if (callbackFailure) callbackFailure(bundle);
    // Asks for the missing advert to be loaded, so that a later attempt may find one. This comes
    // after the failure callback and is skipped when there is no mediator.
    if (mediator != nullptr) mediator->ForceRequest(placement);
    return;
  }
  mediator->ShowAdPlacement(placement.PlacementId, placementName, bundle);
}

// Works like ShowAdPlacement with two differences: the bundle has no "RewardFailed" entry, and an
// unavailable advert is reported without asking the mediator to load one.
void RewardAds::ShowInterstitial(const std::string& placementName, const std::string& addType, Callback callbackSuccess,
                                 Callback callbackFailure) {
  Engine::Debug::Log("Interstitial " + addType + "," + placementName);
  const ArgBundle bundle = RequestBundle(addType, callbackSuccess, callbackFailure);
  const AdPlacement placement = GetPlacement(placementName, IRewardAds::PlacementType_Interstitial);
  IRewardAds* mediator = MediatorOf(placement);
  if (mediator != nullptr && IsInterstitialAvailable(placement)) {
    mediator->ShowInterstitial(placement.PlacementId, placementName, bundle);
    return;
  }
  Engine::Debug::LogError(placementName + " - id " + placement.PlacementId + " mediator " + placement.Mediator +
                          " ad not available");
  if (callbackFailure) callbackFailure(bundle);
}

void RewardAds::ShowDebugView() { AppLovinWrapper::ShowDebugView(); }

void RewardAds::OnApplicationPause(bool paused) {
  // adNetwork gives null until Init has run, so a pause that comes earlier is ignored and not
  // remembered.
  if (IRewardAds* network = adNetwork()) network->SetPaused(paused);
}
