/*
 * Flies a homing bomb with a state machine that decides and a curve that moves it. Initial
 * registers the bomb with the board and waits in None; Bootup picks a first target, and Pursuit
 * follows it, swaps it when it is lost and ends in a blast or a plain release. Aiming has two
 * stages: SetTargetFinalPos notes the wanted point, and SetTargetPos turns a changed point into a
 * new curve from where the bomb is. Move walks the curve after the state's update. The board
 * counts the bomb as moving until Release, so each ending has to go through it.
 */
#include "matchthree/mechanics/homing/HomingBomb.h"

#include <algorithm>
#include <memory>

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchBaseBlock.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/matching/MatchKeys.h"
#include "matchthree/mechanics/homing/FlightPath.h"
#include "matchthree/mechanics/targets/BoardTargets.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/tween/Shortcuts.h"

namespace Harrowind::TQV::MatchThree {
namespace {

constexpr float kSame = 1e-10f;  // squared distance below which two points are one

// Turns a pair of callbacks into a state node. Either may be empty, and the state then does
// nothing at that point.
class BombNode : public Utilities::FiniteStateNode<HomingBombState> {
 public:
  BombNode(HomingBombState state, std::function<void()> enter, std::function<void()> update)
      : FiniteStateNode(state), enter_(std::move(enter)), update_(std::move(update)) {}
  void OnEnter() override {
    if (enter_) enter_();
  }
  void OnLeave() override {}
  void OnUpdate() override {
    if (update_) update_();
  }
  void OnReset() override {}

