/*
 * Runs the board's cascade: matches are checked, matched tiles fade, the gaps are refilled, the
 * tiles fall, and the check runs again. PostMatches does its whole job on entry and passes
 * straight on to Falling, which returns to CheckMatches once the tiles have landed and the swap
 * pool is empty. FadeBlocks can also go back to BoosterAnim or to Idle, depending on where the
 * fade came from. The states work on the board's grid and share its travel controller and swap
 * pool, so the order of steps within an entry or update matters.
 */
#include "matchthree/play/states/MatchThreeGameStateResolution.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDeadlines.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "matchthree/mechanics/swap/BlockSwapController.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/MatchThreeFinale.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {
namespace {
// Cells are one unit apart, counted from gridStartPoint: with a start of (-2, -3), cell (3, 1)
// lies at (1, -2). The caller supplies z so that a tile can be placed without changing its depth.
Vector3 CellPosition(const MatchThreeBoard& board, int32_t x, int32_t y, float z) {
  const Vector3 start = board.gridStartPoint();
  return {start.x + static_cast<float>(x), start.y + static_cast<float>(y), z};
}
}  // namespace

// ---- CheckMatches

void MatchThreeGameStateCheckMatches::OnEnter() {
  BaseMatchThreeGameState::OnEnter();
  if (MatchThreeBoard* owner = board()) {
    owner->travelController->moveCount = 0;
  }
}

void MatchThreeGameStateCheckMatches::OnUpdate() {
  // Asks the game on every update and changes no state itself, so the way out of this state is
  // decided by the game's check.
  if (MatchThreeGame* game = Context()) game->CheckMatches(false);
}

void MatchThreeGameStateCheckMatches::OnLeave() {
  if (MatchThreeBoard* owner = board()) owner->ResetRuningClearBlocks();
}

// ---- FadeBlocks

void MatchThreeGameStateFadeBlocks::OnEnter() {
  BaseMatchThreeGameState::OnEnter();
  MatchThreeBoard* owner = board();
  if (owner == nullptr) return;
  // The grid is allocated anew only when the board's size differs; otherwise the loop below resets
  // the marks cell by cell.
  if (fadeDone.Width() != owner->gridX || fadeDone.Height() != owner->gridY)
    fadeDone = Grid2D<uint8_t>(owner->gridX, owner->gridY, 0);
  owner->travelController->moveCount = 0;
  for (int32_t x = 0; x < owner->gridX; ++x) {
    for (int32_t y = 0; y < owner->gridY; ++y) {
      fadeDone(x, y) = 0;
      MatchThreeBlock* block = owner->GetBlock(x, y);
      if (block != nullptr && block->IsFadeBlock()) block->NewStartShake(0.0f, 0.0f, 0.0f);
    }
  }
  hasMoveEffect = true;
}

