/*
 * Starts each outside service and marks its step completed, whether or not the service came up, so
 * a missing service does not stop start-up. Every Initalize here returns true, which tells
 * SystemLoader to wait for the completed state. Facebook, Firebase and the store may complete
 * later from a callback, and those callbacks hold an Engine::Ref to the step; the other steps
 * complete before Initalize returns.
 */
#include "backend/loader/ServiceSteps.h"

#include "platform/engine/Debug.h"
#include "platform/vendors/CrashReporter.h"
#include "session/ports/SocialPort.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/ports/AdvertsPort.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/NotificationsPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/StoreProductLists.h"
#include "session/ports/StorePort.h"

namespace {
}  // namespace

bool FacebookLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  if (AccountService::KidSafeActive()) {
    Completed();
    return true;
  }
  // Already initialised, so there is no callback to wait for: activate and complete at once.
  if (Ports::Social().IsFacebookInitialized()) {
    Activate();
    return true;
  }
  // The answer may come after the step is destroyed; the Ref then tests false and nothing is
  // touched. The text it carries is ignored, because Activate asks the port itself.
  Ports::Social().InitializeFacebook([ref = Engine::Ref<FacebookLoader>(this)](const std::optional<std::string>&) {
    if (ref) ref->Activate();
  });
  return true;
}

void FacebookLoader::Activate() {
  Vendors::CrashReporter::Log("Facebook Activate");
  // Asked again because the callback leads here whatever its result; without Facebook the step
  // still completes.
  if (Ports::Social().IsFacebookInitialized()) Ports::Social().ActivateFacebookApp();
  Completed();
}

bool FirebaseLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  if (AccountService::KidSafeActive()) {
    Completed();
    return true;
  }
  const bool checking = Ports::Analytics().CheckFirebaseDependencies(
      [ref = Engine::Ref<FirebaseLoader>(this)](bool available, const std::string& status) {
        if (ref) ref->OnDependencies(available, status);
      });
  // False means no check was begun, so OnDependencies will not be called and the step has to
  // complete here.
  if (!checking) Completed();
  return true;
}

// Completes on both roads, and without waiting for the topic or permission tasks: their reports
// only write to the log and need no step, which is why TaskReport is static.
void FirebaseLoader::OnDependencies(bool available, const std::string& status) {
  if (!available) {
    Engine::Debug::LogError("Could not resolve all Firebase dependencies: " + status);
  } else {
    Ports::INotifications& notifications = Ports::Notifications();
    notifications.OnFirebaseReady();
    notifications.SubscribePushTopic(topic, [](bool cancelled, const std::vector<std::string>& errors) {
      TaskReport("SubscribeAsync", cancelled, errors);
    });
    Engine::Debug::Log("Firebase Messaging Initialized");
    notifications.RequestPushPermission([](bool cancelled, const std::vector<std::string>& errors) {
      TaskReport("RequestPermissionAsync", cancelled, errors);
    });
  }
  Completed();
}

void FirebaseLoader::TaskReport(const std::string& operation, bool cancelled, const std::vector<std::string>& errors) {
  // Cancellation is tested first, so a cancelled task that also carries errors logs only the
  // cancellation.
  if (cancelled) {
    Engine::Debug::Log(operation + " canceled.");
  } else if (!errors.empty()) {
    Engine::Debug::Log(operation + " encounted an error.");
    for (const std::string& error : errors) Engine::Debug::Log(error);
  } else {
    Engine::Debug::Log(operation + " completed");
  }
}

bool IAPLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  Vendors::CrashReporter::Log("Initialize IAP");
  // Without the product table there is nothing to load: the failure is recorded and start-up goes
  // on without the store.
  if (!Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::IAPList>()) {
    Vendors::CrashReporter::Log("Initialize IAP Failed No Tuning");
    Vendors::CrashReporter::LogException("IAP Failed to initialize");
    Completed();
    return true;
  }
  const Engine::Ref<IAPLoader> ref(this);
  // Both callbacks log before testing the Ref, so the outcome is recorded even when the step is
  // gone.
  const bool started = Ports::Store().Initialise(
      [ref] {
        Vendors::CrashReporter::Log("Initialize IAP Successed");
        if (ref) ref->Completed();
      },
      [ref](const std::string& reason, bool disconnected) {
        Vendors::CrashReporter::Log("Initialize IAP Failed " + reason);
        Vendors::CrashReporter::Log(std::string("Initialize IAP Service Disconnected ") + (disconnected ? "True" : "False"));
        Vendors::CrashReporter::LogException(disconnected ? "IAP Service Disconnected" : "IAP Failed to initialize");
        if (ref) ref->Completed();
      });
  if (!started) Completed();
  return true;
}

bool AdsLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  Vendors::CrashReporter::Log("Ads Loader Started");
  if (!AccountService::KidSafeActive()) Ports::Adverts().InitRewardAds();
  Completed();
  return true;
}

void AdsLoader::Completed() {
  Vendors::CrashReporter::Log("Ads Loader Completed");
  BaseSystemInitializer::Completed();
}

bool CampaignTrackingLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  Vendors::CrashReporter::Log("CampaignTrackingLoader Notifications Started");
  const std::optional<std::string> campaign = Ports::Analytics().InstallCampaign();
  const std::optional<std::string> id = Ports::Analytics().InstallCampaignId();
  Engine::Debug::Log("Install Campaign " + campaign.value_or(""));
  Engine::Debug::Log("Install Campaign Id" + id.value_or(""));
  // The optionals are passed on as they came, so "no campaign" stays distinct from an empty name;
  // value_or serves only the log lines.
  if (GameData* hub = GameData::Instance(); hub && hub->playerData) hub->playerData->UpdateAppsFlyerCampaign(campaign, id);
  Completed();
  return true;
}

void CampaignTrackingLoader::Completed() {
  Vendors::CrashReporter::Log("CampaignTrackingLoader Notifications Completed");
  BaseSystemInitializer::Completed();
}

bool NotificationLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  Ports::Notifications().StartCheckingLocalNotifications();
  Vendors::CrashReporter::Log("NotificationLoader Notifications Started");
  Completed();
  return true;
}

void NotificationLoader::Completed() {
  Vendors::CrashReporter::Log("NotificationLoader Notifications Completed");
  BaseSystemInitializer::Completed();
}

// The static is built on first call, so the hook can be installed at any time before the step
// runs. While it is empty, AudioSystemLoader just completes.
std::function<void()>& AudioSystemLoader::install() {
  static std::function<void()> hook;
  return hook;
}
