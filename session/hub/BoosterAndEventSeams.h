#pragma once
// What the application singleton's analytics properties read of the parts built above the session:
// the live event of the level being played. The application fills it at start-up; an empty entry
// counts as no event. Booster counts come from the player's inventory in the session itself.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct BoosterAndEventSeams {
  // The live event of the level being played, as analytics names it.
  struct CurrentEvent {
    std::string nick;            // the nick of the event's schedule entry
    int32_t currentStep = 0;     // 0-based
    int32_t StepDisplayNum = 0;  // the step number the player sees
    bool isEndGameLoop = false;
    int32_t loop = 0;            // "loop" of the event's save data
  };

  // The level controller's current event; nothing outside event levels.
  std::function<std::optional<CurrentEvent>()> currentEvent;

  static BoosterAndEventSeams& Current();
  // Replaces every entry; tests set their own and restore the empty set after.
  static void Set(BoosterAndEventSeams seams);
};