// Advances the fade by one frame and moves on only when no tile is working or still fading. Cells
// without a block count as done.
void MatchThreeGameStateFadeBlocks::OnUpdate() {
  MatchThreeBoard* owner = board();
  if (owner == nullptr) return;
  const MatchThreeGameSetting* setting = Setting();
  MatchThreeGame* game = Context();
  bool allDone = true;
  for (int32_t x = 0; x < owner->gridX; ++x) {
    for (int32_t y = 0; y < owner->gridY; ++y) {
      MatchThreeBlock* block = owner->GetBlock(x, y);
      if (block == nullptr) {
        fadeDone(x, y) = 1;
        continue;
      }
      // A working block is not faded, but it holds the whole state back until it has finished.
      if (block->IsWorkingBlock()) {
        allDone = false;
      } else if (block->IsFadeBlock()) {
        block->Fade(hasMoveEffect);
        if (block->IsFadeOut() || block->IsEmpty()) {
          // The loop comes past a faded tile again while others are still fading; the mark makes
          // sure it is cleared only once.
          if (fadeDone(x, y) == 0) {
            fadeDone(x, y) = 1;
            block->ClearBlockType(false);
            // The back block goes together with the tile, but only if it has a type and is itself
            // marked cleared; one that still has to stay is left alone.
            MatchBaseBlock* back = owner->GetBackBlock(x, y);
            if (back != nullptr && back->blockType() != EBlockType::None && back->cleared()) back->ClearPuzzlePiece();
          }
        } else {
          allDone = false;
        }
      }
      // The random strike's marks stay until its last hit has landed.
      if (game == nullptr || game->random3BoosterCount == 0) block->stageCleared = false;
      // The records are cleared within a few frames; after that no cell is looked at again.
      if (setting != nullptr && setting->isScoreDisplay && owner->grids.HoldsPositiveRecord() &&
          (!block->cleared() || block->IsFadeOutToLevel(0.95f))) {
        // A Flytrap whose damage is still delayed keeps its score record on the cell. Its time and
        // coin records are reset all the same.
        const bool keepsScore = block->blockType() == EBlockType::Flytrap && block->delayedTakeDamage;
        if (owner->scoreGrid.Contains(x, y) && owner->scoreGrid(x, y) > 0 && !keepsScore) {
          // A cleared tile's score rises over its cell as the tile vanishes.
          if (block->cleared() && game != nullptr)
            if (MatchFXController* fx = game->fxController.get() != nullptr ? game->fxController.get()
                                                                             : MatchFXController::Instance()) {
              // The score is shown at the cell's own place rather than at the tile's transform,
              // which may have been moved by the fade.
              const Vector3 start = owner->gridStartPoint();
              fx->CreateScoreDisplay({start.x + static_cast<float>(x), start.y + static_cast<float>(y), 0.0f},
                                     Engine::Color::white(), owner->scoreGrid(x, y));
            }
          // Setting the record to zero also prevents a second score display on the next frame.
          owner->grids.SetScore(x, y, 0);
        }
        if (owner->timeGrid.Contains(x, y) && owner->timeGrid(x, y) > 0) owner->grids.SetTime(x, y, 0);
        if (owner->coinGrid.Contains(x, y) && owner->coinGrid(x, y) > 0) owner->grids.SetCoin(x, y, 0);
      }
    }
  }
  if (!allDone) return;
  // A firework step of the finale, other than the last check after it, goes back to Idle instead
  // of refilling the board.
  const bool fireworkStep = game != nullptr && game->FinaleStateFSM &&
                            game->FinaleStateFSM->finaleState() == FinaleState::FireworkExplode &&
                            !game->lastCheckAfterFirework;
  // A fade entered from BoosterAnim returns there first, even during the finale, so a booster with
  // several hits can go on before the tiles are refilled.
  if (owner->Previous() == MatchThreeState::BoosterAnim) owner->ChangeState(MatchThreeState::BoosterAnim, true);
  else if (fireworkStep) owner->ChangeState(MatchThreeState::Idle, true);
  else owner->ChangeState(MatchThreeState::PostMatches, true);
}

// ---- PostMatches

void MatchThreeGameStatePostMatches::OnEnter() {
  BaseMatchThreeGameState::OnEnter();
  MatchThreeBoard* owner = board();
  MatchThreeGame* game = Context();
  if (owner == nullptr) return;
  // The list is a member reused on every visit, so the tiles of the last refill must go before new
  // ones are collected.
  newDropBlcoks.clear();
  owner->PrefallingBlocks(game != nullptr ? game->endLevelSpeedMultiplier : 1.0f, newDropBlcoks);
  // The hourglasses are added as forced blocks before GenerateBlocks runs, and the count is then
  // zeroed so that the next refill does not add them again. A count of 2 adds two pieces, with a
  // colour drawn separately for each.
  if (game != nullptr && game->generateHourGlassCount > 0) {
    for (int32_t i = 0; i < game->generateHourGlassCount; ++i)
      owner->AddForcedBlock(PuzzlePiece(EBlockType::HourGlass, 5, owner->DrawRegularColor(), ETagType::None, 0, 0), true);
    game->generateHourGlassCount = 0;
  }
  SortBlockByPosition();
  owner->GenerateBlocks(newDropBlcoks);
  // Counted once per pass through this state, so each refill of a cascade adds to the chain.
  if (game != nullptr) game->AddChainNumber();
  owner->ChangeState(MatchThreeState::Falling, true);
}

