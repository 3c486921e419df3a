// How one clear request reaches the layers of a cell: cover, fence, mid block, back block and the
// hidden object beneath it, the four neighbours of a broken block, and the spreading back blocks
// that a match or a power tile carries into the cells it clears.
#include <algorithm>

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/board/matching/MatchKeys.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "matchthree/mechanics/fences/FenceDamage.h"
#include "matchthree/mechanics/groups/GroupBlockObject.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/mechanics/spawn/BoardSpawner.h"
#include "platform/engine/Debug.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {
namespace {
using T = EBlockType;

// Prefers the cell the block itself stands on. The fallback, usually the position from the clear
// request, is used only when the block has no cell object.
TileCoordinate CellOf(const MatchBaseBlock& block, const TileCoordinate& fallback) {
  const BlockObject* pos = block.tilePos();
  return pos ? TileCoordinate(pos->x(), pos->y()) : fallback;
}


bool IsCrop(EBlockType t) {
  return t == T::CropBlueberry || t == T::CropStrawberry || t == T::CropCarrot || t == T::CropPotato;
}

// A type without a property does not spread, so a blank piece can be asked about too.
bool Spreads(const PuzzlePiece& piece) {
  const auto property = WrapPuzzlePiece::FindProperty(piece.blockType);
  return property != nullptr && property->IsSpreadType();
}

// The colour a colour block's tag names; None for any other tag.
EColorType TagColor(ETagType tag) {
  // Turns the tag into a colour by its distance from the Blue tag, so the tags from Blue to Yellow
  // must keep the order of EColorType, starting at its value 0. A tag two places after Blue gives
  // the colour with value 2.
  const int32_t t = static_cast<int32_t>(tag);
  const int32_t first = static_cast<int32_t>(ETagType::Blue);
  const int32_t last = static_cast<int32_t>(ETagType::Yellow);
  return t >= first && t <= last ? static_cast<EColorType>(t - first) : EColorType::None;
}

// The group cell object that takes the block's damage, or null when the block stands alone.
IBlockTakeDamage* GroupReceiver(MatchThreeBlock& block) {
  BlockObject* pos = block.tilePos();
  return pos ? pos->GetInterfaceTakeDamage() : nullptr;
}

// The cleared piece's score on its cell, for the fade to show and the level to add up.
void WriteClearScore(MatchThreeBoard& board, const TileCoordinate& cell, EBlockType type) {
  // Without score data, or for a cell outside the score grid, nothing is written.
  const ScoreData* scores = board.scoreData_.get();
  if (scores != nullptr && board.grids.scoreGrid().Contains(cell.x(), cell.y()))
    board.grids.SetScore(cell.x(), cell.y(), scores->ValueOf(type));
}

}  // namespace

bool MatchThreeBoard::IsMarkedCollectBlock(const TileCoordinate& pos) const {
  return CollectGrid.Contains(pos.x(), pos.y()) && CollectGrid(pos.x(), pos.y());
}

// True means that the cover took the hit and the layers below must be left alone;
// AttemptDamageNextTo stops on it. That holds for a cover that has just broken as well. A missing
// or already cleared cover lets the hit pass.
bool MatchThreeBoard::OnDamageOnCoverGrid(int32_t x, int32_t y, const std::shared_ptr<KeyId>& keyId, float delayTime) {
  MatchBaseBlock* cover = GetCoverBlock(x, y);
  if (cover == nullptr || cover->cleared()) return false;
  if (cover->TakeDamage(DamageType::Cleared, keyId, delayTime, T::RegularTile)) {
    cover->Terminate(delayTime);
    return true;
  }
  // A cloud face shields what lies beneath it from every hit; other covers let it through.
  return cover->blockType() == T::CloudFace;
}

bool MatchThreeBoard::OnDamageOnFenceGrid(const TileCoordinate* pos, const ClearBlockParam& param) {
  // Fences react only to power tiles; an ordinary match leaves them untouched.
  if (pos == nullptr || !MatchBlockHelper::IsPowerTile(param.destroyerType)) return false;
  if (!FenceGrid.Contains(pos->x(), pos->y())) return false;
  FenceBlock* fence = FenceGrid(pos->x(), pos->y()).get();
  return fence != nullptr && FenceDamage::TakeDamage(*this, *fence, param.keyId, param.delayTime);
}

