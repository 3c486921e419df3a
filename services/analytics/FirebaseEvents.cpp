#include "services/analytics/FirebaseEvents.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/system/ObjectJson.h"
#include "platform/vendors/EventForwarding.h"
#include "services/analytics/KeptInstance.h"

void FirebaseEvents::LogEvent(const std::string& name, const std::optional<Properties>& eventProperties) {
  if (!eventProperties) return;
  try {
    std::vector<Vendors::EventForwarding::Parameter> parameters;
    parameters.reserve(eventProperties->size());
    for (const auto& [key, value] : *eventProperties) {
      std::string text = value.HasValue() ? System::ObjectToText(value) : "null";
      Engine::Debug::Log("Firebase Event" + key + "Value" + text);
      parameters.emplace_back(key, std::move(text));
    }
    Vendors::EventForwarding::LogEvent(name, parameters);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("Firebase Event Exception") + e.what());
  }
}

void FirebaseEvents::logAdrevenue(double, const std::string&, const std::optional<Properties>& parameters) {
  LogEvent(FIR_AD_REVENUE, parameters);
}

void FirebaseWrapper::Awake() {
  if (!Analytics::KeepOnlyInstance(instance, this)) return;
}