// Exchanges the positions of new tiles that stand in the wrong order, so that a tile bound for a
// higher cell does not start below one bound for a lower cell. Only transforms are exchanged; the
// tiles keep their cells.
void MatchThreeGameStatePostMatches::SortBlockByPosition() {
  MatchThreeBoard* owner = board();
  if (owner == nullptr) return;
  const auto swapPositions = [](MatchThreeBlock& a, MatchThreeBlock& b) {
    // The first position must be copied before it is overwritten, or both tiles would end up in
    // the same place.
    const Vector3 pa = a.transform()->position();
    a.transform()->SetPosition(b.transform()->position());
    b.transform()->SetPosition(pa);
  };
  // Neighbouring new tiles are compared once, from the bottom up, which carries the highest
  // position of a run to its top cell. Heights 9, 8, 7 in rows 0 to 2 become 8, 7, 9.
  for (int32_t x = 0; x < owner->gridX; ++x) {
    for (int32_t r = 1; r < owner->gridY; ++r) {
      // Few tiles are new: the cell above is read only over a new one.
      MatchThreeBlock* lower = owner->GetBlock(x, r - 1);
      if (lower == nullptr || !lower->justGenerated) continue;
      MatchThreeBlock* upper = owner->GetBlock(x, r);
      if (upper == nullptr || !upper->justGenerated) continue;
      if (lower->transform()->position().y > upper->transform()->position().y) swapPositions(*lower, *upper);
    }
  }
  // Every pair comes up in both orders, so testing one direction is enough. A tile for row 5 at
  // height 7 and one for row 4 at height 8 in the same column exchange heights. Positions are read
  // afresh for each pair because an earlier exchange may have changed them.
  for (MatchThreeBlock* a : newDropBlcoks) {
    for (MatchThreeBlock* b : newDropBlcoks) {
      if (a == nullptr || b == nullptr || a == b || a->tilePos() == nullptr || b->tilePos() == nullptr) continue;
      const Vector3 pa = a->transform()->position();
      const Vector3 pb = b->transform()->position();
      if (std::abs(pa.x - pb.x) < 0.01f && pb.y - pa.y > 0.01f && a->tilePos()->y() > b->tilePos()->y())
        swapPositions(*a, *b);
    }
  }
}

// ---- Falling

MatchThreeGameStateFalling::MatchThreeGameStateFalling(MatchThreeBoard& context)
    : BaseMatchThreeGameState(context, MatchThreeState::Falling) {
  // The handler captures this state, so the token is kept for the destructor; a subscription that
  // outlived the state would call into a destroyed object.
  if (MatchThreeGame* game = Context()) spendMoveToken_ = game->onSpendMove += [this] { OnStartMatchTravel(); };
}

MatchThreeGameStateFalling::~MatchThreeGameStateFalling() {
  if (MatchThreeGame* game = Context()) game->onSpendMove -= spendMoveToken_;
}

void MatchThreeGameStateFalling::OnEnter() {
  BaseMatchThreeGameState::OnEnter();
  if (!isStartMatchTravel) return;
  // The flag is used up here, so the grasshoppers jump once for it and not again at each later
  // fall of the same cascade.
  isStartMatchTravel = false;
  JumpGrasshoppers();
}

// Starts a swap between each grasshopper and the nearest tile above it, provided that everything
// below it in the column is at rest and neither of the two is already being swapped.
void MatchThreeGameStateFalling::JumpGrasshoppers() {
  MatchThreeBoard* owner = board();
  if (owner == nullptr) return;
  // A missing block counts as unsettled, so an empty cell below a grasshopper keeps it from
  // jumping. A block the clear handler still holds is unsettled too.
  const auto settled = [owner](const MatchThreeBlock* block) {
    if (block == nullptr || block->cleared() || block->falling || block->delayedClear || block->IsDelayedClear())
      return false;
    const BlockObject* at = block->tilePos();
    return at == nullptr || !owner->clearHandler->IsExist(*at);
  };
  // Looks through the swaps in progress, including those started earlier in this same walk, so one
  // tile is not handed to two controllers.
  const auto moving = [owner](const MatchThreeBlock* block) {
    for (const auto& swap : owner->swapPool.Items())
      if (swap->isEnabled && swap->IsMovingBlock(block)) return true;
    return false;
  };
  const float moveTime = Setting() != nullptr ? Setting()->moveTime : 0.25f;
  for (int32_t x = 0; x < owner->gridX; ++x) {
    for (int32_t y = 0; y < owner->gridY; ++y) {
      MatchThreeBlock* hopper = owner->GetBlock(x, y);
      if (hopper == nullptr || hopper->blockType() != EBlockType::Grasshopper || hopper->falling) continue;
      bool below = true;
      // Stops at the first unsettled tile. A grasshopper in row 0 has nothing below it and passes.
      for (int32_t r = y - 1; r >= 0 && below; --r) below = settled(owner->GetBlock(x, r));
      if (!below) continue;
      MatchThreeBlock* dest = nullptr;
      // Gaps and missing blocks are skipped: with a gap in row 3, a grasshopper in row 2 takes the
      // tile in row 4.
      for (int32_t r = y + 1; r < owner->gridY && dest == nullptr; ++r)
        if (MatchThreeBlock* above = owner->GetBlock(x, r); above != nullptr && !above->gap) dest = above;
      // Another grasshopper is not passed over in search of a tile further up; it simply means no
      // jump.
      if (dest == nullptr || dest->blockType() == EBlockType::Grasshopper || !dest->IsSwappable() || !settled(dest) ||
          moving(hopper) || moving(dest))
        continue;
      std::shared_ptr<BlockSwapController> swap = owner->swapPool.GetFreeItem();
      // The callback runs when the swap ends, so it holds a Ref and looks the board up again
      // instead of keeping a raw pointer.
      Engine::Ref<MatchThreeBoard> target(owner);
      const auto giveBack = [target](BlockSwapController& controller) {
        if (MatchThreeBoard* b = target.get()) b->FlagFreeSwap(controller);
      };
      // A swap that could not start is given back at once, since Step waits for the pool to be
      // empty before it runs the match check.
      if (!swap->StartSwapMove(hopper, dest, moveTime, giveBack)) owner->FlagFreeSwap(*swap);
    }
  }
}

