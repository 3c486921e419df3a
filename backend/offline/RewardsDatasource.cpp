/*
 * Turns a reward key into reward items in two steps: the key is matched to a slot name, then the
 * table in that slot is taken from the tuning store and read by position. A table stored as a
 * RewardList is handed out as it stands, while event tables of other types are copied into a fresh
 * RewardList, so callers deal with one shape. GetEventRewards and GetEventReward both go through
 * GetRewardList and so share its treatment of empty and unknown keys.
 */
#include "backend/offline/RewardsDatasource.h"

#include <array>
#include <utility>

#include "platform/system/Exceptions.h"
#include "session/account/FunctionModels.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/CollectObjectivesReward.h"
#include "tuning/tables/EventRewardTables.h"

namespace Harrowind::LocalFileService {

using ::TQV::PlayFabService::Api::Models::ClaimEventRewardRequest;
using Harrowind::TQV::EventRewardItem;
using Harrowind::TQV::RewardList;

std::string RewardsDatasource::TableSlot(const std::string& rewardKey) {
  // Built once, on the first call. The size is written out, so a tenth pair needs the 9 raised as
  // well or the code does not compile.
  static const std::array<std::pair<const char*, const char*>, 9> tables{{
      {ClaimEventRewardRequest::RewardKey_CollectObjectives, "CollectObjectivesReward"},
      {ClaimEventRewardRequest::RewardKey_TrophyRoom, "TrophyRoomRewardList"},
      {ClaimEventRewardRequest::RewardKey_EndGameLoop, "EndGameLoopRewardList"},
      {ClaimEventRewardRequest::RewardKey_DailyQuest, "DailyQuestSchedule"},
      {ClaimEventRewardRequest::RewardKey_StoreAdWatch, "adWatchReward"},
      {ClaimEventRewardRequest::RewardKey_TreasureHunt, "TreasureHuntReward"},
      {ClaimEventRewardRequest::RewardKey_Halloween, "HalloweenReward"},
      {ClaimEventRewardRequest::RewardKey_Christmas, "ChristmasReward"},
      {ClaimEventRewardRequest::RewardKey_Decoration, "DecorationReward"},
  }};
  for (const auto& [key, slot] : tables)
    if (rewardKey == key) return slot;
  return {};
}

std::shared_ptr<const RewardList> RewardsDatasource::GetRewardList(const std::string& rewardKey) const {
  if (rewardKey.empty()) throw System::ArgumentException("reward key missing");
  const std::string slot = TableSlot(rewardKey);
  if (slot.empty()) return nullptr;
  const auto& store = Harrowind::TQV::TuningData::Instance();
  // The same slot is asked for under one type after another, and the first answer that is not null
  // wins. A table stored under a type missing from this chain therefore ends as nullptr, just like
  // one that is not loaded.
  if (auto list = store.Get<RewardList>(slot)) return list;
  // The event tables of their own types answer as plain reward lists.
  const auto plain = [](const auto& table) {
    auto list = std::make_shared<RewardList>();
    // Items go in by rising index, so position 2 of the copy is what GetRewardItem(2) gives on the
    // source table.
    for (int32_t i = 0; i < static_cast<int32_t>(table.Items.size()); ++i) list->items.push_back(table.GetRewardItem(i));
    return std::shared_ptr<const RewardList>(std::move(list));
  };
  if (const auto steps = store.Get<Harrowind::TQV::CollectObjectivesReward>(slot)) return plain(*steps);
  if (const auto days = store.Get<Harrowind::TQV::DailyQuestSchedule>(slot)) return plain(*days);
  if (const auto trophy = store.Get<Harrowind::TQV::TrophyRoomReward>(slot)) return plain(*trophy);
  if (const auto loop = store.Get<Harrowind::TQV::EndGameLoopReward>(slot)) return plain(*loop);
  if (const auto hunt = store.Get<Harrowind::TQV::TreasureHuntReward>(slot)) return plain(*hunt);
  if (const auto halloween = store.Get<Harrowind::TQV::HalloweenReward>(slot)) return plain(*halloween);
  if (const auto christmas = store.Get<Harrowind::TQV::ChristmasReward>(slot)) return plain(*christmas);
  if (const auto decoration = store.Get<Harrowind::TQV::DecorationReward>(slot)) return plain(*decoration);
  return nullptr;
}

std::vector<EventRewardItem> RewardsDatasource::PickRewards(const RewardList& table, const std::vector<int32_t>& indices) {
  std::vector<EventRewardItem> picked;
  // Repeated indices give repeated items: {2, 0, 2} yields three entries, with item 2 first and
  // last.
  for (const int32_t index : indices) picked.push_back(table.GetRewardItem(index));
  return picked;
}

std::vector<EventRewardItem> RewardsDatasource::GetEventRewards(const std::string& rewardKey,
                                                                const std::vector<int32_t>& indices) const {
  const auto table = GetRewardList(rewardKey);
  return table ? PickRewards(*table, indices) : std::vector<EventRewardItem>{};
}

std::optional<EventRewardItem> RewardsDatasource::GetEventReward(const std::string& rewardKey, int32_t index) const {
  const auto table = GetRewardList(rewardKey);
  // A missing table gives nullopt and not an exception, so it stays distinct from a bad index into
  // a table that exists.
  if (!table) return std::nullopt;
  return table->GetRewardItem(index);
}

}  // namespace Harrowind::LocalFileService
