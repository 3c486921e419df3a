/*
 * Hands one prefab group to five registrars in turn; a further info or steps popup that is to join
 * them needs its own call here.
 */
#include "events/popups/EventPopupTemplates.h"

#include "events/popups/CollectObjectiveStepsPopup.h"
#include "events/popups/SeasonalEventInfoPopup.h"
#include "events/screens/EventInfoPopups.h"
#include "events/screens/MordquillTowerCompletePopup.h"
#include "events/screens/TravelEventPopup.h"

namespace Harrowind::TQV::EventPopupTemplates {

void Register(PrefabGroup& group) {
  EventInfoTemplates::Register(group);
  SeasonalEventInfoPopup::Register(group);
  TravelEventPopup::Register(group);
  CollectObjectiveStepsPopup::Register(group);
  MordquillTowerCompletePopup::Register(group);
}

}  // namespace Harrowind::TQV::EventPopupTemplates