// Puts the blocks of empty cells back on their cells whichever way the state is left. After a
// normal landing Step has already done so with the same calculation, so the exact comparison finds
// them in place and nothing is logged.
void MatchThreeGameStateFalling::OnLeave() {
  MatchThreeBoard* owner = board();
  if (owner == nullptr) return;
  for (int32_t x = 0; x < owner->gridX; ++x) {
    for (int32_t y = 0; y < owner->gridY; ++y) {
      MatchThreeBlock* block = owner->GetBlock(x, y);
      if (block == nullptr || !block->cleared() || block->blockType() != EBlockType::None) continue;
      const Vector3 at = block->transform()->position();
      const Vector3 cell = CellPosition(*owner, x, y, at.z);
      if (at.x == cell.x && at.y == cell.y) continue;
      Engine::Debug::Log(System::Format("fixed block position : {0}", TileCoordinate(x, y).ToString()));
      block->transform()->SetPosition(cell);
    }
  }
}

void MatchThreeGameStateFalling::OnUpdate() {
  float remaining = Engine::Time::deltaTime();
  bool readGrid = true;
  while (remaining > 0.0f) {
    if (remaining > FixedTimeStep) {
      if (Step(FixedTimeStep, readGrid)) return;
      // The grid is read once per frame; the later steps follow the list made by the first.
      readGrid = false;
      remaining -= FixedTimeStep;
    } else {
      if (!Step(remaining, readGrid)) RequestLandingFrame();
      return;
    }
  }
  // Reached only when the frame's time is zero or less, since any positive time ends in a return
  // inside the loop.
  RequestLandingFrame();
}

void MatchThreeGameStateFalling::RequestLandingFrame() const {
  // The falls run in fixed steps whatever the frame, so a clock that skips frames may run on to
  // when the last tile should land; a tile held up by another only makes that a frame early.
  const MatchThreeBoard* owner = board();
  if (owner == nullptr) return;
  float latest = 0.0f;
  for (int32_t i = 0; i < owner->gridX * owner->gridY; ++i) {
    // Turns the running index into column and row: with eight columns, index 19 is cell (3, 2).
    const MatchThreeBlock* block = owner->GetBlock(i % owner->gridX, i / owner->gridX);
    if (block == nullptr || !block->falling) continue;
    const float drop = block->transform()->position().y - block->moveTargetPos.y;
    if (drop <= 0.0f) continue;
    const float v = block->velocity;
    const float a = block->acceleration;
    // Solves drop = v*t + a*t*t/2 for t: from rest with an acceleration of 10, a drop of 5 takes
    // one second. Without acceleration the speed is taken as at least 1, which avoids dividing by
    // zero.
    const float fall = a > 0.0f ? (std::sqrt(v * v + 2.0f * a * drop) - v) / a : drop / std::max(v, 1.0f);
    // The tile that lands last decides, its remaining wait included; a wait that has run below
    // zero counts as none.
    latest = std::max(latest, std::max(0.0f, block->waitToFallTime) + fall);
  }
  Engine::FrameDeadlines::RequestWithin(latest);
}

bool MatchThreeGameStateFalling::UpdateFalling(float deltaTime) { return Step(deltaTime, true); }

