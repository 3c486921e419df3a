#pragma once
// Switches the game between the player's regular habitat and the habitats of live events: an
// event enters its habitat (which then is the current habitat of the player's progress, so every
// habitat screen shows and builds it) and, when it ends, returns to the habitat current before.
// Entered habitats stack, so that entering a second event habitat and returning twice leads home.
//
//   HabitatManager::Instance().SwitchHabitat(eglHabitat, &eventRecord, /*reload=*/true);
//   HabitatManager::Instance().ReturnToBack(true);
//
// The habitat screens (the build view and the map controller) tell the manager that they are
// there; without a build view nothing is published and no screen is refreshed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Singleton.h"
#include "session/player/HabitatProgress.h"
#include "tuning/habitats/Habitat.h"

namespace Harrowind::TQV {

class HabitatManager : public Utilities::Singleton<HabitatManager> {
 public:
  // Published on the message broker after each switch while the habitat screens are loaded.
  struct Transition {
    std::optional<Habitat> from;  // none when the current id named no known habitat
    std::optional<Habitat> to;    // none when nothing changed
  };

  // What the habitat screens do after a switch without a scene reload; each sets its own and
  // clears it when it goes. An empty build view means the habitat screens are not loaded.
  static void SetBuildView(std::function<void()> habitatCompleted);
  static void SetMapController(std::function<void(const std::string& habitatId)> habitatCompleted,
                               std::function<bool()> isInitialized);
  static bool HasBuildView();
  // True while a habitat map is in the scene, has not yet shown a habitat, and the current
  // habitat is one it can show (known, with a scene): the menu's play button waits for its
  // HabitatInitializedEvent only then.
  static bool AwaitsHabitatMap();
  // Gives the level helper the answer of IsCurrentHabitat.
  static void AnswerLevelHelper();

  // The group id of the entered event habitat equals groupId; none (and an empty id) equals none.
  static bool IsCurrentHabitat(const std::optional<std::string>& groupId);
  bool IsEventHabitat() const { return eventHabitat != nullptr; }
  std::shared_ptr<const Habitat> returnHabitat() const { return stackHabitats.empty() ? nullptr : stackHabitats.back(); }
  bool hasBackupHabitat() const { return !stackHabitats.empty(); }

  void Clear();
  // Enters the event habitat (with its progress record, replacing any held for it), or with none
  // returns to the stacked habitat. Returns reload when the habitat screens are not loaded, else
  // whether the map's reload was scheduled; false when the habitat is the one already entered.
  bool SwitchHabitat(const Habitat* habitat, const HabitatProgress::Data* record, bool reload);
  bool ReturnToBack(bool reload);

  void OnInstantiated() override {}

  std::shared_ptr<const Habitat> eventHabitat;
  std::vector<std::shared_ptr<const Habitat>> stackHabitats;  // the top is the back
};

}  // namespace Harrowind::TQV
