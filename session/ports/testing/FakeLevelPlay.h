/*
 * Level-play calls are passed to optional handlers, so a test sets just those it cares about; with
 * none set, a query gives a fixed answer and a command does nothing. The loss screens' exits have
 * no handler: they add to two counts and a list, which nothing here resets.
 */
#pragma once
// Test support: the level-play port answered by the test; without an answer, as NullLevelPlay.
#include <cstdint>
#include <functional>
#include <vector>

#include "session/ports/LevelPlayPort.h"
#include "session/ports/testing/ScopedFake.h"

namespace Ports::Testing {

class FakeLevelPlay : public NullLevelPlay {
 public:
  std::function<bool()> onIsLevelLoadCompleted;
  std::function<void()> onLevelLoadingScreenHidden;
  std::function<void()> onClearAllHints;
  std::function<void(int32_t level)> onResetScoreSystem;
  std::function<void(Engine::GameObject& hub)> onAddLevelHistoryManager;

  // Without a handler the level reads as loaded, so code that waits for it goes on at once. A set
  // handler is asked on each call and may turn from false to true between two polls.
  bool IsLevelLoadCompleted() override { return !onIsLevelLoadCompleted || onIsLevelLoadCompleted(); }
  void OnLevelLoadingScreenHidden() override {
    if (onLevelLoadingScreenHidden) onLevelLoadingScreenHidden();
  }
  bool IsHintResetPending() override { return false; }
  void ResetHintFlag() override {}
  void ClearAllHints() override {
    if (onClearAllHints) onClearAllHints();
  }
  void ResetScoreSystem(int32_t level) override {
    if (onResetScoreSystem) onResetScoreSystem(level);
  }
  void AddLevelHistoryManager(Engine::GameObject& hub) override {
    if (onAddLevelHistoryManager) onAddLevelHistoryManager(hub);
  }
  // The loss screens' exits, counted.
  void LevelFailure() override { ++failures; }
  void TryAgain() override { ++retries; }
  // Repeats are kept too, in call order.
  void ReturnToMap(Harrowind::TQV::ExitGame how) override { exits.push_back(how); }
  LevelTally Tally() override { return {}; }
  void ShowGoalsToast() override {}
  int failures = 0;
  int retries = 0;
  std::vector<Harrowind::TQV::ExitGame> exits;
};

using ScopedFakeLevelPlay = ScopedFake<FakeLevelPlay, ILevelPlay>;

}  // namespace Ports::Testing
