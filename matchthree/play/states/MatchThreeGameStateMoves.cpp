#include "matchthree/play/states/MatchThreeGameStateMoves.h"

#include <algorithm>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "platform/engine/Debug.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Harrowind::TQV::MatchThree {
namespace {
float MoveTime(const MatchThreeGameSetting* setting) { return setting ? setting->moveTime : 0.25f; }

// Advances the controller's shared swap timer by one frame; true once it has run the move time.
bool AdvanceSwapTimer(MatchThreeGame& game, float moveTime) {
  game.moveTimeElapsed += Engine::Time::deltaTime();
  if (game.moveTimeElapsed < moveTime) return false;
  game.moveTimeElapsed = moveTime;
  return true;
}

void Place(MatchThreeBlock* block, Vector3 from, Vector3 to, float t) {
  if (block != nullptr) block->transform()->SetPosition(Vector3::Lerp(from, to, t));
}

void DeselectAll(MatchThreeBoard& board) {
  for (MatchThreeBlock* block : board.BlockGridAll()) block->SetSelected(false);
}
}  // namespace

void MatchThreeGameStateIdle::OnEnter() {
  BaseMatchThreeGameState::OnEnter();
  MatchThreeBoard* owner = board();
  if (owner == nullptr) return;
  isCheckedEndRound = false;
  if (const MatchThreeGameSetting* setting = Setting()) owner->inactivityTimer = setting->inactivityTimerTotal;
  owner->RunScheduleTasks();
  if (owner->hasBlocksSpawnFalling()) {
    owner->RequestMatchSequence(false);
    return;
  }
  MatchThreeGame* game = Context();
  if (game != nullptr && owner->Previous() == MatchThreeState::CheckMatches) game->OnEndOfMatchCheck();
  HintData hint;
  owner->worstHint = owner->FindHint(hint) ? std::optional<HintData>(hint) : std::nullopt;
  if (!owner->worstHint) Engine::Debug::LogWarning("No Match Blocks");
  owner->UpdateExitIndicators();
}

void MatchThreeGameStateIdle::OnUpdate() {
  MatchThreeBoard* owner = board();
  MatchThreeGame* game = Context();
  if (owner == nullptr || game == nullptr) return;
  // Bombs, bees and objectives still in the air keep the round open.
  if (owner->DynamicObjects() > 0) return;
  if (!isCheckedEndRound) game->CheckEndRound();
  if (game->IsEndRound) {
    isCheckedEndRound = true;
    return;
  }
  if (owner->Current() != MatchThreeState::Idle) return;
  if (owner->TimedTasksCount() > 0) return;
  if (game->IsPlayerPuzzleMoved) {
    game->IsPlayerPuzzleMoved = false;
    Engine::Debug::Log("Blocks cascades done");
    game->MoveBees();
  }
}

void MatchThreeGameStateResolveMoves::OnEnter() {
  BaseMatchThreeGameState::OnEnter();
  MatchThreeBoard* owner = board();
  MatchThreeGame* game = Context();
  src = nullptr;
  dest = nullptr;
  BlockTravelController* travel = owner ? owner->travelController.get() : nullptr;
  if (game == nullptr || travel == nullptr) return;
  MatchThreeBlock* first = nullptr;
  MatchThreeBlock* second = nullptr;
  travel->StartResolving(first, second);
  src = first;
  dest = second;
  if (first != nullptr) srcPos = first->transform()->position();
  if (second != nullptr) destPos = second->transform()->position();
  prevMoveTimeElapsed = game->moveTimeElapsed;
  isDestHold = first != nullptr && second != nullptr && first->IsPowerTile() && second->IsPowerTile() &&
               game->boosterClickType() == BoosterType::_Count;
}

void MatchThreeGameStateResolveMoves::OnUpdate() {
  MatchThreeBoard* owner = board();
  MatchThreeGame* game = Context();
  if (owner == nullptr || game == nullptr) return;
  // Without a pair to move there is nothing to animate: the match check settles the board.
  BlockTravelController* travel = owner->travelController.get();
  if (src.get() == nullptr || dest.get() == nullptr || travel == nullptr) {
    owner->ChangeState(MatchThreeState::CheckMatches, true);
    return;
  }
  const float moveTime = MoveTime(Setting());
  const bool done = AdvanceSwapTimer(*game, moveTime);
  const float t = moveTime > 0.0f ? std::clamp(game->moveTimeElapsed / moveTime, 0.0f, 1.0f) : 1.0f;
  Place(src.get(), srcPos, destPos, t);
  if (!isDestHold) Place(dest.get(), destPos, srcPos, t);
  if (!done) return;
  if (travel->FinishResolving()) owner->ChangeState(MatchThreeState::CheckMatches, true);
  else game->moveTimeElapsed = 0.0f;
}

void MatchThreeGameStateRevertMoves::OnEnter() {
  BaseMatchThreeGameState::OnEnter();
  MatchThreeBoard* owner = board();
  MatchThreeGame* game = Context();
  src = nullptr;
  dest = nullptr;
  isError = false;
  if (game != nullptr) game->moveTimeElapsed = 0.0f;
  MatchThreeBlock* first = nullptr;
  MatchThreeBlock* second = nullptr;
  BlockTravelController* travel = owner ? owner->travelController.get() : nullptr;
  if (travel == nullptr) {
    isError = true;
  } else {
    travel->SetCurr(BlockTravelController::State::None);
    isError = !travel->StartReverting(first, second) || first == nullptr || second == nullptr;
  }
  if (isError) {
    Engine::Debug::LogError("[ RevertMoves ] StartReverting failed");
    return;
  }
  src = first;
  dest = second;
  srcPos = first->transform()->position();
  destPos = second->transform()->position();
  prevMoveTimeElapsed = game != nullptr ? game->moveTimeElapsed : 0.0f;
}

void MatchThreeGameStateRevertMoves::OnUpdate() {
  MatchThreeBoard* owner = board();
  MatchThreeGame* game = Context();
  if (owner == nullptr || game == nullptr) return;
  BlockTravelController* travel = owner->travelController.get();
  if (isError || src.get() == nullptr || dest.get() == nullptr || travel == nullptr) {
    owner->ChangeState(MatchThreeState::CheckMatches, true);
    return;
  }
  const float moveTime = MoveTime(Setting());
  const bool done = AdvanceSwapTimer(*game, moveTime);
  const float t =
      moveTime > 0.0f ? std::clamp((game->moveTimeElapsed - prevMoveTimeElapsed) / moveTime, 0.0f, 1.0f) : 1.0f;
  Place(src.get(), srcPos, destPos, t);
  Place(dest.get(), destPos, srcPos, t);
  if (!done) return;
  if (travel->FinishReverting()) {
    owner->ChangeState(MatchThreeState::CheckMatches, true);
    DeselectAll(*owner);
  } else {
    game->moveTimeElapsed = 0.0f;
  }
}

}  // namespace Harrowind::TQV::MatchThree
