/*
 * Connects the start-up sequence, level history and analytics to the live events without exposing
 * the event classes to them. Install fills a table of callbacks that find the manager when called,
 * not when installed, so it can run before the manager exists. The events must be created before
 * the save keys are requested, since the keys come from registered events.
 */
#include "events/engine/TQVEventServices.h"

#include <algorithm>

#include "events/engine/TQVEventManager.h"
#include "events/records/EventKeys.h"
#include "platform/system/Exceptions.h"
#include "tuning/helpers/LevelHelper.h"

namespace Harrowind::TQV::EventSystem {

namespace {
TQVEventHandler* Handler() {
  TQVEventManager* manager = TQVEventManager::Instance();
  return manager ? manager->Handler() : nullptr;
}
}  // namespace

void TQVEventServices::Install(StartupServices& services) {
  services.initializeEvents = [] {
    TQVEventManager* manager = TQVEventManager::Instance();
    // Creation is the one entry that treats a missing manager as an error; the other callbacks
    // then return empty or false, or do little or nothing.
    if (!manager) throw System::InvalidOperationException("the event system has no manager");
    manager->Initialize();
  };
  services.eventSaveKeys = [] {
    std::vector<std::string> keys;
    if (const TQVEventHandler* handler = Handler())
      for (TQVBaseEvent* event : handler->eventList())
        if (event->SaveData()) keys.push_back(event->SaveData()->header);
    return keys;
  };
  services.deserializeEventSaves = [](const StartupServices::Records& records) {
    if (TQVEventHandler* handler = Handler()) handler->DeserializeSaveData(records);
  };
  services.applyEventLoadData = [] { TQVEventManager::ApplyLoadData(); };
  services.isEventEnabled = [](int32_t type) { return TQVEventManager::IsEnabled(static_cast<TQVEventType>(type)); };
  services.toggleEvent = [](int32_t type, bool enabled) {
    TQVEventManager::ToggleEvent(static_cast<TQVEventType>(type), enabled);
  };
  services.setEventsLoaded = [] { TQVEventManager::IsLoaded = true; };
}

std::optional<PlayerHistoryHooks::LiveEvent> TQVEventServices::LiveEvent(TQVEventType type) {
  const TQVBaseEvent* event = TQVEventManager::Get(type);
  if (!event) return std::nullopt;
  const EventList::Data* row = event->Info();
  return PlayerHistoryHooks::LiveEvent{event->currStep(), event->UniqueId(),
                                       row && row->nick ? *row->nick : TQVBaseEvent::TypeName(type)};
}

std::optional<BoosterAndEventSeams::CurrentEvent> TQVEventServices::CurrentEvent() {
  const TQVEventType type = LevelHelper::CurrentLevelDataType();
  if (type == TQVEventType::None) return std::nullopt;
  TQVBaseEvent* event = TQVEventManager::Get(type);
  if (!event) return std::nullopt;
  const EventList::Data* row = event->Info();
  BoosterAndEventSeams::CurrentEvent current;
  current.nick = row && row->nick ? *row->nick : TQVBaseEvent::TypeName(type);
  current.currentStep = event->currStep();
  // Steps count from zero, so the display adds one and stops at the last step: step 2 of 5 shows
  // 3, and a finished event at step 5 of 5 still shows 5.
  current.StepDisplayNum = std::min(event->currStep() + 1, event->maxStep());
  current.isEndGameLoop = type == TQVEventType::EndGameLoop;
  if (const EventVariantDataSet* record = event->SaveData())
    if (const Variant* loop = record->TryGet(EventKeys::loop)) current.loop = loop->asInt();
  return current;
}

}  // namespace Harrowind::TQV::EventSystem
