/*
 * Passes act-stage requests to the stage manager of the scene, looked up anew on each call.
 */
#include "matchthree/play/ActStagesService.h"

#include <utility>

#include "matchthree/play/ActStageManager.h"

namespace Harrowind::TQV::MatchThree {

// False means there is no manager, and loaded is then never called; otherwise loaded must hold a
// function.
bool ActStagesService::StartEpisodeAct(int32_t index, std::function<void(bool success)> loaded) {
  ActStageManager* stages = ActStageManager::Instance();
  if (stages == nullptr) return false;
  stages->StartAct(index, ActStageType::Episode,
                   [loaded = std::move(loaded)](bool success, ActStageHolder*) { loaded(success); });
  return true;
}

void ActStagesService::ExitAtStep(int32_t step, int32_t max, const std::vector<int32_t>& chestSteps) {
  // The step is set first, so that the exit trigger runs with it.
  ActStageManager* stages = ActStageManager::Instance();
  if (stages == nullptr) return;
  stages->SetStage(step, max, chestSteps);
  stages->TriggerActive(TriggerAction::Exit);
}

}  // namespace Harrowind::TQV::MatchThree
