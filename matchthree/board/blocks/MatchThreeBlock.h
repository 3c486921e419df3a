#pragma once
// The mid-layer tile: one per board cell for the whole level, swapped between cells as blocks
// fall. Beside the piece, state and tasks of the block base it carries an optional front piece,
// the cell's grid kinds (wall, gap), the piece it is reserved to turn into after its clear, the
// selection look and the motion state of falls, and answers the board's match, swap, hint and
// touch queries.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matchthree/board/blocks/MatchBaseBlock.h"
#include "matchthree/board/level/GridInfo.h"
#include "platform/engine/Color.h"
#include "tuning/sheets/BoosterType.h"
#include "tuning/sheets/EPowerTileEffectType.h"

namespace Harrowind::TQV::Levels {
class PuzzleBlockSettings;
}

namespace Harrowind::TQV::MatchThree {

class IMatchThreeGame;
class MatchThreeBlockConfig;
class MatchThreeTile;

class MatchThreeBlock : public MatchBaseBlock {
 public:
  // Read by every tile each frame (its shown state and pulse): kept together, beside the piece and
  // the view the base ends with, so a frame of resting tiles touches few cache lines.
  bool falling = false;
  bool doShakeAnimation = false;
  bool pulsing = false;
  bool isTinkerbyTarget = false;
  float spawnerY = 10.0f;
  Engine::Ref<BlockAnimationController> topController;
  std::shared_ptr<Levels::PuzzleBlockSettings> puzzleSetting;
  Engine::Ref<Engine::GameObject> gridObject;
  bool isDebug = false;
  std::string currentDefaultMat;
  std::string currentShineMat;
  float idleTimer = 5.0f;
  float fadeLevel = 1.0f;
  float waitToFallTime = 0.0f;
  std::shared_ptr<WrapPuzzlePiece> PieceFore;
  GridProperties _gridData;
  float _timeClick = 0.0f;
  std::vector<std::function<void()>> _nextAction;
  EBlockType _nextBlockType = EBlockType::None;
  EColorType _nextColorType = EColorType::None;
  int32_t _nextBlockLevel = 0;
  EPowerTileEffectType _nextEffectType = EPowerTileEffectType::Normal;
  bool mouseOver = false;
  bool wall = false;
  bool gap = false;
  bool ignorePowerCharge = false;
  float waitFadeTime = 0.0f;
  float velocity = 0.0f;
  float acceleration = 0.0f;
  float xDiff = 0.0f;
  Vector3 moveTargetPos;
  bool shouldFreeze = false;
  TileCoordinate stuckByBlock{-1, -1};
  bool justGenerated = false;
  std::vector<Vector2> targetBlockPositions;
  float pulseTimer = 0.0f;
  float baseScale = 1.0f;
  float scaleA = 0.0f;
  float scaleV = 0.0f;
  float scaleToPos = 1.0f;
  float shakeHooke = -5.0f;
  float shakeDamper = 0.05f;
  float shakeTime = 0.0f;
  float stuckTime = 0.0f;
  Engine::Color tileRecolor = Engine::Color::white();
  bool isNewlySpawn = false;
  bool isSuperRemove = false;
  EPowerTileEffectType EffectType = EPowerTileEffectType::Normal;
  EColorType targetColor = EColorType::None;
  EBlockType targetBlock = EBlockType::None;

  // The level controller, as the board answers for it; null outside a level.
  IMatchThreeGame* matchGame() const;
  MatchThreeTile* tileSetting() const;
  MatchThreeBlockConfig* Setting() const;

  // Overrides of the block base.
  // One hit; true when the caller is to remove the block (MatchThreeBlockDamage.cpp).
  bool TakeDamage(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                  EBlockType damageType) override;
  // True when this call cleared the block.
  bool SetCleared(float delayTime) override;
  // The base kill; a custom-number piece that its last hit broke is cleared as well.
  void Terminate(float delayTime) override;
  // Whether a delayed damage or destroy step is pending.
  bool DestroyAnimation(float delayTime, bool isForce) override;
  bool IsGridType() const override;
  bool IsDestroyable() const override;
  bool IsDestroyableByPowerTile() const override;
  int32_t Priority() const override;
  EBlockType blockTypeHierachy() const override;
  void ResetBlock() override;
  void HideGameObject() override;
  void OnUpdatedBlock(EBlockType value) override;
  void OnUpdatedColor(EColorType value) override;
  void OnUpdatedPiece(const PuzzlePiece& value) override;
  void SetBlockType(EBlockType type, EColorType color) override;
  void SetBlockType(EBlockType type) override;

  // Queries.
  bool IsEmpty() const;
  bool IsHold() const;
  bool IsTouchEnable() const;
  bool IsMatchable() const;
  bool IsNotAllowedUseToMatch() const;
  bool IsSwapType() const;
  bool IsSwappable() const;
  // A cell of an obstacle of several cells that stands still: only the head carries the kind, the
  // other cells read as Invisible, yet none of them falls, is swapped or shuffled. Moved with the tiles, a
  // cell would leave its obstacle's record behind, and the obstacle's clearing would then empty
  // the cells the record names, under tiles that have since come there.
  bool IsHeldByObstacle() const;
  bool IsCovered() const;
  bool IsPowerTile() const;
  bool IsAimTile() const;
  bool IsCanDamageNextTo() const;
  bool IsCanDamageFromNextTo() const;
  bool IsShieldNormalDamage() const;
  bool IsWallType() const;
  bool IsAllowedBeShuffled() const;
  bool IsValidTopBlocker() const;
  bool IsLoggartTarget() const;
  bool IsRootExpandable() const;
  EBlockType ForeType() const;
  EBlockType BackType() const;
  EBlockType NextBlockType() const { return _nextBlockType; }
  EColorType NextColorType() const { return _nextColorType; }
  EBlockType TransformBlockType() const { return alterBlockType; }
  // The previous tap time; stores the current one.
  float timeClick();
  bool selected() const { return _selected; }
  void SetSelected(bool value);
  bool IsSelected() const { return _selected; }
  bool IsMouseOver() const { return mouseOver; }
  bool IsCanSelectForBooster() const;
  bool IsCanSelectForBooster(BoosterType type) const;
  bool IsMatchCandidate(const MatchThreeBlock& other) const;
  bool IsBlockFallOutBoard() const { return false; }
  Engine::Color GetMaterialRecolor() const;
  Engine::Color GetMaterialRecolor(EColorType color) const;

