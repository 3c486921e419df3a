#pragma once
// The behaviour shared by every block on a board cell (the mid-layer tile and the back, cover and
// child blocks): its piece, a pending alteration into another type and colour, the block state,
// the clear flags, its own timed tasks, and the hooks through which the board hears that it
// detonated, was destroyed or fired a tile effect. Block kinds override the virtual operations.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/blocks/BlockEnums.h"
#include "matchthree/board/blocks/DamageResult.h"
#include "matchthree/board/blocks/IBlockTakeDamage.h"
#include "matchthree/board/blocks/TaskInfo.h"
#include "matchthree/board/blocks/TimedTaskList.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/system/Event.h"
#include "tuning/sheets/TileEffects.h"

namespace Harrowind::TQV::MatchThree {

class BlockAnimationController;
class BlockObject;
class IBoardHandler;
class MatchThreeBoard;
class PowerMoveEffect;

using CallbackPuzzleDamage = System::Event<const PuzzlePiece&, const BlockObject*, float>;
using CallbackDelayedDamage = std::function<void(const DamageResult&)>;
using CallbackTriggetEffect = std::function<void(PowerMoveEffect*, const TileEffects::Data&)>;

class MatchBaseBlock : public Engine::Component, public IBlockTakeDamage {
 public:
  using TaskPredicate = std::function<bool(const TaskInfo&)>;

  Engine::Ref<Engine::GameObject> debugObj;
  Engine::Ref<Engine::GameObject> TargetObj;
  float alterTime = 0.0f;
  float alterDetonateTime = 0.0f;
  EColorType alterColorType = EColorType::None;
  ELayerZ layer = ELayerZ::Block;
  // The board, as receiver of the block hooks; it outlives its blocks.
  IBoardHandler* boardHandler = nullptr;
  bool delayedClear = false;
  bool isReservedAlter = false;
  bool stageCleared = false;
  bool isDisabled = false;
  BlockState CurrBlockState = BlockState::None;
  bool IsTriggeredFlyingAnimation = false;
  bool delayedTakeDamage = false;
  bool delayedClearBlockAnim = false;
  CallbackPuzzleDamage destroyAnimationListener;
  CallbackTriggetEffect triggerEffectListener;
  std::function<void(MatchBaseBlock*, float)> alteredListener;
  Engine::Ref<MatchBaseBlock> _attacker;
  EBlockType blockTypeLast = EBlockType::Count;
  bool IsDebugOn = false;
  Engine::Ref<Engine::Component> destroyingFx;
  Engine::Ref<MatchThreeBoard> board;
  // With the alteration's type, what every tile reads each frame: together at the end, beside the
  // tile's own per-frame fields.
  TimedTaskList timedTasks;
  Engine::Ref<BlockAnimationController> blockController;
  std::shared_ptr<WrapPuzzlePiece> PieceBase;
  EBlockType alterBlockType = EBlockType::Count;
  bool isPrevioushit = false;

  // IBlockTakeDamage
  bool TakeDamage(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                  EBlockType damageType) override = 0;
  void Terminate(float delayTime) override;
  // The effective type: the pending alteration's, else the piece's (None without a piece).
  // Inline and final: the match check and the hint search ask it of every cell.
  EBlockType blockType() const final {
    if (IsAlterBlock()) return alterBlockType;
    return PieceBase ? PieceBase->piece().blockType : EBlockType::None;
  }
  void SetBlockTypeValue(EBlockType value) { OnUpdatedBlock(value); }

  bool cleared() const { return cleared_; }
  void SetClearedValue(bool value) { cleared_ = value; }
  BlockObject* tilePos() const { return tilePos_.get(); }
  const std::shared_ptr<BlockObject>& tilePosPtr() const { return tilePos_; }
  void SetTilePos(std::shared_ptr<BlockObject> pos) { tilePos_ = std::move(pos); }

  virtual bool IsGridType() const = 0;
  virtual bool IsDestroyable() const;
  virtual bool IsDestroyableByPowerTile() const { return IsDestroyable(); }
  virtual int32_t Priority() const;
  // The effective colour.
  EColorType ColorType() const {
    if (IsAlterBlock()) return alterColorType;
    return PieceBase ? PieceBase->piece().colorType : EColorType::None;
  }
  void SetColorTypeValue(EColorType value) { OnUpdatedColor(value); }
  virtual EBlockType blockTypeHierachy() const { return blockType(); }
  virtual EColorType colorTypeHierachy() const { return ColorType(); }

  int32_t Number() const { return PieceBase->piece().number; }
  void SetNumber(int32_t value) { OnUpdateNumber(value); }
  Vector2Int size() const;
  PuzzlePiece AlterPiece() const;
  bool IsAlive() const { return !cleared_ && !isDisabled; }
  bool IsDelayedClear() const { return delayedClearBlockAnim || delayedTakeDamage; }
  // Asked of every cell each frame while cleared tiles fade.
  bool IsWorkingBlock() const {
    return IsAlterBlock() || !timedTasks.empty() || delayedClearBlockAnim || delayedTakeDamage;
  }
  bool IsAlterBlock() const { return alterBlockType != EBlockType::Count; }
  bool IsReserved() const { return alterTime > 0.0f; }
  bool IsFadeBlock() const { return cleared_ || isReservedAlter; }
  bool IsTargetted() const { return _attacker.get() != nullptr; }
  bool IsFxEffect() const { return destroyingFx.get() != nullptr; }
  int32_t TimedTasksCount() const { return static_cast<int32_t>(timedTasks.size()); }
  std::string PosInfo() const;
  bool TileEnabled() const;
  void SetTileEnabled(bool value);

