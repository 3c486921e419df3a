#pragma once
// On a screen that shows an event's currency: each time it is shown it pushes the lagoon event's
// current count ("PK") to the currency headers. Other event types push nothing.
#include <memory>

#include "tuning/sheets/TQVEventType.h"
#include "platform/engine/Component.h"

namespace Harrowind::TQV {

class SpecialCurrency : public Engine::MonoBehaviour {
 public:
  EventSystem::TQVEventType eventType = EventSystem::TQVEventType::None;

  void UpdateCurrency();

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<SpecialCurrency>(*this); }

 protected:
  void OnEnable() override { UpdateCurrency(); }
};

}  // namespace Harrowind::TQV
