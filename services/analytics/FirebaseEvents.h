#pragma once
// Turns the game's analytics property maps into events of the forwarding service: every value
// travels as text ("null" for a missing one). The analytics hub is its only caller.
#include <map>
#include <optional>
#include <string>

#include "foundation/core/SingletonMono.h"
#include "platform/engine/Cloneable.h"
#include "platform/system/Object.h"

class FirebaseEvents : public Engine::Cloneable<FirebaseEvents, Harrowind::Utilities::SingletonMono<FirebaseEvents>> {
 public:
  using Properties = std::map<std::string, System::Object>;
  static inline const std::string FIR_AD_REVENUE = "ad_revenue";


  // No map: nothing is sent.
  void LogEvent(const std::string& name, const std::optional<Properties>& eventProperties);
  void logAdrevenue(double netValue, const std::string& currency, const std::optional<Properties>& parameters);
};

// Kept across scenes, one instance; nothing calls its event operation.
class FirebaseWrapper : public Engine::Cloneable<FirebaseWrapper, Engine::MonoBehaviour> {
 public:
  static inline Engine::Ref<FirebaseWrapper> instance;
  void LogEvent(const std::string&) {}

 protected:
  void Awake() override;
};
