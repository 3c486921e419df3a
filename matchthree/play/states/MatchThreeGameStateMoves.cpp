/*
 * Drives the board between a player's swap and the next one. ResolveMoves slides the chosen pair
 * and passes on to CheckMatches; RevertMoves slides a pair back and does the same; Idle then waits
 * for everything to settle, checks for the end of the round, steps a running finale and does the
 * upkeep after a move. The pair comes from the board's travel controller, which also decides when
 * a swap or its return is finished. Both sliding states use one timer on the level controller, so
 * whichever runs last leaves its value there.
 */
#include "matchthree/play/states/MatchThreeGameStateMoves.h"

#include <algorithm>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/resources/MatchThreeGameResources.h"
#include "platform/engine/Debug.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/play/MatchThreeFinale.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "matchthree/play/states/IdleAfterCascade.h"
#include "platform/rx/MessageBroker.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Shortcuts.h"

namespace Harrowind::TQV::MatchThree {
namespace {
// Without a setting asset a swap takes a quarter of a second.
float MoveTime(const MatchThreeGameSetting* setting) { return setting ? setting->moveTime : 0.25f; }

// Advances the controller's shared swap timer by one frame; true once it has run the move time.
bool AdvanceSwapTimer(MatchThreeGame& game, float moveTime) {
  game.moveTimeElapsed += Engine::Time::deltaTime();
  if (game.moveTimeElapsed < moveTime) return false;
  // Held at the move time so that the last frame places the tiles exactly: at 0.24 of 0.25, a
  // frame of 0.016 gives 0.256, which is stored as 0.25. Resetting the timer is left to the
  // states.
  game.moveTimeElapsed = moveTime;
  return true;
}

void Place(MatchThreeBlock* block, Vector3 from, Vector3 to, float t) {
  if (block != nullptr) block->transform()->SetPosition(Vector3::Lerp(from, to, t));
}

void DeselectAll(MatchThreeBoard& board) {
  for (MatchThreeBlock* block : board.BlockGridAll()) block->SetSelected(false);
}

bool IsFenceBetween(const MatchThreeBoard& board, const MatchThreeBlock& a, const MatchThreeBlock& b) {
  // A block without a tile position counts as having no fence.
  return a.tilePos() != nullptr && b.tilePos() != nullptr && board.IsFenceBetween(*a.tilePos(), *b.tilePos());
}

// Each tile goes part of the way towards the other and back; the destination's return ends the
// move without a swap and the board looks for matches.
void Bump(MatchThreeBoard& board, MatchThreeBlock& src, MatchThreeBlock& dest) {
  Engine::Debug::Log("It has fence blocker");
  const float moveTime = MoveTime(board.Setting.get());
  if (const MatchFXController* fx = MatchFXController::Instance(); fx && fx->Res && fx->Res->swipeBad)
    MatchFXController::PlayAudio(fx->Res->swipeBad, moveTime * 0.5f, 1.0f);
  const Vector3 from = src.transform()->position();
  const Vector3 to = dest.transform()->position();
  const auto path = [moveTime](MatchThreeBlock& block, Vector3 start, Vector3 towards) {
    const Vector3 turn = Vector3::Lerp(start, towards, MatchThreeGameStateResolveMoves::BumpShare);
    // One path out to the turning point and back to the start; the move time covers both legs.
    return Tweening::DOPath(block.transform(), {turn, start}, moveTime).SetEase(Tweening::Ease::InOutCubic);
  };
  path(src, from, to);
  Engine::Ref<MatchThreeBoard> owner(&board);
  // Only the destination's tween carries the completion, so the board changes state once and not
  // once per tile. The board is held by reference because it may be gone by then.
  path(dest, to, from).OnComplete([owner] {
    MatchThreeBoard* b = owner.get();
    if (b == nullptr) return;
    b->travelController->SetCurr(BlockTravelController::State::None);
    // The pair is dropped before the state changes, so the match check does not start with a swap
    // still pending.
    b->travelController->ClearTravelBlocks();
    b->ChangeState(MatchThreeState::CheckMatches, true);
    DeselectAll(*b);
  });
}
}  // namespace

void MatchThreeGameStateIdle::OnEnter() {
  BaseMatchThreeGameState::OnEnter();
  MatchThreeBoard* owner = board();
  if (owner == nullptr) return;
  // Each entry into Idle may check the end of the round anew.
  isCheckedEndRound = false;
  if (const MatchThreeGameSetting* setting = Setting()) owner->turn.ResetInactivityTimer(setting->inactivityTimerTotal);
  // Scheduled tasks run before the test for falling blocks, so whatever they start is included in
  // it.
  owner->RunScheduleTasks();
  if (owner->hasBlocksSpawnFalling()) {
    // Blocks are still on their way, so the board goes back to matching and the hint is not worked
    // out on a board about to change.
    owner->RequestMatchSequence(false);
    return;
  }
  MatchThreeGame* game = Context();
  // Reported only when Idle follows a match check, not when it is entered from another state.
  if (game != nullptr && owner->Previous() == MatchThreeState::CheckMatches) game->OnEndOfMatchCheck();
  if (!owner->RefreshWorstHint()) Engine::Debug::LogWarning("No Match Blocks");
  owner->UpdateExitIndicators();
}

void MatchThreeGameStateIdle::OnUpdate() {
  MatchThreeBoard* owner = board();
  MatchThreeGame* game = Context();
  if (owner == nullptr || game == nullptr) return;
  const bool finaleRuns = game->HasEndGameMode();
  // The end of the round is judged only on a settled board: nothing moving, no finale running and
  // the objective display up to date.
  if (owner->DynamicObjects() == 0 && !finaleRuns && !game->IsDirtyObjectiveUI) {
    const bool clearing = game->FinaleStateFSM && game->FinaleStateFSM->finaleState() == FinaleState::ClearBlocks;
    if (!clearing && !game->lastCheckAfterFirework && !isCheckedEndRound) game->CheckEndRound();
    // Once the round has ended, the flag stops further checks until Idle is entered again, and
    // this frame does nothing more.
    if (game->IsEndRound) {
      isCheckedEndRound = true;
      return;
    }
  }
  // The check above may have moved the board to another state; the rest belongs to Idle alone.
  if (owner->Current() != MatchThreeState::Idle) return;
  const MatchThreeGameSetting* setting = Setting();
  const float inactivityTotal = setting != nullptr ? setting->inactivityTimerTotal : 15.0f;
  // The reset call also serves as the countdown: it is given the time left minus this frame.
  owner->turn.ResetInactivityTimer(owner->inactivityTimer - Engine::Time::deltaTime());
  if (owner->inactivityTimer <= 0.0f && !game->isPartyTime) {
    game->OnEventInactivtyTimeOver();
    // After firing, the next wait is twice as long: 30 seconds with the default of 15.
    owner->turn.ResetInactivityTimer(2.0f * inactivityTotal);
  }
  // While a swap booster is active the finale is not stepped and the ordinary idle work goes on.
  if (finaleRuns && !game->IsSwapBoosterActive()) {
    if (game->boosterHandler) game->boosterHandler->EnableBoosters(false);
    game->Finale().Step();
    return;
  }
  // The steps below need a board with nothing moving and no timed task waiting.
  if (owner->DynamicObjects() > 0 || owner->TimedTasksCount() > 0) return;
  // Takes precedence over the upkeep: IsPlayerPuzzleMoved stays set, so that work is done on a
  // later idle frame.
  if (game->IsReadyLazySusan) {
    owner->ChangeState(MatchThreeState::LazySusan, false);
    return;
  }
  if (game->IsPlayerPuzzleMoved) {
    // Lowered first, so the upkeep runs once for each spent move and not on each idle frame.
    game->IsPlayerPuzzleMoved = false;
    Engine::Debug::Log("Blocks cascades done");
    IdleAfterCascade::Recovery(*owner);
    IdleAfterCascade::ClamShells(*owner);
    game->MoveBees();
    IdleAfterCascade::CloudFaces(*owner);
  }
  // The usual idle frame: without a full charge the board announces that it is idle and the hint
  // timer runs.
  if (!owner->powrTileHandler->charge.CheckFullChargePoint(0.0f)) {
    Rx::MessageBroker::Default().Publish(MatchThreeGame::BoardIdle{});
    game->TickHintTimer();
    return;
  }
  game->TriggerTutorialEvent(TutorialTriggerType::fullRainbowPower);
  // While the charge is held the board stays in Idle, and this branch is reached again on later
  // frames.
  if (!owner->IsHoldUseSpellbookCharge) owner->ChangeState(MatchThreeState::SpawnSpellbook, false);
}

void MatchThreeGameStateResolveMoves::OnEnter() {
  BaseMatchThreeGameState::OnEnter();
  MatchThreeBoard* owner = board();
  MatchThreeGame* game = Context();
  // Cleared before the early return, so a failed entry leaves no old pair behind and OnUpdate goes
  // on to the match check.
  src = nullptr;
  dest = nullptr;
  BlockTravelController* travel = owner ? owner->travelController.get() : nullptr;
  if (game == nullptr || travel == nullptr) return;
  MatchThreeBlock* first = nullptr;
  MatchThreeBlock* second = nullptr;
  travel->StartResolving(first, second);
  src = first;
  dest = second;
  // The end points are fixed at entry; reading them during the slide would make each frame start
  // from an already moved tile.
  if (first != nullptr) srcPos = first->transform()->position();
  if (second != nullptr) destPos = second->transform()->position();
  prevMoveTimeElapsed = game->moveTimeElapsed;
  // When two power tiles meet and boosterClickType is _Count, the destination stays put and the
  // source slides onto it.
  isDestHold = first != nullptr && second != nullptr && first->IsPowerTile() && second->IsPowerTile() &&
               game->boosterClickType() == BoosterType::_Count;
  hasFence = first != nullptr && second != nullptr && IsFenceBetween(*owner, *first, *second);
  // A fence stops the swap: the tiles only bump, and OnUpdate leaves moving them to the tween.
  if (hasFence) Bump(*owner, *first, *second);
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
  // The bump's own completion moves the board on.
  if (hasFence) return;
  // A move time of zero would divide by zero, so it counts as an instant, finished move. Halfway
  // through, at 0.125 of 0.25, t is 0.5.
  const float t = moveTime > 0.0f ? std::clamp(game->moveTimeElapsed / moveTime, 0.0f, 1.0f) : 1.0f;
  Place(src.get(), srcPos, destPos, t);
  if (!isDestHold) Place(dest.get(), destPos, srcPos, t);
  if (!done) return;
  // If the controller is not finished, the state stays and the slide runs again from zero.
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
  // Zeroed at entry because the slide before it left the timer at the full move time, which would
  // end the return on its first frame.
  if (game != nullptr) game->moveTimeElapsed = 0.0f;
  MatchThreeBlock* first = nullptr;
  MatchThreeBlock* second = nullptr;
  BlockTravelController* travel = owner ? owner->travelController.get() : nullptr;
  if (travel == nullptr) {
    isError = true;
  } else {
    travel->SetCurr(BlockTravelController::State::None);
    // Both tiles are needed as well as a successful start; the position reads below rely on it.
    isError = !travel->StartReverting(first, second) || first == nullptr || second == nullptr;
  }
  if (isError) {
    // The state is not left here: the next OnUpdate sees isError and sends the board to the match
    // check.
    Engine::Debug::LogError("[ RevertMoves ] StartReverting failed");
    return;
  }
  src = first;
  dest = second;
  // These are the places the tiles hold after the swap, so sliding each to the other's place
  // brings them back.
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
  // Both tiles travel here; the hold that ResolveMoves applies to two power tiles has no part in
  // the return.
  Place(dest.get(), destPos, srcPos, t);
  if (!done) return;
  if (travel->FinishReverting()) {
    // The selection is cleared only when the return is complete; until then the timer starts over
    // and the state stays.
    owner->ChangeState(MatchThreeState::CheckMatches, true);
    DeselectAll(*owner);
  } else {
    game->moveTimeElapsed = 0.0f;
  }
}

}  // namespace Harrowind::TQV::MatchThree
