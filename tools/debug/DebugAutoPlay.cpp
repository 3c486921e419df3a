/*
 * Wires the state objects into a transition table and drives them with one repeating timer. A tick
 * calls Update, which runs the current state's OnUpdate; that asks for the next state through
 * OnChangeAutoPlayState, and the table decides whether the move is allowed. Start and Stop are
 * passing states whose enter callbacks move straight on, to WorldMap and to End. The states share
 * the budget in total, the options and the timer, which they stop and start themselves.
 */
#include "tools/debug/DebugAutoPlay.h"

#include <algorithm>

#include "foundation/core/Timer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DebugConsole.h"
#include "platform/system/Format.h"
#include "tools/debug/AutoPlayStates.h"
#include "tools/debug/GameAutoPlayScreens.h"

namespace Harrowind::TQV {

using Utilities::Timer;

// The state objects must exist before the transitions, because the callbacks keep references into
// listStates.
DebugAutoPlay::DebugAutoPlay(std::unique_ptr<AutoPlayScreens> screens)
    : screens_(std::move(screens)), alive_(std::make_shared<DebugAutoPlay*>(this)) {
  for (int32_t s = 0; s <= static_cast<int32_t>(AutoPlayState::End); ++s) all.push_back(static_cast<AutoPlayState>(s));
  listStates[AutoPlayState::WorldMap] = std::make_unique<WorldMapAutoState>(*this);
  listStates[AutoPlayState::LoadScene] = std::make_unique<LoadSceneAutoState>(*this);
  listStates[AutoPlayState::MoveNextLevel] = std::make_unique<MoveNextLevelAutoState>(*this);
  listStates[AutoPlayState::ForceCompleteHabitat] = std::make_unique<ForceCompleteHabitatAutoState>(*this);
  listStates[AutoPlayState::EpisodeComplete] = std::make_unique<EpisodeCompleteAutoState>(*this);
  listStates[AutoPlayState::CloseUIBasePopup] = std::make_unique<CloseUIBasePopupAutoState>(*this);
  listStates[AutoPlayState::CloseUIRewardPanel] = std::make_unique<CloseUIRewardPanelAutoState>(*this);

  using S = AutoPlayState;
  for (const S from : all) AddStateTransition(from, S::ForceCompleteHabitat, *listStates[S::ForceCompleteHabitat]);
  for (const S from : {S::Start, S::MoveNextLevel, S::ForceCompleteHabitat, S::EpisodeComplete, S::CloseUIBasePopup,
                       S::CloseUIRewardPanel})
    AddStateTransition(from, S::WorldMap, *listStates[S::WorldMap]);
  AddStateTransition(S::WorldMap, S::LoadScene, *listStates[S::LoadScene]);
  auto& load = state<LoadSceneAutoState>(S::LoadScene);
  // Entering LoadScene after a loss uses the retry callbacks instead of OnEnter and OnUpdate, so a
  // second try at a level does not spend budget.
  AddTransition(S::MoveNextLevel, S::LoadScene, [&load] { load.OnRetryUpdate(); }, [&load] { load.OnRetryEnter(); });
  AddStateTransition(S::LoadScene, S::MoveNextLevel, *listStates[S::MoveNextLevel]);
  for (const S from : all) AddStateTransition(from, S::EpisodeComplete, *listStates[S::EpisodeComplete]);
  for (const S from : all) AddStateTransition(from, S::CloseUIBasePopup, *listStates[S::CloseUIBasePopup]);
  for (const S from : all) AddStateTransition(from, S::CloseUIRewardPanel, *listStates[S::CloseUIRewardPanel]);
  // Start can be entered only from None and End; this is what refuses a start during a run.
  for (const S from : {S::None, S::End}) AddTransition(from, S::Start, {}, [this] { OnStart(); });
  AddTransition(S::Stop, S::End, {}, [this] { OnEnd(); });
  for (const S from : all) AddTransition(from, S::Stop, {}, [this] { OnStop(); });
  for (const S from : all) AddTransition(from, S::None, {}, [this] { OnInitial(); });
  // Resting in End makes the first Start valid.
  Initialize(S::End);
}

DebugAutoPlay::~DebugAutoPlay() {
  // Dropped first, so that a tick or wait still held by the timer finds nothing to lock and does
  // nothing.
  alive_.reset();
  // The game's one auto-player goes at process exit, after the timer: nothing is left to cancel.
  if (timerId != -1 && Timer::Instance() != nullptr) Timer::CancelTimer(timerId);
}

DebugAutoPlay& DebugAutoPlay::Instance() {
  static DebugAutoPlay instance(std::make_unique<GameAutoPlayScreens>());
  return instance;
}

void DebugAutoPlay::AddStateTransition(AutoPlayState from, AutoPlayState to, BaseAutoState& object) {
  AddTransition(from, to, [&object] { object.OnUpdate(); }, [&object] { object.OnEnter(); });
}

// With 5 levels left in a run, Start(1) still asks for the transition, so that the refusal is
// reported, but total stays 5.
void DebugAutoPlay::Start(int32_t count) {
  // A refused start leaves the running budget alone.
  if (!IsNextConfirm(AutoPlayState::Start)) {
    OnChangeAutoPlayState(AutoPlayState::Start);
    return;
  }
  total = count;
  OnChangeAutoPlayState(AutoPlayState::Start);
}

// Leaves total as it is: -1 after a finished run, which means no budget.
void DebugAutoPlay::Start() { OnChangeAutoPlayState(AutoPlayState::Start); }

void DebugAutoPlay::Stop() { OnChangeAutoPlayState(AutoPlayState::Stop); }

AutoPlayState DebugAutoPlay::autoPlayState() const {
  return currTransExcute() ? currTransExcute()->GetEndState() : AutoPlayState::None;
}

void DebugAutoPlay::OnChangeAutoPlayState(AutoPlayState state) {
  Engine::Debug::Log(System::Format("[ Autoplay ] OnChangeAutoPlayState : {0}", state));
  Advance(state);
}

// A budget of -1 never counts as spent, since LoadScene counts down only from values above zero.
bool DebugAutoPlay::IsComplete() const { return total == 0 || screens_->LevelCapReached(); }

// The fallback applies only when no list was set; an empty list enables nothing.
bool DebugAutoPlay::IsEnabled(AutoPlayOption option, bool fallback) const {
  if (!options) return fallback;
  return std::find(options->begin(), options->end(), option) != options->end();
}

// Does nothing while a timer is held, so states can call it on each entry without doubling the
// ticks.
void DebugAutoPlay::StartUpdate() {
  if (timerId != -1) return;
  std::weak_ptr<DebugAutoPlay*> alive = alive_;
  timerId = Timer::SetTimer(
      100,
      [alive](int32_t) {
        if (const auto self = alive.lock()) (*self)->Update();
      },
      -1);
}

void DebugAutoPlay::StopUpdate() {
  if (timerId == -1) return;
  Timer::CancelTimer(timerId);
  timerId = -1;
}

// Only the end of the auto-player drops the callback. A change of state does not, so it may run in
// a later state than the one that asked for it.
void DebugAutoPlay::After(float seconds, std::function<void()> callback) {
  std::weak_ptr<DebugAutoPlay*> alive = alive_;
  Timer::WaitTime(seconds, [alive, callback = std::move(callback)] {
    if (alive.lock()) callback();
  });
}

void DebugAutoPlay::RunCommand(const std::string& line) { Engine::DebugConsole::RunCommandLine(line); }

void DebugAutoPlay::OnStart() {
  Engine::Debug::Log("[Autoplay] Enter - Start");
  RunCommand("tutorial off");
  StopUpdate();
  OnChangeAutoPlayState(AutoPlayState::WorldMap);
}

// Moves on to End within the same call, so the run is over when Stop returns.
void DebugAutoPlay::OnStop() {
  Engine::Debug::Log("[Autoplay] Enter - Stop");
  RunCommand("tutorial on");
  StopUpdate();
  OnChangeAutoPlayState(AutoPlayState::End);
}

void DebugAutoPlay::OnEnd() {
  Engine::Debug::Log("[Autoplay] Enter - End");
  total = -1;
  screens_->ShowMessageBox("AutoPlay", "End of AutoPlay");
}

void DebugAutoPlay::OnInitial() {
  Engine::Debug::Log("[Autoplay] OnInitial");
  StopUpdate();
}

}  // namespace Harrowind::TQV
