#pragma once
// One daily quest and what the daily-quest screens read of the event that holds them. The event
// stands above the screens, so it registers itself here while it exists; with none registered
// the popup, its slots and the menu widget show nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/level/ObjectiveInfo.h"
#include "platform/engine/ui/Sprite.h"
#include "tuning/tables/CollectObjectivesReward.h"

namespace Harrowind::TQV::EventSystem {

class TQVTimeBaseEvent;

class DailyQuestObjective : public MatchThree::ObjectiveInfo {
 public:
  DailyQuestObjective(int32_t stepIndex, DailyQuestObjectives::Data row, int32_t questGoal);

  bool playAnim = false;  // progress the menu widget has not shown yet
  bool IsSuccess = false;
  bool IsDirty = false;
  int32_t accquiredCount = 0;
  int32_t committedCount = 0;
  std::shared_ptr<const Engine::Sprite> goalSprite;
  DailyQuestObjectives::Data Data;

  int32_t concurrentCount() const { return accquiredCount + count; }
  bool Unfinished() const { return count < goal; }
  void AddCollectCount(int32_t amount);
  // Moves what was gathered into the count; a quest that reaches its goal is done and reported
  // once. Returns the amount moved (0 for a quest done already).
  int32_t CommitObjectives(bool skipped, const std::string& skipType);
};

class IDailyQuestEvent {
 public:
  virtual ~IDailyQuestEvent() = default;
  virtual TQVTimeBaseEvent& Event() = 0;
  // The day's quests in the order of the definitions table.
  virtual std::vector<DailyQuestObjective*> Quests() = 0;
  virtual bool IsSuccessAll() const = 0;
  // Presents and claims the day's reward and marks the day complete.
  virtual void GivePlayerReward(std::function<void()> onClose) = 0;
  virtual void CommitQuests() = 0;

  static IDailyQuestEvent* Current() { return current_; }
  // Null takes the registration back, but only the registrant's own.
  static void Register(IDailyQuestEvent* event, IDailyQuestEvent* owner = nullptr) {
    if (event) current_ = event;
    else if (current_ == owner) current_ = nullptr;
  }

 private:
  static inline IDailyQuestEvent* current_ = nullptr;
};

}  // namespace Harrowind::TQV::EventSystem
