/*
 * Turns the swap of two tiles held by the travel controller into clears on the board. CheckMatch
 * picks the first branch that fits: a spell book or rainbow bomb with a usable partner, then two
 * power tiles, then a single one. The branch writes effects and targets onto the blocks and queues
 * clears through PendingClearBlock, and ExecuteClearBlocks then runs once for the whole swap.
 * Results such as a changed effect must therefore be in place before that last call.
 */
#include "matchthree/mechanics/power/MatchLogicTravelBlocks.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/matching/MatchKeys.h"
#include "matchthree/mechanics/power/BlockCell.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "tuning/sheets/ComboMatchLogic.h"
#include "tuning/sheets/DataTable.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using T = EBlockType;
using E = EPowerTileEffectType;
constexpr ParticleEffectType kDestroyed = ParticleEffectType::ParticleEffect_Destroyed;

bool Holds(const std::vector<EBlockType>& types, EBlockType t) {
  return std::find(types.begin(), types.end(), t) != types.end();
}

// The reserved tasks that a combination row leaves on its two tiles.
void ReserveNext(const ComboMatchLogic::Data& row, MatchThreeBlock& s, MatchThreeBlock& a) {
  // Both factories capture their value by copy, so a reserved task does not depend on the row,
  // which is local to FireCombination. The colour is read when the task runs, not when it is
  // reserved.
  const auto turnInto = [](EBlockType type) {
    return [type](MatchThreeBlock& b) {
      b.SetNextBlockType(type, b.ColorType(), E::Normal);
      return true;
    };
  };
  const auto takeEffect = [](EPowerTileEffectType effect) {
    return [effect](MatchThreeBlock& b) {
      b.SetPowerTileEffect(effect);
      return true;
    };
  };
  // A None field reserves nothing. The tiles arrive here in the order FireCombination settled on,
  // so s is the row's source tile when useTarget is set.
  if (row.nextSourceType != T::None) s.AddTaskReserved(turnInto(row.nextSourceType));
  if (row.nextTargetType != T::None) a.AddTaskReserved(turnInto(row.nextTargetType));
  if (row.nextSourceEffect != E::None) s.AddTaskReserved(takeEffect(row.nextSourceEffect));
  if (row.nextTargetEffect != E::None) a.AddTaskReserved(takeEffect(row.nextTargetEffect));
  if (row.nextTask == ETaskReserved::DelayedClear)
    a.AddTaskReserved([](MatchThreeBlock& b) {
      b.delayedClear = true;
      return true;
    });
}

}  // namespace

MatchLogicTravelBlocks::MatchLogicTravelBlocks(MatchThreeBoard& board) : BaseMatchLogic(board), owner_(&board) {}

bool MatchLogicTravelBlocks::SwapBoosterActive() const {
  const IMatchThreeGame* game = owner_->Game();
  return game != nullptr && game->IsSwapBoosterActive();
}

// Only the caller's pointers trade places; the blocks stay where they are. With a rocket in a, a
// book in b and the book searched for, a ends up as the book. On false both pointers are
// untouched, so CheckMatch can chain two searches.
bool MatchLogicTravelBlocks::TryGetBlockBetween(EBlockType find, MatchThreeBlock*& a, MatchThreeBlock*& b) {
  if (a->blockType() != find && b->blockType() != find) return false;
  if (a->blockType() != find) std::swap(a, b);
  return true;
}

