#include "events/screens/WidgetSeasonalEvent.h"

#include <utility>

#include "habitats/manager/HabitatManager.h"

namespace Harrowind::TQV::UI {

void WidgetSeasonalEvent::RemapReferences(const Engine::CloneMap& map) {
  WidgetBase::RemapReferences(map);
  map.Remap(mainMenuTimer);
  map.Remap(buttonIcon);
}

void WidgetSeasonalEvent::StartTimer(int32_t time, bool isActive) {
  WidgetBase::StartTimer(time, isActive);
  if (mainMenuTimer && HabitatManager::IsCurrentHabitat(habitat.GroupId)) mainMenuTimer->StartTimer(time, isActive);
}

void WidgetSeasonalEvent::CloseEventView(std::function<void()> callback) {
  if (mainMenuTimer) mainMenuTimer->gameObject()->SetActive(false);
  WidgetBase::CloseEventView(std::move(callback));
}

}  // namespace Harrowind::TQV::UI
