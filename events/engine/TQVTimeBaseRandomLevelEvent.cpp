/*
 * Gives an event its list of levels and keeps it for as long as the event's unique id stays the
 * same. Both generators refresh the saved version, compare the held list's seed with the id and
 * build a new list on a mismatch. They share one slot, so whichever fills it first decides what
 * both return until the id changes.
 */
#include "events/engine/TQVTimeBaseRandomLevelEvent.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/system/EnumNames.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/EventTable.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/RandomLevelDataSets.h"

namespace Harrowind::TQV::EventSystem {

namespace {

// A type without a row in the event sheet asks for 0 levels.
int32_t GoalLevels(TQVEventType type) {
  const auto row = DataTable::Get<EventTable::Data>(type);
  return row ? row->GoalLevels : 0;
}

}  // namespace

std::shared_ptr<RamdomLevelList> TQVTimeBaseRandomLevelEvent::GenerateLevelList(TQVEventType listType) {
  UpdateSaveVersion(false);
  if (levelList && levelList->Seed == UniqueId()) return levelList;
  levelList = RamdomLevelList::Generate(listType, UniqueId(), GoalLevels(listType), SavedVersion());
  return levelList;
}

std::shared_ptr<RamdomLevelList> TQVTimeBaseRandomLevelEvent::GenerateSpecialLevelList(TQVEventType listType) {
  std::vector<int32_t> indices;
  if (const auto sets = TuningData::Instance().Get<RandomLevelDataSets>()) indices = sets->GetSpecialLevels(listType);
  if (indices.empty()) {
    Engine::Debug::Log("Special Levels Not available" + System::Enum::ToString(listType));
    const auto levels = TuningData::Instance().Get<LevelList>();
    // Without a level table the cap is 0 and the fallback list stays empty.
    indices = GenerateRandomLevelsFromEpisode(GoalLevels(listType), levels ? levels->LevelCap() : 0);
  }
  UpdateSaveVersion(false);
  if (levelList && levelList->Seed == UniqueId()) return levelList;
  levelList = RamdomLevelList::GenerateFromFixedList(listType, UniqueId(), GoalLevels(listType), indices, SavedVersion());
  return levelList;
}

// A count of 5 with a cap of 3 gives 0, 1 and 2 in random order. A negative cap counts as 0, and a
// count of 0 or less draws nothing.
std::vector<int32_t> TQVTimeBaseRandomLevelEvent::GenerateRandomLevelsFromEpisode(int32_t count, int32_t cap) {
  // More than the cap can never be distinct: stop at the cap.
  const int32_t wanted = std::min(count, std::max(cap, 0));
  std::vector<int32_t> drawn;
  std::unordered_set<int32_t> seen;
  while (static_cast<int32_t>(drawn.size()) < wanted) {
    const int32_t index = Engine::Random::Range(0, cap);
    // A repeated index is dropped and drawn again: 4, 1, 4, 2 with three wanted gives 4, 1, 2.
    if (seen.insert(index).second) drawn.push_back(index);
  }
  return drawn;
}

}  // namespace Harrowind::TQV::EventSystem
