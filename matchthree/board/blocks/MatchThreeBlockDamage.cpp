// How the mid tile is cleared and how it takes a hit: the front piece first, then the kinds with
// their own rules (palette, pie, crops), then the piece's number rule. The answer is given at once;
// what the views show may wait for the hit's delay as a block task.
#include <memory>
#include <optional>

#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/CustomNumberDamage.h"
#include "matchthree/board/blocks/IBoardHandler.h"
#include "matchthree/board/blocks/ITileViewBlockers.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "platform/engine/Debug.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/board/views/TileController.h"
#include "platform/engine/GameObject.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Decides what a hit does to the tile and answers right away, while the visible part may run
// later. TakeDamage picks the branch; TakeForeDamage and TakeMidDamage change the piece's number
// at once, snapshot the outcome in a DamageResult and pass a view step to RunNowOrLater. A true
// answer leaves the clear to the caller. SetCleared zeroes the numbers and goes on through
// DestroyAnimation to FinishDestroyAnimation. customBroken_ links two calls: a custom-number hit
// sets it and the next Terminate uses it up.
bool IsCrop(EBlockType type) {
  return type == EBlockType::CropBlueberry || type == EBlockType::CropStrawberry || type == EBlockType::CropCarrot ||
         type == EBlockType::CropPotato;
}

// A null view counts as inactive, so a missing front view needs no test of its own at the call.
bool IsActive(const BlockAnimationController* view) {
  return view != nullptr && view->gameObject()->activeInHierarchy();
}

// A component of the mid view's current tile view, found through one of its interfaces.
template <typename T>
T* OnTileView(const BlockAnimationController* view) {
  const TileController* tile = view ? view->Owner() : nullptr;
  return tile ? tile->gameObject()->GetComponent<T>() : nullptr;
}

// The wrapper lives on the stack, so the pointer handed to the view is good for this call only.
void ShowDamage(BlockAnimationController* view, const PuzzlePiece& piece) {
  if (view == nullptr) return;
  const WrapPuzzlePiece shown(piece);
  view->UpdateDamageBlock(&shown);
}

}  // namespace

// With a delay of zero or less the step runs before this returns, so the caller's next lines
// already see its effects. Otherwise it becomes a task of the given kind, with the result computed
// now.
void MatchThreeBlock::RunNowOrLater(float delayTime, const DamageResult& result, FinishStep step,
                                    TaskInfo::Type kind) {
  if (delayTime <= 0.0f) {
    step(*this, result);
    return;
  }
  // The task holds a Ref and looks the block up again when it fires; if the block is gone by then,
  // the step is skipped.
  Engine::Ref<MatchThreeBlock> self(this);
  AddDelayedDamage(
      delayTime,
      [self, step = std::move(step)](const DamageResult& r) {
        if (MatchThreeBlock* block = self.get()) step(*block, r);
      },
      result, kind);
}

bool MatchThreeBlock::SetCleared(float delayTime) {
  // Must come before the flags below are reset: the check and its message both depend on them.
  if (IsGridType()) {
    Engine::Debug::LogError(System::Format("[ MatchThreeBlock ] fatal error : the block got broken : wall:{0}, gap:{1}",
                                      wall ? "True" : "False", gap ? "True" : "False"));
    return false;
  }
  wall = false;
  gap = false;
  SetSelected(false);
  mouseOver = false;
  waitToFallTime = 0.0f;
  SetTargetBy(nullptr);
  // A false answer from the base ends the clear here, so a repeated call neither touches the
  // numbers nor plays a second destroy.
  if (!MatchBaseBlock::SetCleared(delayTime)) return false;
  // Both numbers drop to 0 before DestroyAnimation, which builds its result from PieceBase. Zeroed
  // later, a Nut cleared at 2 would still be judged by its 2.
  if (PieceFore && PieceFore->piece().number > 0) PieceFore->UpdateNumber(0);
  if (PieceBase && PieceBase->piece().number > 0) PieceBase->UpdateNumber(0);
  DestroyAnimation(delayTime, false);
  return true;
}

void MatchThreeBlock::Terminate(float delayTime) {
  // Taken and reset before the base call, so one breaking hit serves one Terminate.
  const bool broken = customBroken_;
  customBroken_ = false;
  MatchBaseBlock::Terminate(delayTime);
  const TileData::Data* property = PieceBase ? PieceBase->property() : nullptr;
  // The extra clear is for custom-number pieces that a hit has broken; without such a hit the
  // base's outcome stands.
  if (broken && property != nullptr && property->numberType() == ENumberType::Custom) SetCleared(delayTime);
}

