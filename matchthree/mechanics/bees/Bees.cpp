/*
 * Moves a bees block to another cell in two states. Initial registers the hop with the board and
 * enters Moving, which recolours the cell left behind, lays the path and starts the target's
 * change into a bees block. Update then advances the flight each frame until its time is up and
 * enters Landing, which unregisters the hop and hands the object back. StartBeesHops chooses which
 * blocks hop and where, and leaves the launch to its callback.
 */
#include "matchthree/mechanics/bees/Bees.h"

#include <cmath>
#include <memory>

#include "foundation/data/Facade.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/mechanics/homing/FlightPath.h"
#include "matchthree/mechanics/targets/BoardTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Only entering a state does anything here; the frame work of the flight is in Bees::Update.
class BeesNode : public Utilities::FiniteStateNode<BeesState> {
 public:
  BeesNode(BeesState state, std::function<void()> enter) : FiniteStateNode(state), enter_(std::move(enter)) {}
  void OnEnter() override {
    if (enter_) enter_();
  }
  void OnLeave() override {}
  void OnUpdate() override {}
  void OnReset() override {}

 private:
  std::function<void()> enter_;
};

Vector2 CellPos(const TileCoordinate& cell) { return {static_cast<float>(cell.x()), static_cast<float>(cell.y())}; }

// The point at progress t in [0, 1] along the straight segments through the points.
Vector2 AlongSegments(const std::vector<Vector2>& p, float t) {
  std::vector<float> lengths;
  float total = 0.0f;
  for (size_t i = 1; i < p.size(); ++i) {
    lengths.push_back(Vector2::Distance(p[i - 1], p[i]));
    total += lengths.back();
  }
  // Also covers a path whose points all coincide, which would have no length to divide by. The
  // list must not be empty.
  if (total <= 0.0f || t >= 1.0f) return p.back();
  float along = std::max(0.0f, t) * total;
  for (size_t i = 1; i < p.size(); ++i) {
    const float len = lengths[i - 1];
    // Through (0,0), (3,0), (3,4) at t = 0.5 the way is 3.5 of 7: the first segment uses up 3, and
    // 0.5 / 4 = 0.125 of the second gives (3, 0.5). The length test keeps repeated points from
    // dividing by zero.
    if (along <= len && len > 0.0f) {
      const float f = along / len;
      return {p[i - 1].x + (p[i].x - p[i - 1].x) * f, p[i - 1].y + (p[i].y - p[i - 1].y) * f};
    }
    along -= len;
  }
  // Reached when rounding leaves a little distance over after the last segment.
  return p.back();
}

}  // namespace

Bees::Bees() {
  Register(std::make_shared<BeesNode>(BeesState::Moving, [this] { StartMoving(); }));
  Register(std::make_shared<BeesNode>(BeesState::Landing, [this] { OnLanding(); }));
}

void Bees::Initial(MatchThreeBoard& board, const TileCoordinate& owner, MatchThreeBlock& target, float delay) {
  board_ = &board;
  ownerPos_ = owner;
  // Only the coordinate is kept, and the block is looked up again when needed. The target must
  // have a tile position.
  targetPos_ = TileCoordinate(target.tilePos()->x(), target.tilePos()->y());
  delayTime_ = delay;
  // The object can be used again after a hop, so the state of the previous flight is cleared
  // before the new one starts.
  released_ = false;
  controlPoints_.clear();
  Place(board.GetBlock(owner) != nullptr ? CellPos(owner) : Vector2{0.0f, 0.0f});
  board.RegisterDyanmicObject(this);
  ownerBackPiece_.reset();
  if (const MatchBaseBlock* back = board.GetBackBlock(owner); back != nullptr && back->PieceBase)
    ownerBackPiece_ = back->PieceBase->piece();
  if (gameObject() != nullptr) gameObject()->SetActive(true);
  Advance(BeesState::Moving);
  board.ChangeState(MatchThreeState::Idle);
}

void Bees::StartMoving() {
  if (board_ == nullptr) return;
  MatchThreeBlock* target = board_->GetBlock(targetPos_);
  // The colour has to be read before OnUpdatedTargetPos sets the target to change into a
  // colourless bees block.
  const EColorType colour = target != nullptr ? target->ColorType() : EColorType::None;
  if (MatchThreeBlock* left = board_->GetBlock(ownerPos_)) left->AlterBlock(EBlockType::RegularTile, colour, 0.0f);
  OnUpdatedTargetPos(CellPos(targetPos_));
}

void Bees::OnUpdatedTargetPos(Vector2 end) {
  // The path starts at the present position, so Initial must have placed the bees first.
  BulgingFlightPath(position_, end, bootupBaseRoute, bootupRange, controlPoints_);
  elapsed_ = 0.0f;
  duration_ = Engine::Random::Range(0.5f, 1.0f);
  // The new bees block is in place when the flight ends.
  if (MatchThreeBlock* target = board_->GetBlock(targetPos_))
    target->AlterBlock(EBlockType::Bees, EColorType::None, duration_);
}

void Bees::Update() {
  if (released_ || Current != BeesState::Moving || controlPoints_.empty()) return;
  elapsed_ += Engine::Time::deltaTime();
  // A frame that oversteps the end does no harm: 0.82 s of a 0.8 s flight gives a progress above
  // 1, which is the last point.
  Place(AlongSegments(controlPoints_, duration_ > 0.0f ? elapsed_ / duration_ : 1.0f));
  if (elapsed_ >= duration_) Advance(BeesState::Landing);
}

void Bees::OnLanding() {
  released_ = true;
  if (board_ != nullptr) {
    // Unregistering comes before the count, or this hop would count itself and the board would
    // never be sent back to checking.
    board_->UnregisterDynamicObject(this);
    // The last hop of the turn to land lets the board look for matches again.
    if (board_->GetCountDynamicObject(DynamicObjectKind::Bees) == 0) board_->ChangeState(MatchThreeState::CheckMatches);
  }
  // Comes last because the owner may take the object back in this call.
  if (onReleased) onReleased(*this);
}

void Bees::Place(Vector2 pos) {
  position_ = pos;
  if (Engine::Transform* t = transform()) t->SetLocalPosition(Vector3{pos.x, pos.y, 0.0f});
}

void StartBeesHops(MatchThreeBoard& board,
                   const std::function<void(const TileCoordinate& owner, MatchThreeBlock& target)>& hop) {
  std::vector<MatchThreeBlock*> bees;
  for (MatchThreeBlock* block : board.BlockGridAll())
    if (block->IsAlive() && block->blockType() == EBlockType::Bees && !block->IsAlterBlock()) bees.push_back(block);
  if (bees.empty()) return;
  std::vector<MatchThreeBlock*> cells = BoardTargets(board).FetchBlocksForDeploy();
  // With 3 bees and 2 cells none of them hops, and new marks stay set for a later turn.
  if (cells.size() < bees.size()) return;
  Utilities::Facade::Shuffle(cells);
  size_t next = 0;
  for (MatchThreeBlock* block : bees) {
    // A new block uses up no cell, since next advances only when a hop is made. There are never
    // more hops than bees, so the index stays within cells.
    if (block->isNewlySpawn) {
      block->isNewlySpawn = false;
      continue;
    }
    if (hop && block->tilePos() != nullptr)
      hop(TileCoordinate(block->tilePos()->x(), block->tilePos()->y()), *cells[next++]);
  }
}

}  // namespace Harrowind::TQV::MatchThree
