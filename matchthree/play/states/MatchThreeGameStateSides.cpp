/*
 * Runs states that start something on entry, watch it frame by frame and then lead the board on.
 * The booster state reads a helper's signals to choose each frame's work, while the game holds the
 * target and the strikes left. The turntable state waits for its spins and hands over to Falling.
 * The spell book state waits a moment, starts one throw and leaves the change of state to the
 * throw's callback.
 */
#include "matchthree/play/states/MatchThreeGameStateSides.h"

#include <algorithm>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/history/SmartHint.h"
#include "matchthree/mechanics/obstacles/LazySusanBlock.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/mechanics/targets/BoardTargets.h"
#include "matchthree/play/BoosterAnimationController.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"

namespace Harrowind::TQV::MatchThree {
namespace {
// These boosters mark their target tile before firing, and finishing while one is active leads to
// PostMatches instead of Idle.
bool HasEndEffect(BoosterType type) {
  return type == BoosterType::Tinkerby || type == BoosterType::Loggart || type == BoosterType::NibblordCake ||
         type == BoosterType::Random3Booster;
}
}  // namespace

// ---- BoosterAnim

void MatchThreeGameStateBoosterAnim::OnEnter() {
  BaseMatchThreeGameState::OnEnter();
  // Looked up at the first entry that has a game and kept after that; the helper is still readied
  // at every entry, so each visit starts with a new trigger.
  if (!boosterHelper)
    if (MatchThreeGame* game = Context()) boosterHelper = &game->BoosterHelper();
  if (BoosterAnimationController* helper = boosterHelper.get()) helper->SetReady();
}

// One frame handles at most one signal: effect first, then ready, then finished. A random strike
// count of 3 drops to 2, 1 and 0 as targets are picked; at 2 and 1 the effect hits the target and
// readies the helper for the next pick, at 0 it ends the booster.
void MatchThreeGameStateBoosterAnim::OnUpdate() {
  MatchThreeBoard* owner = board();
  MatchThreeGame* game = Context();
  BoosterAnimationController* helper = boosterHelper.get();
  if (owner == nullptr || game == nullptr || helper == nullptr) return;
  game->BoosterAnim();
  const BoosterType type = game->ActiveBoosterType();
  if (helper->triggerEffect) {
    helper->triggerEffect = false;
    // Every hit of the random strike lands before the match check: the ones before the last hit
    // their target and pick the next one in the next frame.
    if (type == BoosterType::Random3Booster && game->random3BoosterCount > 0) {
      game->HitBoosterTarget();
      helper->SetReady();
      return;
    }
    game->EndActiveBooster();
    return;
  }
  if (helper->IsReady()) {
    if (type == BoosterType::Random3Booster) {
      const auto [x, y] = BoardTargets(*owner).PickLoggartTarget();
      game->boosterTargetBlockPosition = Vector2(static_cast<float>(x), static_cast<float>(y));
      --game->random3BoosterCount;
    }
    if (HasEndEffect(type)) {
      // A marked target is no pick for the next hit.
      const Vector2 at = game->boosterTargetBlockPosition;
      if (MatchThreeBlock* target = owner->GetBlock(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y)))
        target->stageCleared = true;
    }
    helper->TriggerBooster();
    return;
  }
  if (!helper->IsFinished()) return;
  if (HasEndEffect(type)) {
    if (game->random3BoosterCount != 0) {
      helper->SetReady();
      return;
    }
    owner->ChangeState(MatchThreeState::PostMatches, true);
  } else {
    owner->ChangeState(MatchThreeState::Idle, true);
  }
  helper->SetReady();
}

// ---- LazySusan

