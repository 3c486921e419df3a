#pragma once
// The level-play port answered by the level controller: its load and start, the smart hints, the
// score system and the level history on the hub, the loss screens' exits, and what the screens
// and the tutorials read of the level in play.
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
  bool IsLevelRunning() override;
  std::shared_ptr<LevelData> ActiveLevel() override;
  MatchThreeBoard* Board() override;
  std::string LevelName() override;
  const std::vector<ObjectiveInfo>* LiveObjectives() override;
  std::string ObjectiveText(const ObjectiveInfo& goal) override;
  std::optional<int32_t> BossHealthGoal() override;
  bool IsBoardIdle() override;
  bool IsLevelFinishing() override;
  float LevelProgress() override;
  float PercentCompleted() override;
  bool IsBonusLevel() override;
  bool IsLeaderboardLevel() override;
  bool HasUnlimitedLives() override;
  Rx::Disposable WatchCoinReward(std::function<void(int32_t)> changed) override;
  void CountWheelVideo() override;
  bool WarnBeforeLeaving(std::function<void()> leave) override;
  void LogLevelComplete(const ArgBundle& args) override;
  void SetBoosterFree(BoosterType type, bool free) override;
  bool ListenForStory(std::function<void(const ArgBundle&)> cue) override;
  void StoryEnded() override;
  void HighlightBoard(bool highlighted) override;
  void ResetLevelHistories() override;
};

}  // namespace Harrowind::TQV::MatchThree