// Moves the falling tiles by one step. True tells OnUpdate to stop for this frame: there is no
// board, the match check has been started, or a swap is still pending. False means that tiles are
// still in the air.
bool MatchThreeGameStateFalling::Step(float deltaTime, bool readGrid) {
  MatchThreeBoard* owner = board();
  if (owner == nullptr) return true;
  // Who has to wait is settled before any tile moves, so all tiles are judged by their positions
  // at the start of the step.
  ExamBlockFallingPriorities(deltaTime, readGrid);
  // A tile's fall changes only that tile, so the step's list holds the same tiles in the same order.
  bool allLanded = true;
  for (const FallingTile& tile : fallingTiles_) {
    if (!tile.block->falling) continue;
    if (!tile.block->UpdateFalling(deltaTime)) allLanded = false;
    owner->travelController->Remove(tile.block);
  }
  if (!allLanded) return false;
  // A grasshopper's swap still moving keeps the match check waiting.
  if (!owner->swapPool.Items().empty()) return true;
  // Blocks of empty cells are set back on their cells before the match check starts, keeping their
  // depth.
  for (int32_t x = 0; x < owner->gridX; ++x) {
    for (int32_t y = 0; y < owner->gridY; ++y) {
      MatchThreeBlock* block = owner->GetBlock(x, y);
      if (block == nullptr || block->blockType() != EBlockType::None || !block->cleared()) continue;
      block->transform()->SetPosition(CellPosition(*owner, x, y, block->transform()->position().z));
    }
  }
  owner->ChangeState(MatchThreeState::CheckMatches, true);
  return true;
}

// Works out where each falling tile would be after this step and freezes it if another falling
// tile is in the way, noting which one. Nothing is moved here.
void MatchThreeGameStateFalling::ExamBlockFallingPriorities(float deltaTime, bool readGrid) {
  MatchThreeBoard* owner = board();
  if (owner == nullptr) {
    fallingTiles_.clear();
    return;
  }
  if (readGrid) {
    owner->ClearBlocksForCheckMatches();
    fallingTiles_.clear();
    CollectFallingTiles(fallingTiles_);
    // A tile heads for the cell that holds it: one moved to another cell while still falling
    // would otherwise land on a cell another tile also heads for, or never land at all.
    for (const FallingTile& tile : fallingTiles_) {
      const Vector3 cell = CellPosition(*owner, tile.x, tile.y, tile.block->moveTargetPos.z);
      tile.block->moveTargetPos.x = cell.x;
      tile.block->moveTargetPos.y = cell.y;
    }
  } else {
    FollowFallingTiles();
  }
  for (const FallingTile& tile : fallingTiles_) {
    MatchThreeBlock* block = tile.block;
    // A tile still waiting to fall needs no freezing, but it stays in the list and can hold up
    // others.
    if (block->waitToFallTime > 0.0f) continue;
    const Vector3& at = tile.at;
    Vector2 target{block->moveTargetPos.x, block->moveTargetPos.y};
    // Passes over waypoints that lie above the tile. At height 4 with waypoints at 6, 5 and 3, the
    // first two are dropped and 3 is used. If the last one is also above, the list is emptied and
    // the tile steers for its final column.
    for (;;) {
      if (!block->targetBlockPositions.empty()) target = block->targetBlockPositions.front();
      else target = {block->moveTargetPos.x, block->moveTargetPos.y};
      if (target.y <= at.y) break;
      if (block->targetBlockPositions.size() >= 2) {
        block->targetBlockPositions.erase(block->targetBlockPositions.begin());
        continue;
      }
      block->targetBlockPositions.clear();
      target.x = block->moveTargetPos.x;
      break;
    }
    // The look-ahead is capped at 0.4 units, so a fast tile does not look past one directly below
    // it: a speed of 30 over 0.02 seconds gives 0.6, which becomes 0.4.
    const float fall = std::min(block->velocity * deltaTime, 0.4f);
    float side = 0.0f;
    // Sideways travel is assumed to be as fast as the fall. Within 0.05 of the target column the
    // tile counts as aligned and looks straight down.
    if (target.x - at.x > 0.05f) side = fall;
    else if (at.x - target.x > 0.05f) side = -fall;
    const FallingTile* ahead = FallingTileNear(fallingTiles_, *block, at, at.x + side, at.y - fall);
    MatchThreeBlock* other = ahead != nullptr ? ahead->block : nullptr;
    if (other == nullptr || other->tilePos() == nullptr) continue;
    // Negative coordinates mean that the other tile waits for nobody. If it already waits for this
    // one, this one must not wait in turn, or the two would hold each other up.
    const TileCoordinate& waitsFor = other->stuckByBlock;
    const bool otherWaitsForThis =
        waitsFor.x() >= 0 && waitsFor.y() >= 0 && waitsFor.x() == tile.x && waitsFor.y() == tile.y;
    // A new tile gives way to any tile ahead, while an older one gives way only to older ones, so
    // fresh tiles do not hold up those already on the board.
    if (!otherWaitsForThis && (block->justGenerated || !other->justGenerated)) {
      block->shouldFreeze = true;
      block->stuckByBlock = TileCoordinate(other->tilePos()->x(), other->tilePos()->y());
      block->stuckTime += deltaTime;
    }
    const Vector3& otherAt = ahead->at;
    if (other->shouldFreeze && std::abs(otherAt.x - at.x) < 0.01f && otherAt.y > at.y) {
      other->shouldFreeze = false;
      other->stuckTime = 0.0f;
    }
  }
  for (const FallingTile& tile : fallingTiles_) {
    MatchThreeBlock* block = tile.block;
    if (block->shouldFreeze && block->stuckTime > 1.0f) {
      block->shouldFreeze = false;
      block->stuckTime = 0.0f;
    }
  }
}

