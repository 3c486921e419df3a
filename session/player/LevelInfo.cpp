/*
 * Turns the login payload into per-level records and answers questions about played, won and
 * selected levels from them. Load parses the stored text or, when that fails, rebuilds records
 * from the win counts, then fills the gaps and selects the level after the highest win. Look-ups
 * by index go through the tuning store's level list to a name and insert an empty record when the
 * map has none, so even IsLevelComplete(index) is not const. Without a level list they find no
 * record.
 */
#include "session/player/LevelInfo.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <vector>

#include "matchthree/gameevents/GameEventTrigger.h"
#include "platform/engine/Debug.h"
#include "platform/playfab/ClientModels.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningData.h"

namespace {

using Harrowind::TQV::LevelList;

// Null without a tuning store; otherwise the shared pointer keeps the table alive during a walk.
std::shared_ptr<const LevelList> Levels() {
  const auto* store = Harrowind::TQV::TuningData::InstanceOrNull();
  return store ? store->Get<LevelList>() : nullptr;
}

int32_t LevelCount(const LevelList* list) { return list ? static_cast<int32_t>(list->episodes.size()) : 0; }

// The record of the list's level at `index`, made when absent as a look-up by name makes it. A
// walk over every level reads the list from the tuning store once, not once a level.
LevelInfo::UserLevelData* RecordAt(std::map<std::string, LevelInfo::UserLevelData>& levels, const LevelList* list,
                                   int32_t index) {
  if (!list) return nullptr;
  const std::optional<std::string> name = list->GetSelectedLevelName(index);
  if (!name) return nullptr;
  // operator[] inserts a zeroed record for a name not met before; std::map never moves its nodes,
  // so addresses handed out earlier stay valid.
  return &levels[*name];
}

}  // namespace

void LevelInfo::SetCurrentFailedLevel(int32_t value) {
  // An equal value is ignored too: with 5 held, another 5 or a 3 leaves the fail count alone,
  // while a 6 resets it to 0.
  if (value <= _currentFailedLevel) return;
  _currentFailedLevel = value;
  _numConsecutiveLevelFails = 0;
}

void LevelInfo::Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& payload) { Load(&payload); }

void LevelInfo::Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload* payload) {
  if (payload) {
    ++recordsVersion_;
    levels.clear();
    const auto it = payload->UserData.find(DataKey_LevelProgress);
    if (it != payload->UserData.end()) {
      // The backend keeps this record; one that does not read must not stop the login, nor lose
      // the levels the counts beside it still tell.
      std::string why;
      if (auto parsed = ReadProgress(it->second.Value, &why)) {
        levels = std::move(*parsed);
      } else {
        const auto text = [&](const char* key) {
          const auto found = payload->UserData.find(key);
          return found == payload->UserData.end() ? nullptr : &found->second.Value;
        };
        const int32_t number = CompletedLevelNumber({text(DataKey_LevelsComplete), text(DataKey_LevelNumberCompleted)});
        levels = CompletedUpTo(number);
        Engine::Debug::LogError("Could not read LevelProgress: " + why + "; rebuilt from the level counts: " +
                                std::to_string(LevelsCompleted()) + " levels won");
      }
    }
    PatchLevelData();
  }
  // Runs for a null payload too, then judging by the records already held. With no win the highest
  // is -1, so index 0 is selected.
  selectedLevelIndex = GetHighestLevelComplete() + 1;
}

// All or nothing: one bad record refuses the whole text, so Load never keeps a half-read map.
std::optional<std::map<std::string, LevelInfo::UserLevelData>> LevelInfo::ReadProgress(const std::string& text, std::string* why) {
  const auto refuse = [why](std::string reason) -> std::optional<std::map<std::string, UserLevelData>> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  const System::Json json = System::Json::parse(text, nullptr, false);
  if (json.is_discarded()) return refuse("it is no JSON");
  if (!json.is_object()) return refuse("it is no object of level records");
  std::map<std::string, UserLevelData> parsed;
  for (const auto& [name, record] : json.items()) {
    if (!record.is_object()) return refuse("the record of " + name + " is no object");
    try {
      System::FromJson(record, parsed[name]);
    } catch (const std::exception& e) {
      return refuse("the record of " + name + " does not read: " + e.what());
    }
  }
  return parsed;
}

int32_t LevelInfo::CompletedLevelNumber(const std::vector<const std::string*>& counts) {
  int32_t highest = 0;
  for (const std::string* text : counts) {
    if (!text) continue;
    try {
      size_t used = 0;
      const long value = std::stol(*text, &used);
      // stol stops at the first character it can't use, so "12" counts and "12x" does not. The
      // INT32_MAX test matters where long has 64 bits.
      if (used == text->size() && value > highest && value <= INT32_MAX) highest = static_cast<int32_t>(value);
    } catch (const std::exception&) {
    }
  }
  return highest;
}

std::map<std::string, LevelInfo::UserLevelData> LevelInfo::CompletedUpTo(int32_t levelNumber) {
  std::map<std::string, UserLevelData> records;
  const auto list = Levels();
  // A number of 3 covers indexes 0 to 2. Without a list the count is at most 0, so the loop never
  // touches the null pointer.
  const int32_t count = std::min(levelNumber, LevelCount(list.get()));
  for (int32_t i = 0; i < count; ++i)
    if (const auto name = list->GetSelectedLevelName(i)) records[*name] = UserLevelData{1, 1};
  return records;
}