// The receiver takes the hit first, and only if it breaks do the neighbours, the back layer, the
// score and the power-tile queue follow. A block that was cleared before refuses an ordinary hit
// with a warning, while a power tile's hit still reaches the layers beneath it.
void MatchThreeBoard::OnDamageOnBlockGrid(MatchThreeBlock* block, const ClearBlockParam& param) {
  if (block == nullptr) return;
  const bool powerHit = MatchBlockHelper::IsPowerTile(param.destroyerType);
  if (block->cleared() && !powerHit) {
    Engine::Debug::LogWarning(
        System::Format("[ BlockDetonate ] OnDamageOnBlockGrid <ERROR>: block is cleared - {0}", block->PosInfo()));
    return;
  }
  const TileCoordinate cell = CellOf(*block, param.pos);
  MatchBaseBlock* back = GetBackBlock(cell);
  // Held for the whole hit: breaking a group ends it, and each of its blocks then drops its cell
  // object, which may have been the last owner of the one taking this hit.
  const std::shared_ptr<BlockObject> groupCell = block->tilePosPtr();
  IBlockTakeDamage* group = GroupReceiver(*block);
  // A hit on one cell of a group goes to the group object, which decides whether the whole breaks;
  // a block on its own takes the damage itself.
  IBlockTakeDamage& receiver = group ? *group : static_cast<IBlockTakeDamage&>(*block);

  // The mid block is already gone, so this hit only goes on to the back block and the spreading.
  // Returning here keeps the score, the sound and the clear from happening a second time.
  if (powerHit && block->cleared()) {
    OnDamageOnBackBlock(DamageType::Cleared, back, param, param.suppressDefaultSound);
    OnDamageOnRelevants(block, param);
    return;
  }

  IMatchThreeGame* game = Game();
  const float delay = param.delayTime;
  // The hit was taken but did not break the block. Only crops give feedback for that; for other
  // types the request ends here.
  if (!receiver.TakeDamage(DamageType::Cleared, param.keyId, delay, param.destroyerType)) {
    if (IsCrop(block->blockType())) {
      if (!param.suppressDefaultSound && game) {
        constexpr IMatchThreeGame::BoardSound kGrowth[] = {
            IMatchThreeGame::BoardSound::CropHarvest, IMatchThreeGame::BoardSound::CropSeed,
            IMatchThreeGame::BoardSound::CropHalfGrown, IMatchThreeGame::BoardSound::CropFullGrown};
        // Read after the damage, so it is the number the hit has left. Numbers 1 to 4 pick entries
        // 0 to 3, so 2 plays CropSeed; any other number is silent.
        const int32_t number = block->Number();
        if (number >= 1 && number <= 4) game->PlayLevelSound(kGrowth[number - 1], delay);
      }
      if (game) game->PlayParticleEffect(param.effectType, cell, delay, param.isNoExtraCharge);
    }
    return;
  }

  // The neighbours are hit while the block still has its cell object, since OnDamageNextTo takes
  // the position from it and does nothing without one.
  OnDamageNextTo(block, param.keyId, delay, param.destroyerType);
  block->SetBlockState(BlockState::Detonate, delay);
  if (param.effectType > ParticleEffectType::ParticleEffect_Destroyed && !block->IsTriggeredFlyingAnimation && game)
    game->PlayParticleEffect(param.effectType, cell, delay, param.isNoExtraCharge);
  // A blocker keeps its hit to itself: neither the back block beneath it is damaged nor does a
  // spreading block move in.
  if (!MatchBlockHelper::IsBlocker(*block)) {
    OnDamageOnBackBlock(DamageType::Cleared, back, param, param.suppressDefaultSound);
    OnDamageOnRelevants(block, param);
  }
  if (!param.suppressDefaultSound && game) game->PlayBlockSound(block->blockType(), delay);
  if (!IsMarkedCollectBlock(cell) && game && game->IsValidEventInLevel(EventSystem::TQVEventType::CollectObjective) &&
      block->PieceBase)
    game->CreateScoredBlock(block->PieceBase->value(), cell, delay);
  // The mark on the cell is used up here. It has to stay until the test above has read it, because
  // a marked cell makes no scored block.
  SetCollectBlock(cell, false);
  WriteClearScore(*this, cell, block->blockType());

  block->Terminate(delay);
  // A group the hit has already ended has no owner left, and its Terminate does nothing.
  if (group) group->Terminate(delay);

  // A broken power tile fires from the power-tile handler's queue, once however often it was hit.
  if (block->IsPowerTile() && !powrTileHandler->IsPendingPowerTile(cell)) {
    // A spell book keeps the colour a swap aimed it at when the hit carries none.
    if (block->blockType() == T::PowerTileSpellbook && param.affectedColor != EColorType::None)
      block->targetColor = param.affectedColor;
    powrTileHandler->AddPendingPowerTile(*block, delay, param.isNoExtraCharge);
  }
}

