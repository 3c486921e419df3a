// The live events' info and steps popups: the villain tower's and the travel climb's info with
// their steps, a seasonal event's info, the travel map, the rail's steps list and the tower's
// completion popup.
#include <memory>
#include <string>

#include "events/engine/TQVEventManager.h"
#include "events/engine/TQVTimeBaseEvent.h"
#include "platform/engine/Routine.h"
#include "session/hub/ArgBundle.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::TQV::EventSystem::TQVBaseEvent;
using Harrowind::TQV::EventSystem::TQVEventManager;
using Harrowind::TQV::EventSystem::TQVEventType;
using Harrowind::TQV::EventSystem::TQVTimeBaseEvent;

// The event of the type at a shown step, put back as it was when the state ends.
struct Steps {
  TQVEventType type;
  // Steps already done, so the step shown as current is one higher: 3 of 10 appears as step 4 with
  // three ticked, and 4 puts the character on the fifth place.
  int32_t curr;
  int32_t max;
};
// One saved pair serves all the states here. That works because the director leaves a state before
// it starts the next.
int32_t savedCurr = 0;
int32_t savedMax = 0;

// Saves the event's own steps before overwriting them, then hands the event to the popup in the
// arguments. If there is no such event, or it is not a time-based one, the arguments stay empty
// and nothing is saved.
ArgBundle WithEvent(const Steps& steps) {
  ArgBundle args;
  if (auto* event = dynamic_cast<TQVTimeBaseEvent*>(TQVEventManager::Get(steps.type))) {
    savedCurr = event->currStep();
    savedMax = event->maxStep();
    event->SetcurrStep(steps.curr);
    event->SetmaxStep(steps.max);
    args.PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(event));
  }
  return args;
}

// Writes back the pair WithEvent saved, so the type must be the one the state was opened with.
void Restore(TQVEventType type) {
  if (TQVBaseEvent* event = TQVEventManager::Get(type)) {
    event->SetcurrStep(savedCurr);
    event->SetmaxStep(savedMax);
  }
}

// The popup, event and steps are template arguments, so each combination is a plain function
// taking just the stage, and its address can stand in the screen list.
template <const char* PopupClass, TQVEventType Type, int32_t Curr, int32_t Max>
Engine::Routine OpenWithEvent(GalleryStage& stage) {
  co_await stage.OpenPopup(PopupClass, WithEvent({Type, Curr, Max}));
  co_await stage.Seconds(1.0f);
}

// These names are arrays and not literals at the place of use, because a template argument may not
// point to a string literal.
constexpr char kTowerInfo[] = "MordquillTowerEventInfoPopup";
constexpr char kTravelInfo[] = "WobbertsFortuneSpringInfo";
constexpr char kTravelMap[] = "TravelEventPopup";
constexpr char kChristmasInfo[] = "ChristmasInfoPopup";
constexpr char kRailSteps[] = "CollectObjectiveStepsPopup";
constexpr char kTowerComplete[] = "MordquillTowerCompletePopup";

}  // namespace

// The type in a state's Restore has to match the type in its OpenWithEvent, or the saved steps
// would go to another event.
void AddEventPopupScreens(GalleryScreens& screens) {
  screens.Add({"event_info_tower", "The villain tower's info popup at step 4 of 10: three steps ticked, the next marked",
               GalleryPlace::Menu, &OpenWithEvent<kTowerInfo, TQVEventType::MordquillTower, 3, 10>,
               [] { Restore(TQVEventType::MordquillTower); }});
  screens.Add({"event_info_travel", "The travel climb's info popup of 12 steps: no banner, the step written out",
               GalleryPlace::Menu, &OpenWithEvent<kTravelInfo, TQVEventType::TravelEvent, 2, 12>,
               [] { Restore(TQVEventType::TravelEvent); }});
  screens.Add({"event_travel_map", "The travel map with the character on the fifth place and its lights coming on",
               GalleryPlace::Menu, &OpenWithEvent<kTravelMap, TQVEventType::TravelEvent, 4, 10>,
               [] { Restore(TQVEventType::TravelEvent); }});
  // This state and the two after it set no event steps here, so there is nothing to restore; the
  // director skips a null leave function.
  screens.Add({"event_info_christmas", "A seasonal event's info popup, the Christmas form, with its final reward",
               GalleryPlace::Menu, &OpenPopupState<kChristmasInfo>, nullptr});
  screens.Add({"event_rail_steps", "The collect-objective rail's steps: the last on top, the current one in the middle",
               GalleryPlace::Menu, &OpenPopupState<kRailSteps>, nullptr});
  screens.Add({"event_tower_complete", "The tower's completion popup with its claim button", GalleryPlace::Menu,
               &OpenPopupState<kTowerComplete>, nullptr});
}

}  // namespace Dwimbles::Gallery