// The partner's type decides the case. The return value tells CheckMatch whether to queue the
// partner too; the bomb itself is queued either way.
bool MatchLogicTravelBlocks::SetRainbowTargetEffect(MatchThreeBlock& srcBlock, MatchThreeBlock& rainbowBlock,
                                                    bool effectOnSrcBlock) {
  MatchThreeBlock& carrier = effectOnSrcBlock ? srcBlock : rainbowBlock;
  MatchThreeBlock& other = effectOnSrcBlock ? rainbowBlock : srcBlock;
  const EBlockType type = srcBlock.blockType();
  switch (type) {
    case T::RegularTile:
    case T::HourGlass:
    case T::HoneyComb:
    case T::MusicalNote:
      // A plain partner only gives the bomb its type and colour to aim at. The bomb's effect is
      // left as it was.
      rainbowBlock.targetBlock = type;
      rainbowBlock.targetColor = srcBlock.ColorType();
      return false;
    case T::PowerTileHorizontal:
    case T::PowerTileVertical:
    case T::PowerTileGiftbox:
    case T::PowerTileSpellbook:
    case T::TNT:
    case T::PowerTileHomingBomb:
    case T::PowerTileSmallBomb:
    case T::PowerTileBigBomb:
      // The target is the partner's type even when the partner is the carrier: a rainbow bomb
      // dragged onto a horizontal rocket leaves PowerTileHorizontal in the rocket's own
      // targetBlock.
      carrier.targetBlock = type;
      carrier.targetColor = srcBlock.ColorType();
      carrier.SetPowerTileEffect(E::RainbowPowersCombo);
      // With None on the other tile, the combination sits on one tile of the pair rather than
      // both.
      other.SetPowerTileEffect(E::None);
      return true;
    case T::PowerTileRainbowBomb:
      carrier.SetPowerTileEffect(E::FullBlastBoard);
      other.SetPowerTileEffect(E::None);
      return true;
    case T::Nut:
    // These are aimed at by type alone, and targetColor keeps its previous value.
    case T::StoneDiamond:
    case T::OrrelleMirror:
      rainbowBlock.targetBlock = type;
      return false;
    default:
      return false;
  }
}

void MatchLogicTravelBlocks::TryClearBlockByPowerTile(MatchThreeBlock& a, const MatchThreeBlock& b) {
  if (!a.IsPowerTile()) return;
  // An aimed tile is cleared with the colour it goes for, the others with their own colour.
  const bool aimed = a.EffectType == E::BoxBookCombo || a.blockType() == T::PowerTileSpellbook ||
                     a.blockType() == T::PowerTileRainbowBomb;
  owner_->PendingClearBlock(CellOf(a), KeyId::NewKey(), 0.0f, b.blockType(), aimed ? a.targetColor : a.ColorType(),
                            kDestroyed, false);
}

// Without a matching row both tiles keep their effects and are still queued, so each goes off as
// itself.
bool MatchLogicTravelBlocks::FireCombination(MatchThreeBlock& start, MatchThreeBlock& arrive) {
  const EBlockType startType = start.blockType();
  const EBlockType arriveType = arrive.blockType();
  const auto rows = DataTable::Fetch<ComboMatchLogic::Data>([&](const ComboMatchLogic::Data& r) {
    return r.sourceType == startType || r.sourceType == arriveType;
  });
  std::optional<ComboMatchLogic::Data> row;
  // The first fitting row wins. Rows are tried in both directions, so a row from A to B also
  // serves a swap of B onto A.
  for (const ComboMatchLogic::Data& r : rows)
    if ((r.sourceType == startType && Holds(r.targetTypes, arriveType)) ||
        (r.sourceType == arriveType && Holds(r.targetTypes, startType))) {
      row = r;
      break;
    }

  if (row) {
    MatchThreeBlock* s = &start;
    MatchThreeBlock* a = &arrive;
    // With useTarget the effects follow the row's roles instead of the drag. A gift box dragged
    // onto a homing bomb swaps the pointers, so the bomb becomes s and gets the gift box as its
    // targetBlock.
    if (row->useTarget) {
      if (s->blockType() != row->sourceType) std::swap(s, a);
      s->targetBlock = a->blockType();
    }
    s->SetPowerTileEffect(row->sourceEffect);
    a->SetPowerTileEffect(row->targetEffect);
    ReserveNext(*row, *s, *a);
  }

  // One key covers both clears, and a cell is added to it before its clear is queued.
  const auto key = NewKey<KeyIdRelevantBlocks>();
  for (MatchThreeBlock* b : {&start, &arrive}) {
    const MatchThreeBlock& other = b == &start ? arrive : start;
    const TileCoordinate cell = CellOf(*b);
    // A tile the board reports as not destroyable is left out of the key and the queue; the other
    // one still goes.
    if (!owner_->IsBlockDestroyableByPowerTile(cell)) continue;
    key->AddRelevant(cell, 0.0f);
    owner_->PendingClearBlock(cell, key, 0.0f, other.blockType(), b->ColorType(), kDestroyed, false);
  }

  // The row's source equals one of the two types, so equal types here mean two homing bombs.
  if (row && row->sourceType == T::PowerTileHomingBomb && startType == arriveType) {
    // The start tile's two extra bombs fly at once; the other tile blasts 3 x 3 and sends the third.
    if (IMatchThreeGame* game = owner_->Game())
      for (int i = 0; i < 2; ++i) game->SpawnHomingBomb(start, key, 0.0f, T::None);
    // Replaces the effects the row set above. This still comes before CheckMatch runs the queued
    // clears, and it happens even without a game to spawn the extra bombs.
    start.SetPowerTileEffect(E::None);
    arrive.SetPowerTileEffect(E::BigHomingBomb);
  }
  return true;
}

