#pragma once
// On a screen that shows an event's currency: each time it is shown it pushes the lagoon event's
// current count ("PK") to the currency headers. Other event types push nothing.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "tuning/sheets/TQVEventType.h"
#include "platform/engine/Component.h"

namespace Harrowind::TQV {

class SpecialCurrency : public Engine::Cloneable<SpecialCurrency, Engine::MonoBehaviour> {
 public:
  EventSystem::TQVEventType eventType = EventSystem::TQVEventType::None;

  void UpdateCurrency();


 protected:
  void OnEnable() override { UpdateCurrency(); }
};

}  // namespace Harrowind::TQV