// Lists tiles row by row from the bottom, left to right. The order matters because FallingTileNear
// returns the first match. Each entry keeps a copy of the position, and entries are appended, so
// the caller clears the list.
void MatchThreeGameStateFalling::CollectFallingTiles(std::vector<FallingTile>& tiles) const {
  const MatchThreeBoard* owner = board();
  if (owner == nullptr) return;
  for (int32_t y = 0; y < owner->gridY; ++y) {
    for (int32_t x = 0; x < owner->gridX; ++x) {
      MatchThreeBlock* block = owner->GetBlock(x, y);
      if (block != nullptr && block->falling) tiles.push_back({block, x, y, block->transform()->position()});
    }
  }
}

// Finds a tile that would block a move to (x, y). The result points into the given list and is
// valid only while that list is unchanged.
const MatchThreeGameStateFalling::FallingTile* MatchThreeGameStateFalling::FallingTileNear(
    const std::vector<FallingTile>& tiles, const MatchThreeBlock& block, const Vector3& own, float x, float y) {
  for (const FallingTile& tile : tiles) {
    const Vector3& at = tile.at;
    // Only a tile level with this one or below it can hold it up: the cheap test goes first.
    if (at.y > own.y || tile.block == &block) continue;
    const float dx = at.x - x;
    const float dy = at.y - y;
    // Closer than 0.7 units counts as in the way. A tile at height 5 looking down to 4.6 is
    // stopped by one at 4.0, a distance of 0.6, but not by one at 3.8.
    if (dx * dx + dy * dy >= 0.7f * 0.7f) continue;
    // Between tiles at the same height, the one with the larger xDiff goes first. If they are
    // equal, neither blocks the other.
    if (at.y < own.y || (at.y == own.y && std::abs(tile.block->xDiff) > std::abs(block.xDiff))) return &tile;
  }
  return nullptr;
}

void MatchThreeGameStateFalling::FollowFallingTiles() {
  // Only the listed tiles can carry stuck data from the last step: it is cleared as
  // ClearBlocksForCheckMatches would, before the landed tiles leave the list.
  for (const FallingTile& tile : fallingTiles_) {
    tile.block->stuckTime = 0.0f;
    tile.block->shouldFreeze = false;
    // (-1, -1) is the value the priority check reads as waiting for nobody.
    tile.block->stuckByBlock = TileCoordinate(-1, -1);
  }
  // Removing landed tiles keeps the order of the rest, on which the search for a blocking tile
  // depends. Positions are then refreshed for those that remain.
  std::erase_if(fallingTiles_, [](const FallingTile& tile) { return !tile.block->falling; });
  for (FallingTile& tile : fallingTiles_) tile.at = tile.block->transform()->position();
}

// Answers the same question outside a step by building its own list. The returned block belongs to
// the board, so it stays usable after that list is gone.
MatchThreeBlock* MatchThreeGameStateFalling::LocateFallingBlockAtGivenLocation(const MatchThreeBlock& block, float x,
                                                                              float y) const {
  std::vector<FallingTile> tiles;
  CollectFallingTiles(tiles);
  const FallingTile* ahead = FallingTileNear(tiles, block, block.transform()->position(), x, y);
  return ahead != nullptr ? ahead->block : nullptr;
}

}  // namespace Harrowind::TQV::MatchThree
