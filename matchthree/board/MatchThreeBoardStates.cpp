// The board's state requests, its per-frame update and its task lists.
#include <algorithm>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/board/IGridMarker.h"
#include "matchthree/board/cells/BoardLog.h"
#include "platform/engine/Time.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {
namespace {
constexpr MatchThreeState kRegisteredStates[] = {
    MatchThreeState::None,        MatchThreeState::Idle,        MatchThreeState::BoosterAnim,
    MatchThreeState::CheckMatches, MatchThreeState::PostMatches, MatchThreeState::FadeBlocks,
    MatchThreeState::Fail,        MatchThreeState::Falling,     MatchThreeState::PlayingWinAnimation,
    MatchThreeState::ResolveMoves, MatchThreeState::RevertMoves, MatchThreeState::SelectBlock,
    MatchThreeState::Stalemate,   MatchThreeState::Victory,     MatchThreeState::LazySusan,
    MatchThreeState::SpawnSpellbook};

// The node of a state whose game state object was not given: entering it does nothing.
class InertStateNode : public Utilities::FiniteStateNode<MatchThreeState> {
 public:
  using FiniteStateNode::FiniteStateNode;
  void OnEnter() override {}
  void OnLeave() override {}
  void OnUpdate() override {}
  void OnReset() override {}
};
}  // namespace

bool MatchThreeBoard::IsCascadeState(MatchThreeState state) {
  switch (state) {
    case MatchThreeState::ResolveMoves:
    case MatchThreeState::RevertMoves:
    case MatchThreeState::CheckMatches:
    case MatchThreeState::PostMatches:
    case MatchThreeState::FadeBlocks:
    case MatchThreeState::Falling:
      return true;
    default:
      return false;
  }
}

void MatchThreeBoard::RegisterStates() {
  for (const MatchThreeState state : kRegisteredStates) {
    if (GetState(state) != nullptr) continue;
    std::shared_ptr<Node> node = stateFactory ? stateFactory(state) : nullptr;
    if (!node || node->State != state) node = std::make_shared<InertStateNode>(state);
    Register(std::move(node));
  }
}

void MatchThreeBoard::ChangeState(MatchThreeState state, bool force) {
  if (state == MatchThreeState::Fail && isBonusLevel && isBonusLevel()) state = MatchThreeState::PlayingWinAnimation;
  if (state == MatchThreeState::Victory) gameResult = GameResult::Win;
  else if (state == MatchThreeState::Fail) gameResult = GameResult::Lose;

  const MatchThreeState current = Current();
  if (!force && gameResult == GameResult::None) {
    if (current == MatchThreeState::Stalemate) return;
    if (current == MatchThreeState::PlayingWinAnimation) {
      reservedState = state;
      return;
    }
    if ((state == MatchThreeState::SelectBlock || state == MatchThreeState::Stalemate) &&
        current != MatchThreeState::Idle)
      return;
  }
  if (!force && IsCascadeState(current)) {
    reservedState = MatchThreeState::FadeBlocks;
    BoardLog::Log(System::Format("[ board ] <color=yellow>reservedState : {0} >> {1}</color>", state, reservedState));
    return;
  }
  if (current == MatchThreeState::Idle && state == MatchThreeState::Idle) return;
  if (current == MatchThreeState::Victory) {
    BoardLog::LogError(System::Format("[ board ] ChangeState failed : {0}", state));
    return;
  }
  AdvanceState(state);
}

void MatchThreeBoard::AdvanceState(MatchThreeState state) {
  if (StateAll().empty()) RegisterStates();
  // A request for the state already entered changes nothing; while a change runs the request is
  // queued by the machine and compared when it is entered.
  if (stateEntered_ && !InTransaction() && state == Current()) return;
  if (GetState(state) != nullptr) stateEntered_ = true;
  Advance(state);
}

