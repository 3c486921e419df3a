#pragma once
// What the application singleton reads of the parts built above the session: the live event of
// the level being played, and the running level that the prize wheel pays into. The application
// fills it at start-up; an empty entry counts as no event or no level.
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

  // The running level as the prize wheel's grants reach it; level play fills these, and without
  // a level they stay empty and the grants skip the level's side.
  std::function<void()> enableLevelBoosters;             // the in-level booster buttons work again
  std::function<void(bool top, bool bottom)> toggleHudDim;
  // Flies "+count" into the moves counter ("Move") or the button of the named booster.
  std::function<void(int32_t count, const std::string& id, std::function<void()> landed)> createMovesAdding;
  // Adds the moves with the cause Spin, counts them as advert moves and asks the level to go on.
  std::function<void(int32_t moves)> addSpinMoves;
  // One booster of the type came from the wheel: counted, and its button shows the uses left.
  std::function<void(int32_t boosterType, const std::string& name, int32_t uses)> wheelBoosterAdded;
  std::function<std::string()> currentSkillMode;        // the skill-score system's current mode

  static BoosterAndEventSeams& Current();
  // Replaces every entry; tests set their own and restore the empty set after.
  static void Set(BoosterAndEventSeams seams);
};
