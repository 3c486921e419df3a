/*
 * Carries a board block through hits, destruction and alteration. A destroy step copies the piece
 * into a DamageResult, moves the state to Destroyed by way of Detonate, and finishes at once or
 * queues a Damage task that the per-frame update runs. Finishing refreshes the view and raises the
 * destroy event, through which the board hears of it. Taking a new piece drops queued damage and
 * resets the state. Callbacks kept for later hold a Ref to the block and look it up again when
 * they run.
 */
#include "matchthree/board/blocks/MatchBaseBlock.h"

#include <algorithm>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/IBlockEffects.h"
#include "matchthree/board/blocks/IBoardHandler.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "platform/engine/Debug.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/ParticleEffects.h"

namespace Harrowind::TQV::MatchThree {
namespace {
std::string CellText(const BlockObject* pos) { return pos ? pos->ToString() : std::string(); }
std::string Name(EBlockType t) { return System::Enum::ToString(t); }
std::string Name(EColorType c) { return System::Enum::ToString(c); }
}  // namespace

void MatchBaseBlock::Terminate(float delayTime) {
  SetBlockState(BlockState::Detonate, delayTime);
  if (PieceBase && PieceBase->property()) {
    // These two number kinds detonate but are neither marked cleared nor counted here.
    const ENumberType kind = PieceBase->property()->numberType();
    if (kind == ENumberType::Unchangeable || kind == ENumberType::Custom) return;
  }
  SetCleared(delayTime);
}

// Without a piece, a pending alteration alone makes the block destroyable. With one, the current
// piece's row decides, even while an alteration is pending, and a missing row means no.
bool MatchBaseBlock::IsDestroyable() const {
  if (blockType() == EBlockType::None) return false;
  if (!PieceBase) return IsAlterBlock();
  const TileData::Data* property = PieceBase->property();
  return property != nullptr && property->IsDestroyable();
}

int32_t MatchBaseBlock::Priority() const {
  if (!PieceBase || PieceBase->property() == nullptr) return 0;
  return PieceBase->property()->priority;
}

Vector2Int MatchBaseBlock::size() const { return PieceBase ? PieceBase->piece().size : Vector2Int{}; }

PuzzlePiece MatchBaseBlock::AlterPiece() const {
  return PuzzlePiece(alterBlockType, 0, alterColorType, ETagType::None, 0, 0);
}

std::string MatchBaseBlock::PosInfo() const { return CellText(tilePos_.get()); }

bool MatchBaseBlock::TileEnabled() const {
  Engine::SpriteRenderer* r = blockController ? blockController->tile() : nullptr;
  return r != nullptr && r->enabled();
}

void MatchBaseBlock::SetTileEnabled(bool value) {
  if (BlockAnimationController* view = blockController.get()) view->SetTileShown(value);
}

bool MatchBaseBlock::Initialize(MatchThreeBoard* owner, std::shared_ptr<BlockObject> pos, const PuzzlePiece& piece) {
  // The board must be set first: taking the piece can run the Glowbug check, which scans the
  // board's grid.
  board = owner;
  return InitializeWith(owner, std::move(pos), piece);
}

bool MatchBaseBlock::InitializeWith(IBoardHandler* handler, std::shared_ptr<BlockObject> pos,
                                    const PuzzlePiece& piece) {
  // SetTerminatedListener adds a listener on each call, so a block bound again without this would
  // report its destruction more than once.
  ClearDestroyAnimationLister();
  tilePos_ = std::move(pos);
  OnUpdatedPiece(piece);
  ResetDelayedDamage(true);
  SetTerminatedListener(handler);
  // A trigger handler that is already set is kept, so binding again does not replace it.
  if (BlockAnimationController* view = blockController.get(); view != nullptr && !view->onTriggerEvent) {
    Engine::Ref<MatchBaseBlock> self(this);
    view->onTriggerEvent = [self](const TileEffects::Data* row, BlockAnimationController* controller) {
      MatchBaseBlock* block = self.get();
      return block ? block->OnTileTriggerEvent(row, controller) : nullptr;
    };
  }
  return true;
}

bool MatchBaseBlock::SetCleared(float delayTime) {
  (void)delayTime;
  // A second call is refused, so a block is counted once. Grid types never raise the flag, so each
  // of their calls is counted.
  if (cleared_) return false;
  if (!IsGridType()) cleared_ = true;
  if (boardHandler) boardHandler->IncClearBlockCount(PieceBase->value(), tilePos_.get(), true);
  return true;
}

void MatchBaseBlock::SetClearFlag(bool isCleared) {
  if (!IsGridType()) cleared_ = isCleared;
}

void MatchBaseBlock::HideGameObject() {
  if (blockController) blockController->TerminateTiles();
  gameObject()->SetActive(false);
}

void MatchBaseBlock::UpdateSprite() {
  if (blockController) blockController->UpdateNumber(blockType(), PieceBase->piece().number, true);
}

// The state turns Destroyed at once even when the finish is delayed. With a delay of 0.3, a second
// call during the wait queues nothing and returns true because the first is still pending. A hit
// that does not destroy leaves the state alone, so later hits can queue beside it.
bool MatchBaseBlock::DestroyAnimation(float delayTime, bool isForce) {
  if (CurrBlockState == BlockState::Destroyed) return delayedTakeDamage;
  // Taken now, so a delayed finish shows the number as it was at the hit, whatever the piece's
  // number has become since.
  const DamageResult result(PieceBase.get(), BlockAniType::Destroy, false);
  if (result.isDestroyed() || isForce) SetBlockState(BlockState::Destroyed, delayTime);
  if (delayTime > 0.0f) {
    Engine::Ref<MatchBaseBlock> self(this);
    AddDelayedDamage(
        delayTime,
        [self, isForce](const DamageResult& r) {
          if (MatchBaseBlock* block = self.get()) block->FinishDestroy(r, isForce);
        },
        result, TaskInfo::Type::Damage);
  } else {
    FinishDestroy(result, isForce);
  }
  return delayedTakeDamage;
}

void MatchBaseBlock::FinishDestroy(const DamageResult& result, bool isForce) {
  // Only the view gets the number; the piece itself is not changed here. A negative number leaves
  // the view's number as it is.
  if (result.piece().number >= 0 && blockController) blockController->UpdateNumber(result.piece().number, false);
  if (result.damageAni != BlockAniType::None && blockController) blockController->UpdateAnimation(result.damageAni);
  // The delay is zero because any wait has already passed by the time this runs.
  if (result.isDestroyed() || isForce) OnDestroyAnimation(result.piece(), tilePos_.get(), 0.0f);
}

void MatchBaseBlock::OnUpdateNumber(int32_t value) {
  PieceBase->UpdateNumber(value);
  if (blockController) blockController->UpdateNumber(value, false);
  CheckToggleInvincibleState();
}

void MatchBaseBlock::UpdateBlockType(EBlockType value) { OnUpdatedBlock(value); }

void MatchBaseBlock::OnUpdatedBlock(EBlockType value) {
  blockTypeLast = value;
  if (PieceBase) PieceBase->UpdateBlock(value);
}

void MatchBaseBlock::OnUpdatedColor(EColorType value) {
  if (PieceBase) PieceBase->UpdateColor(value);
}

void MatchBaseBlock::OnUpdatedPiece(const PuzzlePiece& value) {
  blockTypeLast = value.blockType;
  if (PieceBase) {
    // An existing wrapper is updated in place, so whoever shares it sees the new piece.
    PieceBase->UpdatePiece(value);
  } else {
    PieceBase = std::make_shared<WrapPuzzlePiece>(value);
  }
  // The reset must come before the check: it puts the state back to None and would wipe out an
  // Invincible state the check had just set.
  ResetDelayedDamage(false);
  CheckToggleInvincibleState();
}

PowerMoveEffect* MatchBaseBlock::OnTileTriggerEvent(const TileEffects::Data* effectInfo,
                                                    BlockAnimationController* aniController) {
  (void)aniController;
  if (effectInfo == nullptr) return nullptr;
  auto particle = DataTable::Get<ParticleEffects::Data>(effectInfo->effectType);
  if (const auto& replace = IBlockEffects::Replacement()) {
    // The replacement is used only when its type has a row of its own; otherwise the original
    // effect stays.
    if (auto other = replace(effectInfo->triggerType, effectInfo->blockType, effectInfo->colorType))
      if (auto row = DataTable::Get<ParticleEffects::Data>(*other)) particle = row;
  }
  IBlockEffects* effects = IBlockEffects::Current();
  if (effects == nullptr) return nullptr;
  const float delay = particle && particle->setting ? particle->setting->delayTime : 0.0f;
  const ParticleEffectType id = particle ? particle->id : effectInfo->effectType;
  PowerMoveEffect* started = effects->AddParticleEffect(id, this, delay);
  // The listener is called even when no effect started, so it must accept null.
  if (triggerEffectListener) triggerEffectListener(started, *effectInfo);
  switch (effectInfo->audioType) {
    case AudioType::StringId:
      effects->PlayAudio(effectInfo->stringId, delay, 1.0f);
      break;
    case AudioType::BlockAudio:
      // The sound's block type is read from the started effect, so without one nothing plays. A
      // string id needs no effect and plays either way.
      if (started != nullptr) effects->PlayAudio(effects->EffectBlockType(*started), delay, 1.0f);
      break;
    case AudioType::None:
      break;
  }
  return started;
}

void MatchBaseBlock::SetBlockType(EBlockType type, EColorType color) {
  OnUpdatedBlock(type);
  OnUpdatedColor(color);
}

void MatchBaseBlock::SetBlockType(EBlockType type) { OnUpdatedBlock(type); }

MatchBaseBlock* MatchBaseBlock::AlterBlock(const PuzzlePiece& piece, float timer) {
  return AlterBlock(piece.blockType, piece.colorType, timer);
}

// A timer of 0 alters on the spot. Any other value only stores the alteration, yet blockType and
// ColorType answer with the new values from then on, while the piece keeps the old ones.
MatchBaseBlock* MatchBaseBlock::AlterBlock(EBlockType bt, EColorType ct, float timer) {
  Engine::Debug::Log(System::Format("[ MatchThreeBlock ] AlterBlock : {0}, {1}, timer:{2}", Name(bt), Name(ct), timer));
  alterTime = timer;
  alterBlockType = bt;
  alterColorType = ct;
  if (timer == 0.0f) OnAltered();
  return this;
}

void MatchBaseBlock::OnAltered() {
  Engine::Debug::Log(System::Format("[ MatchThreeBlock ] OnTriggerAltered : {0}, {1} :{2}", Name(alterBlockType),
                               Name(alterColorType), PosInfo()));
  const EBlockType type = alterBlockType;
  const EColorType color = alterColorType;
  alterTime = 0.0f;
  // The pending values are cleared before the piece changes, so from here the block's type and
  // colour come from its piece again.
  alterBlockType = EBlockType::Count;
  alterColorType = EColorType::None;
  ChangePiece(type, color);
  // Moved out before the call so that it runs once and may itself install a new listener without
  // losing it.
  auto listener = std::move(alteredListener);
  alteredListener = nullptr;
  const float time = alterDetonateTime;
  alterDetonateTime = 0.0f;
  if (listener) listener(this, time);
}

// Keeps the current number but drops the tag, child colours and extra data of the old piece.
// Without a piece it does nothing.
void MatchBaseBlock::ChangePiece(EBlockType type, EColorType color) {
  if (!PieceBase) return;
  PuzzlePiece piece(type, PieceBase->piece().number, color, ETagType::None, 0, 0);
  piece.childColor1 = piece.childColor2 = piece.childColor3 = piece.childColor4 = piece.childColor5 = EColorType::None;
  piece.extra.reset();
  OnUpdatedPiece(piece);
}

void MatchBaseBlock::ChangePiece(const PuzzlePiece& newPiece) {
  if (!PieceBase) return;
  // Set directly, so the reset inside OnUpdatedPiece finds the state already None and leaves
  // IsTriggeredFlyingAnimation as it was.
  CurrBlockState = BlockState::None;
  OnUpdatedPiece(newPiece);
}

void MatchBaseBlock::SetBlockState(BlockState state, float delayTime) {
  // Asking for the current state does nothing, so repeating Detonate does not report the block
  // again.
  if (state == CurrBlockState) return;
  switch (state) {
    case BlockState::None:
      IsTriggeredFlyingAnimation = false;
      break;
    case BlockState::Detonate:
      // Only a detonation from None tells the board; from another state just the state changes.
      if (CurrBlockState == BlockState::None) {
        if (boardHandler && PieceBase && boardHandler->OnDetonatAnimation(PieceBase->value(), tilePos_.get(), delayTime))
          IsTriggeredFlyingAnimation = true;
        if (IsAlterBlock()) {
          // The piece to come is counted now, ahead of the alteration; its own detonation is
          // reported by the listener below once the block has altered.
          if (boardHandler) boardHandler->IncClearBlockCount(AlterPiece(), tilePos_.get(), true);
          // What remains of the delay after the alteration: a detonation in 0.8 with the
          // alteration due in 0.5 leaves 0.3 to pass to the listener.
          if (delayTime - alterTime > 0.0f) alterDetonateTime = delayTime - alterTime;
          Engine::Ref<MatchBaseBlock> self(this);
          alteredListener = [self](MatchBaseBlock* block, float delay) {
            if (MatchBaseBlock* me = self.get()) me->OnDetonateAlteredBlock(block, delay);
          };
        }
      }
      break;
    case BlockState::Destroyed:
      // Passes through Detonate first, so a block destroyed straight from None still reports its
      // detonation.
      if (CurrBlockState != BlockState::Detonate) SetBlockState(BlockState::Detonate, delayTime);
      break;
    case BlockState::Invincible:
      break;
  }
  CurrBlockState = state;
}

bool MatchBaseBlock::SetBlockObject(std::shared_ptr<BlockObject> pos) {
  // A null position is refused and the old one kept.
  if (!pos) return false;
  tilePos_ = std::move(pos);
  return true;
}

MatchBaseBlock* MatchBaseBlock::AddTimedTask(TaskInfoPtr info) {
  timedTasks.Add(std::move(info));
  return this;
}

void MatchBaseBlock::RemoveTimedTask(const TaskPredicate& match) { timedTasks.RemoveIf(match); }

int32_t MatchBaseBlock::GetCountTimedTask(const TaskPredicate& match) const { return timedTasks.CountIf(match); }

TaskInfoPtr MatchBaseBlock::AddDelayedDamage(float delayTime, CallbackDelayedDamage callback,
                                             const DamageResult& piece, TaskInfo::Type tType) {
  // The task holds its own copy of the result, so the caller's may go away before it fires.
  auto task = TaskInfo::Create(delayTime, [callback = std::move(callback), piece](TaskInfo&) {
    if (callback) callback(piece);
  });
  task->type = tType;
  timedTasks.Add(task);
  delayedTakeDamage = true;
  return task;
}

void MatchBaseBlock::ResetDelayedDamage(bool isErrorCheck) {
  (void)isErrorCheck;
  // Dropped tasks never call back, so a queued destroy finish is lost. This also covers a waiting
  // SetCustomAnimation, which uses the same task type.
  RemoveTimedTask([](const TaskInfo& t) { return t.type == TaskInfo::Type::Damage; });
  delayedTakeDamage = false;
  SetBlockState(BlockState::None, 0.0f);
}

bool MatchBaseBlock::UpdateTasks(float deltaTime) {
  if (timedTasks.empty()) return false;
  return timedTasks.Run(deltaTime, TimedTaskList::Countdown::BeforeCheck);
}

void MatchBaseBlock::UpdateBase(float deltaTime) {
  // The flags are lowered only after a task has fired, so quiet frames stop here.
  if (!UpdateTasks(deltaTime)) return;
  const auto pending = [this](TaskInfo::Type type) {
    // Fired tasks are still in the list at this point, so terminated ones are left out. With two
    // Damage tasks and one fired, the flag stays up until the second has fired too.
    return GetCountTimedTask([type](const TaskInfo& t) { return t.type == type && !t.isTerminated; }) > 0;
  };
  if (delayedTakeDamage) delayedTakeDamage = pending(TaskInfo::Type::Damage);
  if (delayedClearBlockAnim) delayedClearBlockAnim = pending(TaskInfo::Type::Terminate);
  timedTasks.RemoveTerminated();
}

void MatchBaseBlock::Update() { UpdateBase(Engine::Time::deltaTime()); }

void MatchBaseBlock::SetTerminatedListener(IBoardHandler* handler) {
  boardHandler = handler;
  if (handler == nullptr) return;
  // The listener holds its own copy of the handler, so a later call with null does not end it;
  // clearing the destroy listeners does.
  destroyAnimationListener.Add([handler](const PuzzlePiece& piece, const BlockObject* pos, float delay) {
    handler->OnPostDestroyEffect(piece, pos, delay);
  });
}

void MatchBaseBlock::OnDestroyAnimation(const PuzzlePiece& piece, const BlockObject* pos, float delayTime) {
  // Checked first so that the text is not built when nobody hears it.
  if (Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log(System::Format("[ BlockDetonate ] OnDestroyAnimation {0} {1}", CellText(pos), Name(blockType())));
  destroyAnimationListener.Invoke(piece, pos, delayTime);
}

void MatchBaseBlock::OnDetonateAlteredBlock(MatchBaseBlock* block, float delayTime) {
  if (boardHandler && block && block->PieceBase)
    boardHandler->OnDetonatAnimation(block->PieceBase->value(), block->tilePos(), delayTime);
}

void MatchBaseBlock::SetCustomAnimation(float delayTime) {
  if (delayTime <= 0.0f) {
    if (blockController) blockController->UpdateAnimation(BlockAniType::DamageMega);
    return;
  }
  Engine::Ref<MatchBaseBlock> self(this);
  auto task = TaskInfo::Create(delayTime, [self](TaskInfo&) {
    MatchBaseBlock* block = self.get();
    if (block && block->blockController) block->blockController->UpdateAnimation(BlockAniType::DamageMega);
  });
  // Typed as Damage so that ResetDelayedDamage cancels it. Unlike AddDelayedDamage this does not
  // raise delayedTakeDamage, but while it waits it keeps a flag that is already up from being
  // lowered.
  task->type = TaskInfo::Type::Damage;
  AddTimedTask(task);
}

void MatchBaseBlock::SetDestroyingEffect(Engine::Component* effect) {
  destroyingFx = effect;
  // An effect that does not offer a release hook stays set until it is removed or replaced.
  if (auto* fx = dynamic_cast<IFxObject*>(effect)) {
    Engine::Ref<MatchBaseBlock> self(this);
    Engine::Ref<Engine::Component> kept(effect);
    fx->AddReleaseListener([self, kept] {
      if (MatchBaseBlock* block = self.get()) block->RemoveDestroyingEffect(kept.get(), false);
    });
  }
}

void MatchBaseBlock::RemoveDestroyingEffect(const Engine::Component* effect, bool isForce) {
  // An unforced removal must name the current effect, so the late release of an older effect does
  // not drop the newer one.
  if (isForce || destroyingFx.get() == effect) destroyingFx = nullptr;
}

void MatchBaseBlock::FixLocation() {
  if (!tilePos_) return;
  // Without a board or its settings the cell is placed from a zero origin.
  const Vector3 origin = board && board->Setting ? board->Setting->gridStartPoint : Vector3{};
  transform()->SetLocalPosition(tilePos_->ToVector3(&origin));
}

void MatchBaseBlock::SetTargetBy(MatchBaseBlock* value) {
  if (MatchThreeBoard* b = board.get()) {
    // The previous attacker comes off the board's record before the new one is added. Without a
    // board only the reference here changes.
    if (MatchBaseBlock* previous = _attacker.get()) b->RemoveTarggeted(previous);
    b->AddTargetted(this, value);
  }
  _attacker = value;
}

// A Clamshell is invincible at 2 and open to hits again at 1. A Glowbug turns invincible on
// reaching 1, and the last one to get there starts the collection: with numbers 1, 1 and 2 nothing
// happens until the third drops to 1.
void MatchBaseBlock::CheckToggleInvincibleState() {
  if (!PieceBase) return;
  const PuzzlePiece& piece = PieceBase->piece();
  if (piece.blockType == EBlockType::Clamshell) {
    if (piece.number == 1) SetBlockState(BlockState::None, 0.0f);
    if (piece.number == 2) SetBlockState(BlockState::Invincible, 0.0f);
  }
  // The state test keeps a Glowbug already at 1 from scanning the board again on each number
  // update.
  if (piece.blockType == EBlockType::Glowbug && piece.number == 1 && CurrBlockState != BlockState::Invincible) {
    SetBlockState(BlockState::Invincible, 0.0f);
    MatchThreeBoard* b = board.get();
    if (b == nullptr) return;
    for (MatchThreeBlock* other : b->BlockGridAll()) {
      if (other->blockType() == EBlockType::Glowbug && other->PieceBase && other->PieceBase->piece().number > 1) return;
    }
    b->CollectGlowBug();
  }
}

void MatchBaseBlock::ToggleDebugObject(bool flag) {
  if (Engine::GameObject* o = debugObj.get()) o->SetActive(flag);
}

void MatchBaseBlock::UpdateTileName() {
  if (PieceBase) gameObject()->name = PieceBase->ToString();
}

MatchBaseBlock* MatchTargetBlock::finalDestBlock() const {
  // The back block's effective type is compared, so a pending alteration counts. The result may be
  // null when the block is gone.
  MatchBaseBlock* b = back.get();
  if (b != nullptr && b->blockType() == objectiveBlockType) return b;
  return block.get();
}

}  // namespace Harrowind::TQV::MatchThree
