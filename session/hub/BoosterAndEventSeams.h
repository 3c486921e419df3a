#pragma once
// What the application singleton's booster counts and analytics properties read of the parts
// built above the session: the player's inventory and the live event of the level being played.
// The application fills them at start-up; an empty entry counts as no inventory and no event.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "tuning/sheets/BoosterType.h"

struct BoosterAndEventSeams {
  // The live event of the level being played, as analytics names it.
  struct CurrentEvent {
    std::string nick;            // the nick of the event's schedule entry
    int32_t currentStep = 0;     // 0-based
    int32_t StepDisplayNum = 0;  // the step number the player sees
    bool isEndGameLoop = false;
    int32_t loop = 0;            // "loop" of the event's save data
  };

  // Remaining uses of a booster in the player's inventory; nothing when it holds none.
  std::function<std::optional<int32_t>(Harrowind::TQV::BoosterType)> remainingUses;
  // The level controller's current event; nothing outside event levels.
  std::function<std::optional<CurrentEvent>()> currentEvent;

  static BoosterAndEventSeams& Current();
  // Replaces every entry; tests set their own and restore the empty set after.
  static void Set(BoosterAndEventSeams seams);
};
