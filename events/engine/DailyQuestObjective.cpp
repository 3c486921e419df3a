/*
 * Counts a daily quest in two stages: AddCollectCount gathers progress, and CommitObjectives moves
 * it into the count and reports the quest when it reaches its goal.
 */
#include "events/engine/DailyQuestObjective.h"

#include <map>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/system/Format.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/helpers/LevelHelper.h"

namespace Harrowind::TQV::EventSystem {

DailyQuestObjective::DailyQuestObjective(int32_t stepIndex, DailyQuestObjectives::Data row, int32_t questGoal)
    : ObjectiveInfo(stepIndex, row.TargetItem, questGoal, EBlockType::None), Data(std::move(row)) {
  // state holds what is left to collect: with a goal of 10, committing 4 makes count 4 and state
  // 6.
  state = goal;
}

void DailyQuestObjective::AddCollectCount(int32_t amount) {
  accquiredCount += amount;
  playAnim = true;
}

int32_t DailyQuestObjective::CommitObjectives(bool skipped, const std::string& skipType) {
  // Leaving here keeps a finished quest from being logged twice.
  if (IsSuccess) return 0;
  committedCount = accquiredCount;
  if (committedCount > 0) {
    IsDirty = true;
    count += committedCount;
    state -= committedCount;
    accquiredCount = 0;
  }
  // Being skipped does not finish a quest by itself; the count must still reach the goal.
  if (count < goal) return committedCount;
  IsSuccess = true;
  Engine::Debug::Log(System::Format("[TQVEvent] Daily quest {0} done ({1}/{2})", Data.GoalID, count, goal));
  std::map<std::string, std::string> properties;
  // Levels are reported from 1, so index 0 gives "1" and no selected level gives "0".
  properties["level_id"] = std::to_string(LevelHelper::SelectedLevelIndex().value_or(-1) + 1);
  properties["goal_id"] = Data.GoalID;
  properties["goal_type"] = Data.GoalType;
  properties["difficulty"] = Data.Difficulty;
  properties["skipped"] = skipped ? "true" : "false";
  properties["skip_type"] = skipped && !skipType.empty() ? skipType : "none";
  Ports::Analytics().LogEventWithinSession("Daily_Quest_Task_Complete", properties);
  return committedCount;
}

}  // namespace Harrowind::TQV::EventSystem
