#pragma once
// Test support: level play as the level's screens read it (the level, its board, its goals and
// its tally), while the hub's start-up and the level's exits stay as a run without a board has
// them.
#include <cstdint>

#include "matchthree/play/LevelPlayService.h"

namespace Harrowind::TQV::Testing {

class ScreenLevelPlay : public MatchThree::LevelPlayService {
 public:
  bool IsLevelLoadCompleted() override { return true; }
  void OnLevelLoadingScreenHidden() override {}
  bool IsHintResetPending() override { return false; }
  void ResetHintFlag() override {}
  void ClearAllHints() override {}
  void ResetScoreSystem(int32_t) override {}
  void AddLevelHistoryManager(Engine::GameObject&) override {}
  void LevelFailure() override {}
  void TryAgain() override {}
  void ReturnToMap(ExitGame) override {}
  void ShowGoalsToast() override {}
};

}  // namespace Harrowind::TQV::Testing
