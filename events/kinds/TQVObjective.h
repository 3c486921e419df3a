#pragma once
// The progress counter of one event step and its two-phase count: what a level gathers waits in
// accquiredCount until the level is won, and the commit moves it into count. The habitat form also
// mirrors the reward tiers reached into a habitat progress record, so an event habitat shows its
// built parts.
#include <cstdint>
#include <string>

#include "session/player/HabitatProgress.h"
#include "tuning/sheets/EventTable.h"
#include "tuning/sheets/TQVEventType.h"
#include "tuning/tables/RewardList.h"

namespace Harrowind::TQV::EventSystem {

struct TQVAchieve {
  int32_t index = 0;
  int32_t arrived = 0;
  int32_t count = 0;
  int32_t goal = 0;
  bool IsSuccess() const { return goal >= 1 && count >= goal; }
};

class TQVObjective : public TQVAchieve {
 public:
  using Steps = EventRewardsListWrapped<EventRewardStepItem>;

  TQVObjective(TQVEventType type, Steps steps);
  TQVObjective(const TQVObjective&) = delete;  // reward points into list
  TQVObjective& operator=(const TQVObjective&) = delete;
  virtual ~TQVObjective() = default;

  bool IsDirty = false;
  int32_t accquiredCount = 0;
  int32_t committedCount = 0;
  EventTable::Data data;  // the event sheet's row of the type; empty when the sheet has none
  const EventRewardStepItem* reward = nullptr;  // one of list's rows
  Steps list;

  int32_t concurrentCount() const { return accquiredCount + count; }
  // The step worked toward, with its goal; counts start again.
  virtual void Reset(const EventRewardStepItem* step);
  bool UpdateNext(int32_t index);
  void UpdateNext(const EventRewardStepItem* step);
  // The position of the first step above the progress; the step count when none is.
  int32_t FindTierByNum(int32_t progress) const;
  void AddCollectCount(int32_t amount) { accquiredCount += amount; }
  void ClearCollectCount() { accquiredCount = 0; }
  int32_t CommitObjectives();
};

class TQVHabitatObjective : public TQVObjective {
 public:
  TQVHabitatObjective(TQVEventType type, std::string header, Steps steps);

  HabitatProgress::Data habitatProgress;
  std::string preheader;

  // The tiers reached written as the actions "{header} T{n}"; false when the tier is unchanged.
  bool UpdateActionCompleted(int32_t progress);
  void Reset(const EventRewardStepItem* step) override;
};

}  // namespace Harrowind::TQV::EventSystem