 private:
  std::function<void()> enter_;
  std::function<void()> update_;
};

// Cubic curve over exactly four points; Move checks the size first. Progress outside 0 to 1 gives
// the end points themselves, so a bomb past 1 rests on its target. At t = 0.5 the weights are
// 0.125, 0.375, 0.375 and 0.125.
Vector2 Bezier(const std::vector<Vector2>& p, float t) {
  if (t <= 0.0f) return p.front();
  if (t >= 1.0f) return p.back();
  const float u = 1.0f - t;
  const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x, a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
}

Vector2 CellPos(const TileCoordinate& cell) {
  return {static_cast<float>(cell.x()), static_cast<float>(cell.y())};
}

}  // namespace

HomingBomb::HomingBomb() {
  using S = HomingBombState;
  // None doubles as the waiting state: its update counts the launch delay down.
  Register(std::make_shared<BombNode>(S::None, nullptr, [this] { UpdateNone(Engine::Time::deltaTime()); }));
  Register(std::make_shared<BombNode>(S::Bootup, [this] { EnterBootup(); }, [this] {
    elapsedTime_ += Engine::Time::deltaTime();
    if (elapsedTime_ > bootupTime) Advance(HomingBombState::Pursuit);
  }));
  Register(std::make_shared<BombNode>(S::Wandering, nullptr, nullptr));
  Register(std::make_shared<BombNode>(S::Pursuit, [this] { elapsedTime_ = 0.0f; }, [this] { UpdatePursuit(); }));
  Register(std::make_shared<BombNode>(S::Landing, nullptr, nullptr));
}

// Bombs are reused, so everything a former flight left has to be reset here before the state
// machine starts again.
void HomingBomb::Initial(MatchThreeBoard& board, const TileCoordinate& launch, float delay, EBlockType attached) {
  board_ = &board;
  ownerPos_ = launch;
  attached_ = attached;
  // A negative delay would never count down and keep the round open.
  delayTime_ = std::max(0.0f, delay);
  released_ = false;
  isPaused = false;
  timeElapsed = 0.0f;
  controlPoints_.clear();
  target_ = nullptr;
  destPos_.reset();
  const MatchThreeBlock* from = board.GetBlock(launch);
  Place(from != nullptr ? CellPos(launch) : Vector2{0.0f, 0.0f});
  // Paired with the unregistering in Release; from here on the board sees the bomb, even while it
  // waits for its delay.
  board.RegisterDyanmicObject(this);
  // The back piece is copied at launch, so the blast can still use it if the block behind the
  // launch cell has gone by then.
  ownerBackPiece_.reset();
  if (const MatchBaseBlock* back = board.GetBackBlock(launch); back != nullptr && back->PieceBase)
    ownerBackPiece_ = back->PieceBase->piece();
  // All three are equal, so Pursuit sees no change of aim until a target sets one.
  targetPosFinal_ = targetPosCurr_ = targetPosPrev_ = Vector2{-1.0f, -1.0f};
  if (gameObject() != nullptr) gameObject()->SetActive(true);
  Advance(HomingBombState::None);
}

HomingBomb::~HomingBomb() = default;

std::optional<MatchTargetBlock> HomingBomb::FindTarget() const {
  if (board_ == nullptr) return std::nullopt;
  // The search is built on first use and again only when the bomb moves to another board.
  if (targets_ == nullptr || targetsBoard_ != board_) {
    targets_ = std::make_unique<BoardTargets>(*board_);
    targetsBoard_ = board_;
  }
  // The launch cell is the one cell ruled out here; assign reuses the vector's storage.
  excluded_.assign(1, ownerPos_);
  return targets_->FindHomingBombTargetBlock(ownerBackPiece_, excluded_);
}

void HomingBomb::AttackTarget(const std::optional<MatchTargetBlock>& candidate) {
  if (!candidate) return;
  MatchBaseBlock* dest = candidate->finalDestBlock();
  if (dest == nullptr || dest->tilePos() == nullptr) return;
  // Already flying to that cell: carrying on keeps the curve and its progress.
  if (destPos_ && *destPos_ == static_cast<const TileCoordinate&>(*dest->tilePos())) return;
  SetupTarget(dest);
  isLanding_ = false;
  // If no block is held after all, the aim is one cell above the bomb.
  SetTargetFinalPos(target_ ? BlockPos(*target_) : Vector2{position_.x, position_.y + 1.0f});
}

// Moves the "targeted" mark from the old block to the new one. The old mark goes first, because if
// both are the same block the reverse order would wipe the new mark. Null drops the target and the
// destination together.
void HomingBomb::SetupTarget(MatchBaseBlock* block) {
  if (MatchBaseBlock* old = target_.get()) {
    old->SetTargetBy(nullptr);
  }
  target_ = block;
  destPos_.reset();
  if (block == nullptr) return;
  if (block->tilePos() != nullptr) destPos_ = TileCoordinate(block->tilePos()->x(), block->tilePos()->y());
  // The launch block stands in as the attacker: a targeted block is one aimed at.
  MatchBaseBlock* attacker = board_ != nullptr ? board_->GetBlock(ownerPos_) : nullptr;
  block->SetTargetBy(attacker != nullptr ? attacker : block);
}

void HomingBomb::SetTargetFinalPos(Vector2 pos) {
  if ((pos - targetPosFinal_).sqrMagnitude() < kSame) return;
  targetPosFinal_ = pos;
  // Zeroed first, so that a single-cell target doesn't inherit the offset of a large one before
  // it. For a 2 by 2 block at (3, 3) with offset (0.5, -0.5) the aim becomes (3.5, 2.5).
  targetPosOffset_ = Vector2{0.0f, 0.0f};
  // A target of several cells is aimed at its centre.
  const MatchBaseBlock* held = target_.get();
  if (held == nullptr || !held->PieceBase || board_ == nullptr || !board_->BlockSetting) return;
  const PuzzlePiece piece = held->PieceBase->piece();
  if (piece.size.x <= 1 && piece.size.y <= 1) return;
  if (const Levels::Chunk* chunk = board_->BlockSetting->FindBySize(piece.blockType, piece.size))
    targetPosOffset_ = chunk->centerOffset;
}

void HomingBomb::SetTargetPos(Vector2 pos) {
  targetPosCurr_ = Vector2{pos.x + targetPosOffset_.x, pos.y + targetPosOffset_.y};
  // With an offset the current aim never equals the final one, so Pursuit calls this every frame.
  // Comparing with the previous aim keeps the curve from starting over each time.
  if ((targetPosCurr_ - targetPosPrev_).sqrMagnitude() < kSame) return;
  targetPosPrev_ = targetPosCurr_;
  OnUpdatedTargetPos();
}

void HomingBomb::OnUpdatedTargetPos() {
  const Vector2 p0 = position_;
  const Vector2 e = targetPosCurr_;
  BulgingFlightPath(p0, e, bootupBaseRoute, bootupRange, controlPoints_);
  // Starts the new curve at its beginning, which also makes isArrived false again. Progress is
  // measured in curve lengths, so at speed 1 a flight takes one second however far the target is.
  timeElapsed = 0.0f;
  // The bomb leans towards where it flies.
  if (Engine::Transform* t = transform())
    Tweening::DOLocalRotate(t, Vector3{0.0f, 0.0f, e.x < p0.x ? 10.0f : -10.0f}, 1.0f, Tweening::RotateMode::Fast,
                            lean_);
}

void HomingBomb::Update() {
  // Stops everything, the launch delay included, as does block selection on the next line.
  if (released_ || isPaused) return;
  if (board_ != nullptr && board_->Current() == MatchThreeState::SelectBlock) return;
  FiniteStateMachineMono<HomingBombState>::Update();
  // The state's update may have blasted and released the bomb, which must then not move any more.
  if (!released_) Move(Engine::Time::deltaTime());
}

void HomingBomb::Move(float deltaTime) {
  // The points are empty from Initial until SetTargetPos draws the first curve, so the bomb holds
  // still until then.
  if (Current == HomingBombState::None || !destPos_ || controlPoints_.size() != 4) return;
  const float speed = Current == HomingBombState::Bootup ? bootupSpeed : pursuitSpeed;
  // Not capped at 1: movingScale can be handed larger values while the bomb waits at its target.
  timeElapsed += deltaTime * speed;
  Place(Bezier(controlPoints_, timeElapsed));
  const float s = movingScale ? movingScale(timeElapsed) : 1.0f;
  if (Engine::Transform* t = transform()) t->SetLocalScale(Vector3{s, s, 1.0f});
}

void HomingBomb::UpdateNone(float deltaTime) {
  delayTime_ -= deltaTime;
  if (delayTime_ > 0.0f) return;
  timeElapsed = 0.0f;
  if (Engine::AudioSource* audio = GetComponent<Engine::AudioSource>()) {
    // Enabled even with sound effects off; only the playing depends on that setting.
    audio->SetEnabled(true);
    const IMatchThreeGame* game = board_ != nullptr ? board_->Game() : nullptr;
    if (game != nullptr && game->IsSFXEnabled()) audio->Play();
  }
  Advance(HomingBombState::Bootup);
}

void HomingBomb::EnterBootup() {
  elapsedTime_ = 0.0f;
  isLanding_ = false;
  Place(CellPos(ownerPos_));
  // If nothing is found the destination stays empty, and Pursuit searches again.
  AttackTarget(FindTarget());
}

void HomingBomb::UpdatePursuit() {
  elapsedTime_ += Engine::Time::deltaTime();
  // Comes before the arrival check: a new curve sets the progress to 0, so a moved target is never
  // taken as reached in the same update.
  if ((targetPosCurr_ - targetPosFinal_).sqrMagnitude() >= kSame) SetTargetPos(targetPosFinal_);
  if (board_ == nullptr) {
    if (isLanding_) Advance(HomingBombState::Landing);
    return;
  }
  MatchThreeBlock* at = targetBlock();
  if (!destPos_ || at == nullptr) {
    // Repeated every update while the board is busy, since its changes may still bring up a
    // target.
    auto next = FindTarget();
    // With nothing to aim at on a settled board the bomb would search forever and hold the round.
    if (!next && board_->Current() == MatchThreeState::Idle) {
      SetupTarget(nullptr);
      Release();
      return;
    }
    AttackTarget(next);
    return;
  }
  if (isArrived()) {
    // A held block that covers the cell is blasted at once, without the checks made on the block
    // beneath.
    const bool cover = target_ && board_->GetCoverBlock(*destPos_) == target_.get();
    if (cover) {
      OnExplosion();
      return;
    }
    // Live means the block still sits on the cell and can be cleared. A live but falling block
    // makes the bomb wait and look again next update; anything else sends it to a new target.
    const bool live = at->tilePos() != nullptr && static_cast<const TileCoordinate&>(*at->tilePos()) == *destPos_ &&
                      at->blockType() != EBlockType::None && at->CurrBlockState != BlockState::Invincible &&
                      !at->delayedClear && at->IsAlive();
    if (live) {
      if (!at->falling) {
        OnExplosion();
        return;
      }
    } else {
      AttackTarget(FindTarget());
    }
  }
  // Follows a target that has moved. If it drops from (2, 4) to (2, 3), the aim changes now and
  // the next update bends the curve from the bomb's current place.
  if (MatchBaseBlock* held = target_.get(); held != nullptr && held->tilePos() != nullptr) {
    destPos_ = TileCoordinate(held->tilePos()->x(), held->tilePos()->y());
    SetTargetFinalPos(BlockPos(*held));
  }
}

// Needs a board and a destination; both callers have checked them.
void HomingBomb::OnExplosion() {
  const TileCoordinate cell = *destPos_;
  MatchThreeBlock* at = board_->GetBlock(cell);
  std::shared_ptr<WrapPuzzlePiece> back =
      ownerBackPiece_ ? std::make_shared<WrapPuzzlePiece>(*ownerBackPiece_) : nullptr;
  IMatchThreeGame* game = board_->Game();
  if (game != nullptr) game->TriggerTutorialEvent(TutorialTriggerType::homingExplosion);
  if (attached_ != EBlockType::None) {
    auto record = std::make_shared<KeyIdPowerTile>(cell, EPowerTileEffectType::Normal, 0.0f);
    record->currBlock = attached_;
    record->targetBlock = at != nullptr ? at->blockType() : EBlockType::None;
    record->targetColor = at != nullptr ? at->ColorType() : EColorType::None;
    record->SecondaryPiece = back;
    board_->ExecutePowerTile(record);
  } else if (board_->IsBlockDestroyableByPowerTile(cell)) {
    // A key is taken again only once the clear has let go of it; if none is free, a new one is
    // made and kept for later landings.
    std::shared_ptr<KeyIdRelevantBlocks> key = blastKeys_.TakeFree();
    if (key) {
      key->Renew(ownerPos_);
    } else {
      key = KeyIdRelevantBlocks::NewKey({}, ownerPos_);
      blastKeys_.Keep(key);
    }
    // Set even when null, so a reused key can't carry the back piece of an earlier landing.
    key->SecondaryPiece = back;
    board_->PendingClearBlock(cell, key, 0.0f, EBlockType::PowerTileHomingBomb, EColorType::None,
                              ParticleEffectType::ParticleEffect_Destroyed, false);
    if (game != nullptr) game->PlayParticleEffect(ParticleEffectType::ParticleEffect_Impact, cell, 0.0f, false);
  }
  // Played for every landing, also when the block could not be destroyed.
  if (game != nullptr) game->PlayParticleEffect(ParticleEffectType::ParticleEffect_ImpactHoming, cell, 0.0f, false);
  board_->ExecuteClearBlocks();
  SetupTarget(nullptr);
  Release();
  // Reads board_ after onReleased has run, so the owner's callback has to keep the bomb alive.
  board_->RequestMatchSequence(false);
}

void HomingBomb::Release() {
  released_ = true;
  isPaused = false;
  if (Engine::AudioSource* audio = GetComponent<Engine::AudioSource>()) audio->SetEnabled(false);
  if (board_ != nullptr) board_->UnregisterDynamicObject(this);
  // Last, because the owner may launch the bomb again from inside the callback, and later resets
  // would spoil the new flight.
  if (onReleased) onReleased(*this);
}

// Gives the block now on the destination cell, which need not be the one held in target_.
MatchThreeBlock* HomingBomb::targetBlock() const {
  return board_ != nullptr && destPos_ ? board_->GetBlock(*destPos_) : nullptr;
}

Vector2 HomingBomb::BlockPos(const MatchBaseBlock& block) const {
  return block.tilePos() != nullptr ? CellPos(*block.tilePos()) : position_;
}

void HomingBomb::Place(Vector2 pos) {
  // Kept even without a transform; aiming and curves work from this value, not from the drawn
  // position.
  position_ = pos;
  Engine::Transform* t = transform();
  if (t == nullptr) return;
  // Drawn where the board draws the cell.
  const Vector3 start = board_ != nullptr ? board_->gridStartPoint() : Vector3{0.0f, 0.0f, 0.0f};
  t->SetPosition(Vector3{start.x + pos.x, start.y + pos.y, start.z});
}

}  // namespace Harrowind::TQV::MatchThree
