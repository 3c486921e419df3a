#pragma once
// The level being played, as the session and the screens around it reach it: whether it has
// loaded, the start of play once the loading view hid, its hints, its score and its history
// component, and how the loss screens leave a lost level (settle the loss with the backend, play
// the level again, or go back to the map), and what the level's screens and the tutorials read of
// the level in play. The level controller answers it; a run without a board binds NullLevelPlay
// (loaded, nothing to reset, exits that do nothing, no level in play).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/Disposable.h"
#include "session/ports/Port.h"
#include "tuning/sheets/BoosterType.h"

class ArgBundle;

namespace Engine {
class GameObject;
}

namespace Harrowind::TQV {
enum class ExitGame { Quit, Fail };
}  // namespace Harrowind::TQV

namespace Harrowind::TQV::MatchThree {
class LevelData;
class MatchThreeBoard;
struct ObjectiveInfo;
}  // namespace Harrowind::TQV::MatchThree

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
  // Prize-wheel offers and advert videos of this level, which decide the next offer.
  int32_t wheelOffers = 0;
  int32_t videosWatched = 0;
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

  // A level controller is in the scene.
  virtual bool IsLevelRunning() = 0;
  // The record of the level in play, and its board; null without one.
  virtual std::shared_ptr<Harrowind::TQV::MatchThree::LevelData> ActiveLevel() = 0;
  virtual Harrowind::TQV::MatchThree::MatchThreeBoard* Board() = 0;
  virtual std::string LevelName() = 0;
  // The goals as they stand now (counted so far); null before the level set them.
  virtual const std::vector<Harrowind::TQV::MatchThree::ObjectiveInfo>* LiveObjectives() = 0;
  // What the HUD's slot of the goal reads ("12", or a tick's text); empty without a level.
  virtual std::string ObjectiveText(const Harrowind::TQV::MatchThree::ObjectiveInfo& goal) = 0;
  // The boss's full health on a boss level; nothing on others.
  virtual std::optional<int32_t> BossHealthGoal() = 0;
  // No swap or cascade runs: a booster may be picked.
  virtual bool IsBoardIdle() = 0;
  // The finale runs or every goal is met: the settings stay shut.
  virtual bool IsLevelFinishing() = 0;
  virtual float LevelProgress() = 0;
  virtual float PercentCompleted() = 0;
  virtual bool IsBonusLevel() = 0;
  virtual bool IsLeaderboardLevel() = 0;
  virtual bool HasUnlimitedLives() = 0;
  // The coins the level has earned so far, now and on each change; nothing without a level.
  virtual Rx::Disposable WatchCoinReward(std::function<void(int32_t)> changed) = 0;
  // A prize-wheel offer was taken for an advert.
  virtual void CountWheelVideo() = 0;
  // Warns that leaving loses the event's progress; true when the warning shows (`leave` runs on
  // its yes), false when there is nothing to warn of.
  virtual bool WarnBeforeLeaving(std::function<void()> leave) = 0;
  virtual void LogLevelComplete(const ArgBundle& args) = 0;
  virtual void SetBoosterFree(Harrowind::TQV::BoosterType type, bool free) = 0;
  // The board hands a story's cue to `cue` (null: to nothing); false without a level.
  virtual bool ListenForStory(std::function<void(const ArgBundle&)> cue) = 0;
  virtual void StoryEnded() = 0;
  virtual void HighlightBoard(bool highlighted) = 0;
  // The level histories start over (a player reset).
  virtual void ResetLevelHistories() = 0;
};

// The start-up and the level's exits as a run without a board has them: loaded, nothing to
// reset, exits that do nothing. The null level play is made on it, and so is a level play that
// reads a level but leaves the start-up and exits alone.
template <typename Base>
class WithoutBoardStartUp : public Base {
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
  void ShowGoalsToast() override {}
};

class NullLevelPlay : public WithoutBoardStartUp<ILevelPlay> {
 public:
  LevelTally Tally() override { return {}; }
  bool IsLevelRunning() override { return false; }
  std::shared_ptr<Harrowind::TQV::MatchThree::LevelData> ActiveLevel() override { return nullptr; }
  Harrowind::TQV::MatchThree::MatchThreeBoard* Board() override { return nullptr; }
  std::string LevelName() override { return {}; }
  const std::vector<Harrowind::TQV::MatchThree::ObjectiveInfo>* LiveObjectives() override { return nullptr; }
  std::string ObjectiveText(const Harrowind::TQV::MatchThree::ObjectiveInfo&) override { return {}; }
  std::optional<int32_t> BossHealthGoal() override { return std::nullopt; }
  bool IsBoardIdle() override { return false; }
  bool IsLevelFinishing() override { return false; }
  float LevelProgress() override { return 0.0f; }
  float PercentCompleted() override { return 0.0f; }
  bool IsBonusLevel() override { return false; }
  bool IsLeaderboardLevel() override { return false; }
  bool HasUnlimitedLives() override { return false; }
  Rx::Disposable WatchCoinReward(std::function<void(int32_t)>) override { return {}; }
  void CountWheelVideo() override {}
  bool WarnBeforeLeaving(std::function<void()>) override { return false; }
  void LogLevelComplete(const ArgBundle&) override {}
  void SetBoosterFree(Harrowind::TQV::BoosterType, bool) override {}
  bool ListenForStory(std::function<void(const ArgBundle&)>) override { return false; }
  void StoryEnded() override {}
  void HighlightBoard(bool) override {}
  void ResetLevelHistories() override {}
};

inline ILevelPlay& LevelPlay() { return Port<ILevelPlay>::Get(); }

}  // namespace Ports
