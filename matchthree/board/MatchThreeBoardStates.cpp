// The board's state requests, its per-frame update and its task lists.
#include <algorithm>

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/board/IGridMarker.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "matchthree/mechanics/hints/LevelHintHandler.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/mechanics/swap/BlockSwapController.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDeadlines.h"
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
  const IMatchThreeGame* game = Game();
  if (state == MatchThreeState::Fail && game != nullptr && game->IsTypeOfBonusLevel())
    state = MatchThreeState::PlayingWinAnimation;
  if (state == MatchThreeState::Victory) turn.SetGameResult(GameResult::Win);
  else if (state == MatchThreeState::Fail) turn.SetGameResult(GameResult::Lose);

  const MatchThreeState current = Current();
  if (!force && gameResult == GameResult::None) {
    if (current == MatchThreeState::Stalemate) return;
    if (current == MatchThreeState::PlayingWinAnimation) {
      turn.ReserveState(state);
      return;
    }
    if ((state == MatchThreeState::SelectBlock || state == MatchThreeState::Stalemate) &&
        current != MatchThreeState::Idle)
      return;
  }
  if (!force && IsCascadeState(current)) {
    turn.ReserveState(MatchThreeState::FadeBlocks);
    if (Engine::Debug::IsHeard(Engine::LogType::Log))
      Engine::Debug::Log(System::Format("[ board ] <color=yellow>reservedState : {0} >> {1}</color>", state, reservedState));
    return;
  }
  if (current == MatchThreeState::Idle && state == MatchThreeState::Idle) return;
  if (current == MatchThreeState::Victory) {
    Engine::Debug::LogError(System::Format("[ board ] ChangeState failed : {0}", state));
    return;
  }
  AdvanceState(state);
}

void MatchThreeBoard::AdvanceState(MatchThreeState state) {
  if (StateCount() == 0) RegisterStates();
  // A request for the state already entered changes nothing; while a change runs the request is
  // queued by the machine and compared when it is entered.
  if (stateEntered_ && !InTransaction() && state == Current()) return;
  if (GetState(state) != nullptr) stateEntered_ = true;
  Advance(state);
}

