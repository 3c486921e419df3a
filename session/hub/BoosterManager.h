#pragma once
// The booster manager of a scene: unlocks booster items by level, spends one use of a booster
// through the backend (announcing it on the game-event bus at once and counting it once the
// backend agrees), and grants boosters for debugging. The booster items are the player's
// inventory items; the tuning's booster list gives each booster type its item class and unlock
// level.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "matchthree/board/cells/LevelEnums.h"
#include "platform/system/Event.h"
#include "session/hub/BoosterInfo.h"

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
  static bool AnyBoostersUnlocked();
  // Nothing when the inventory holds no usable item of the booster.
  void ConsumeBooster(BoosterType type);
  // For each position, the level type's booster at that position: 10 more uses on the held item,
  // or a new item of 100 uses.
  static void CheatBoosterItems(const std::vector<BoosterType>& types, ::ELevelType levelType);
};

}  // namespace Harrowind::TQV
