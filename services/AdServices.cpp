#include "services/AdServices.h"

#include <map>
#include <string>
#include <utility>

#include "backend/loader/StartupServices.h"
#include "platform/engine/GameObject.h"
#include "platform/vendors/TestConsent.h"
#include "services/ads/GoogleCMP.h"
#include "services/ads/RewardAds.h"
#include "session/account/AccountService.h"
#include "session/hub/GameManager.h"
#include "ui/mainmenu/settings/MainMenuSettings.h"
#include "services/analytics/SessionHolder.h"
#include "session/hub/SessionServices.h"
#include "session/player/PlayerData.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/AdsLimit.h"

namespace AdServices {

namespace {

int32_t& Shown() {
  static int32_t shown = 0;
  return shown;
}

SessionServices::AdResult Counted(SessionServices::AdResult success) {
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
  if (installed.Ticks() == 0) return 0;
  const double days = (PlayerData::currentLoginTime() - installed).TotalDays();
  return days > 0 ? static_cast<int32_t>(days) : 0;
}

}  // namespace

int32_t ShownThisRun() { return Shown(); }

void Install(SessionServices& services) {
  services.isAdPlacementAvailable = [](const std::string& placement) {
    RewardAds* ads = RewardAds::Get();
    return ads != nullptr && ads->IsAdPlacementAvailable(placement);
  };
  services.showAdPlacementWithRewardFailed = [](const std::string& placement, const std::string& caller,
                                                SessionServices::AdResult success, SessionServices::AdResult failure,
                                                SessionServices::AdResult rewardFailed) {
    RewardAds* ads = RewardAds::Get();
    if (ads == nullptr) {
      if (failure) failure(ArgBundle());
      return;
    }
    ads->ShowAdPlacement(placement, caller, Counted(std::move(success)), std::move(failure), std::move(rewardFailed));
  };
  services.showAdPlacement = [show = services.showAdPlacementWithRewardFailed](
                                 const std::string& placement, const std::string& caller,
                                 SessionServices::AdResult success, SessionServices::AdResult failure) {
    show(placement, caller, std::move(success), std::move(failure), nullptr);
  };
  services.isInterstitialAvailable = [](const std::string& placement) {
    RewardAds* ads = RewardAds::Get();
    return ads != nullptr && ads->IsInterstitialAvailable(placement);
  };
  services.showInterstitial = [](const std::string& placement, const std::string& caller,
                                 SessionServices::AdResult success, SessionServices::AdResult failure) {
    RewardAds* ads = RewardAds::Get();
    if (ads == nullptr) {
      if (failure) failure(ArgBundle());
      return;
    }
    ads->ShowInterstitial(placement, caller, Counted(std::move(success)), std::move(failure));
  };
  services.interstitialOpportunities = [] {
    const SessionHolder* holder = SessionHolder::instance.get();
    return holder != nullptr ? holder->sessionInt_ads_counter : 0;
  };
  services.resetInterstitialOpportunities = [] {
    if (SessionHolder* holder = SessionHolder::instance.get()) holder->sessionInt_ads_counter = 0;
  };
  services.daysSinceLastPurchase = [] {
    const SessionHolder* holder = SessionHolder::instance.get();
    return holder != nullptr ? holder->lastIAPdays : 0;
  };
  services.interstitialShownThisSession = [] {
    const SessionHolder* holder = SessionHolder::instance.get();
    return holder != nullptr ? holder->sessionInt_ads_shown : 0;
  };
  services.checkAdLimit = [] {
    // The cap grows with the days since the account was made; this run's adverts count against it.
    const auto table = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::AdsLimit>();
    const int32_t limit = table ? table->GetLimit(DaysSinceInstall()) : Harrowind::TQV::AdsLimit::DefaultLimit;
    return Shown() < limit;
  };
}

void PlaceInScene() {
  Vendors::TestConsent::SetTextLookup([](const std::string& key) -> std::string {
    static const std::map<std::string, std::string> ids{{"consent_form_title", "id_consent_title"},
                                                        {"consent_form_body", "id_consent_body"},
                                                        {"consent_form_accept", "id_consent_accept"},
                                                        {"consent_form_decline", "id_consent_decline"},
                                                        {"privacy_form_title", "id_consent_privacy"}};
    const auto id = ids.find(key);
    GameManager* manager = GameManager::Instance();
    if (id == ids.end() || manager == nullptr) return {};
    return manager->GetlocalizeString(id->second).value_or("");
  });
  if (!GoogleCMP::instance) Engine::GameObject::Create("GoogleCMP")->AddComponent<GoogleCMP>();
  auto& consent = Harrowind::TQV::MainMenuSettings::Consent();
  consent.consentRequired = [] { return GoogleCMP::instance && GoogleCMP::instance->consentRequired; };
  consent.showConsentForm = [] {
    if (GoogleCMP* cmp = GoogleCMP::instance.get()) cmp->ShowConsentForm();
  };
}

void Install(StartupServices& services) {
  services.initRewardAds = [] {
    if (RewardAds* ads = RewardAds::Get()) ads->Init();
  };
}

}  // namespace AdServices