nlohmann::ordered_json LevelInfo::Save() const {
  return {{"hs", nlohmann::ordered_json::array()},   {"lm", nlohmann::ordered_json::array()},
          {"ltp", nlohmann::ordered_json::array()},  {"ltc", nlohmann::ordered_json::array()},
          {"cfl", _currentFailedLevel},              {"nclf", _numConsecutiveLevelFails}};
}

LevelInfo::UserLevelData* LevelInfo::GetUserLevelDataByIndex(int32_t index) {
  return RecordAt(levels, Levels().get(), index);
}

int32_t LevelInfo::GetHighestLevelComplete() {
  const auto list = Levels();
  int32_t highest = -1;
  const int32_t count = LevelCount(list.get());
  // No early exit: a win at index 7 counts even when 3 to 6 are not won.
  for (int32_t i = 0; i < count; ++i) {
    const UserLevelData* record = RecordAt(levels, list.get(), i);
    if (record && record->NumTimesComplete > 0) highest = i;
  }
  return highest;
}

int32_t LevelInfo::LevelsCompleted() const {
  int32_t completed = 0;
  // Counts the map itself, so a won level that the list does not name counts as well.
  for (const auto& [name, record] : levels) {
    if (record.NumTimesComplete > 0) ++completed;
  }
  return completed;
}

bool LevelInfo::IsLevelComplete(int32_t index) {
  const UserLevelData* record = GetUserLevelDataByIndex(index);
  return record && record->NumTimesComplete > 0;
}

bool LevelInfo::IsLevelComplete(const std::string& levelName) const {
  if (levelName.empty()) return false;
  const auto it = levels.find(levelName);
  return it != levels.end() && it->second.NumTimesComplete > 0;
}

LevelInfo::LevelState LevelInfo::GetLevelState(int32_t index) {
  const UserLevelData* record = GetUserLevelDataByIndex(index);
  if (!record) return LevelState::Inactive;
  // Wins are tested first: a level with 2 plays and 1 win would otherwise read as Attempted. A
  // patched level can have 1 win and 0 plays and is still Complete.
  if (record->NumTimesComplete > 0) return LevelState::Complete;
  if (record->NumTimesPlayed > 0) return LevelState::Attempted;
  return LevelState::NotAttempted;
}

void LevelInfo::IncrementLevelNumOfTimesPlayed(int32_t index) {
  if (UserLevelData* record = GetUserLevelDataByIndex(index)) ++record->NumTimesPlayed;
}

int32_t LevelInfo::GetLevelNumOfTimesPlayed(int32_t index) {
  const UserLevelData* record = GetUserLevelDataByIndex(index);
  return record ? record->NumTimesPlayed : 0;
}

void LevelInfo::IncrementLevelNumOfTimesCompleted(int32_t index) {
  if (UserLevelData* record = GetUserLevelDataByIndex(index < 0 ? selectedLevelIndex : index)) {
    ++record->NumTimesComplete;
  }
}

int32_t LevelInfo::GetLevelNumOfTimesCompleted(int32_t index) {
  const UserLevelData* record = GetUserLevelDataByIndex(index);
  return record ? record->NumTimesComplete : 0;
}

// The index moves before the event fires, so a handler called from the trigger already sees the
// new level.
void LevelInfo::MoveNextLevel() {
  ++selectedLevelIndex;
  Harrowind::TQV::GameEventTrigger::Trigger(Harrowind::TQV::eGameEvent::levelMoveNext);
}

const LevelList::Data* LevelInfo::CurrentLevelData() const {
  const auto list = Levels();
  // The store keeps the table alive for as long as it holds it; callers read it at once.
  return list ? list->GetLevel(selectedLevelIndex) : nullptr;
}

::ELevelDifficulty LevelInfo::LevelDifficulty() const {
  const LevelList::Data* level = CurrentLevelData();
  return level ? level->LevelDifficulty : ::ELevelDifficulty::Medium;
}

bool LevelInfo::ReachedLevelCap() {
  const auto list = Levels();
  const int32_t cap = list ? list->LevelCap() : 0;
  // The highest index plus one is a level number: with a cap of 100, winning index 99 reaches it.
  // With no list both sides are 0, which counts as reached.
  return GetHighestLevelComplete() + 1 >= cap;
}

// Walks down from the last level, so a win already seen lies above the current index. With wins
// only at indexes 0 and 3, levels 2 and 1 are collected and get one win each, their play counts
// unchanged. RecordAt also leaves records for listed levels that had none.
void LevelInfo::PatchLevelData() {
  const auto list = Levels();
  std::vector<std::string> gaps;
  bool completedSeen = false;
  for (int32_t i = LevelCount(list.get()) - 1; i >= 0; --i) {
    const UserLevelData* record = RecordAt(levels, list.get(), i);
    if (!record) continue;
    if (record->NumTimesComplete > 0) {
      completedSeen = true;
    } else if (completedSeen) {
      gaps.push_back(list->episodes[static_cast<size_t>(i)]->lvName);
    }
  }
  for (const std::string& name : gaps) ++levels[name].NumTimesComplete;
}
