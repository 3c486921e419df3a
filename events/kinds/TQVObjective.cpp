/*
 * Tracks progress toward one reward step at a time. Reset and UpdateNext choose the step and copy
 * its goal, but only Reset clears the counts; CommitObjectives folds in what was gathered.
 */
#include "events/kinds/TQVObjective.h"

#include <utility>

#include "platform/system/Format.h"
#include "tuning/sheets/DataTable.h"

namespace Harrowind::TQV::EventSystem {

TQVObjective::TQVObjective(TQVEventType type, Steps steps) : list(std::move(steps)) {
  if (auto row = DataTable::Find<EventTable::Data>([type](const EventTable::Data& d) { return d.uid == type; })) data = *row;
}

void TQVObjective::Reset(const EventRewardStepItem* step) {
  reward = step;
  goal = step ? step->step : 0;
  count = 0;
  arrived = 0;
}

bool TQVObjective::UpdateNext(int32_t position) {
  const EventRewardStepItem* step = list.GetByIdx(position);
  if (step == nullptr) return false;
  reward = step;
  goal = step->step;
  return true;
}

void TQVObjective::UpdateNext(const EventRewardStepItem* step) {
  if (step == nullptr) return;
  reward = step;
  goal = step->step;
}

int32_t TQVObjective::FindTierByNum(int32_t progress) const { return list.FindIndex(progress); }

// With count 7 and 3 waiting, count becomes 10 and 3 is returned; a second call returns 0.
int32_t TQVObjective::CommitObjectives() {
  committedCount = accquiredCount;
  if (committedCount > 0) {
    IsDirty = true;
    count += committedCount;
    accquiredCount = 0;
  }
  return committedCount;
}

TQVHabitatObjective::TQVHabitatObjective(TQVEventType type, std::string header, Steps steps)
    : TQVObjective(type, std::move(steps)), preheader(std::move(header)) {}

// With steps at 10, 20 and 30, progress 25 gives tier 2, so T1 and T2 are written. The whole list
// is rebuilt, so a lower tier also drops actions.
bool TQVHabitatObjective::UpdateActionCompleted(int32_t progress) {
  const int32_t tier = FindTierByNum(progress);
  if (tier == habitatProgress.SetsCompleted) return false;
  habitatProgress.Clear();
  for (int32_t t = 1; t <= tier; ++t) habitatProgress.AddCompleted(System::Format("{0} T{1}", preheader, t));
  habitatProgress.SetsCompleted = tier;
  return true;
}

void TQVHabitatObjective::Reset(const EventRewardStepItem* step) {
  TQVObjective::Reset(step);
  habitatProgress.Clear();
}

}  // namespace Harrowind::TQV::EventSystem
