#pragma once
// The seasonal event whose habitat is the current one: inside it the habitat screens spend and
// save through the event instead of the player's stars and the habitat save.
#include <string>
#include <utility>

#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVSeasonalEvent.h"
#include "models/habitats/HabitatManager.h"

namespace Harrowind::TQV {

// None outside the four seasonal habitats.
inline EventSystem::TQVSeasonalEvent* SeasonalEventHere() {
  using EventSystem::TQVEventType;
  for (const auto& [group, type] : {std::pair{"Halloween", TQVEventType::Halloween}, {"Christmas", TQVEventType::Christmas},
                                    {"DudavOrur", TQVEventType::DudavOrur}, {"DwimbleLagoon", TQVEventType::DwimbleLagoon}})
    if (HabitatManager::IsCurrentHabitat(std::string(group)))
      return EventSystem::TQVEventManager::Get<EventSystem::TQVSeasonalEvent>(type);
  return nullptr;
}

}  // namespace Harrowind::TQV