// Handles a block hit with Transformed damage rather than cleared. The outermost piece, PieceFore
// if present and otherwise PieceBase, decides what happens: covers and fronts take damage, and mid
// types are counted and scored at once. The block is not terminated here.
void MatchThreeBoard::OnDamageOnReservedAlter(MatchThreeBlock* block, const ClearBlockParam& param) {
  if (block == nullptr) return;
  const float delay = param.delayTime;
  const TileCoordinate cell = CellOf(*block, param.pos);
  OnDamageNextTo(block, param.keyId, delay, param.destroyerType);

  const bool hasFore = block->PieceFore != nullptr;
  const std::shared_ptr<WrapPuzzlePiece>& wrapped = hasFore ? block->PieceFore : block->PieceBase;
  // Copied before any damage is dealt, so the flying objective, the count and the score below
  // refer to the piece as it was when hit.
  const PuzzlePiece piece = wrapped ? wrapped->value() : PuzzlePiece::BlankPiece();
  const EBlockType t = piece.blockType;
  const bool isCover = MatchBlockHelper::IsCoverType(t);
  const bool isFront = MatchBlockHelper::IsFrontType(t);

  if (isCover || isFront) {
    IBlockTakeDamage* group = GroupReceiver(*block);
    IBlockTakeDamage& receiver = group ? *group : static_cast<IBlockTakeDamage&>(*block);
    // The result is not used: whether or not this breaks the piece, the steps below depend only on
    // its type.
    receiver.TakeDamage(DamageType::Transformed, param.keyId, delay, param.destroyerType);
  }
  IMatchThreeGame* game = Game();
  if (MatchBlockHelper::IsMidType(t)) {
    if (game) {
      game->TryFlyingObjectives(piece, cell, EBlockLayer::Mid, delay);
      if (game->IsValidEventInLevel(EventSystem::TQVEventType::CollectObjective))
        game->CreateScoredBlock(piece, cell, delay);
    }
    // Counted and scored even without a game; only the flying objective and the scored block need
    // one.
    IncClearBlockCount(piece, block->tilePos(), true);
    WriteClearScore(*this, cell, t);
  }
  // A piece in front shields the back block, as does a blocker. The spreading at the end of the
  // method is not tied to this test.
  if (!hasFore && !MatchBlockHelper::IsBlocker(*block))
    OnDamageOnBackBlock(DamageType::Transformed, GetBackBlock(cell), param, param.suppressDefaultSound);
  if (!isFront && !isCover) block->DestroyAnimation(delay, false);
  OnDamageOnRelevants(block, param);
}

// The hidden object is reached only by the hit that breaks the back block above it. A hit that
// leaves the back block standing plays the rubble sound if the block can be destroyed at all.
void MatchThreeBoard::OnDamageOnBackBlock(DamageType type, MatchBaseBlock* backBlock, const ClearBlockParam& param,
                                          bool suppressDefaultSound) {
  if (backBlock == nullptr || backBlock->blockType() == T::None) return;
  const float delay = param.delayTime;
  // The block is told of a regular tile as destroyer, whatever caused the hit, so back blocks
  // cannot tell a match from a power tile by this argument.
  if (backBlock->TakeDamage(type, param.keyId, delay, T::RegularTile)) {
    backBlock->Terminate(delay);
    const TileCoordinate cell = CellOf(*backBlock, param.pos);
    if (BlockObjectLinked* hidden = GetHiddenBlock(cell)) {
      // Always Cleared damage, even if the back block above took Transformed damage.
      if (hidden->TakeDamage(DamageType::Cleared, param.keyId, delay, T::RegularTile)) hidden->Terminate(delay);
    }
    return;
  }
  if (backBlock->IsDestroyable() && !suppressDefaultSound) {
    if (IMatchThreeGame* game = Game()) game->PlayLevelSound(IMatchThreeGame::BoardSound::ClearRubble, delay);
  }
}