  void SetForePiece(const PuzzlePiece& piece) { OnUpdatedForePiece(piece); }
  void SetBaseScale(float s) { baseScale = s; }
  void SetPowerTileEffect(EPowerTileEffectType e) { EffectType = e; }
  void OnTouchDown() {}
  void OnTouchOver() {}
  void OnTouchEnter() {}
  void OnTouchExit() {}
  void OnTouchUp() {}
  void SortBlockOrder() {}

  // Commands.
  void Initial(Engine::Component* game, MatchThreeBoard* owner, std::shared_ptr<BlockObject> cell, int32_t objectLayer);
  bool Create(const PuzzlePiece& piece, std::shared_ptr<BlockObject> cell);
  void ClearFlags(bool isTransformed, bool isClearWall);
  bool Revive(EBlockType type, EColorType color, float timer);
  void SetNextBlockType(EBlockType type, EColorType color, EPowerTileEffectType effect);
  void SetNextBlockType(EBlockType type, int32_t level, EPowerTileEffectType effect);
  void AddNextBlockCallback(std::function<void()> action) { _nextAction.push_back(std::move(action)); }
  void SetInitialCleared();
  void SetDisabled(bool flag);
  void SetAsTinkerbyTarget();
  void ClearTinkerbyTarget();
  void AddGridType(EGridType type, bool updateState);
  bool RemoveGridType(EGridType type, bool updateState);
  void SetFlagsForSpecialGrid(const std::vector<EGridType>& types);
  bool CheckWallTypeBlock(const WrapPuzzlePiece* piece);

  // Clear reset, fade, fall, bounce and the reserved next tasks (MatchThreeBlockMotion.cpp).
  using NextTask = std::function<bool(MatchThreeBlock&)>;
  std::deque<NextTask> ReservedNext;
  void AddTaskReserved(NextTask task);
  void ExecuteTaskReserved();
  int32_t GetCountTimedTasks(TaskInfo::Type kind) const;
  void ResetDelayedClearAnim(bool isErrorCheck);
  void ClearBlockType(bool isForce);
  void Fade(bool isMoveEffect);
  void FadeTo(float alpha);
  void SetFadeLevel(float alpha);
  bool SetFadeValue(float alpha);
  float GetFadeValue() const;
  bool IsFadeOut() const;
  bool IsFadeOutToLevel(float fraction) const;
  void SetFadeWaitTime(float seconds) { waitFadeTime = seconds; }
  bool SetFalling(bool flag, std::optional<Vector3> target = std::nullopt);
  // A new tile of a refill: no longer cleared, with the piece, falling from start to end.
  void SpawnDropBlock(const PuzzlePiece& piece, const Vector3& start, const Vector3& end);
  // The tile takes a refill's final piece: a front piece stands on a regular tile of a drawn
  // colour; a given cell object replaces the tile's own.
  void Respawn(const PuzzlePiece& piece, std::shared_ptr<BlockObject> cell = nullptr);
  void AddFallPosition(float x, float y) { targetBlockPositions.push_back({x, y}); }
  // One step of the fall; true when the block is at its target (or not falling).
  bool UpdateFalling(float step);
  void NewStartShake(float time, float stiffness, float damping);
  void StartShake(float time, float stiffness, float damping);
  void Shake();
  void SquashYTo(float factor);
  void ScaleTo(float factor);
  void ResetScale();
  // Starts one hint pulse.
  void Pulse();

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool IsFadedPast(float viewTime, float alpha) const;
  void OnUpdatedForePiece(const PuzzlePiece& piece);
  void ApplyLook(EBlockType type, EColorType color);
  // The spawner line and the landing bounce of the per-frame update.
  void UpdateSpawnerLineAndBounce();
  bool IsViewDestroying() const;
  void UpdatePulseEffect(float deltaTime);
  // The damage steps (MatchThreeBlockDamage.cpp).
  using FinishStep = std::function<void(MatchThreeBlock&, const DamageResult&)>;
  // Runs the step now, or as a block task of that kind once the delay has passed.
  void RunNowOrLater(float delayTime, const DamageResult& result, FinishStep step, TaskInfo::Type kind);
  bool TakeForeDamage(float delayTime);
  bool TakeMidDamage(EBlockType damageType, float delayTime);
  void FinishDestroyAnimation(const DamageResult& result, bool isForce);

  bool _selected = false;
  mutable std::optional<bool> _grid;
  // The cell's grid-kind list exists once kinds are set; Create drops it.
  bool hasGridList_ = false;
  // The last hit broke a custom-number piece; the kill that follows clears it.
  bool customBroken_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
