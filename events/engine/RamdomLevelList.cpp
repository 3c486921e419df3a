/*
 * Builds the ordered level list of one event period from zero-based indices into the main level
 * list. Both ways in, the seeded draw and the fixed order, end in Fill, which copies the chosen
 * levels into new event entries. The overloads without tables fetch them from the tuning store and
 * hand on to the ones that take them. Steps index the items vector, while the map beside it serves
 * lookups by name.
 */
#include "events/engine/RamdomLevelList.h"

#include "platform/engine/Debug.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/RandomLevelDataSets.h"

namespace Harrowind::TQV::EventSystem {

namespace {

std::string IndicesText(const std::vector<int32_t>& indices) {
  std::string text = "[";
  for (size_t i = 0; i < indices.size(); ++i) text += (i ? ", " : "") + std::to_string(indices[i]);
  return text + "]";
}

}  // namespace

std::shared_ptr<RamdomLevelList> RamdomLevelList::Generate(TQVEventType listType, int32_t seed, int32_t count,
                                                           const std::optional<System::Version>& version) {
  const TuningData& store = TuningData::Instance();
  const auto sets = store.Get<RandomLevelDataSets>();
  const auto levels = store.Get<LevelList>();
  // Both tables are needed for a draw. Without either the caller still gets a list, never null,
  // with the seed set and no steps.
  if (!sets || !levels) {
    auto list = std::make_shared<RamdomLevelList>();
    list->Seed = seed;
    return list;
  }
  return Generate(listType, seed, count, version, *sets, *levels);
}

std::shared_ptr<RamdomLevelList> RamdomLevelList::Generate(TQVEventType listType, int32_t seed, int32_t count,
                                                           const std::optional<System::Version>& version,
                                                           const RandomLevelDataSets& sets, const LevelList& levels) {
  auto list = std::make_shared<RamdomLevelList>();
  list->Seed = seed;
  const std::vector<int32_t> indices = sets.RandomLevels(listType, seed, true, version, levels);
  Engine::Debug::Log(System::Format("Random Levels | ver:{0} seed:{1} | {2} : {3}", version ? version->ToString() : "",
                                    seed, System::Enum::ToString(listType), IndicesText(indices)));
  // A drawn -1 is a slot without a level of its own, so Fill may put the first index there; fixed
  // lists pass false and lose that step.
  list->Fill(listType, count, indices, true, levels);
  return list;
}

std::shared_ptr<RamdomLevelList> RamdomLevelList::GenerateFromFixedList(TQVEventType listType, int32_t seed, int32_t count,
                                                                        const std::vector<int32_t>& indices,
                                                                        const std::optional<System::Version>&) {
  const auto levels = TuningData::Instance().Get<LevelList>();
  if (!levels) {
    auto list = std::make_shared<RamdomLevelList>();
    list->Seed = seed;
    return list;
  }
  return GenerateFromFixedList(listType, seed, count, indices, *levels);
}

std::shared_ptr<RamdomLevelList> RamdomLevelList::GenerateFromFixedList(TQVEventType listType, int32_t seed, int32_t count,
                                                                        const std::vector<int32_t>& indices,
                                                                        const LevelList& levels) {
  auto list = std::make_shared<RamdomLevelList>();
  list->Seed = seed;
  list->Fill(listType, count, indices, false, levels);
  return list;
}

void RamdomLevelList::Fill(TQVEventType listType, int32_t count, const std::vector<int32_t>& indices, bool firstForMissing,
                           const LevelList& levels) {
  const auto size = static_cast<int32_t>(levels.episodes.size());
  for (int32_t p = 0; p < count && p < static_cast<int32_t>(indices.size()); ++p) {
    int32_t index = indices[static_cast<size_t>(p)];
    if (firstForMissing && index == -1) index = indices[0];
    // Bad data (a -1 in the first place, a level past the list) leaves the step out.
    if (index < 0 || index >= size || !levels.episodes[static_cast<size_t>(index)]) {
      Engine::Debug::LogError(System::Format("Random Levels | position {0}: no main level at {1}", p, index));
      continue;
    }
    const LevelList::Data& level = *levels.episodes[static_cast<size_t>(index)];
    auto entry = std::make_shared<Data>();
    entry->lvName = level.lvName;
    entry->lvType = level.lvType;
    entry->lvDiff = level.lvDiff;
    entry->exMoves = level.exMoves;
    entry->eventType = listType;
    // Counted from the kept entries rather than from p, so idx stays equal to the step even after
    // a position was skipped.
    entry->idx = static_cast<int32_t>(items.size());
    entry->ParseEnums();
    items.push_back(entry);
    // A repeated level is still a step of its own; just the name map ignores it and keeps pointing
    // at the earlier entry.
    if (dicItems.contains(entry->lvName))
      Engine::Debug::LogError(System::Format("Duplicated item [{0}] : {1}", p, entry->lvName));
    else
      dicItems.emplace(entry->lvName, entry);
  }
}

RamdomLevelList::Entry RamdomLevelList::GetLevel(int32_t step) const {
  if (step < 0 || step >= MaxStep()) return nullptr;
  return items[static_cast<size_t>(step)];
}

// Entries are shared, so anyone already holding one, such as the current level, sees the new type
// too.
void RamdomLevelList::ConvertLevelDataType(TQVEventType type) {
  for (const Entry& entry : items) entry->eventType = type;
}

}  // namespace Harrowind::TQV::EventSystem
