#pragma once
// The cell object every board block stands on, and the base of the obstacles that span several
// cells: a group has one head (its own owner) that keeps the members referring to it, and every
// member is linked to the board block of its cell. Damage on any member is resolved by the head;
// terminating the head ends the whole group. Cell objects are always held by shared_ptr; owner and
// member links are weak, so a group never keeps itself alive.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matchthree/board/blocks/IBlockTakeDamage.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class MatchBaseBlock;

class BlockObject : public TileCoordinate, public std::enable_shared_from_this<BlockObject> {
 public:
  using Members = std::vector<std::weak_ptr<BlockObject>>;

  BlockObject(int32_t x, int32_t y);
  explicit BlockObject(const TileCoordinate& cell);
  // Cell and owner, and a copy of the other's member list when it has one.
  BlockObject(const BlockObject& other);
  BlockObject& operator=(const BlockObject&) = delete;
  ~BlockObject() override = default;

  std::weak_ptr<BlockObject> owner;
  std::optional<Members> refers;

  std::shared_ptr<BlockObject> Owner() const { return owner.lock(); }
  int32_t ReferCount() const { return refers ? static_cast<int32_t>(refers->size()) : 0; }
  bool IsOwner() const { return Owner().get() == this; }
  // The live members, in order.
  std::vector<std::shared_ptr<BlockObject>> Referred() const;

  // A named request from another cell object of the group (a pipe asking its hydrant to check its
  // connections); callback hears the outcome.
  virtual void OnCustomEvent(const std::string& eventName, BlockObject* param, std::function<void(bool)> callback,
                             float delayTime);
  virtual void OnCreated() {}
  virtual BlockObject* SetOwner(const std::shared_ptr<BlockObject>& newOwner);
  // False when obj is already a member.
  virtual bool Add(const std::shared_ptr<BlockObject>& obj);
  // False without a member list or when obj is not in it.
  virtual bool Remove(const BlockObject* obj);
  virtual void Clean(bool root);
  virtual void DestroyGroup();
  virtual void Release() {}

  // The object as a T, or null.
  template <typename T>
  T* Cast() {
    return dynamic_cast<T*>(this);
  }
  template <typename T>
  static T* Cast(BlockObject* obj) {
    return dynamic_cast<T*>(obj);
  }
  // A new T built by T's copy constructor from this object.
  template <typename T>
  std::shared_ptr<T> CloneAs() const {
    return std::make_shared<T>(static_cast<const T&>(*this));
  }
  std::unique_ptr<TileCoordinate> Clone() const override;

  // The object as a damage receiver when it belongs to a group and can take damage; else null,
  // and the caller damages the board block itself.
  IBlockTakeDamage* GetInterfaceTakeDamage();
  std::shared_ptr<BlockObject> FindReferObject(const TileCoordinate& pos) const;
};

class BlockObjectPiece : public BlockObject {
 public:
  PuzzlePiece blockData;

  BlockObjectPiece(int32_t x, int32_t y);
  BlockObjectPiece(int32_t x, int32_t y, const PuzzlePiece& piece);
  BlockObjectPiece(int32_t x, int32_t y, EBlockType type);
  BlockObjectPiece(const BlockObjectPiece& other) = default;
  BlockObjectPiece(const BlockObject& cell, EBlockType type);
  BlockObjectPiece(const BlockObject& cell, const PuzzlePiece& piece);

  virtual EBlockType blockType() const { return blockData.blockType; }
  EColorType colorType() const { return blockData.colorType; }
  Vector2Int size() const { return blockData.size; }
  PuzzlePiece piece() const { return blockData; }

  void SetBlockType(EBlockType type);
  void ForceChangeBlockType(EBlockType type) { SetBlockType(type); }
  void SetBlockType(EBlockType type, Vector2Int pieceSize, int32_t number, ETagType tagType, EColorType colorType,
                    const std::optional<ExtraBytes>& extra);
  void UpdatePuzzlePiece(const PuzzlePiece& piece) { blockData = piece; }

  // The cell (two bytes) and the piece's 12-byte marshal form.
  int32_t Marshal(ByteList& builder) const override;
  int32_t Unmarshal(ByteSpan bytes, int32_t idx) override;
};

class WrapPuzzlePiece;

class BlockObjectLinked : public BlockObjectPiece, public IBlockTakeDamage {
 public:
  using BlockObjectPiece::BlockObjectPiece;
  BlockObjectLinked(const BlockObjectLinked& other) = default;

  Engine::Ref<MatchBaseBlock> MatchBlock;

  // The linked block's piece; null when unlinked.
  WrapPuzzlePiece* pieceBase() const;
  bool IsEmptyReferred() const;

  EBlockType blockType() const override { return blockData.blockType; }
  bool TakeDamage(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                  EBlockType damageType) override;
  void Terminate(float delayTime) override;

  virtual void OnAttach(MatchBaseBlock* block) { (void)block; }
  virtual void OnDetatach(MatchBaseBlock* block) { (void)block; }
  virtual bool TakeDamageWithChild(BlockObjectLinked* child, DamageType type, const std::shared_ptr<KeyId>& key,
                                   float delayTime, EBlockType damageType);
  // Orients the linked block's view for the group's piece.
  virtual void OnUpdatedBlock(EBlockType type);

  void Attach(MatchBaseBlock* block);
  void TerminateBlock(float delayTime);
  void DestroyMemberObject(const BlockObject* obj, float delayTime);

  void Clean(bool root) override;
  void DestroyGroup() override;
};

}  // namespace Harrowind::TQV::MatchThree
