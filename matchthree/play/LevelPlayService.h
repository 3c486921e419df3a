#pragma once
// The level-play port answered by the level controller: its load and start, the smart hints, the
// score system and the level history on the hub, and the loss screens' exits.
#include "session/ports/LevelPlayPort.h"

namespace Harrowind::TQV::MatchThree {

class LevelPlayService : public Ports::ILevelPlay {
 public:
  bool IsLevelLoadCompleted() override;
  void OnLevelLoadingScreenHidden() override;
  bool IsHintResetPending() override;
  void ResetHintFlag() override;
  void ClearAllHints() override;
  void ResetScoreSystem(int32_t level) override;
  void AddLevelHistoryManager(Engine::GameObject& hub) override;
  void LevelFailure() override;
  void TryAgain() override;
  void ReturnToMap(ExitGame reason) override;
  Ports::LevelTally Tally() override;
  void ShowGoalsToast() override;
};

}  // namespace Harrowind::TQV::MatchThree
