#pragma once
// The head or member of an obstacle that spans several cells. A hit on any member goes to the
// head, which passes it to its own board block, so the whole obstacle counts down one number per
// hit; a single-target group (the beehive) takes one hit per damage key.
#include <cstdint>
#include <memory>
#include <optional>

#include "matchthree/board/blocks/BlockObject.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlock;

class GroupBlockObject : public BlockObjectLinked {
 public:
  GroupBlockObject(int32_t x, int32_t y);
  GroupBlockObject(int32_t x, int32_t y, const PuzzlePiece& piece);
  GroupBlockObject(int32_t x, int32_t y, const PuzzlePiece& piece, bool singleTargetMode);
  GroupBlockObject(int32_t x, int32_t y, const PuzzlePiece& piece, const std::shared_ptr<BlockObject>& owner);
  GroupBlockObject(int32_t x, int32_t y, Vector2Int size, EBlockType blockType, EColorType colorType, int32_t number,
                   ETagType tagType, const std::optional<ExtraBytes>& extra);
  GroupBlockObject(const GroupBlockObject& other) = default;

  // The id of the last damage key that hit the group; -1 for none.
  int32_t lastKeyId = -1;
  bool isSingleTargetMode = false;

  // False for none or a member already; the new member's owner becomes this group.
  bool Add(const std::shared_ptr<BlockObject>& obj) override;
  void Clean(bool root) override;
  // Only the head's cell (and a path piece's) draws the obstacle; the other cells turn Invisible.
  void OnAttach(MatchBaseBlock* block) override;
  bool TakeDamage(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                  EBlockType damageType) override;
  bool TakeDamageWithChild(BlockObjectLinked* child, DamageType type, const std::shared_ptr<KeyId>& key,
                           float delayTime, EBlockType damageType) override;
  // Asked before a match next to cell (x, y) damages it; true lets the board go on.
  virtual bool AttemptDamageNextTo(int32_t x, int32_t y, const MatchThreeBlock* src, const std::shared_ptr<KeyId>& key,
                                   float delayTime);
  // True, recording the key, when it differs from the last one.
  bool TryTarget(const std::shared_ptr<KeyId>& key);
  // The group's type (colour None) and the type of the linked block's piece.
  void SetEBlockType(EBlockType type);

 protected:
  // The head as a group; null when it is none.
  GroupBlockObject* Head() const;
  // True when the key is the last one; else records it.
  bool IsSameKey(const std::shared_ptr<KeyId>& key);
};

}  // namespace Harrowind::TQV::MatchThree
