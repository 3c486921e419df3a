/*
 * Keeps groups of cell objects and ties them to board blocks. Each member's weak owner leads to
 * the head, and the head's weak list leads back, so a group call may start on a member, go through
 * Owner() and walk Referred(). SetOwner and Add set these two directions separately, and a head is
 * in its own list only if it was added there. Attach links an object to its block; Terminate ends
 * the blocks before DestroyGroup drops the ties.
 */
#include "matchthree/board/blocks/BlockObject.h"

#include <algorithm>

#include "matchthree/board/blocks/MatchBaseBlock.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/board/views/TileController.h"
#include "platform/engine/Transform.h"

namespace Harrowind::TQV::MatchThree {

BlockObject::BlockObject(int32_t x, int32_t y) : TileCoordinate(x, y) { OnCreated(); }

BlockObject::BlockObject(const TileCoordinate& cell) : TileCoordinate(cell.x(), cell.y()) { OnCreated(); }

// The enable_shared_from_this base starts empty, so the copy shares no ownership with the source.
// A copy of a head still has the original as owner, so its own IsOwner() is false.
BlockObject::BlockObject(const BlockObject& other)
    : TileCoordinate(other.x(), other.y()), std::enable_shared_from_this<BlockObject>(), owner(other.owner),
      refers(other.refers) {
  OnCreated();
}

// Returns strong references, so callers can change the list or release blocks while they iterate.
// Expired entries are skipped here but stay in refers, where ReferCount() still counts them.
std::vector<std::shared_ptr<BlockObject>> BlockObject::Referred() const {
  std::vector<std::shared_ptr<BlockObject>> live;
  if (refers)
    for (const auto& w : *refers)
      if (auto m = w.lock()) live.push_back(std::move(m));
  return live;
}

void BlockObject::OnCustomEvent(const std::string&, BlockObject*, std::function<void(bool)>, float) {}

BlockObject* BlockObject::SetOwner(const std::shared_ptr<BlockObject>& newOwner) {
  owner = newOwner;
  return this;
}

bool BlockObject::Add(const std::shared_ptr<BlockObject>& obj) {
  if (!refers) refers.emplace();
  const bool present = std::any_of(refers->begin(), refers->end(), [&](const auto& w) { return w.lock() == obj; });
  if (present) return false;
  refers->push_back(obj);
  return true;
}

bool BlockObject::Remove(const BlockObject* obj) {
  if (!refers) return false;
  const auto it = std::find_if(refers->begin(), refers->end(), [&](const auto& w) { return w.lock().get() == obj; });
  if (it == refers->end()) return false;
  refers->erase(it);
  return true;
}

void BlockObject::Clean(bool root) {
  (void)root;
  // Only the head walks the list; members it owns do not walk further. This must come before the
  // resets below, which erase the owner and list it relies on.
  if (IsOwner() && refers) {
    for (const auto& member : Referred())
      if (member.get() != this) member->Clean(false);
  }
  owner.reset();
  refers.reset();
}

void BlockObject::DestroyGroup() {
  std::shared_ptr<BlockObject> head = Owner();
  if (!head) return;
  if (head->refers) {
    const auto members = head->Referred();
    head->refers.reset();
    for (const auto& member : members) member->owner.reset();
  }
  // An owner is left here when the loop above did not clear this object's own, as for a head
  // missing from its own list; that ends its ownership of itself.
  if (std::shared_ptr<BlockObject> still = Owner()) still->SetOwner(nullptr);
}

std::unique_ptr<TileCoordinate> BlockObject::Clone() const { return std::make_unique<BlockObject>(*this); }

IBlockTakeDamage* BlockObject::GetInterfaceTakeDamage() {
  if (owner.expired()) return nullptr;
  return dynamic_cast<IBlockTakeDamage*>(this);
}

std::shared_ptr<BlockObject> BlockObject::FindReferObject(const TileCoordinate& pos) const {
  for (const auto& member : Referred())
    if (*member == pos) return member;
  return nullptr;
}

BlockObjectPiece::BlockObjectPiece(int32_t x, int32_t y) : BlockObject(x, y) {}
BlockObjectPiece::BlockObjectPiece(int32_t x, int32_t y, const PuzzlePiece& piece) : BlockObject(x, y), blockData(piece) {}
BlockObjectPiece::BlockObjectPiece(int32_t x, int32_t y, EBlockType type)
    : BlockObject(x, y), blockData(type, 0, EColorType::None, ETagType::None, 0, 0) {}
BlockObjectPiece::BlockObjectPiece(const BlockObject& cell, EBlockType type)
    : BlockObject(cell), blockData(type, 0, EColorType::None, ETagType::None, 0, 0) {}
BlockObjectPiece::BlockObjectPiece(const BlockObject& cell, const PuzzlePiece& piece) : BlockObject(cell), blockData(piece) {}

// Size, number, tag and extra data keep their old values.
void BlockObjectPiece::SetBlockType(EBlockType type) {
  blockData.blockType = type;
  blockData.colorType = EColorType::None;
}

void BlockObjectPiece::SetBlockType(EBlockType type, Vector2Int pieceSize, int32_t number, ETagType tagType,
                                    EColorType colorType, const std::optional<ExtraBytes>& extra) {
  blockData.blockType = type;
  blockData.size = pieceSize;
  blockData.number = number;
  blockData.tagType = tagType;
  blockData.colorType = colorType;
  blockData.PutExtra(extra);
}

int32_t BlockObjectPiece::Marshal(ByteList& builder) const {
  const int32_t cell = TileCoordinate::Marshal(builder);
  return cell + blockData.Marshal(builder);
}

// The piece starts where the cell ended: with idx 10 and a two-byte cell, it is read from 12. The
// result is the bytes used by both, not the next index.
int32_t BlockObjectPiece::Unmarshal(ByteSpan bytes, int32_t idx) {
  const int32_t cell = TileCoordinate::Unmarshal(bytes, idx);
  return cell + blockData.Unmarshal(bytes, idx + cell);
}

WrapPuzzlePiece* BlockObjectLinked::pieceBase() const {
  MatchBaseBlock* block = MatchBlock.get();
  return block ? block->PieceBase.get() : nullptr;
}

bool BlockObjectLinked::IsEmptyReferred() const {
  std::shared_ptr<BlockObject> head = Owner();
  return !head || head->ReferCount() == 0;
}

bool BlockObjectLinked::TakeDamage(DamageType, const std::shared_ptr<KeyId>&, float, EBlockType) { return false; }

bool BlockObjectLinked::TakeDamageWithChild(BlockObjectLinked*, DamageType, const std::shared_ptr<KeyId>&, float,
                                            EBlockType) {
  return false;
}

// Both directions of the link are set before OnAttach runs. The object must already be held by a
// shared_ptr, or shared_from_this fails.
void BlockObjectLinked::Attach(MatchBaseBlock* block) {
  if (block == nullptr) return;
  MatchBlock = block;
  block->SetBlockObject(shared_from_this());
  OnAttach(block);
}

void BlockObjectLinked::TerminateBlock(float delayTime) {
  MatchBaseBlock* block = MatchBlock.get();
  if (block == nullptr) return;
  // The block may hold the only reference to this object.
  const auto keep = shared_from_this();
  block->Terminate(delayTime);
  // The copy is cut down to a plain BlockObject, so the block keeps its cell but no longer reaches
  // the linked object.
  block->SetBlockObject(std::make_shared<BlockObject>(static_cast<const BlockObject&>(*this)));
}

// Does nothing unless obj is a live entry in the group's list. The strong reference keeps the
// member alive after the list and its block let go of it.
void BlockObjectLinked::DestroyMemberObject(const BlockObject* obj, float delayTime) {
  std::shared_ptr<BlockObject> head = Owner();
  if (!head || obj == nullptr) return;
  const auto members = head->Referred();
  const auto it = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.get() == obj; });
  if (it == members.end()) return;
  const std::shared_ptr<BlockObject> member = *it;
  head->Remove(obj);
  if (auto* linked = dynamic_cast<BlockObjectLinked*>(member.get())) linked->TerminateBlock(delayTime);
}

