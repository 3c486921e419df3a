/*
 * Answers questions about the level being played by asking hooks kept for the whole process and
 * testing the dynamic type of the level they return. The level is not cached, so the answers
 * follow the session from call to call. An unset hook counts as no level, no valid event or no
 * event habitat. Level-type rows and level names come from the TuningData store instead, and a
 * missing store is an exception for the rows but an empty result for the names.
 */
#include "tuning/helpers/LevelHelper.h"

#include "platform/system/EnumNames.h"
#include "platform/system/Exceptions.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BonusLevels.h"
#include "tuning/tables/EventLevels.h"

namespace Harrowind::TQV {

namespace {

// Built on first use, so an owner can set its hook at any time. The setters and queries share this
// one object.
LevelHelper::Hooks& CurrentHooks() {
  static LevelHelper::Hooks hooks;
  return hooks;
}

std::shared_ptr<const LevelList::Data> CurrentLevel() {
  const auto& hooks = CurrentHooks();
  return hooks.currentActiveLevel ? hooks.currentActiveLevel() : nullptr;
}

// Null both when there is no level and when the level is of another kind, so callers need a single
// test.
std::shared_ptr<const EventLevels::Data> CurrentEventLevel() {
  return std::dynamic_pointer_cast<const EventLevels::Data>(CurrentLevel());
}

bool IsEventValid(LevelHelper::TQVEventType eventType) {
  const auto& hooks = CurrentHooks();
  return hooks.isEventValid && hooks.isEventValid(eventType);
}

// The group is compared first, and the event is asked about only when it matches.
bool IsEventHabitat(const std::string& groupId, LevelHelper::TQVEventType eventType) {
  const auto& hooks = CurrentHooks();
  return hooks.isCurrentHabitat && hooks.isCurrentHabitat(groupId) && IsEventValid(eventType);
}

}  // namespace

void LevelHelper::SetHooks(Hooks hooks) { CurrentHooks() = std::move(hooks); }
void LevelHelper::SetCurrentActiveLevelHook(std::function<std::shared_ptr<const LevelList::Data>()> hook) {
  CurrentHooks().currentActiveLevel = std::move(hook);
}
void LevelHelper::SetEventValidHook(std::function<bool(TQVEventType)> hook) {
  CurrentHooks().isEventValid = std::move(hook);
}
void LevelHelper::SetCurrentHabitatHook(std::function<bool(const std::string& groupId)> hook) {
  CurrentHooks().isCurrentHabitat = std::move(hook);
}

void LevelHelper::SetSelectedLevelIndexHook(std::function<std::optional<int32_t>()> hook) {
  CurrentHooks().selectedLevelIndex = std::move(hook);
}

std::optional<int32_t> LevelHelper::SelectedLevelIndex() {
  const auto& hooks = CurrentHooks();
  return hooks.selectedLevelIndex ? hooks.selectedLevelIndex() : std::nullopt;
}

// Converts by name, not by number, because the two enums may number the same type differently. It
// fails if the value has no name or if the table's enum lacks that name.
LevelTypeData::ELevelType LevelHelper::GetLevelTypeIndex(::ELevelType levelType) {
  const std::string* name = DwEnumTable(levelType).NameOf(System::Enum::ToInt64(levelType));
  LevelTypeData::ELevelType index{};
  if (!name || !System::Enum::TryParse(*name, index))
    throw System::ArgumentException("the level type " + System::Enum::ToString(levelType) + " has no name");
  return index;
}

// The converted value is used as a position in Items, and the row's own levelType is not compared.
// The rows therefore have to stand in the order of the table's enum: value 6 takes the seventh
// row.
std::shared_ptr<const LevelTypeData::Data> LevelHelper::GetLevelTypeData(::ELevelType levelType) {
  const auto index = static_cast<size_t>(GetLevelTypeIndex(levelType));
  const TuningData* store = TuningData::InstanceOrNull();
  const auto table = store ? store->Get<LevelTypeData>() : nullptr;
  // The cast to size_t turns a negative value into a huge one, so this bound covers both ends.
  if (!table || index >= table->Items.size())
    throw System::InvalidOperationException("the level-type table has no row for " + System::Enum::ToString(levelType));
  // Points at the row but shares ownership of the whole table, so the row stays valid for as long
  // as the caller holds it.
  return std::shared_ptr<const LevelTypeData::Data>(table, &table->Items[index]);
}

std::optional<std::string> LevelHelper::SelectedLevelName(int32_t levelIndex) {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto list = store ? store->Get<LevelList>() : nullptr;
  return list ? list->GetSelectedLevelName(levelIndex) : std::nullopt;
}

bool LevelHelper::IsCurrentBonusLevelData() {
  return dynamic_cast<const BonusLevels::Data*>(CurrentLevel().get()) != nullptr;
}

bool LevelHelper::IsCurrentEventLevelData() { return CurrentEventLevel() != nullptr; }

// True without a current level too, since both casts then give null.
bool LevelHelper::IsCurrentRegularLevelData() { return !IsCurrentBonusLevelData() && !IsCurrentEventLevelData(); }

LevelHelper::TQVEventType LevelHelper::CurrentLevelDataType() {
  const auto level = CurrentEventLevel();
  return level ? level->eventType : TQVEventType::None;
}

// Asking for None is false when no event level is active, although CurrentLevelDataType answers
// None then.
bool LevelHelper::IsEventTypeLevelData(TQVEventType eventType) {
  const auto level = CurrentEventLevel();
  return level && level->eventType == eventType;
}

bool LevelHelper::IsTypeOfEndGameLoopEvent() { return IsEventTypeLevelData(TQVEventType::EndGameLoop); }
bool LevelHelper::IsTypeOfTreasureHuntEvent() { return IsEventTypeLevelData(TQVEventType::TreasureHunt); }

bool LevelHelper::IsTypeOfTrophyRoomEvent(TQVEventType eventType) {
  return eventType == TQVEventType::TrophyRoomClimb || eventType == TQVEventType::TrophyRoomClimb2nd ||
         eventType == TQVEventType::TrophyRoomReset || eventType == TQVEventType::TrophyRoomReset2nd;
}

bool LevelHelper::IsTypeOfTravelEvent(TQVEventType eventType) { return eventType == TQVEventType::TravelEvent; }
bool LevelHelper::IsMordquillTowerEvent(TQVEventType eventType) { return eventType == TQVEventType::MordquillTower; }

bool LevelHelper::IsTypeOfSeasonalEvent(TQVEventType eventType) {
  return eventType == TQVEventType::Halloween || eventType == TQVEventType::Christmas ||
         eventType == TQVEventType::DudavOrur || eventType == TQVEventType::DwimbleLagoon;
}

bool LevelHelper::IsEndGameLoopEventHabitat() { return IsEventHabitat("EGL", TQVEventType::EndGameLoop); }
bool LevelHelper::IsHalloweenEventHabitat() { return IsEventHabitat("Halloween", TQVEventType::Halloween); }
bool LevelHelper::IsChristmasEventHabitat() { return IsEventHabitat("Christmas", TQVEventType::Christmas); }

// Applies the level's exclusions first and then asks whether the event is valid. Events other than
// these two have no exclusions here.
bool LevelHelper::IsValidEventInLevel(TQVEventType eventType) {
  if (eventType == TQVEventType::CollectObjective && IsCurrentBonusLevelData()) return false;
  if (eventType == TQVEventType::Streak) {
    if (IsCurrentBonusLevelData()) return false;
    // None outside event levels, which matches none of the groups below, so a regular level lets
    // the streak through.
    const TQVEventType current = CurrentLevelDataType();
    if (IsTypeOfTrophyRoomEvent(current) || IsTypeOfTravelEvent(current) || IsTypeOfTreasureHuntEvent() ||
        IsMordquillTowerEvent(current))
      return false;
  }
  return IsEventValid(eventType);
}

}  // namespace Harrowind::TQV