void MatchThreeBoard::OnChangeMatchThreeState(MatchThreeState state) {
  if (Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log(System::Format("[MatchThreeBoard] <color=margenta>State = </color><color={0}>{1}</color>",
                                      state == MatchThreeState::Idle ? "red" : "cyan", state));
  if (IMatchThreeGame* game = Game()) game->DispatchParticleEffects();
  ExecuteClearBlocks();
  if (state != MatchThreeState::Idle) return;
  if (reservedState != MatchThreeState::None && reservedState != MatchThreeState::Idle) {
    Advance(turn.TakeReservedState());
  } else if (gameResult == GameResult::Lose) {
    Advance(MatchThreeState::Fail);
  } else if (gameResult == GameResult::Win) {
    Advance(MatchThreeState::Victory);
  }
}

IMatchThreeGame* MatchThreeBoard::Game() const {
  // The one place the board finds the level controller's answers; asked per cell and per hit, so
  // the answer is kept until another controller is bound.
  // A Ref of the controller it was found for reads absent once that one is gone, so a new one at
  // the same address is looked up afresh.
  Engine::Component* bound = matchGame.get();
  if (bound == nullptr) return nullptr;
  if (gameOf_.get() != bound) {
    gameOf_ = bound;
    game_ = dynamic_cast<IMatchThreeGame*>(bound);
  }
  return game_;
}

void MatchThreeBoard::Update() {
  UpdateSwaps(Engine::Time::deltaTime());
  if (const IMatchThreeGame* game = Game(); game != nullptr && game->IsLevelLoaded()) StateMachine::Update();
  RequestFrames();
}

void MatchThreeBoard::RequestFrames() const {
  // A swap ends when its time is up; a frame in between shows only where its tiles are.
  for (const std::shared_ptr<BlockSwapController>& swap : swapPool.Items())
    if (swap->isEnabled) Engine::FrameDeadlines::RequestWithin(swap->setting_moveTime - swap->moveTimeElapsed);
  // A first tap waits for its second at fine frames, so that the interval is measured as played.
  const float interval = Setting ? Setting->doubleTapInterval : MatchThreeGameSetting{}.doubleTapInterval;
  if (const MatchThreeBlock* tapped = travelController->travelBlock(0);
      tapped != nullptr && Engine::Time::time() - tapped->_timeClick < interval)
    Engine::FrameDeadlines::RequestFineFrame();
}

void MatchThreeBoard::UpdateSwaps(float deltaTime) {
  if (swapPool.Items().empty()) return;
  // A finishing swap gives its controller back (and may start another) while the copy is walked.
  swapUpdate.assign(swapPool.Items().begin(), swapPool.Items().end());
  for (const std::shared_ptr<BlockSwapController>& swap : swapUpdate) swap->OnUpdate(deltaTime);
  swapUpdate.clear();
}

void MatchThreeBoard::FlagFreeSwap(BlockSwapController& controller) {
  for (const std::shared_ptr<BlockSwapController>& item : swapPool.Items()) {
    if (item.get() != &controller) continue;
    const std::shared_ptr<BlockSwapController> freed = item;
    freed->Reset();
    swapPool.FlagFreeItem(freed);
    return;
  }
}

bool MatchThreeBoard::FindHint(HintData& hint) { return hintHandler->FindHint(*this, hint); }

bool MatchThreeBoard::RefreshWorstHint() {
  turn.SearchWorstHint([this](HintData& hint) { return FindHint(hint); });
  return worstHint.has_value();
}

void MatchThreeBoard::UpdateTasks(float deltaTime) {
  // A task's callback that updates the tasks again would walk the list being run.
  if (timedTasks.running()) return;
  ExecutePowerTileBlocks();
  if (IMatchThreeGame* game = Game()) game->DispatchParticleEffects();
  if (timedTasks.empty()) return;
  // A task added by a callback waits for the next frame.
  if (timedTasks.Run(deltaTime, TimedTaskList::Countdown::BeforeCheck)) timedTasks.RemoveTerminated();
}

void MatchThreeBoard::AddTimedTask(TaskInfoPtr info) { timedTasks.Add(std::move(info)); }

void MatchThreeBoard::AddScheduleTask(ScheduledCallback callback, const std::string& log) {
  if (!log.empty()) Engine::Debug::Log("[ MatchThreeBoard ] ScheduleTask => " + log);
  ScheduleTask.push_back(std::move(callback));
}

void MatchThreeBoard::RunScheduleTasks() {
  // Most calls find nothing: an empty deque is not free to make.
  if (ScheduleTask.empty()) return;
  std::deque<ScheduledCallback> tasks;
  tasks.swap(ScheduleTask);
  for (const ScheduledCallback& task : tasks)
    if (task) task();
}

bool MatchThreeBoard::TryGetReservedPos(std::pair<int32_t, int32_t>& pos) {
  return turn.TryTakeReservedTarget(pos);
}

void MatchThreeBoard::ExecuteClearBlocks() { clearHandler->ExecuteClearBlocks(); }

void MatchThreeBoard::ExecutePowerTileBlocks() { powrTileHandler->ExecutePendingPowerTiles(); }

void MatchThreeBoard::UpdateExitIndicators() {
  const bool anyExit = AnyBlock([](const MatchThreeBlock* b) { return MatchBlockHelper::IsExitType(*b); });
  ToggleGridEffect(EGridType::Exit, anyExit);
}

void MatchThreeBoard::ToggleGridEffect(EGridType gType, bool setting) {
  for (const auto& marker : PropEffects)
    if (Engine::GameObject* object = marker.get())
      if (auto* grid = object->GetComponent<IGridMarker>()) grid->SetEnabled(gType, setting);
}

}  // namespace Harrowind::TQV::MatchThree
