#pragma once
// The player's progress through the main levels: per level (by name) how often it was played and
// completed, the selected level, the level that failed last with its fails in a row, and the score
// of the last level ended. Held by the session hub, made anew at every login and filled from the
// backend's "LevelProgress" record, whose gaps below the highest completed level are filled in.
// Levels are addressed by their index in the level list's episodes, or by name.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "matchthree/board/cells/LevelEnums.h"
#include "platform/system/Record.h"
#include "tuning/tables/LevelList.h"

namespace PlayFab::ClientModels {
struct GetPlayerCombinedInfoResultPayload;
}

class LevelInfo {
 public:
  struct UserLevelData {
    int32_t NumTimesPlayed = 0;
    int32_t NumTimesComplete = 0;
    static constexpr auto Schema =
        System::Record<UserLevelData>(System::Field("NumTimesPlayed", &UserLevelData::NumTimesPlayed, "ltp"),
                                      System::Field("NumTimesComplete", &UserLevelData::NumTimesComplete, "ltc"));
  };
  enum class LevelState : int32_t { Inactive = 0, NotAttempted = 1, Attempted = 2, Complete = 3 };

  static constexpr const char* DataKey_LevelProgress = "LevelProgress";
  // The backend's counts beside the records: the highest level won and the level won last.
  static constexpr const char* DataKey_LevelsComplete = "LevelsComplete";
  static constexpr const char* DataKey_LevelNumberCompleted = "LevelNumberCompleted";

  // The records of a "LevelProgress" text: an object of records by level name; nothing, and the
  // reason in `why`, when the text is no such object.
  static std::optional<std::map<std::string, UserLevelData>> ReadProgress(const std::string& text, std::string* why = nullptr);
  // What the counts' texts still tell of a lost "LevelProgress": the highest whole level number
  // among them (0 when none reads), and the records of the list's levels up to it, each played and
  // won once.
  static int32_t CompletedLevelNumber(const std::vector<const std::string*>& counts);
  static std::map<std::string, UserLevelData> CompletedUpTo(int32_t levelNumber);

  std::map<std::string, UserLevelData> levels;
  // Counts the rebuilds of the map (each may move its records): a holder of a record's address
  // keeps it while this stays the same. Inserting a record moves none.
  uint64_t RecordsVersion() const { return recordsVersion_; }
  // 0-based index into the level list's episodes; -1 until a level is selected.
  int32_t selectedLevelIndex = -1;

  int32_t SelectedLevelIndex() const { return selectedLevelIndex; }
  void SetSelectedLevelIndex(int32_t value) { selectedLevelIndex = value; }
  int32_t CurrentFailedLevel() const { return _currentFailedLevel; }
  // Only a higher level is taken, and taking it restarts the count of fails in a row.
  void SetCurrentFailedLevel(int32_t value);
  int32_t NumConsecutiveLevelFails() const { return _numConsecutiveLevelFails; }
  void SetNumConsecutiveLevelFails(int32_t value) { _numConsecutiveLevelFails = value; }
  int32_t MostRecentScore() const { return mostRecentScore; }
  void SetMostRecentScore(int32_t value) { mostRecentScore = value; }

  // The records from the payload's "LevelProgress" (none without it), gaps patched; then the
  // level after the highest completed one is selected. A record that does not read is logged in
  // one line and rebuilt from the counts beside it, so that a broken record never starts the
  // player over.
  void Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& payload);
  void Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload* payload);
  // The local form, which carries only the fail counters; its reader reads nothing.
  nlohmann::ordered_json Save() const;
  void Load(const nlohmann::ordered_json* /*node*/) {}

  // The record of the index's level, made when missing; nothing when the index names no level.
  UserLevelData* GetUserLevelDataByIndex(int32_t index);
  // The last completed index, reading (and so making) every level's record; -1 when none.
  int32_t GetHighestLevelComplete();
  int32_t LevelsCompleted() const;
  bool IsLevelComplete(int32_t index);
  // Makes no record.
  bool IsLevelComplete(const std::string& levelName) const;
  LevelState GetLevelState(int32_t index);
  void IncrementLevelNumOfTimesPlayed(int32_t index);
  int32_t GetLevelNumOfTimesPlayed(int32_t index);
  // A negative index means the selected level.
  void IncrementLevelNumOfTimesCompleted(int32_t index);
  int32_t GetLevelNumOfTimesCompleted(int32_t index);
  // Selects the next level and announces it on the game-event bus.
  void MoveNextLevel();
  const Harrowind::TQV::LevelList::Data* CurrentLevelData() const;
  ::ELevelDifficulty LevelDifficulty() const;
  bool ReachedLevelCap();
  // Every level below the highest completed one counts as completed once.
  void PatchLevelData();

 private:
  int32_t _currentFailedLevel = -1;
  int32_t _numConsecutiveLevelFails = 0;
  int32_t mostRecentScore = 0;
  uint64_t recordsVersion_ = 0;
};
