#pragma once
// The scene singleton that feeds the level histories from the game-event bus: one history per kind
// of live event (None for the main map), made on first use, and the history of the level being
// played (CurrHistoryHandler). The session hub adds it among its start-up objects.
#include <map>
#include <memory>

#include "foundation/core/SingletonMono.h"
#include "matchthree/gameevents/eGameEvent.h"
#include "matchthree/mechanics/history/LevelHistory.h"

namespace Harrowind::TQV {

class LevelHistoryManager : public Utilities::SingletonMono<LevelHistoryManager> {
 public:
  int32_t RecordsLimit = 20;
  std::map<EventSystem::TQVEventType, std::unique_ptr<LevelHistory>> saveDatas;
  LevelHistory* CurrHistoryHandler = nullptr;

  void OnTrigger(eGameEvent gameEvent);
  LevelHistory& GetLevelHistory(EventSystem::TQVEventType eventType);
  // Nothing for a bonus level or a treasure-hunt level; the event's history, else the map's.
  LevelHistory* GetLevelHistoryOfCurrentLevel();
  void Reset();
  void DebugMessage() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Harrowind::TQV