std::vector<TileCoordinate> MatchThreeGameStateLazySusan::RingCells(const MatchThreeBoard& board,
                                                                    const LazySusanBlock& turntable) {
  // Opposite row directions join two rows into a loop: a 2 by 2 turntable anchored at (3, 5) with
  // spin direction 0 gives (3, 5), (4, 5), (4, 4), (3, 4). Positions without a block are left out,
  // so the list can be shorter than the area.
  std::vector<TileCoordinate> cells;
  const Vector2Int size = turntable.size();
  for (int32_t i = 0; i < size.y; ++i) {
    const int32_t y = turntable.y() - i;
    const bool leftToRight = (turntable.spinDir() == 0) == (i == 0);
    for (int32_t j = 0; j < size.x; ++j) {
      const int32_t x = turntable.x() + (leftToRight ? j : size.x - 1 - j);
      if (board.GetBlock(x, y) != nullptr) cells.emplace_back(x, y);
    }
  }
  return cells;
}

void MatchThreeGameStateLazySusan::OnEnter() {
  BaseMatchThreeGameState::OnEnter();
  LazySusanBlocks.clear();
  MatchThreeBoard* owner = board();
  if (owner == nullptr) return;
  for (int32_t x = 0; x < owner->HiddenGrid.Width(); ++x) {
    for (int32_t y = 0; y < owner->HiddenGrid.Height(); ++y) {
      auto turntable = std::dynamic_pointer_cast<LazySusanBlock>(owner->HiddenGrid(x, y));
      // The same turntable may be found in more than one hidden cell; looking it up in the list
      // keeps it from being started twice.
      if (!turntable || std::find(LazySusanBlocks.begin(), LazySusanBlocks.end(), turntable) != LazySusanBlocks.end())
        continue;
      LazySusanBlocks.push_back(turntable);
      tempBlocks = RingCells(*owner, *turntable);
      turntable->StartSpin(tempBlocks);
    }
  }
}

void MatchThreeGameStateLazySusan::OnUpdate() {
  const bool turning = std::any_of(LazySusanBlocks.begin(), LazySusanBlocks.end(),
                                   [](const std::shared_ptr<LazySusanBlock>& t) { return !t->IsFinish(); });
  // With no turntable collected nothing counts as turning, so the first update already moves on to
  // Falling.
  if (turning) return;
  if (MatchThreeBoard* owner = board()) owner->ChangeState(MatchThreeState::Falling, false);
}

void MatchThreeGameStateLazySusan::OnLeave() {
  LazySusanBlocks.clear();
  if (MatchThreeGame* game = Context()) game->IsReadyLazySusan = false;
}

// ---- SpawnSpellbook

bool MatchThreeGameStateSpawnSpellBook::IsElapsed(float thresold) const {
  return Engine::Time::time() - timeStamp >= thresold;
}

void MatchThreeGameStateSpawnSpellBook::OnEnter() {
  BaseMatchThreeGameState::OnEnter();
  timeStamp = Engine::Time::time();
  step = 1;
}

void MatchThreeGameStateSpawnSpellBook::OnUpdate() {
  MatchThreeBoard* owner = board();
  const MatchThreeGameSetting* setting = Setting();
  if (step != 1 || owner == nullptr) return;
  const float wait = setting != nullptr ? setting->deployRainbowBombFromBar : 0.35f;
  // A pending hint reset holds the throw back even when the wait is over; both are tested again
  // every frame.
  if (!IsElapsed(wait) || SmartHint::IsPendingReset) return;
  // The callback may run in a later frame, so it asks the Ref for the board again and acts only
  // while this state is current; otherwise a late throw would pull some other state into
  // FadeBlocks.
  Engine::Ref<MatchThreeBoard> target(owner);
  owner->powrTileHandler->charge.TriggerSpellBookThrowAnimation([target] {
    MatchThreeBoard* b = target.get();
    if (b != nullptr && b->Current() == MatchThreeState::SpawnSpellbook) b->ChangeState(MatchThreeState::FadeBlocks, false);
  });
  // Keeps later updates from throwing again; from here on only the callback leads out of the
  // state.
  step = 2;
}

}  // namespace Harrowind::TQV::MatchThree
