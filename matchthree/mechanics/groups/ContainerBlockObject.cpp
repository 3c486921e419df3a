/*
 * Keeps child blocks by cell on the head object and pairs a hit on a child with a hit on the
 * head's own board block. AddChild fills both lists and sets the head's number. After that, hits
 * arrive through TakeDamageWithChild when a cell is hit directly, or through AttemptDamageNextTo
 * when a match lands beside it. Both run DamgeOnChild first and DamageOnOwner second. The key and
 * cells noted by AttemptDamageNextTo link the two routes, so one match does not cost a child two
 * levels.
 */
#include "matchthree/mechanics/groups/ContainerBlockObject.h"

#include <algorithm>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/TaskInfo.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/mechanics/layers/ChildBlock.h"
#include "platform/engine/Debug.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {

ContainerBlockObject::ContainerBlockObject(int32_t x, int32_t y, const PuzzlePiece& piece)
    : GroupBlockObject(x, y, piece) {
  children.reserve(4);
  pieces.reserve(4);
}

ChildBlock* ContainerBlockObject::ChildAt(const TileCoordinate& cell) const {
  for (const auto& [at, child] : children)
    if (at == cell) return child.get();
  return nullptr;
}

const PuzzlePiece* ContainerBlockObject::PieceAt(const TileCoordinate& cell) const {
  for (const auto& [at, piece] : pieces)
    if (at == cell) return &piece;
  return nullptr;
}

// Needs the owner to have referenced members: a container whose members are gone too does not
// count as broken here.
bool ContainerBlockObject::EmptyWithMembers() const {
  const std::shared_ptr<BlockObject> head = Owner();
  return children.empty() && head && head->ReferCount() > 0;
}

// Rejects a null child, one without a position or piece, and a second child for a taken cell,
// leaving the lists and the head's number as they were. The container must already be held by a
// shared_ptr, because shared_from_this makes it the owner of the child's position.
void ContainerBlockObject::AddChild(ChildBlock* child) {
  if (child == nullptr || child->tilePos() == nullptr || !child->PieceBase) return;
  const TileCoordinate cell(child->tilePos()->x(), child->tilePos()->y());
  if (ChildAt(cell) != nullptr) return;
  const PuzzlePiece piece = child->PieceBase->value();
  children.emplace_back(cell, child);
  pieces.emplace_back(cell, piece);
  child->tilePos()->SetOwner(shared_from_this());
  Engine::Debug::Log(System::Format("<color=green>AddChild!! {0} {1},{2},{3}</color>", cell.ToString(),
                                    piece.blockType, piece.colorType, piece.number));
  // The head breaks exactly when the last level of the last child goes.
  int32_t levels = 0;
  // A child of number 0 still takes one hit to destroy, so it counts as 1: children of 0, 2 and 3
  // give the head 1 + 2 + 3 = 6. The sum is taken afresh for each added child, from the children's
  // current numbers.
  for (const auto& entry : children)
    if (ChildBlock* c = entry.second.get(); c && c->PieceBase) levels += std::max(c->PieceBase->piece().number, 1);
  if (WrapPuzzlePiece* base = pieceBase()) base->UpdateNumber(levels);
}

bool ContainerBlockObject::TakeDamageWithChild(BlockObjectLinked* child, DamageType, const std::shared_ptr<KeyId>& key,
                                               float delayTime, EBlockType damageType) {
  if (EmptyWithMembers()) return true;
  // A cell already hit from beside with this key is refused before the child or the head is
  // touched; another key, or another cell under the same key, goes on.
  if (child != nullptr && key && key->id == nextToKeyId &&
      std::find(nextToCells.begin(), nextToCells.end(), TileCoordinate(child->x(), child->y())) != nextToCells.end())
    return false;
  if (child == nullptr || ChildAt(*child) == nullptr ||
      !DamgeOnChild(child, DamageType::Cleared, key, delayTime, damageType))
    return false;
  // Reached only after the child took its hit, which keeps the head's count in step with the
  // children's levels. The result is dropped, since the container counts as broken by its empty
  // child list.
  DamageOnOwner(DamageType::Cleared, key, delayTime, EBlockType::RegularTile);
  return children.empty();
}

bool ContainerBlockObject::DamageOnOwner(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                                         EBlockType damageType) {
  MatchBaseBlock* block = MatchBlock.get();
  return block != nullptr && block->TakeDamage(type, key, delayTime, damageType);
}

// Only the position of the passed object matters: the child is looked up by that cell. True means
// that a child was hit, whether or not it survived.
bool ContainerBlockObject::DamgeOnChild(const BlockObject* child, DamageType type, const std::shared_ptr<KeyId>& key,
                                        float delayTime, EBlockType damageType) {
  if (child == nullptr) return false;
  const TileCoordinate cell(child->x(), child->y());
  ChildBlock* target = ChildAt(cell);
  if (target == nullptr) return false;
  Engine::Debug::Log(System::Format("<color=red>Damage!! id[ {0} ] {1},{2}</color>",
                                    key ? std::to_string(key->id) : std::string(), cell.ToString(), delayTime));
  if (auto* mid = dynamic_cast<MatchThreeBlock*>(MatchBlock.get())) mid->SetCustomAnimation(delayTime);
  if (!target->TakeDamage(type, key, delayTime, damageType)) return true;
  // The entry goes at once while the block leaves the board delayTime later, so a further hit
  // during the delay finds no child on the cell. The task captures the board and the cell but not
  // the container, and does nothing if the board is gone by then.
  std::erase_if(children, [&](const auto& entry) { return entry.first == cell; });
  target->Terminate(delayTime);
  Engine::Ref<MatchThreeBoard> board = target->board;
  target->AddTimedTask(TaskInfo::Create(delayTime, [board, cell](TaskInfo&) {
    if (MatchThreeBoard* b = board.get()) b->RemoveChildBlock(cell);
  }));
  return true;
}

std::optional<TileCoordinate> ContainerBlockObject::FindTargetInside(const TileCoordinate& dest,
                                                                     const MatchThreeBlock*,
                                                                     const std::shared_ptr<KeyId>&) {
  if (ChildAt(dest) == nullptr) return std::nullopt;
  return dest;
}

bool ContainerBlockObject::AttemptDamageNextTo(int32_t x, int32_t y, const MatchThreeBlock* src,
                                               const std::shared_ptr<KeyId>& key, float delayTime) {
  // A member has no say of its own: the head holds the children, so the question goes there.
  if (!IsOwner()) {
    GroupBlockObject* head = Head();
    return head != nullptr && head->AttemptDamageNextTo(x, y, src, key, delayTime);
  }
  const std::optional<TileCoordinate> target = FindTargetInside(TileCoordinate(x, y), src, key);
  if (!target) return false;
  // The chosen cell may differ from (x, y), because an override of FindTargetInside can pick any
  // child; the member is therefore looked up by the target.
  const std::shared_ptr<BlockObject> member = FindReferObject(*target);
  if (dynamic_cast<GroupBlockObject*>(member.get()) == nullptr ||
      !DamgeOnChild(member.get(), DamageType::Cleared, key, delayTime, EBlockType::RegularTile))
    return false;
  if (key) {
    // Cells add up under one key and are dropped when another arrives: key 7 on two cells keeps
    // both, then key 8 starts over with its own cell. Without a key nothing is noted.
    if (key->id != nextToKeyId) nextToCells.clear();
    nextToKeyId = key->id;
    nextToCells.push_back(*target);
  }
  DamageOnOwner(DamageType::Cleared, key, delayTime, EBlockType::RegularTile);
  return true;
}

}  // namespace Harrowind::TQV::MatchThree