bool MatchLogicTravelBlocks::CheckMatch(const std::function<void()>& callbackCombo) {
  BlockTravelController* travel = owner_->travelController.get();
  if (travel == nullptr || SwapBoosterActive()) return false;
  MatchThreeBlock* start = travel->travelBlock(0);
  MatchThreeBlock* arrive = travel->travelBlock(1);
  if (start == nullptr || arrive == nullptr) return false;

  MatchThreeBlock* s = start;
  MatchThreeBlock* a = arrive;
  // The book is looked for first, so in a pair of book and rainbow bomb s is the book whichever
  // was dragged.
  const bool bomb =
      TryGetBlockBetween(T::PowerTileSpellbook, s, a) || TryGetBlockBetween(T::PowerTileRainbowBomb, s, a);
  // A partner that is neither swappable nor a power tile drops to the branches below.
  if (bomb && (a->IsSwappable() || a->IsPowerTile())) {
    if (!a->IsPowerTile() && a->IsNotAllowedUseToMatch()) return false;
    const auto key = KeyId::NewKey();
    // Both clears share the key, and the partner is queued ahead of the bomb. The last argument
    // makes the partner the carrier when a rainbow bomb was the dragged tile.
    if (SetRainbowTargetEffect(*a, *s, start->blockType() == T::PowerTileRainbowBomb))
      owner_->PendingClearBlock(CellOf(*a), key, 0.0f, T::RegularTile, EColorType::None, kDestroyed, false);
    owner_->PendingClearBlock(CellOf(*s), key, 0.0f, T::RegularTile, EColorType::None, kDestroyed, false);
  } else if (start->IsPowerTile() && arrive->IsPowerTile()) {
    // The callback may be empty, and it runs before anything of the combination is queued.
    if (callbackCombo) callbackCombo();
    FireCombination(*start, *arrive);
  } else if (start->IsPowerTile() || arrive->IsPowerTile()) {
    const auto key = KeyId::NewKey();
    for (MatchThreeBlock* b : {start, arrive}) {
      // The plain tile is not queued; it only lends its type as the destroyer.
      const MatchThreeBlock& other = b == start ? *arrive : *start;
      if (b->IsPowerTile())
        owner_->PendingClearBlock(CellOf(*b), key, 0.0f, other.blockType(), b->ColorType(), kDestroyed, false);
    }
  } else {
    // Two plain tiles queue nothing, so ExecuteClearBlocks is not reached.
    return false;
  }
  owner_->ExecuteClearBlocks();
  return true;
}

}  // namespace Harrowind::TQV::MatchThree
