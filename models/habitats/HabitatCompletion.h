#pragma once
// Finishing a habitat in one go: every task still open is marked built and booked at its price,
// the habitat is recorded completed and the whole record goes to the backend. The start-up
// auto-completion and the force-complete popup both finish habitats this way.
//
//   const int32_t spent = HabitatCompletion::CompleteRemainingTasks(progress, "Greenhouse");
//   HabitatCompletion::SaveProgress(stars - spent, [](HabitatCompletion::SaveResult r) { ... });
#include <cstdint>
#include <functional>
#include <string>

#include "platform/system/RecordJson.h"
#include "session/player/HabitatProgress.h"

namespace Harrowind::TQV {

class HabitatCompletion {
 public:
  enum class SaveResult { Saved, Failed, NotSent };

  // The stars the tasks not yet built cost, from the current set on; 0 for an unknown habitat.
  static int32_t RequiredStars(const HabitatProgress& progress, const std::string& habitatId);
  // Marks the remaining tasks built and returns what the newly priced ones cost; a task that
  // already has a price costs nothing again. Without a tuning entry nothing changes and 0 is spent.
  static int32_t CompleteRemainingTasks(HabitatProgress& progress, const std::string& habitatId);
  // Sends the player's whole habitat record with the star balance given; inside an event habitat
  // the event keeps its own record and nothing is sent (NotSent, at once).
  static void SaveProgress(int32_t stars, std::function<void(SaveResult)> onAnswer);
  // Both in one: the balance sent is the player's balance, less the spent stars unless they were
  // taken already. Returns the stars spent.
  static int32_t CompleteHabitat(const std::string& habitatId, bool starsTaken, std::function<void(SaveResult)> onAnswer);

  // The record as the save function takes it.
  static System::Json ProgressJson(const HabitatProgress& progress);
};

}  // namespace Harrowind::TQV
