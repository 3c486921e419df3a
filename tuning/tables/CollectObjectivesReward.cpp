/*
 * Builds the reward steps, goal pool and day schedule of two live events from JSON. Steps and the
 * two piece-related kinds of goal also have their piece names resolved to objective types, and
 * records that name none are logged and dropped. The lookups take positions in the finished lists,
 * so a dropped row shifts those after it. Steps and days share one bounds check, while "Special"
 * goals share one list of types that is trimmed only once the whole pool has been read.
 */
#include "tuning/tables/CollectObjectivesReward.h"

#include <algorithm>
#include <utility>

#include "platform/system/EnumNames.h"
#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TableReading.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Objectives.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

namespace {

// Returns the base part of a record by reference, so one helper serves both steps and days. A list
// of 3 takes 0 to 2; an empty list throws for any index.
const EventRewardItem& ItemAt(const auto& items, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= items.size())
    throw System::ArgumentOutOfRangeException("reward index " + std::to_string(index) + " outside the list of " +
                                               std::to_string(items.size()));
  return items[static_cast<size_t>(index)];
}

// Each row read on its own: a row that does not read is logged and left out, the others stay.
template <typename Row>
std::vector<Row> ReadRows(std::string_view jsonPayload, const char* table) {
  System::Json rows;
  try {
    rows = System::Json::parse(jsonPayload);
  } catch (const nlohmann::json::exception& e) {
    // Rethrown as the type also used for a payload that is no array, so callers meet one exception
    // for an unusable table.
    throw System::FormatException(e.what());
  }
  if (!rows.is_array()) throw System::FormatException(std::string(table) + ": not a list of rows");
  std::vector<Row> read;
  for (size_t i = 0; i < rows.size(); ++i) {
    try {
      read.push_back(System::FromJson<Row>(rows[i]));
    } catch (const std::exception& e) {
      // The number counts payload rows from 0, not kept ones: if row 1 of 3 fails, row 2 ends up
      // at position 1.
      TuningLog::Error(std::string(table) + ": row " + std::to_string(i) + " skipped: " + e.what());
    }
  }
  return read;
}

}  // namespace

std::shared_ptr<CollectObjectivesReward> CollectObjectivesReward::Create(std::string_view jsonPayload) {
  auto table = TableReading::ReadRows(&CollectObjectivesReward::Items, jsonPayload, "CollectObjectivesReward");
  // A step naming a piece no objective knows is logged and left out; the rail runs on the others.
  std::vector<Data> known;
  for (Data& step : table->Items) {
    EUIObjectiveTypes type = EUIObjectiveTypes::None;
    if (!System::Enum::TryParse(step.ObjectiveItem, type) || type == EUIObjectiveTypes::None) {
      TuningLog::Error("CollectObjectivesReward: no objective type \"" + step.ObjectiveItem + "\"; step skipped");
      continue;
    }
    step.TargetItem = type;
    known.push_back(std::move(step));
  }
  table->Items = std::move(known);
  return table;
}

// Compares addresses, not contents, so a copy of a step gives -1, as does null.
int32_t CollectObjectivesReward::GetIndex(const Data* data) const {
  for (size_t i = 0; i < Items.size(); ++i)
    if (&Items[i] == data) return static_cast<int32_t>(i);
  return -1;
}

// Spends the pieces step by step. With goals 5, 10 and 20, idx 0 and count 17 leave 12, then 2, so
// it returns 2 with rest 2. Count 40 passes all three and returns 3, which equals MaxStep() and is
// no valid index, with rest 5. An idx outside the table returns 0 with rest equal to count.
int32_t CollectObjectivesReward::GetCountNext(int32_t idx, int32_t count, int32_t& rest) const {
  rest = count;
  if (idx < 0 || idx >= MaxStep()) return 0;
  while (rest >= Items[static_cast<size_t>(idx)].Goal) {
    rest -= Items[static_cast<size_t>(idx)].Goal;
    if (++idx >= MaxStep()) break;
  }
  return idx;
}

EventRewardItem CollectObjectivesReward::GetRewardItem(int32_t index) const {
  // The downcast holds because Items contains nothing but Data.
  const Data& step = static_cast<const Data&>(ItemAt(Items, index));
  EventRewardItem item = step;
  // Step weights are integers and the sticker's are floats, hence the element-wise copy. Without
  // them the Collectible copied from the step stays.
  if (step.IsStickerReward()) item.Collectible = CollectibleOverride{std::vector<float>(step.weights->begin(), step.weights->end())};
  return item;
}

std::shared_ptr<DailyQuestObjectives> DailyQuestObjectives::Create(std::string_view jsonPayload) {
  std::vector<EUIObjectiveTypes> special;
  for (const auto& row : DataTable::Fetch<Objectives::Data>([](const Objectives::Data& o) { return o.IsSpecial(); }))
    special.push_back(row.objectiveType);
  return Create(jsonPayload, std::move(special));
}

std::shared_ptr<DailyQuestObjectives> DailyQuestObjectives::Create(std::string_view jsonPayload,
                                                                   std::vector<EUIObjectiveTypes> specialKinds) {
  TuningLog::Info(" TuningData :: Create DailyQuestObjectives");
  auto table = std::make_shared<DailyQuestObjectives>();
  auto special = std::make_shared<std::vector<EUIObjectiveTypes>>(std::move(specialKinds));
  for (Data& goal : ReadRows<Data>(jsonPayload, "DailyQuests")) {
    // Goals of other types are kept with GoalVariable unparsed and TargetItem None, so they take
    // nothing out of the special list.
    if (goal.GoalType == GOALTYPE_COLLECT || goal.GoalType == GOALTYPE_CREATE) {
      if (goal.GoalVariable == "Special") {
        // Stored while the list is still full; the trimming below reaches this goal through the
        // shared pointer. If X and Y are special and a named goal takes X, it ends up seeing only
        // Y.
        goal.specialTargets = special;
      } else if (!System::Enum::TryParse(goal.GoalVariable, goal.TargetItem) || goal.TargetItem == EUIObjectiveTypes::None) {
        TuningLog::Error("DailyQuests: goal \"" + goal.GoalID + "\" names no objective type \"" + goal.GoalVariable +
                         "\"; left out");
        continue;
      }
    }
    table->items.push_back(std::move(goal));
  }
  // Every named goal of the two kinds takes its type out of the special list.
  for (const Data& goal : table->items)
    if (goal.TargetItem != EUIObjectiveTypes::None)
      if (const auto it = std::find(special->begin(), special->end(), goal.TargetItem); it != special->end()) special->erase(it);
  return table;
}

std::shared_ptr<DailyQuestSchedule> DailyQuestSchedule::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create DailyQuestSchedule");
  auto table = std::make_shared<DailyQuestSchedule>();
  table->Items = ReadRows<Data>(jsonPayload, "DailyQuestSchedule");
  return table;
}

EventRewardItem DailyQuestSchedule::GetRewardItem(int32_t index) const { return ItemAt(Items, index); }

}  // namespace Harrowind::TQV
