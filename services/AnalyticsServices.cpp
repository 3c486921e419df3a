#include "services/AnalyticsServices.h"

#include "foundation/core/SingletonMono.h"
#include "platform/engine/GameObject.h"
#include "services/analytics/AmplitudeWrapper.h"
#include "services/analytics/FirebaseEvents.h"
#include "services/analytics/SessionHolder.h"
#include "session/hub/SessionServices.h"

namespace AnalyticsServices {

void Install(SessionServices& services) {
  services.logEventWithinSession = [](const std::string& eventName, std::map<std::string, std::string>& properties) {
    AmplitudeWrapper* hub = AmplitudeWrapper::instance.get();
    if (hub == nullptr) return;
    AmplitudeWrapper::Properties typed;
    for (const auto& [key, value] : properties) typed.emplace(key, value);
    hub->LogEventWithinSession(eventName, std::move(typed));
  };
  services.logTutorialComplete = [](const std::string& tutorialName) {
    if (AmplitudeWrapper* hub = AmplitudeWrapper::instance.get()) hub->Log_UA_TutorialCompleteEvent(tutorialName);
  };
  services.countInterstitialShown = [] {
    if (SessionHolder* holder = SessionHolder::instance.get()) ++holder->sessionInt_ads_shown;
  };
  services.playerLoaded = [] {
    if (SessionHolder* holder = SessionHolder::instance.get()) holder->StartCoinTracking();
  };
}

Engine::GameObject* PlaceInScene() {
  if (AmplitudeWrapper::instance) return AmplitudeWrapper::instance->gameObject();
  Engine::GameObject* object = Engine::GameObject::Create("Analytics");
  object->AddComponent<AmplitudeWrapper>();
  object->AddComponent<SessionHolder>();
  auto* events = object->AddComponent<FirebaseEvents>();
  events->m_SingletonType = Harrowind::Utilities::SingletonType::DontDestroyOnLoad;
  object->AddComponent<FirebaseWrapper>();
  return object;
}

}  // namespace AnalyticsServices