// With live members listed, the head's own block ends only if the head is among them; with none,
// the head's block ends alone. DestroyGroup runs last because it clears the head's MatchBlock,
// without which TerminateBlock returns at once.
void BlockObjectLinked::Terminate(float delayTime) {
  const auto keep = shared_from_this();
  std::shared_ptr<BlockObject> head = Owner();
  if (!head) return;
  const auto members = head->Referred();
  if (!members.empty()) {
    for (const auto& member : members)
      if (auto* linked = dynamic_cast<BlockObjectLinked*>(member.get())) linked->TerminateBlock(delayTime);
  } else if (auto* linkedHead = dynamic_cast<BlockObjectLinked*>(head.get())) {
    linkedHead->TerminateBlock(delayTime);
  }
  head->DestroyGroup();
}

void BlockObjectLinked::OnUpdatedBlock(EBlockType type) {
  (void)type;
  MatchBaseBlock* block = MatchBlock.get();
  if (block == nullptr || owner.expired() || !block->blockController) return;
  TileController* view = block->blockController->Owner();
  if (view == nullptr) return;
  const int32_t tag = static_cast<int32_t>(blockData.tagType);
  // A head with tag 5 to 8 skips the centring. For example, a head with tag 2 is centred and
  // turned by 90, one with tag 8 is only turned by 90, and a non-head is centred and set upright
  // whatever its tag.
  if (!IsOwner() || tag < 5 || tag > 8) {
    view->UpdateCenterPosition(blockData.size);
    if (!IsOwner()) {
      view->UpdateRotation(0.0f);
      view->UpdateReverse(false);
      return;
    }
  }
  switch (tag) {
    case 6:
      view->UpdateRotation(-90.0f);
      break;
    case 8:
    case 2:
      view->UpdateRotation(90.0f);
      break;
    case 7:
      view->UpdateRotation(180.0f);
      break;
    case 4:
      view->UpdateReverse(true);
      break;
    default:
      break;
  }
}

void BlockObjectLinked::Clean(bool root) {
  BlockObject::Clean(root);
  // With root true the block link stays. Members cleaned by their head are detached, and by then
  // their owner and list are already gone.
  if (!root) {
    OnDetatach(MatchBlock.get());
    MatchBlock = nullptr;
  }
}

// The base clears the members' owners directly, without calling this override on them, so only the
// object it is called on gets its view scale back to 1 and loses its link.
void BlockObjectLinked::DestroyGroup() {
  BlockObject::DestroyGroup();
  if (MatchBaseBlock* block = MatchBlock.get()) {
    if (block->blockController)
      if (TileController* view = block->blockController->Owner()) view->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  MatchBlock = nullptr;
}

}  // namespace Harrowind::TQV::MatchThree
