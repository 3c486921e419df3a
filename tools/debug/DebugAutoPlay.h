#pragma once
// The auto-player: plays the game unattended through its real screens. From the world map it
// presses play and start, has the command console end the level at once (won, or with the Lose
// option lost three times in ten), claims or retries, closes the popups on the way back to the
// map and repeats until its level budget or the level cap is used up. A transition-table state
// machine ticked every 100 ms by the shared timer; nothing in the game starts it.
//
//   DebugAutoPlay::Instance().SetOptions({AutoPlayOption::Win, AutoPlayOption::Lose});
//   DebugAutoPlay::Instance().Start(3);
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/FiniteStateMachine.h"
#include "tools/debug/AutoPlayScreens.h"
#include "tools/debug/AutoPlayState.h"

namespace Harrowind::TQV {

class BaseAutoState;

class DebugAutoPlay : public Utilities::FiniteStateMachine<AutoPlayState> {
 public:
  explicit DebugAutoPlay(std::unique_ptr<AutoPlayScreens> screens);
  ~DebugAutoPlay() override;
  DebugAutoPlay(const DebugAutoPlay&) = delete;
  DebugAutoPlay& operator=(const DebugAutoPlay&) = delete;

  // The one auto-player of the game, over the game's screens.
  static DebugAutoPlay& Instance();

  int32_t total = -1;  // the level budget; -1: none
  int32_t timerId = -1;
  std::optional<std::vector<AutoPlayOption>> options;
  std::map<AutoPlayState, std::unique_ptr<BaseAutoState>> listStates;
  std::vector<AutoPlayState> all;
  // Play-out runs for testing the board: each level is played by the hint's moves (console
  // "playhint") instead of being ended by the console, and a loss gives up instead of retrying.
  bool playOut = false;
  // With a play-out of one level: a play that ends with plays left to go restarts the level in
  // place, without the map and the scene loads between them.
  bool replayInPlace = false;

  void SetOptions(std::vector<AutoPlayOption> list) { options = std::move(list); }
  // Refused (and the budget kept) while a run is going.
  void Start(int32_t count);
  void Start();
  void Stop();

  // The target state of the current transition; None before the first.
  AutoPlayState autoPlayState() const;
  void OnChangeAutoPlayState(AutoPlayState state);

  bool IsComplete() const;
  bool IsEnabled(AutoPlayOption option, bool fallback) const;

  void StartUpdate();
  void StopUpdate();

  // Runs `callback` after `seconds` of the shared timer, unless this auto-player is gone by then.
  void After(float seconds, std::function<void()> callback);
  // Runs a line on the in-game command console.
  static void RunCommand(const std::string& line);

  AutoPlayScreens& screens() { return *screens_; }
  template <typename T>
  T& state(AutoPlayState key) {
    return static_cast<T&>(*listStates.at(key));
  }

 private:
  void OnStart();
  void OnStop();
  void OnEnd();
  void OnInitial();
  // The enter and execute callbacks of a state object, for the transition from -> to.
  void AddStateTransition(AutoPlayState from, AutoPlayState to, BaseAutoState& object);

  std::unique_ptr<AutoPlayScreens> screens_;
  // Tick and waits hold it weakly, so that none of them outlives the auto-player.
  std::shared_ptr<DebugAutoPlay*> alive_;
};

}  // namespace Harrowind::TQV
