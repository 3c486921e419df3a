/*
 * Forwards the port's calls to the HabitatManager singleton and keeps no state of its own, so the
 * manager's stacking rules and return values apply unchanged.
 */
#include "models/habitats/HabitatsService.h"

#include "models/habitats/HabitatManager.h"

namespace Harrowind::TQV {

void HabitatsService::Clear() { HabitatManager::Instance().Clear(); }

bool HabitatsService::IsEventHabitat() { return HabitatManager::Instance().IsEventHabitat(); }

// Shares ownership, so the habitat handed out stays alive after a later switch replaces it.
std::shared_ptr<const Habitat> HabitatsService::EventHabitat() { return HabitatManager::Instance().eventHabitat; }

std::shared_ptr<const Habitat> HabitatsService::ReturnHabitat() { return HabitatManager::Instance().returnHabitat(); }

bool HabitatsService::SwitchHabitat(const Habitat* habitat, const HabitatProgress::Data* record, bool reload) {
  return HabitatManager::Instance().SwitchHabitat(habitat, record, reload);
}

bool HabitatsService::ReturnToBack(bool reload) { return HabitatManager::Instance().ReturnToBack(reload); }

}  // namespace Harrowind::TQV
