#pragma once
// Which kind of level is being played (regular, bonus or event level, and of which event), which
// live events a level allows, the level-type row of a level type, and the current level's number
// and name for a popup's arguments. The session hub, the event manager and the habitat manager
// answer through hooks that they set.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "matchthree/board/cells/LevelEnums.h"
#include "tuning/sheets/TQVEventType.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/LevelTypeData.h"

namespace Harrowind::TQV {

class LevelHelper {
 public:
  using TQVEventType = EventSystem::TQVEventType;

  struct Hooks {
    // The session hub's current active level (nothing while none is chosen); empty while there
    // is no session hub.
    std::function<std::shared_ptr<const LevelList::Data>()> currentActiveLevel;
    // The event manager's IsValid: the manager exists, the type is enabled and its event is valid.
    std::function<bool(TQVEventType)> isEventValid;
    // The habitat manager's IsCurrentHabitat: the group id of its current event habitat.
    std::function<bool(const std::string& groupId)> isCurrentHabitat;
    // The session's selected level index; empty while there is no session hub.
    std::function<std::optional<int32_t>()> selectedLevelIndex;
  };
  // Replaces the whole set (tests); the owners set their own entry only, so that the hub, the
  // events and the habitats never undo one another.
  static void SetHooks(Hooks hooks);
  static void SetCurrentActiveLevelHook(std::function<std::shared_ptr<const LevelList::Data>()> hook);
  static void SetEventValidHook(std::function<bool(TQVEventType)> hook);
  static void SetCurrentHabitatHook(std::function<bool(const std::string& groupId)> hook);
  static void SetSelectedLevelIndexHook(std::function<std::optional<int32_t>()> hook);

  // The level-type table's value of the same name; raises ArgumentException for an unnamed type.
  static LevelTypeData::ELevelType GetLevelTypeIndex(::ELevelType levelType);
  // The level-type table's row of the type; raises InvalidOperationException when the store holds
  // no such row.
  static std::shared_ptr<const LevelTypeData::Data> GetLevelTypeData(::ELevelType levelType);

  // Puts "Level" (selected index + 1) and "LevelName" (the level list's name of that index) into
  // args; false for no level info.
  template <typename Bag, typename LevelInfo>
  static bool FillOut_CurrLevelInfo(Bag& args, const LevelInfo* levelInfo) {
    if (!levelInfo) return false;
    const int32_t index = levelInfo->selectedLevelIndex;
    args.PutInt("Level", index + 1);
    args.PutString("LevelName", SelectedLevelName(index));
    return true;
  }
  // The session's selected level index; nothing without a session hub.
  static std::optional<int32_t> SelectedLevelIndex();
  // The store's level-list name of a level index; nothing without a level list.
  static std::optional<std::string> SelectedLevelName(int32_t levelIndex);

  // Without a session hub these answer as for no current level.
  static bool IsCurrentBonusLevelData();
  static bool IsCurrentEventLevelData();
  static bool IsCurrentRegularLevelData();
  static TQVEventType CurrentLevelDataType();
  static bool IsEventTypeLevelData(TQVEventType eventType);
  static bool IsTypeOfEndGameLoopEvent();
  static bool IsTypeOfTreasureHuntEvent();
  static bool IsTypeOfTrophyRoomEvent(TQVEventType eventType);
  static bool IsTypeOfTravelEvent(TQVEventType eventType);
  static bool IsMordquillTowerEvent(TQVEventType eventType);
  static bool IsTypeOfSeasonalEvent(TQVEventType eventType);
  static bool IsEndGameLoopEventHabitat();
  static bool IsHalloweenEventHabitat();
  static bool IsChristmasEventHabitat();
  // Whether the event may run in the current level: the streak and collect-objective events stay
  // out of bonus levels, and the streak out of trophy-room, travel, treasure-hunt and tower levels.
  static bool IsValidEventInLevel(TQVEventType eventType);
};

}  // namespace Harrowind::TQV
