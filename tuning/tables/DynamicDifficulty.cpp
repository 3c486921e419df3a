/*
 * Reads the difficulty tuning and answers look-ups by level, player type or event step. A failed
 * read is logged and replaced by defaults, so callers get a table in either case. The look-ups
 * return pointers into that table, or null when the section is absent or nothing matches.
 */
#include "tuning/tables/DynamicDifficulty.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

namespace {

// Levels count from 1 and map to list positions: with three values, level 3 gives item 2, while 0
// and 4 give nothing. The level stored in an entry is not looked at.
template <typename T>
const T* AtLevel(const std::optional<std::vector<T>>& values, int32_t level) {
  if (level <= 0 || !values || static_cast<size_t>(level) > values->size()) return nullptr;
  return &(*values)[static_cast<size_t>(level - 1)];
}

}  // namespace

std::shared_ptr<DynamicDifficulty> DynamicDifficulty::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create DynamicDifficulty");
  try {
    const System::Json json = System::FromJsonText<System::Json>(jsonPayload);
    auto table = std::make_shared<DynamicDifficulty>();
    System::FromJson(json, *table);
    return table;
  } catch (const std::exception& e) {
    TuningLog::Exception(e);
    // A new table is made here so that values read before the failure do not leak into the result.
    return std::make_shared<DynamicDifficulty>();
  }
}

const DynamicDifficulty::Condition* DynamicDifficulty::FindEasyCondition(int32_t level, UserType type) const {
  if (!Conditions) return nullptr;
  for (const Condition& c : *Conditions)
    if (c.Min <= level && level <= c.Max && c.Type == type) return &c;
  return nullptr;
}

const DynamicDifficulty::HardCondition* DynamicDifficulty::FindHardCondition(int32_t level) const {
  if (!HardConditions) return nullptr;
  for (const HardCondition& c : *HardConditions)
    if (c.Min <= level && level <= c.Max) return &c;
  return nullptr;
}

const std::vector<DynamicDifficulty::EventCondition>* DynamicDifficulty::GetEventType(EventSystem::TQVEventType eventType) const {
  using EventSystem::TQVEventType;
  // The three sections are separate types, but their lists share one element type, so a single
  // return type serves them all.
  switch (eventType) {
    case TQVEventType::TrophyRoomClimb: return TrophyRoomClimb ? &TrophyRoomClimb->EventCondition : nullptr;
    case TQVEventType::TrophyRoomClimb2nd: return TrophyRoomClimb2 ? &TrophyRoomClimb2->EventCondition : nullptr;
    case TQVEventType::TrophyRoomReset: return TrophyRoomReset ? &TrophyRoomReset->EventCondition : nullptr;
    default: return nullptr;
  }
}

const DynamicDifficulty::EventCondition* DynamicDifficulty::FindEventCondition(EventSystem::TQVEventType eventType,
                                                                               int32_t step) const {
  const auto* list = GetEventType(eventType);
  // Null covers both an event without a section and a section missing from the text.
  if (!list) return nullptr;
  for (const EventCondition& c : *list)
    if (c.Min <= step && step <= c.Max) return &c;
  return nullptr;
}

const DynamicDifficulty::DA_Level* DynamicDifficulty::FindDA_Value(int32_t level) const { return AtLevel(daValues, level); }
const DynamicDifficulty::DD_Level* DynamicDifficulty::FindDD_Value(int32_t level) const { return AtLevel(ddValues, level); }

}  // namespace Harrowind::TQV
