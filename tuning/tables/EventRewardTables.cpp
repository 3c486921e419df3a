/*
 * Builds the event reward tables from JSON and answers the trophy-room lookups. The seasonal
 * tables share one template that logs, creates and deserializes; the others go through
 * TableReading::ReadRows. Trophy-room rows are also copied into a map by group, which the lookups
 * search instead of Items.
 */
#include "tuning/tables/EventRewardTables.h"

#include "foundation/data/ListUtils.h"
#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/EventTable.h"
#include "tuning/titledata/TableReading.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

namespace {

// Table must be default-constructible and offer Deserialize. A parse error passes through to the
// caller, so no half-read table is returned.
template <typename Table>
std::shared_ptr<Table> MakeSeasonal(std::string_view json, std::string_view name) {
  TableReading::LogCreate(name);
  auto table = std::make_shared<Table>();
  table->Deserialize(json);
  return table;
}

}  // namespace

void SeasonalReward::Deserialize(std::string_view jsonPayload) { Items = System::FromJsonText<std::vector<Data>>(jsonPayload); }

std::shared_ptr<HalloweenReward> HalloweenReward::Create(std::string_view json) { return MakeSeasonal<HalloweenReward>(json, "HalloweenReward"); }
std::shared_ptr<ChristmasReward> ChristmasReward::Create(std::string_view json) { return MakeSeasonal<ChristmasReward>(json, "ChristmasReward"); }
std::shared_ptr<DecorationReward> DecorationReward::Create(std::string_view json) {
  return MakeSeasonal<DecorationReward>(json, "DecorationReward");
}
std::shared_ptr<TreasureHuntReward> TreasureHuntReward::Create(std::string_view json) {
  return TableReading::ReadRows<TreasureHuntReward>(&TreasureHuntReward::Items, json, "TreasureHuntReward");
}
std::shared_ptr<EndGameLoopReward> EndGameLoopReward::Create(std::string_view json) {
  return TableReading::ReadRows<EndGameLoopReward>(&EndGameLoopReward::Items, json, "EndGameLoopReward");
}

std::shared_ptr<TrophyRoomReward> TrophyRoomReward::Create(std::string_view json) {
  auto table = TableReading::ReadRows<TrophyRoomReward>(&TrophyRoomReward::Items, json, "TrophyRoomReward");
  // All rows are checked before any is grouped, because the next loop dereferences group
  // unchecked. The row number in the message counts from 0.
  for (size_t i = 0; i < table->Items.size(); ++i)
    if (!table->Items[i].group || table->Items[i].group->empty())
      throw System::FormatException("trophy-room reward row " + std::to_string(i) + " has no group");
  // These are copies: a later change to Items does not reach the lookups.
  for (const Data& row : table->Items) table->dicitems[*row.group].push_back(row);
  return table;
}

const TrophyRoomReward::Data* TrophyRoomReward::GetReward(const std::string& group, int32_t step) const {
  const auto it = dicitems.find(group);
  if (it == dicitems.end()) return nullptr;
  // The pointer leads into dicitems, so it lasts only while the table lives and the group's rows
  // are left unchanged.
  for (const Data& row : it->second)
    if (row.step == step) return &row;
  return nullptr;
}

const TrophyRoomReward::Data* TrophyRoomReward::GetReward(EventSystem::TQVEventType eventType, int32_t step) const {
  // The event sheet is consulted on each call; this table stores no link from type to group.
  const auto row = DataTable::Get<EventTable::Data>(eventType);
  if (!row || row->group.empty()) return nullptr;
  return GetReward(row->group, step);
}

const TrophyRoomReward::Data* TrophyRoomReward::GetRandomInGroup(const std::string& group) const {
  const auto it = dicitems.find(group);
  // The emptiness check comes first because an empty list has no element to pick.
  if (it == dicitems.end() || it->second.empty()) return nullptr;
  return &ListUtils::RandomElement(it->second);
}

}  // namespace Harrowind::TQV