void MatchThreeBoard::OnChangeMatchThreeState(MatchThreeState state) {
  BoardLog::Log(System::Format("[MatchThreeBoard] <color=margenta>State = </color><color={0}>{1}</color>",
                               state == MatchThreeState::Idle ? "red" : "cyan", state));
  if (dispatchParticleEffects) dispatchParticleEffects();
  ExecuteClearBlocks();
  if (state != MatchThreeState::Idle) return;
  if (reservedState != MatchThreeState::None && reservedState != MatchThreeState::Idle) {
    const MatchThreeState next = reservedState;
    reservedState = MatchThreeState::None;
    Advance(next);
  } else if (gameResult == GameResult::Lose) {
    Advance(MatchThreeState::Fail);
  } else if (gameResult == GameResult::Win) {
    Advance(MatchThreeState::Victory);
  }
}

void MatchThreeBoard::Update() {
  if (updateSwaps) updateSwaps(Engine::Time::deltaTime());
  if (matchGame.get() != nullptr && (!isLoadCompleted || isLoadCompleted())) StateMachine::Update();
}

void MatchThreeBoard::UpdateTasks(float deltaTime) {
  // A task's callback that updates the tasks again would walk the lists being run.
  if (runningTasks_) return;
  ExecutePowerTileBlocks();
  if (dispatchParticleEffects) dispatchParticleEffects();
  if (timedTasks.empty()) return;
  for (const TaskInfoPtr& task : timedTasks) {
    task->delayTime -= deltaTime;
    if (task->delayTime <= 0.0f) {
      task->isTerminated = true;
      executeTasks.push_back(task);
    }
  }
  if (executeTasks.empty()) return;
  std::erase_if(timedTasks, [](const TaskInfoPtr& task) { return task->isTerminated; });
  // The due tasks are taken out before any runs, so that a callback may add tasks (they wait for
  // the next pass) without touching the list being walked.
  const std::vector<TaskInfoPtr> due = std::move(executeTasks);
  executeTasks.clear();
  runningTasks_ = true;
  try {
    for (const TaskInfoPtr& task : due)
      if (task->callback) task->callback(*task);
  } catch (...) {
    runningTasks_ = false;
    throw;
  }
  runningTasks_ = false;
}

void MatchThreeBoard::AddTimedTask(TaskInfoPtr info) {
  if (info) timedTasks.push_back(std::move(info));
}

void MatchThreeBoard::AddScheduleTask(ScheduledCallback callback, const std::string& log) {
  if (!log.empty()) BoardLog::Log("[ MatchThreeBoard ] ScheduleTask => " + log);
  ScheduleTask.push_back(std::move(callback));
}

void MatchThreeBoard::RunScheduleTasks() {
  std::deque<ScheduledCallback> tasks;
  tasks.swap(ScheduleTask);
  for (const ScheduledCallback& task : tasks)
    if (task) task();
}

bool MatchThreeBoard::TryGetReservedPos(std::pair<int32_t, int32_t>& pos) {
  if (indexReserved >= 0 && indexReserved < static_cast<int32_t>(ReservedTargets.size())) {
    pos = ReservedTargets[static_cast<size_t>(indexReserved)];
    ++indexReserved;
    return true;
  }
  pos = {0, 0};
  return false;
}

void MatchThreeBoard::ExecuteClearBlocks() {
  if (clearHandler) clearHandler->ExecuteClearBlocks();
}

void MatchThreeBoard::ExecutePowerTileBlocks() {
  if (powerTileHandler) powerTileHandler->ExecutePendingPowerTiles();
}

void MatchThreeBoard::UpdateExitIndicators() {
  const auto all = BlockGridAll();
  const bool anyExit =
      std::any_of(all.begin(), all.end(), [](const MatchThreeBlock* b) { return MatchBlockHelper::IsExitType(*b); });
  ToggleGridEffect(EGridType::Exit, anyExit);
}

void MatchThreeBoard::ToggleGridEffect(EGridType gType, bool setting) {
  for (const auto& marker : PropEffects)
    if (Engine::GameObject* object = marker.get())
      if (auto* grid = object->GetComponent<IGridMarker>()) grid->SetEnabled(gType, setting);
}

}  // namespace Harrowind::TQV::MatchThree
