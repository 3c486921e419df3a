/*
 * Routes hits and questions from the members of a group to its head. A member's TakeDamage finds
 * the head through Owner and calls TakeDamageWithChild on it, which subclasses override; buried
 * groups instead lose one member per hit. AttemptDamageNextTo answers for matches beside the
 * group. IsSameKey holds the state shared by the once-per-key rules, and it records as it
 * compares, so asking it twice with one key gives different answers the first time and the second.
 */
#include "matchthree/mechanics/groups/GroupBlockObject.h"

#include <algorithm>

#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {

GroupBlockObject::GroupBlockObject(int32_t x, int32_t y) : BlockObjectLinked(x, y) {}

GroupBlockObject::GroupBlockObject(int32_t x, int32_t y, const PuzzlePiece& piece) : BlockObjectLinked(x, y, piece) {}

GroupBlockObject::GroupBlockObject(int32_t x, int32_t y, const PuzzlePiece& piece, bool singleTargetMode)
    : BlockObjectLinked(x, y, piece), isSingleTargetMode(singleTargetMode) {}

GroupBlockObject::GroupBlockObject(int32_t x, int32_t y, const PuzzlePiece& piece,
                                   const std::shared_ptr<BlockObject>& owner)
    : BlockObjectLinked(x, y, piece) {
  SetOwner(owner);
}

GroupBlockObject::GroupBlockObject(int32_t x, int32_t y, Vector2Int size, EBlockType blockType, EColorType colorType,
                                   int32_t number, ETagType tagType, const std::optional<ExtraBytes>& extra)
    : BlockObjectLinked(x, y) {
  // SetBlockType takes number and tag ahead of the colour, unlike this constructor's own
  // parameters.
  SetBlockType(blockType, size, number, tagType, colorType, extra);
}

bool GroupBlockObject::Add(const std::shared_ptr<BlockObject>& obj) {
  if (!obj || !BlockObject::Add(obj)) return false;
  // Comes after the base accepted the object, so a refused one keeps its former owner. The group
  // must be held by a shared_ptr by now.
  obj->SetOwner(shared_from_this());
  return true;
}

void GroupBlockObject::Clean(bool root) {
  BlockObjectLinked::Clean(root);
  // With the last key forgotten, the next real key counts as a new hit.
  lastKeyId = -1;
}

// The block's own type value is overwritten here: of a 2 x 2 beehive's four cells, the head's
// keeps Beehive and the other three become Invisible. A block without a property counts as no
// path.
void GroupBlockObject::OnAttach(MatchBaseBlock* block) {
  if (block == nullptr) return;
  const TileData::Data* property = block->PieceBase ? block->PieceBase->property() : nullptr;
  const bool path = property != nullptr && property->IsPathType();
  block->SetBlockTypeValue(path || IsOwner() ? blockType() : EBlockType::Invisible);
}

GroupBlockObject* GroupBlockObject::Head() const { return dynamic_cast<GroupBlockObject*>(Owner().get()); }

// A null key reads as -1, the same value as a group without a recorded key, so the two compare
// equal.
bool GroupBlockObject::IsSameKey(const std::shared_ptr<KeyId>& key) {
  const int32_t id = key ? key->id : -1;
  if (id == lastKeyId) return true;
  lastKeyId = id;
  return false;
}

bool GroupBlockObject::TakeDamage(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                                  EBlockType damageType) {
  // The local pointer keeps the head alive while this member is removed from it below.
  const std::shared_ptr<BlockObject> head = Owner();
  auto* group = dynamic_cast<GroupBlockObject*>(head.get());
  if (group == nullptr || type == DamageType::Transformed) return false;
  if (!MatchBlockHelper::IsHiddenType(group->blockType()))
    return group->TakeDamageWithChild(this, type, key, delayTime, damageType);
  // Buried under the tiles: the object breaks once every cell of it was uncovered.
  group->Remove(this);
  // For two buried cells, the first uncovering leaves one member and returns false; the second
  // leaves none, and only then is the head's block hit.
  if (group->ReferCount() > 0) return false;
  if (MatchBaseBlock* block = group->MatchBlock.get()) block->TakeDamage(type, key, delayTime, damageType);
  return true;
}

// Which member was hit makes no difference here. A repeated key is refused only in single-target
// mode; otherwise two cells under one blast cost two levels.
bool GroupBlockObject::TakeDamageWithChild(BlockObjectLinked*, DamageType type, const std::shared_ptr<KeyId>& key,
                                           float delayTime, EBlockType damageType) {
  if (isSingleTargetMode && IsSameKey(key)) return false;
  MatchBaseBlock* block = MatchBlock.get();
  return block != nullptr && block->TakeDamage(type, key, delayTime, damageType);
}

bool GroupBlockObject::AttemptDamageNextTo(int32_t x, int32_t y, const MatchThreeBlock* src,
                                           const std::shared_ptr<KeyId>& key, float delayTime) {
  MatchBaseBlock* block = MatchBlock.get();
  const TileData::Data* property = block && block->PieceBase ? block->PieceBase->property() : nullptr;
  if (property != nullptr && property->IsColorBlock()) {
    // A colour block's tag names the colour that breaks it.
    return src != nullptr && System::Enum::ToString(block->PieceBase->piece().tagType) == System::Enum::ToString(src->ColorType());
  }
  if (!IsOwner()) {
    GroupBlockObject* head = Head();
    return head != nullptr && head->AttemptDamageNextTo(x, y, src, key, delayTime);
  }
  // Without a property there is nothing to shield the group, so the board may go on.
  if (property == nullptr) return true;
  return !property->IsShieldNormalDamage();
}

bool GroupBlockObject::TryTarget(const std::shared_ptr<KeyId>& key) { return !IsSameKey(key); }

// The type is held both by this object and by the piece of its block, and the two must agree; the
// piece is skipped when there is none.
void GroupBlockObject::SetEBlockType(EBlockType type) {
  SetBlockType(type);
  if (WrapPuzzlePiece* piece = pieceBase()) piece->UpdateBlock(type);
}

}  // namespace Harrowind::TQV::MatchThree
