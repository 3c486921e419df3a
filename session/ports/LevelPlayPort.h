#pragma once
// The level being played, as the session and the screens around it reach it: whether it has
// loaded, the start of play once the loading view hid, its hints, its score and its history
// component, and how the loss screens leave a lost level (settle the loss with the backend, play
// the level again, or go back to the map). The level controller answers it; a run without a board
// binds NullLevelPlay (loaded, nothing to reset, exits that do nothing).
#include <cstdint>
#include <string>
#include <vector>

#include "session/ports/Port.h"

namespace Engine {
class GameObject;
}

namespace Harrowind::TQV {
enum class ExitGame { Quit, Fail };
}  // namespace Harrowind::TQV

namespace Ports {

// What the running level has gathered so far, for the events' records and reports; all nothing
// when no level runs.
struct LevelTally {
  bool hasLevel = false;
  int32_t moveLimit = 0;
  int32_t movesUsed = 0;
  int32_t movesLeft = 0;
  int32_t movesAddedOnPurchase = 0;
  int32_t movesAddedOnVideo = 0;
  int32_t boostersUsed = 0;
  std::vector<std::string> boosterNames;
  int32_t collectedMoons = 0;
  int32_t spellBooksCollected = 0;
};

class ILevelPlay {
 public:
  static constexpr const char* kPortName = "LevelPlay";
  virtual ~ILevelPlay() = default;

  // The level controller exists and has loaded; true when there is none to wait for.
  virtual bool IsLevelLoadCompleted() = 0;
  // The loading view hid over "MatchThree": play starts.
  virtual void OnLevelLoadingScreenHidden() = 0;
  virtual bool IsHintResetPending() = 0;
  virtual void ResetHintFlag() = 0;  // the hint reset with the hint type None
  virtual void ClearAllHints() = 0;
  virtual void ResetScoreSystem(int32_t level) = 0;
  virtual void AddLevelHistoryManager(Engine::GameObject& hub) = 0;

  // Once per attempt: the "LevelComplete" report of a loss.
  virtual void LevelFailure() = 0;
  virtual void TryAgain() = 0;
  virtual void ReturnToMap(Harrowind::TQV::ExitGame reason) = 0;

  virtual LevelTally Tally() = 0;
  virtual void ShowGoalsToast() = 0;
};

class NullLevelPlay : public ILevelPlay {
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
  void ReturnToMap(Harrowind::TQV::ExitGame) override {}
  LevelTally Tally() override { return {}; }
  void ShowGoalsToast() override {}
};

inline ILevelPlay& LevelPlay() { return Port<ILevelPlay>::Get(); }

}  // namespace Ports
