#pragma once
// The player's progress through the main levels: which level is selected and the highest one
// completed. Held by the session hub, made anew at every login. The per-level records and their
// login form join this record as the level-progress work lands.
#include <cstdint>

namespace PlayFab::ClientModels {
struct GetPlayerCombinedInfoResultPayload;
}

class LevelInfo {
 public:
  // 0-based index into the level list's episodes; -1 until a level is selected.
  int32_t selectedLevelIndex = -1;

  int32_t SelectedLevelIndex() const { return selectedLevelIndex; }
  void SetSelectedLevelIndex(int32_t value) { selectedLevelIndex = value; }
  // The highest episode index completed at least once; -1 when none.
  int32_t GetHighestLevelComplete() const { return highestLevelComplete_; }
  void Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& payload);

 private:
  int32_t highestLevelComplete_ = -1;
};
