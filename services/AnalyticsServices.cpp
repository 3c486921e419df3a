/*
 * Builds one "Analytics" object that carries all the analytics components and returns it. The
 * hub's instance pointer marks the work as done, so later calls return the hub's existing object
 * and add nothing.
 */
#include "services/AnalyticsServices.h"

#include "foundation/core/SingletonMono.h"
#include "platform/engine/GameObject.h"
#include "services/ads/AdjustController.h"
#include "services/ads/AppsFlyerObjectScript.h"
#include "services/analytics/AmplitudeWrapper.h"
#include "services/analytics/CindralDataAnalytics.h"
#include "services/analytics/FirebaseEvents.h"
#include "services/analytics/FirebaseService.h"
#include "session/ports/EventsPort.h"
#include "tuning/titledata/TuningData.h"
#include "services/analytics/SessionHolder.h"

namespace AnalyticsServices {

Engine::GameObject* PlaceInScene() {
  if (AmplitudeWrapper::instance) return AmplitudeWrapper::instance->gameObject();
  Engine::GameObject* object = Engine::GameObject::Create("Analytics");
  auto* appsFlyer = object->AddComponent<KTZ::InternalTools::AppsFlyerObjectScript>();
  auto* hub = object->AddComponent<AmplitudeWrapper>();
  // AnalyticsService reads the install campaign through this link; left null, it would report no
  // campaign.
  hub->appsFlyer = appsFlyer;
  // Chosen before the controller is added, so the settings are in place by the time the component
  // starts.
  HW::Core::AdjustController::SelectAdjustSettings();
  object->AddComponent<HW::Core::AdjustController>();
  object->AddComponent<CindralDataAnalytics>();
  object->AddComponent<SessionHolder>();
  auto* events = object->AddComponent<FirebaseEvents>();
  // Asks for the event forwarder to survive scene changes.
  events->m_SingletonType = Harrowind::Utilities::SingletonType::DontDestroyOnLoad;
  object->AddComponent<FirebaseWrapper>();
  return object;
}

}  // namespace AnalyticsServices