// The answer tells whether delayed damage is pending, not whether the tile was destroyed: a 0.2 s
// delay gives true while the view has yet to change.
bool MatchThreeBlock::DestroyAnimation(float delayTime, bool isForce) {
  if (Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log("Take Damage" + System::Enum::ToString(CurrBlockState));
  // Keeps a second call from queueing another destroy step once the state is set.
  if (CurrBlockState == BlockState::Destroyed) return delayedTakeDamage;
  const DamageResult result(PieceBase.get(), BlockAniType::Destroy, false);
  // The state changes now even when the view waits, so other code sees the tile as destroyed
  // during the delay.
  if (result.isDestroyed() || isForce) SetBlockState(BlockState::Destroyed, delayTime);
  RunNowOrLater(
      delayTime, result,
      [isForce](MatchThreeBlock& block, const DamageResult& r) { block.FinishDestroyAnimation(r, isForce); },
      TaskInfo::Type::Terminate);
  return delayedTakeDamage;
}

void MatchThreeBlock::FinishDestroyAnimation(const DamageResult& result, bool isForce) {
  if (BlockAnimationController* mid = blockController.get()) {
    mid->UpdateAnimation(BlockAniType::Reset);
    // A power tile without an effect of its own leaves quietly unless forced.
    if (isForce || !(IsPowerTile() && EffectType == EPowerTileEffectType::None))
      mid->UpdateAnimation(BlockAniType::Destroy);
  }
  if (BlockAnimationController* top = topController.get(); IsActive(top)) top->UpdateAnimation(BlockAniType::Reset);
  // The delay is passed as 0 because the waiting was done before this step ran.
  if (isForce || result.isDestroyed()) OnDestroyAnimation(result.piece(), tilePos(), 0.0f);
}

// True asks the caller to clear the tile; false covers both a refused hit and one the piece
// survived. A valid front blocker takes the whole hit, and the mid piece is not looked at.
bool MatchThreeBlock::TakeDamage(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                                 EBlockType damageType) {
  (void)type;
  (void)key;
  if (IsGridType() || isDisabled) return false;
  if (IsValidTopBlocker()) return TakeForeDamage(delayTime);
  if (!PieceBase) return false;

  const EBlockType kind = PieceBase->piece().blockType;
  if (kind == EBlockType::MagicalPalette) {
    IMagicalPallete* palette = OnTileView<IMagicalPallete>(blockController.get());
    // The palette answers by colours left: with two, the first hit leaves 1 and gives false, the
    // second leaves 0 and gives true. Without the component the hit is refused.
    return palette != nullptr && palette->RemoveRandomColor() == 0;
  }
  if (kind == EBlockType::ChocolatePie) {
    // CheckDamage returning true means the guard absorbs the hit. Otherwise, or with no guard on
    // the view, the pie goes on to its number rule.
    if (const IChocolatePie* pie = OnTileView<IChocolatePie>(blockController.get());
        pie != nullptr && pie->CheckDamage(damageType))
      return false;
  }
  return TakeMidDamage(damageType, delayTime);
}

// Returns false even when the front piece breaks, so the mid piece outlives that hit. Ice at 2
// goes to 1, then to 0 and is removed.
bool MatchThreeBlock::TakeForeDamage(float delayTime) {
  PieceFore->UpdateNumber(PieceFore->piece().number - 1);
  // A copy for the later step, which must show this hit's number even if another hit lowers the
  // front piece during the delay.
  const auto fore = WrapPuzzlePiece::Clone(PieceFore.get());
  if (fore->piece().number < 1) {
    const TileData::Data* mid = PieceBase ? PieceBase->property() : nullptr;
    // The second argument is false when the mid piece is itself a wall type, so a Nut under the
    // ice keeps the cell a wall, while a plain tile frees it.
    ClearFlags(isReservedAlter, !(mid != nullptr && mid->IsWallType()));
  }
  DamageResult result(fore.get(), BlockAniType::None, false);
  if (result.isDestroyed()) {
    if (boardHandler) {
      boardHandler->OnDetonatAnimation(result.piece(), tilePos(), delayTime);
      boardHandler->IncClearBlockCount(fore->value(), tilePos(), true);
    }
    result.damageAni = BlockAniType::DestroyForced;
  }
  RunNowOrLater(
      delayTime, result,
      [fore](MatchThreeBlock& block, const DamageResult& r) {
        BlockAnimationController* top = block.topController.get();
        if (top) top->UpdateDamageBlock(fore.get());
        if (!r.isDestroyed()) return;
        if (IsActive(top)) top->UpdateAnimation(r.damageAni);
        block.OnDestroyAnimation(fore->value(), block.tilePos(), 0.0f);
        // PieceFore is dropped here, in the view step, so with a delay it stays in place at number
        // 0 until then.
        block.OnUpdatedForePiece(PuzzlePiece::BlankPiece());
        block.PieceFore.reset();
      },
      TaskInfo::Type::Damage);
  ClearTinkerbyTarget();
  return false;
}

// The number changes first and the result is built from it afterwards, so the view step shows the
// new value. Returning true leaves the number and the view to the caller's clear or to the step
// queued here.
bool MatchThreeBlock::TakeMidDamage(EBlockType damageType, float delayTime) {
  const TileData::Data* property = PieceBase->property();
  if (property == nullptr) return false;
  const EBlockType kind = PieceBase->piece().blockType;
  const int32_t number = PieceBase->piece().number;
  const ENumberType numberType = property->numberType();
  const bool destroyable = property->IsDestroyable();

  if (IsCrop(kind)) {
    if (!property->IsLoop()) return false;
    // Crops cycle through 1 to 4: 2 grows to 3, and 4 turns back to 1.
    const int32_t grown = number >= 4 ? 1 : number + 1;
    PieceBase->UpdateNumber(grown);
    // Coming round to 1 is a harvest.
    const DamageResult harvest(PieceBase->value(), grown == 1, BlockAniType::None);
    RunNowOrLater(
        delayTime, harvest,
        [](MatchThreeBlock& block, const DamageResult& r) {
          ShowDamage(block.blockController.get(), r.piece());
          if (r.isDestroyed()) block.OnDestroyAnimation(r.piece(), block.tilePos(), 0.0f);
        },
        TaskInfo::Type::Damage);
    ClearTinkerbyTarget();
    stageCleared = true;
    return false;
  }

  // These break at once: no number is changed and no view step is queued, as the caller's clear
  // does the rest.
  if (kind == EBlockType::Flood || kind == EBlockType::Ants || numberType == ENumberType::None ||
      (numberType == ENumberType::Changeable && number < 1))
    return true;

  bool toRemove = false;
  std::optional<DamageResult> result;
  switch (numberType) {
    case ENumberType::Changeable: {
      const int32_t limit = property->LimitNumber();
      int32_t next = CurrBlockState == BlockState::Invincible ? number : number - 1;
      // Super remove overrides invincibility: next may have kept its number, but reached is still
      // 0.
      const int32_t reached = isSuperRemove ? 0 : next;
      // A looping piece at its limit starts over: it shows a destroy but stays.
      const bool loops = reached == limit && property->IsLoop();
      if (loops) {
        // With a limit of 0 and an origin of 2, a piece at 1 reaches 0 and goes back to 2. This
        // also holds under super remove, since 0 equals the limit.
        next = PieceBase->OriginNumber;
      } else {
        toRemove = reached == 0 && destroyable;
        if (reached == 0) next = 0;
      }
      if (next >= limit) PieceBase->UpdateNumber(next);
      if (loops) result.emplace(PieceBase->value(), true, BlockAniType::Destroy);
      // Runs after the number is settled, so this hit was judged by the state before it.
      CheckToggleInvincibleState();
      break;
    }
    case ENumberType::Custom: {
      // False means the rule refused this kind of hit: nothing is shown and the stage is not
      // marked.
      if (!CustomNumberDamage(*PieceBase, damageType, result)) return false;
      const bool destroyed = result && result->isDestroyed();
      if (destroyed && boardHandler) boardHandler->OnDetonatAnimation(PieceBase->value(), tilePos(), delayTime);
      // A piece reported destroyed goes even though its number stays above the limit.
      toRemove = destroyable && (PieceBase->piece().number == 0 || destroyed);
      // Remembered for Terminate, which must clear the piece although its number may not be 0.
      customBroken_ = toRemove;
      break;
    }
    case ENumberType::Unchangeable:
    case ENumberType::None:
      break;
  }
  if (!result) result.emplace(PieceBase->value(), toRemove, BlockAniType::None);

  RunNowOrLater(
      delayTime, *result,
      [numberType, destroyable](MatchThreeBlock& block, const DamageResult& r) {
        ShowDamage(block.blockController.get(), r.piece());
        // An unchangeable piece plays its detonation and destroy on a hit, yet keeps its number
        // and stays on the board.
        if (numberType == ENumberType::Unchangeable) {
          if (block.boardHandler) block.boardHandler->OnDetonatAnimation(r.piece(), block.tilePos(), 0.0f);
          block.OnDestroyAnimation(r.piece(), block.tilePos(), 0.0f);
          return;
        }
        if (r.damageAni != BlockAniType::None && block.blockController)
          block.blockController->UpdateAnimation(r.damageAni);
        // A destroyable piece is finished by the caller's clear.
        if (r.isDestroyed() && !destroyable) block.OnDestroyAnimation(r.piece(), block.tilePos(), 0.0f);
      },
      TaskInfo::Type::Damage);

  ClearTinkerbyTarget();
  if (toRemove) return true;
  // Reached when the piece survives a hit that counted; a removed piece has returned above.
  stageCleared = true;
  return false;
}

}  // namespace Harrowind::TQV::MatchThree
