#pragma once
// A group that holds child blocks inside its cells (a bed frame's slots, a box's items): a hit on
// the container destroys its children one at a time, and the head's number, the sum of the
// children's, counts down with them.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "matchthree/mechanics/groups/GroupBlockObject.h"

namespace Harrowind::TQV::MatchThree {

class ChildBlock;

class ContainerBlockObject : public GroupBlockObject {
 public:
  ContainerBlockObject(int32_t x, int32_t y, const PuzzlePiece& piece);
  ContainerBlockObject(const ContainerBlockObject& other) = default;

  // By cell, in the order added; a cell holds at most one child.
  std::vector<std::pair<TileCoordinate, Engine::Ref<ChildBlock>>> children;
  // The piece each child had when it was added; kept when the child goes.
  std::vector<std::pair<TileCoordinate, PuzzlePiece>> pieces;

  virtual void AddChild(ChildBlock* child);
  bool TakeDamageWithChild(BlockObjectLinked* child, DamageType type, const std::shared_ptr<KeyId>& key,
                           float delayTime, EBlockType damageType) override;
  // The head's block takes the hit; true when it broke.
  virtual bool DamageOnOwner(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                             EBlockType damageType);
  // The child on the member's cell takes the hit; false when there is none.
  bool DamgeOnChild(const BlockObject* child, DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                    EBlockType damageType);
  // The cell of the child a match from src hits; nothing when none.
  virtual std::optional<TileCoordinate> FindTargetInside(const TileCoordinate& dest, const MatchThreeBlock* src,
                                                         const std::shared_ptr<KeyId>& key);
  bool AttemptDamageNextTo(int32_t x, int32_t y, const MatchThreeBlock* src, const std::shared_ptr<KeyId>& key,
                           float delayTime) override;

  ChildBlock* ChildAt(const TileCoordinate& cell) const;
  const PuzzlePiece* PieceAt(const TileCoordinate& cell) const;
  int32_t ChildCount() const { return static_cast<int32_t>(children.size()); }

 protected:
  // With no children left while members remain, a hit still counts as breaking the container.
  bool EmptyWithMembers() const;

 private:
  // The cells a match next to the container hit with this key: the board's own clear of such a
  // cell, which follows with the same key, must not hit its child a second time.
  int32_t nextToKeyId = -1;
  std::vector<TileCoordinate> nextToCells;
};

}  // namespace Harrowind::TQV::MatchThree
