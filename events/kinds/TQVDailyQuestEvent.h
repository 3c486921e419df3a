#pragma once
// The daily quests: a time-based event that gives every player the same three quests on the same
// day of the year, chosen from the quest definitions by the day plan's row for that day. Level
// play counts cleared pieces, made power tiles and spell books, wins, coins and final losses into
// them through the counters it registers; a quest is done at its goal or when skipped in the
// popup, and the popup hands out the day's reward once all are done.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/engine/DailyQuestObjective.h"
#include "events/engine/TQVTimeBaseEvent.h"
#include "foundation/assets/SpritesContainer.h"
#include "session/hub/TQVObjectiveEvents.h"
#include "tuning/tables/CollectObjectivesReward.h"

namespace Harrowind::TQV::EventSystem {

class TQVDailyQuestEvent : public TQVTimeBaseEvent,
                           public ITQVObjectiveCounter,
                           public ITQVQuestCounter,
                           public IDailyQuestEvent {
 public:
  using RewardObjective = DailyQuestObjective;

  TQVDailyQuestEvent();

  int32_t currentDay = 0;
  std::shared_ptr<SpritesContainer> questSprites;  // a scene setting
  std::vector<std::unique_ptr<RewardObjective>> objectiveList;
  std::optional<DailyQuestSchedule::Data> TodaysQuests;

  // --- in slot order
  void ResetEvent(bool forcerenew = false) override;
  // Completion keeps the event valid: the finished day stays on show.
  bool IsValid() const override;
  void OnUpdate(UI::IEventUIFrame* frame, Option option = Option::None) override;
  void OnPreUpdate(UI::IEventUIFrame* frame, Option option) override;
  void OnPostUpdate(UI::IEventUIFrame* frame, Option option) override;
  void ApplyLoadData(bool force = false) override;
  bool NextStep() override { return true; }
  UI::IEventUIFrame* RefreshUI(UI::IEventUIFrame* frame) override;
  void Commit() override;
  void SaveCurrentState(bool isForce = false) override;
  void OnRenewdEvent() override;
  void Create(TQVEventHandler* owner) override;

  bool IsSuccessAll() const override;
  void SetCompleted();
  // Chooses the quests of the day number from the two tables.
  void InitialObjectives(int32_t dayNumber);

  // --- the counting of level play
  bool AddObjectiveItem(const MatchThree::PuzzlePiece& piece) override;
  void ObjectiveItemCreated(EUIObjectiveTypes objective, int32_t count) override;
  void CreatedSpellbook(int32_t count) override;
  void levelWon() override;
  void EarnCoins(int32_t coins) override;
  void levelLost() override;

  // --- the screens
  TQVTimeBaseEvent& Event() override { return *this; }
  std::vector<RewardObjective*> Quests() override;
  void GivePlayerReward(std::function<void()> onClose) override;
  void CommitQuests() override { Commit(); }

  // The goal drawn for the definition with the day's r (0 to 99).
  static int32_t GoalOf(const DailyQuestObjectives::Data& definition, int32_t r);

 protected:
  void OnDestroy() override;

 private:
  void SetupObjective(const DailyQuestObjectives::Data& definition, int32_t r);
  template <typename Pred>
  void AddToUnfinished(int32_t amount, bool dirty, Pred matches);
};

}  // namespace Harrowind::TQV::EventSystem
