#pragma once
// The level-play port answered by the board: the level controller's load and start, the smart
// hints, the score system and the level history on the hub.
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
};

}  // namespace Harrowind::TQV::MatchThree
