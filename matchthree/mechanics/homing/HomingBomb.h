#pragma once
// The flying part of a homing bomb: it waits for its delay, rises off its launch cell, picks a
// target by the board's rules, flies to it on a curve that bends when the target moves, and
// blasts it or fires the power tile it carries there. While it flies it is listed among the
// board's moving objects, which keeps the round from ending.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/core/FiniteStateMachineMono.h"
#include "matchthree/board/board/IDynamicObject.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/CellVectors.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "matchthree/board/matching/MatchKeys.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Shortcuts.h"

namespace Harrowind::TQV::MatchThree {

class BoardTargets;
class MatchBaseBlock;
class MatchTargetBlock;
class MatchThreeBlock;
class MatchThreeBoard;

enum class HomingBombState { None, Bootup, Wandering, Pursuit, Landing };

class HomingBomb : public Utilities::FiniteStateMachineMono<HomingBombState>, public IDynamicObject {
 public:
  HomingBomb();
  ~HomingBomb() override;

  // Tuning; positions are board-local, one unit a cell.
  float bootupBaseRoute = 1.0f;
  float bootupRange = 1.0f;
  float bootupTime = 0.3f;
  float bootupSpeed = 1.0f;
  float pursuitSpeed = 1.0f;
  // Scale by curve progress; constant 1 when unset.
  std::function<float(float)> movingScale;
  // Called once the bomb is done (blasted or given up), for its owner to take it back.
  std::function<void(HomingBomb&)> onReleased;

  // Starts the bomb from the launch cell after delay seconds (a negative delay counts as 0).
  void Initial(MatchThreeBoard& board, const TileCoordinate& launch, float delay, EBlockType attached);
  void AttackTarget(const std::optional<MatchTargetBlock>& candidate);
  void SetupTarget(MatchBaseBlock* block);
  void SetTargetFinalPos(Vector2 pos);
  void SetTargetPos(Vector2 pos);

  DynamicObjectKind DynamicKind() const override { return DynamicObjectKind::HomingBomb; }
  MatchThreeBlock* targetBlock() const;
  const std::optional<TileCoordinate>& destination() const { return destPos_; }
  Vector2 currentPos() const { return position_; }
  bool isArrived() const { return timeElapsed >= 1.0f; }
  bool released() const { return released_; }
  // Lean tweens built so far in the bomb's own storage (it grows to the most that ran at once).
  size_t KeptLeans() const { return lean_.Kept(); }
  EBlockType attachedBlock() const { return attached_; }
  const std::vector<Vector2>& controlPoints() const { return controlPoints_; }

  bool isPaused = false;
  float timeElapsed = 0.0f;

 protected:
  void Update() override;

 private:
  std::optional<MatchTargetBlock> FindTarget() const;
  void OnUpdatedTargetPos();
  void Move(float deltaTime);
  void UpdateNone(float deltaTime);
  void EnterBootup();
  void UpdatePursuit();
  void OnExplosion();
  // Leaves the board's moving objects and hands the bomb back.
  void Release();
  Vector2 BlockPos(const MatchBaseBlock& block) const;
  void Place(Vector2 pos);

  MatchThreeBoard* board_ = nullptr;
  // The target search of board_, kept with its lists: a bomb looks for a target several times in
  // flight, and the bombs are reused.
  mutable std::unique_ptr<BoardTargets> targets_;
  mutable const MatchThreeBoard* targetsBoard_ = nullptr;
  mutable std::vector<TileCoordinate> excluded_;
  TileCoordinate ownerPos_{0, 0};
  // The blast keys of this bomb's landings, handed out again once the clear has let go of them.
  KeptKeys<KeyIdRelevantBlocks> blastKeys_;
  std::optional<PuzzlePiece> ownerBackPiece_;
  EBlockType attached_ = EBlockType::None;
  Engine::Ref<MatchBaseBlock> target_;
  std::optional<TileCoordinate> destPos_;
  float delayTime_ = 0.0f;
  float elapsedTime_ = 0.0f;
  std::vector<Vector2> controlPoints_;
  // The lean towards the target, made again at each new target.
  Tweening::TweenStorage lean_;
  Vector2 targetPosFinal_{-1.0f, -1.0f};
  Vector2 targetPosCurr_{-1.0f, -1.0f};
  Vector2 targetPosPrev_{-1.0f, -1.0f};
  Vector2 targetPosOffset_{0.0f, 0.0f};
  Vector2 position_{0.0f, 0.0f};
  bool isLanding_ = false;
  bool released_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
