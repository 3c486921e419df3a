#include "tuning/tables/RewardTableRegistration.h"

#include "tuning/titledata/TuningData.h"
#include "tuning/tables/CollectObjectivesReward.h"
#include "tuning/tables/Collectibles.h"
#include "tuning/tables/DailyLoginReward.h"
#include "tuning/tables/EventRewardTables.h"
#include "tuning/tables/MiniGameTuning.h"
#include "tuning/tables/RewardList.h"

namespace Harrowind::TQV {

void RegisterRewardTables(TuningData& store) {
  store.Register(TuningTable<Collectibles>("Collectibles", &Collectibles::CreateSupported));
  store.Register(TuningTable<DailyLoginReward>("DailyLoginReward", &DailyLoginReward::Create, "dailyLoginReward").AbsentOnError());
  store.Register(TuningTable<MiniGameReward>("MiniGameReward", &MiniGameReward::Create, "miniGameReward").AbsentOnError());
  // A table that does not read leaves the mini-game off.
  store.Register(TuningTable<MiniGameTuning>("MiniGameTuning", &MiniGameTuning::Create, "minigameTuning").AbsentOnError());
  store.Register(TuningTable<WelcomeBackData>("WelcomeBackRewardList", &WelcomeBackData::Create, "WelcomeBackData").AbsentOnError());
  store.Register(TuningTable<DailyQuestObjectives>("DailyQuests", [](std::string_view json) {
                   return DailyQuestObjectives::Create(json);
                 }).AbsentOnError());
  // The event reward tables, inside the guard: one that does not read is left out and stops the
  // guarded keys after it. The slots are the ones the offline claim looks them up by.
  store.Register(TuningTable<TrophyRoomReward>("TrophyRoomRewardList", &TrophyRoomReward::Create));
  store.Register(TuningTable<EndGameLoopReward>("EndGameLoopRewardList", &EndGameLoopReward::Create));
  store.Register(TuningTable<HalloweenReward>("HalloweenRewardList", &HalloweenReward::Create, "HalloweenReward"));
  store.Register(TuningTable<DecorationReward>("DecorationRewardList", &DecorationReward::Create, "DecorationReward"));
  store.Register(TuningTable<ChristmasReward>("ChristmasRewardList", &ChristmasReward::Create, "ChristmasReward"));
  store.Register(TuningTable<TreasureHuntReward>("TreasureHuntRewardList", &TreasureHuntReward::Create, "TreasureHuntReward"));
  // Inside the guard: after an error there, an empty table each.
  store.Register(TuningTable<RewardList>("StoreAdWatchReward", &RewardList::Create, "adWatchReward")
                     .EmptyAfterGuardError([] { return std::make_shared<const RewardList>(); }));
  store.Register(
      TuningTable<CollectObjectivesReward>("CollectObjectivesRewardList", &CollectObjectivesReward::Create, "CollectObjectivesReward")
          .EmptyAfterGuardError([] { return std::make_shared<const CollectObjectivesReward>(); }));
  store.Register(TuningTable<DailyQuestSchedule>("DailyQuestSchedule", &DailyQuestSchedule::Create)
                     .EmptyAfterGuardError([] { return std::make_shared<const DailyQuestSchedule>(); }));
}

}  // namespace Harrowind::TQV