// The source's type and the destroyer decide whether neighbours are hit at all. Cells off the
// board need no check here, since AttemptDamageNextTo drops them.
void MatchThreeBoard::OnDamageNextTo(const MatchThreeBlock* src, const std::shared_ptr<KeyId>& key, float delayTime,
                                     EBlockType destroyerType) {
  if (src == nullptr || src->tilePos() == nullptr || !MatchBlockHelper::IsDamagableNextTo(*src, destroyerType)) return;
  const int32_t x = src->tilePos()->x();
  const int32_t y = src->tilePos()->y();
  AttemptDamageNextTo(x - 1, y, src, key, delayTime);
  AttemptDamageNextTo(x + 1, y, src, key, delayTime);
  AttemptDamageNextTo(x, y - 1, src, key, delayTime);
  AttemptDamageNextTo(x, y + 1, src, key, delayTime);
}

// A series of tests, each of which can stop the hit: cover, state of the block, group, palette,
// colour and shield. What passes is queued with the damage handler rather than cleared here, so a
// neighbour's break does not recurse into its own neighbours from this call.
void MatchThreeBoard::AttemptDamageNextTo(int32_t x, int32_t y, const MatchThreeBlock* src,
                                          const std::shared_ptr<KeyId>& key, float delayTime) {
  if (src == nullptr || !isRangeGrid(x, y)) return;
  if (OnDamageOnCoverGrid(x, y, key, delayTime)) return;
  MatchThreeBlock* next = GetBlock(x, y);
  if (next == nullptr || next->cleared() || !next->IsCanDamageFromNextTo()) return;
  const TileCoordinate cell(x, y);
  // An obstacle of several cells decides for itself (a grid takes a child of the match's colour).
  BlockObject* nextPos = next->tilePos();
  // Applies only while the group still has an owner; a group that has ended no longer has a say,
  // and the block goes through the ordinary tests.
  if (auto* group = nextPos ? nextPos->Cast<GroupBlockObject>() : nullptr; group && !group->owner.expired())
    if (!group->AttemptDamageNextTo(x, y, src, key, delayTime)) return;

  if (next->blockType() == T::MagicalPalette) {
    IMatchThreeGame* game = Game();
    const std::optional<int32_t> absorbed =
        game ? game->HitMagicalPalette(cell, src->ColorType(), src->IsPowerTile()) : std::nullopt;
    // The hit goes on only when the game reports exactly 0 or less. With no game, no answer or a
    // value such as 2, the palette stays on the board.
    if (!absorbed || *absorbed > 0) return;
  }
  const TileData::Data* property = next->PieceBase ? next->PieceBase->property() : nullptr;
  if (property != nullptr && property->IsColorBlock()) {
    const EColorType wanted = TagColor(next->PieceBase->piece().tagType);
    // A colour block breaks only next to its own colour. One whose tag names no colour is not
    // broken by neighbours at all.
    if (wanted == EColorType::None || wanted != src->ColorType()) return;
  }
  if (next->IsShieldNormalDamage()) {
    // A shielded block answers with its animation instead of being damaged.
    next->SetCustomAnimation(delayTime);
    return;
  }
  // Only a key that tracks relevant blocks records the cell; other keys, and a null one, fail the
  // cast and are left alone.
  if (auto relevant = std::dynamic_pointer_cast<KeyIdRelevantBlocks>(key)) relevant->AddRelevant(cell, delayTime);
  // The destroyer type passed on is the neighbour's own type, not that of the block that broke
  // beside it.
  clearHandler->PendingClearBlock(cell, key, delayTime, next->blockType(), EColorType::None,
                                  ParticleEffectType::ParticleEffect_Destroyed, false);
}

