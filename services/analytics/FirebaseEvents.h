#pragma once
// Turns the game's analytics property maps into events of the forwarding service: every value
// travels as text ("null" for a missing one). The analytics hub is its only caller.
#include <map>
#include <optional>
#include <string>

#include "foundation/core/SingletonMono.h"
#include "platform/system/Object.h"

class FirebaseEvents : public Harrowind::Utilities::SingletonMono<FirebaseEvents> {
 public:
  using Properties = std::map<std::string, System::Object>;
  static inline const std::string FIR_AD_REVENUE = "ad_revenue";

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<FirebaseEvents>(*this); }

  // No map: nothing is sent.
  void LogEvent(const std::string& name, const std::optional<Properties>& eventProperties);
  void logAdrevenue(double netValue, const std::string& currency, const std::optional<Properties>& parameters);
};

// Kept across scenes, one instance; nothing calls its event operation.
class FirebaseWrapper : public Engine::MonoBehaviour {
 public:
  static inline Engine::Ref<FirebaseWrapper> instance;
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<FirebaseWrapper>(*this); }
  void LogEvent(const std::string&) {}

 protected:
  void Awake() override;
};
