/*
 * Passes requests for the habitat screens on to the map controller, the build view and the habitat
 * list. The map and the build view are looked up through their static instance on every call, so
 * no pointer to them is kept here; the list comes from list_. Where the target is absent, the
 * request is dropped and the caller is not told.
 */
#include <utility>

#include "habitats/display/HabitatMapController.h"
#include "habitats/views/BuildHabitatView.h"
#include "habitats/views/HabitatListView.h"

namespace Harrowind::TQV {

void HabitatScreensAdapter::SetShowEffect(bool on) {
  if (HabitatMapController* map = HabitatMapController::Instance()) map->showEffect = on;
}

void HabitatScreensAdapter::CreateViewsForActionsCompleted(const Habitat& habitat, const std::vector<std::string>& completed,
                                                           std::shared_ptr<ArgBundle> bundle, float delay) {
  if (HabitatMapController* map = HabitatMapController::Instance())
    map->CreateViewsForActionsCompleted(habitat, completed, std::move(bundle), delay);
}

void HabitatScreensAdapter::CompleteHabitatPlayback(const std::string& habitatId) {
  if (HabitatMapController* map = HabitatMapController::Instance()) map->CompleteHabitatPlayback(habitatId);
}

void HabitatScreensAdapter::InitializeHabitatView(const std::optional<std::string>& habitatId) {
  if (HabitatMapController* map = HabitatMapController::Instance()) map->InitializeHabitatView(habitatId);
}

void HabitatScreensAdapter::MapHabitatCompleted(const std::string& nextHabitatId) {
  if (HabitatMapController* map = HabitatMapController::Instance()) map->HabitatCompleted(nextHabitatId);
}

void HabitatScreensAdapter::BuildViewHabitatCompleted() {
  if (BuildHabitatView* view = BuildHabitatView::instance()) view->HabitatCompleted("");
}

void HabitatScreensAdapter::ScrollToCurrentHabitatView(int32_t position, std::function<void()> callback) {
  // Without a list the callback runs at once, so a caller waiting for the scroll still goes on.
  // The test matters: calling an empty std::function throws.
  if (list_) list_->ScrollToCurrentHabitatView(position, std::move(callback));
  else if (callback) callback();
}

void HabitatScreensAdapter::PresentUnlockHabitat(const std::string& habitatId, const std::string& lastActiveId) {
  if (list_) list_->PresentUnlockHabitat(habitatId, lastActiveId);
}

}  // namespace Harrowind::TQV
