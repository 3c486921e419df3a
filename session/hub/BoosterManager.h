#pragma once
// The booster manager of a scene: unlocks booster items by level, spends one use of a booster
// through the backend (announcing it on the game-event bus at once and counting it once the
// backend agrees), and grants boosters for debugging. The booster items are the player's
// inventory items; the tuning's booster list gives each booster type its item class and unlock
// level.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "matchthree/board/cells/LevelEnums.h"
#include "platform/system/Event.h"
#include "session/hub/BoosterInfo.h"
#include "tuning/tables/BoosterList.h"

class UserInventory;

namespace Harrowind::TQV {

class BoosterManager : public Utilities::SingletonMono<BoosterManager> {
 public:
  using BoosterType = ::BoosterInfo::BoosterType;
  // Booster type and the uses left, or -1 when the booster's item is locked.
  using BoosterEventCallback = System::Event<BoosterType, int32_t>;

  // What the manager asks of the level play above it.
  struct Hooks {
    // The level controller's booster-use analytics event; empty or doing nothing outside a level.
    std::function<void(BoosterType)> boosterUseAmplitudeEvent;
  };
  static void SetHooks(Hooks hooks);

  std::map<BoosterType, int32_t> ConsumedBoosters;
  BoosterEventCallback onUpdateBoosterItem;

  // The player's inventory; nothing without the session hub or its player data.
  static UserInventory* pUserInventory();
  int32_t GetCountConsumedByType(BoosterType type) const;
  static void UnlockBoosters(int32_t level);
  // The level a locked booster is said to unlock at: the row's UnlockLevel is already the first
  // level the booster can be used on, as UnlockBoosters reads it. Every locked-booster notice
  // (level start, in-level HUD, level play, try again) shows this one.
  static int32_t BoosterUnlockLevel(const BoosterList::Data& row);
  // "<localised name> <localised "id_string_1"> <unlock level>": the locked-item notice's text.
  static std::string LockedBoosterDescription(const BoosterList::Data& row);
  static bool AnyBoostersUnlocked();
  // Nothing when the inventory holds no usable item of the booster.
  void ConsumeBooster(BoosterType type);
  // For each position, the level type's booster at that position: 10 more uses on the held item,
  // or a new item of 100 uses.
  static void CheatBoosterItems(const std::vector<BoosterType>& types, ::ELevelType levelType);
};

}  // namespace Harrowind::TQV
