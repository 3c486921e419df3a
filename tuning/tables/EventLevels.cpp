/*
 * Loads event levels and indexes them by group. Create reads the items, checks the raw JSON for
 * group ids, then fills levelGroup, which FindEventLevel searches; hasEventLevel looks through the
 * flat items list instead.
 */
#include "tuning/tables/EventLevels.h"

#include <algorithm>

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<EventLevels> EventLevels::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create EventLevels");
  const System::Json json = System::FromJsonText<System::Json>(jsonPayload);
  auto table = std::make_shared<EventLevels>();
  System::FromJson(json, *table);
  // The entries need their group: a missing one is refused rather than grouped under "".
  if (const System::Json* items = json.is_object() ? System::JsonDetail::FindKey(json, "items") : nullptr;
      items && items->is_array()) {
    for (const System::Json& entry : *items) {
      const System::Json* group = entry.is_object() ? System::JsonDetail::FindKey(entry, "groupId") : nullptr;
      if (!group || group->is_null()) throw System::FormatException("EventLevels: an entry has no groupId: " + entry.dump());
    }
  }
  // Collects each id once, in order of first appearance.
  std::vector<std::string> groups;
  for (const Info& entry : table->items)
    if (std::find(groups.begin(), groups.end(), entry.groupId) == groups.end()) groups.push_back(entry.groupId);
  for (const std::string& group : groups) {
    // A group that came with the JSON is kept whole. With items in groups A, B, A and a given list
    // for B, only A is built, with two entries.
    if (table->levelGroup.contains(group)) continue;
    auto& list = table->levelGroup[group];
    for (const Info& entry : table->items)
      if (entry.groupId == group) list.push_back(entry);
  }
  return table;
}

// Matches levelId over all groups, whereas FindEventLevel matches Id within one group.
bool EventLevels::hasEventLevel(int32_t level) const {
  return std::any_of(items.begin(), items.end(), [&](const Info& entry) { return entry.levelId == level; });
}

const CustomLevel::Info* EventLevels::FindEventLevel(const std::optional<std::string>& groupId, int32_t step) const {
  if (!groupId) return nullptr;
  const auto it = levelGroup.find(*groupId);
  if (it == levelGroup.end()) return nullptr;
  // The returned pointer refers to the copy held in levelGroup, not to the entry in items.
  for (const Info& entry : it->second)
    if (entry.Id == step) return &entry;
  return nullptr;
}

}  // namespace Harrowind::TQV
