/*
 * Publishes the lagoon's count as an UpdatedCurrency message on the default broker; when there is
 * no lagoon event to ask, it stays silent rather than publishing zero.
 */
#include "habitats/views/SpecialCurrency.h"

#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVSeasonalEvent.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/UpdatedCurrency.h"

namespace Harrowind::TQV {

void SpecialCurrency::UpdateCurrency() {
  if (eventType != EventSystem::TQVEventType::DwimbleLagoon) return;
  const auto* lagoon = EventSystem::TQVEventManager::Get<EventSystem::TQVSeasonalEvent>(eventType);
  if (lagoon == nullptr) return;
  Rx::MessageBroker::Default().Publish(UpdatedCurrency("PK", lagoon->CurrentCount()));
}

}  // namespace Harrowind::TQV
