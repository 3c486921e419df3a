#pragma once
// The stages the game ships: the garden scene the episode levels' task scene 0 shows above the
// board, and the boss stage with its hit markers; and the session's two stage lists.
#include <memory>

#include "matchthree/play/ActStageContainer.h"

namespace Harrowind::TQV::MatchThree::ActStageTemplates {

inline constexpr const char* GardenStage = "Stages/Task_Garden";
inline constexpr const char* BossStage = "Stages/Boss_Tracker";

// Registers both stage templates (again does nothing).
void Register();
// Index 0 the garden (every shipped level's task scene), then "Boss_Tracker".
std::shared_ptr<ActStageContainer> EpisodeStages();
// No event stage ships yet: an event level finds none and plays without one.
std::shared_ptr<ActStageContainer> EventStages();

}  // namespace Harrowind::TQV::MatchThree::ActStageTemplates