// Looks for a spawn that is still to come on the cell; terminated tasks do not count.
// OnDamageOnRelevants uses it so that a cell already waiting for a block is not given another.
bool MatchThreeBoard::HasSpawnTask(const TileCoordinate& cell) const {
  return std::any_of(timedTasks.begin(), timedTasks.end(), [&](const TaskInfoPtr& task) {
    return task && !task->isTerminated && task->type == TaskInfo::Type::Spawn && task->tilePos && *task->tilePos == cell;
  });
}

// Picks the piece to spread in order: the key's secondary piece if it spreads; else the back block
// under a power tile's origin, or the first spreading one among a match's linked cells. A back
// block still being spawned on the key's cell overrides the latter two. The piece then goes to the
// hit cell, if that has no back block.
void MatchThreeBoard::OnDamageOnRelevants(MatchThreeBlock* block, const ClearBlockParam& param) {
  auto relevant = std::dynamic_pointer_cast<KeyIdRelevantBlocks>(param.keyId);
  if (block == nullptr || !relevant) return;

  std::optional<PuzzlePiece> candidate;
  if (relevant->SecondaryPiece) candidate = relevant->SecondaryPiece->value();
  if (!candidate || !Spreads(*candidate)) {
    // A secondary piece that does not spread is dropped, so that it cannot pass for a result of
    // the search below.
    candidate.reset();
    bool lookAtTasks = true;
    if (std::dynamic_pointer_cast<KeyIdPowerTile>(relevant)) {
      if (relevant->coords)
        if (MatchBaseBlock* origin = GetBackBlock(*relevant->coords); origin && origin->PieceBase)
          candidate = origin->PieceBase->value();
    } else {
      // A reference to the key's own list, so the invisible cells removed here stay removed for
      // later blocks cleared with the same key.
      auto& cells = relevant->linked;
      std::erase_if(cells, [&](const TimedEvent& c) {
        const MatchThreeBlock* mid = GetBlock(c);
        return mid != nullptr && mid->blockType() == T::Invisible;
      });
      for (const TimedEvent& c : cells) {
        MatchBaseBlock* back = GetBackBlock(c);
        if (back != nullptr && back->PieceBase && Spreads(back->PieceBase->value())) {
          candidate = back->PieceBase->value();
          break;
        }
      }
      // If no linked cell is left after the removal, spawns on the way are not considered either
      // and nothing spreads.
      lookAtTasks = !cells.empty();
    }
    // A back block still on its way to the key's own cell is the one that spreads.
    if (lookAtTasks && relevant->coords) {
      // The loop does not stop at the first match, so with several fitting tasks the last one in
      // the list decides.
      for (const TaskInfoPtr& task : timedTasks) {
        if (task && !task->isTerminated && task->type == TaskInfo::Type::Spawn && task->tilePos &&
            *task->tilePos == *relevant->coords && task->piece &&
            MatchBlockHelper::IsBackType(task->piece->piece().blockType))
          candidate = task->piece->value();
      }
    }
  }
  const TileCoordinate cell = CellOf(*block, param.pos);
  // Tested again because the search may have found a back block that does not spread. An existing
  // back block, or one on its way to this cell, is never replaced by the spread.
  if (!candidate || !Spreads(*candidate) || GetBackBlock(cell) != nullptr || HasSpawnTask(cell)) return;
  Engine::Debug::Log(System::Format("[ BackBlock ] Spread {0} {1}", candidate->blockType, cell.ToString()));
  // A plain copy for the callback, which captures it and the cell by value because the spawn may
  // finish after this method has returned.
  const PuzzlePiece piece = *candidate;
  // Once placed, the spread counts for a back-layer objective and as cleared on the cell.
  BoardSpawner(*this).SpawnBackBlock(cell, piece, param.delayTime, [this, cell, piece] {
    if (IMatchThreeGame* game = Game()) game->TryFlyingObjectives(piece, cell, EBlockLayer::Back, 0.0f);
    // The back block is looked up afresh when the callback runs. If none stands there by then, the
    // clear is still counted, only without a cell object.
    IncClearBlockCount(piece, GetBackBlock(cell) != nullptr ? GetBackBlock(cell)->tilePos() : nullptr, true);
  }, false);
}


}  // namespace Harrowind::TQV::MatchThree