  virtual bool Initialize(MatchThreeBoard* owner, std::shared_ptr<BlockObject> pos, const PuzzlePiece& piece);
  // Binds to any board handler; Initialize uses it with the board.
  bool InitializeWith(IBoardHandler* handler, std::shared_ptr<BlockObject> pos, const PuzzlePiece& piece);
  virtual void ResetBlock() {}
  virtual bool SetCleared(float delayTime);
  void SetClearFlag(bool isCleared);
  virtual void HideGameObject();
  virtual void UpdateSprite();
  virtual bool DestroyAnimation(float delayTime, bool isForce);
  virtual void OnUpdateNumber(int32_t value);
  virtual void UpdateBlockType(EBlockType value);
  virtual void OnUpdatedBlock(EBlockType value);
  virtual void OnUpdatedColor(EColorType value);
  virtual void OnUpdatedPiece(const PuzzlePiece& value);
  virtual PowerMoveEffect* OnTileTriggerEvent(const TileEffects::Data* effectInfo,
                                              BlockAnimationController* aniController);
  virtual void SetBlockType(EBlockType type, EColorType color);
  virtual void SetBlockType(EBlockType type);
  virtual MatchBaseBlock* AlterBlock(const PuzzlePiece& piece, float timer);
  virtual MatchBaseBlock* AlterBlock(EBlockType bt, EColorType ct, float timer);
  virtual void OnAltered();

  void SetPuzzlePiece(const PuzzlePiece& piece) { OnUpdatedPiece(piece); }
  void ClearPuzzlePiece() { OnUpdatedPiece(PuzzlePiece::BlankPiece()); }
  void ChangePiece(EBlockType type, EColorType color);
  void ChangePiece(const PuzzlePiece& newPiece);
  void SetBlockTypeLog(EBlockType value) { blockTypeLast = value; }
  void SetBlockState(BlockState state, float delayTime);
  void SetLayer(ELayerZ value) { layer = value; }
  bool SetBlockObject(std::shared_ptr<BlockObject> pos);

  MatchBaseBlock* AddTimedTask(TaskInfoPtr info);
  void RemoveTimedTask(const TaskPredicate& match);
  int32_t GetCountTimedTask(const TaskPredicate& match) const;
  TaskInfoPtr AddDelayedDamage(float delayTime, CallbackDelayedDamage callback, const DamageResult& piece,
                               TaskInfo::Type tType);
  void ResetDelayedDamage(bool isErrorCheck);
  // One frame of the task list; true when a task fired.
  bool UpdateTasks(float deltaTime);
  // The per-frame step of the base: tasks, then the delayed flags refreshed and fired tasks dropped.
  void UpdateBase(float deltaTime);

  System::Event<const PuzzlePiece&, const BlockObject*, float>::Token AddDestroyAnimationListener(
      CallbackPuzzleDamage::Handler listener) {
    return destroyAnimationListener.Add(std::move(listener));
  }
  void RemoveDestroyAnimationListener(CallbackPuzzleDamage::Token token) { destroyAnimationListener.Remove(token); }
  void ClearDestroyAnimationLister() { destroyAnimationListener.Clear(); }
  void SetTerminatedListener(IBoardHandler* handler);
  void OnDestroyAnimation(const PuzzlePiece& piece, const BlockObject* pos, float delayTime);
  void OnDetonateAlteredBlock(MatchBaseBlock* block, float delayTime);

  void SetCustomAnimation(float delayTime);
  // Keeps the effect object as the effect of this block's destruction until it is released.
  void SetDestroyingEffect(Engine::Component* effect);
  void RemoveDestroyingEffect(const Engine::Component* effect, bool isForce);
  void FixLocation();
  void SetTargetBy(MatchBaseBlock* value);
  void CheckToggleInvincibleState();
  void ToggleDebugObject(bool flag);
  void UpdateTileName();

 protected:
  void Update() override;

 private:
  void FinishDestroy(const DamageResult& result, bool isForce);

  bool cleared_ = false;
  std::shared_ptr<BlockObject> tilePos_;
};

// A block chosen as a target: the mid-layer block, the back block of its cell when there is one,
// and the objective it serves.
class MatchTargetBlock {
 public:
  explicit MatchTargetBlock(MatchBaseBlock* target) : block(target) {}

  Engine::Ref<MatchBaseBlock> block;
  Engine::Ref<MatchBaseBlock> back;
  EBlockType objectiveBlockType = EBlockType::None;
  int32_t objectiveIdx = -1;
  int32_t priority = 0;

  // The back block when it is set and of the objective's type, else the block.
  MatchBaseBlock* finalDestBlock() const;
};

}  // namespace Harrowind::TQV::MatchThree
