// The board's touch handling: picks, drags that start a swap, releases, double taps on power
// tiles, booster targets and the debug taps.
#include <cstdlib>
#include <vector>

#include "foundation/data/Facade.h"
#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "platform/engine/Debug.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "platform/engine/FrameDeadlines.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"

namespace Harrowind::TQV::MatchThree {
namespace {


// Turns touch phases into board actions. OnTouchEvent drops touches unless the board is in Idle or
// SelectBlock, then sends a press to OnTouchDown, a move to OnTouchEnter or RefuseDrag, and a
// release to OnBoosterTouchUp followed by OnTouchUp for the tiles of the grid. The picked tiles
// live in travelController, the pressed one in slot 0, while refusedStart, refusedThisTouch and
// lastPhase carry the rest of the gesture from one event to the next. In Idle a gesture can end in
// StartResolveMoves or in CheckMatches; in SelectBlock it can end in the booster call.
bool IsFinaleRunning(const IMatchThreeGame* game) { return game != nullptr && game->finaleState() != 0; }

// Without a game or a grid position the answer is false, so a board that has no game picks
// nothing.
bool IsUsableCell(const IMatchThreeGame* game, const MatchThreeBlock& tile) {
  return game != nullptr && tile.tilePos() != nullptr && game->CanUseTile(*tile.tilePos());
}

bool IsDebugClick(const IMatchThreeGame* game) {
  return game != nullptr && game->IsDebugMode() && Engine::Input::GetKey(Engine::KeyCode::LeftControl);
}

bool IsDebugSpawn(const IMatchThreeGame* game) {
  return game != nullptr && game->IsDebugMode() && Engine::Input::GetKey(Engine::KeyCode::LeftShift);
}

// The tiles a dropped booster may land on: plain regular tiles that a hit destroys.
bool IsFitForDeploy(const MatchThreeBlock& tile) {
  // A tile with isReservedAlter set already has a next type waiting, and a booster dropped there
  // would compete with it.
  return !tile.cleared() && tile.blockType() == EBlockType::RegularTile && !tile.IsAlterBlock() &&
         !tile.isReservedAlter && tile.IsDestroyable() && tile.ForeType() == EBlockType::None && !tile.IsCovered();
}

}  // namespace

void MatchThreeBoard::OnTouchEvent(Engine::TouchPhase phase, int32_t x, int32_t y) {
  const MatchThreeState state = Current();
  // A release that arrives in another state is dropped here too, so lastPhase and the picks stay
  // as they were until the next press clears them.
  if (state != MatchThreeState::Idle && state != MatchThreeState::SelectBlock) return;
  // The tile may be null when the finger is off the board; the handlers below cast it and return
  // on null.
  MatchThreeBlock* tile = GetBlock(x, y);
  if (tile != nullptr) OnTouchOver(tile);
  switch (phase) {
    case Engine::TouchPhase::Began:
      // Picks can survive from a touch whose release was dropped, so each press starts with an
      // empty chain and no refusal.
      travelController->ClearTravelBlocks();
      refusedStart = nullptr;
      refusedThisTouch = false;
      OnTouchDown(tile);
      break;
    case Engine::TouchPhase::Moved: {
      TileCoordinate movePos;
      if (travelController->GetMovePos(x, y, movePos) && isRangeGrid(movePos.x(), movePos.y())) {
        OnTouchEnter(GetBlock(movePos));
      } else if (MatchThreeBlock* start = refusedStart.get(); start != nullptr && start->tilePos() != nullptr) {
        // The neighbour of the refused tile toward the finger, along the drag's main axis.
        const int32_t sx = start->tilePos()->x();
        const int32_t sy = start->tilePos()->y();
        const int32_t dx = x - sx;
        const int32_t dy = y - sy;
        // The finger is still on the refused tile. Leaving here keeps refusedStart, so a later
        // move can still be answered.
        if (dx == 0 && dy == 0) break;
        // Only one axis changes, by one cell. From (1,1) to (1,3) gives (1,2); on a tie such as
        // (1,1) to (2,2) the vertical axis wins and gives (1,2) as well.
        const int32_t nx = std::abs(dx) > std::abs(dy) ? sx + (dx > 0 ? 1 : -1) : sx;
        const int32_t ny = std::abs(dx) > std::abs(dy) ? sy : sy + (dy > 0 ? 1 : -1);
        if (isRangeGrid(nx, ny)) RefuseDrag(start, GetBlock(nx, ny));
      }
      break;
    }
    case Engine::TouchPhase::Ended:
      refusedStart = nullptr;
      // Only a release that follows a press or a drag: a release is never handled twice.
      if (lastPhase == Engine::TouchPhase::Began || lastPhase == Engine::TouchPhase::Moved) {
        OnBoosterTouchUp(tile);
        // The finger may lift over another tile than the one pressed, so the whole grid is told to
        // drop its selection.
        for (MatchThreeBlock* block : BlockGridAll()) OnTouchUp(block);
      }
      break;
    case Engine::TouchPhase::Stationary:
    case Engine::TouchPhase::Canceled:
      // Returning instead of breaking leaves lastPhase alone, so Began, Stationary, Ended still
      // counts as a release after a press.
      return;
  }
  lastPhase = phase;
}

void MatchThreeBoard::OnTouchOver(MatchBaseBlock* value) {
  if (auto* tile = dynamic_cast<MatchThreeBlock*>(value)) tile->OnTouchOver();
}

void MatchThreeBoard::OnTouchDown(MatchBaseBlock* value) {
  auto* tile = dynamic_cast<MatchThreeBlock*>(value);
  if (tile == nullptr || tile->tilePos() == nullptr) return;
  IMatchThreeGame* game = Game();
  const TileCoordinate cell(tile->tilePos());
  if (game != nullptr && game->IsLevelDesignerEnabled() && Engine::Input::GetKey(Engine::KeyCode::LeftShift) &&
      game->DebugReserveBlock()) {
    turn.ReserveDebug(cell.x(), cell.y());
    Engine::Debug::Log("Reserved Pos" + cell.ToString());
  }
  tile->OnTouchDown();

  const bool idle = Current() == MatchThreeState::Idle && !IsFinaleRunning(game);
  if (!idle) {
    // In SelectBlock a press only marks the booster's target in slot 0; the booster itself is used
    // on release.
    if (Current() == MatchThreeState::SelectBlock && tile->IsCanSelectForBooster() && IsUsableCell(game, *tile))
      travelController->TrySetTravelBlock(0, tile);
    return;
  }
  const bool debugSpawn = IsDebugSpawn(game);
  if (!(tile->IsSwappable() && IsUsableCell(game, *tile)) && !IsDebugClick(game) && !debugSpawn) {
    // A swappable tile that may not be used now is remembered, so that a drag from it can be
    // refused visibly. A tile that cannot swap at all gets no answer.
    if (tile->IsSwappable()) refusedStart = tile;
    return;
  }
  if (debugSpawn) {
    const EBlockType drop = game->DebugDropBlock();
    if (drop != EBlockType::None && drop != tile->blockType()) {
      // DeployPowerUps hands over all fitting cells in random order, so the pressed cell is
      // reserved separately, before that call.
      turn.ReserveTarget(cell.x(), cell.y());
      DeployPowerUps({drop});
      return;
    }
  }
  if (travelController->TrySetTravelBlock(0, tile)) tile->mouseOver = true;
}

void MatchThreeBoard::OnTouchEnter(MatchBaseBlock* value) {
  auto* tile = dynamic_cast<MatchThreeBlock*>(value);
  if (tile == nullptr) return;
  // Empty cells pass this check, so a tile can be dragged into a gap.
  if (!tile->IsEmpty() && !tile->IsTouchEnable()) {
    // A neighbour the level keeps still now: the swap is refused, visibly.
    if (tile->IsSwappable() && !IsUsableCell(Game(), *tile)) RefuseDrag(travelController->travelBlock(0), tile);
    return;
  }
  tile->OnTouchEnter();
  if (!Setting) return;
  // The destination check runs first and may extend the chain; the swap itself starts only from
  // Idle.
  if (travelController->CheckDestination(tile, Setting->travelDistance) && Current() == MatchThreeState::Idle)
    if (IMatchThreeGame* game = Game()) game->StartResolveMoves();
}

// Reports a forbidden drag to the game at most once per touch. refusedStart is cleared before the
// checks, so a drag from a kept tile gets a single attempt even if the checks turn it down.
void MatchThreeBoard::RefuseDrag(MatchThreeBlock* from, MatchThreeBlock* towards) {
  refusedStart = nullptr;
  IMatchThreeGame* game = Game();
  if (refusedThisTouch || from == nullptr || towards == nullptr || from == towards || game == nullptr) return;
  if (Current() != MatchThreeState::Idle || IsFinaleRunning(game)) return;
  refusedThisTouch = true;
  game->RefuseMove(*from, *towards);
}

void MatchThreeBoard::OnBoosterTouchUp(MatchBaseBlock* value) {
  auto* tile = dynamic_cast<MatchThreeBlock*>(value);
  IMatchThreeGame* game = Game();
  if (tile == nullptr || tile->tilePos() == nullptr || game == nullptr) return;
  if (!game->IsBoosterClicked() || Current() != MatchThreeState::SelectBlock) return;
  const bool firstPick = travelController->travelBlock(0) == tile;
  // A release counts when it is on the tile picked at the press and that tile is destroyable, or
  // when the cell has something behind it, whichever tile was picked.
  if (!(firstPick && tile->IsDestroyable()) && tile->BackType() == EBlockType::None) return;
  travelController->ClearTravelBlocks();
  game->OnBoosterTouch(TileCoordinate(tile->tilePos()));
}

// Runs for one tile during the grid pass of a release. Selection is dropped in any state, but the
// rest needs Idle, so once one tile has started a swap or fired, the tiles after it are only
// deselected.
void MatchThreeBoard::OnTouchUp(MatchBaseBlock* value) {
  auto* tile = dynamic_cast<MatchThreeBlock*>(value);
  if (tile == nullptr) return;
  // Between frames: a clock that skips frames takes a fine one next (a second tap may follow).
  Engine::FrameDeadlines::RequestFineFrame();
  tile->SetSelected(false);
  IMatchThreeGame* game = Game();
  if (Current() != MatchThreeState::Idle || IsFinaleRunning(game)) return;

  if (travelController->dragCount() >= 2) {
    // Starting the swap leaves Idle, so only the first such tile in grid order starts it.
    if (!tile->IsHold() && IsUsableCell(game, *tile)) game->StartResolveMoves();
    return;
  }
  tile->mouseOver = false;
  // Earlier tiles of the pass reset the count before the picked tile is reached, so the test below
  // relies on slot 0 and not on the count.
  travelController->SetDragCount(0);
  const bool debugClick = IsDebugClick(game);
  if (tile->IsHold() && !debugClick) return;
  if (travelController->travelBlock(0) != tile || game == nullptr || game->IsBoosterClicked()) return;

  bool fire = debugClick;
  if (game->DoubleTouchEnabled()) {
    const float previousClick = tile->timeClick();
    const float interval = Setting ? Setting->doubleTapInterval : MatchThreeGameSetting{}.doubleTapInterval;
    // Both conditions are needed: a quick second tap on a regular tile does nothing.
    if (Engine::Time::time() - previousClick < interval && tile->IsPowerTile()) fire = true;
  }
  if (!fire) return;
  // The match check fires the tile.
  tile->delayedClear = true;
  // No swap takes place here, so the move is charged directly.
  game->SpendMoves();
  game->ClearChainNumber();
  ChangeState(MatchThreeState::CheckMatches);
}

// Passes the game every fitting cell, shuffled, and not just one per power-up. An empty list never
// reaches the game.
void MatchThreeBoard::DeployPowerUps(const std::vector<EBlockType>& powerups) {
  if (powerups.empty()) return;
  IMatchThreeGame* game = Game();
  if (game == nullptr) return;
  std::vector<MatchThreeBlock*> tiles;
  for (MatchThreeBlock* tile : BlockGridAll())
    if (tile->tilePos() != nullptr && IsFitForDeploy(*tile)) tiles.push_back(tile);
  Utilities::Facade::Shuffle(tiles);
  std::vector<TileCoordinate> cells;
  cells.reserve(tiles.size());
  for (const MatchThreeBlock* tile : tiles) cells.emplace_back(tile->tilePos());
  game->DeployGiftPowerups(powerups, cells);
}

// Debug markers are not drawn over the tiles in this build, so there is nothing to clear.
void MatchThreeBoard::clearDebugObjects() {}

}  // namespace Harrowind::TQV::MatchThree
