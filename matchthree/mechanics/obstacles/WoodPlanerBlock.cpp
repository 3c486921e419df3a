/*
 * Ejects the last member of the group for each new damage key, then lets the base class handle the
 * hit. Before the member is destroyed, a piece of the companion type is offered to the objectives,
 * and it is counted as cleared only if that offer succeeds.
 */
#include "matchthree/mechanics/obstacles/WoodPlanerBlock.h"

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"

namespace Harrowind::TQV::MatchThree {

bool WoodPlanerBlock::TakeDamageWithChild(BlockObjectLinked* child, DamageType type,
                                          const std::shared_ptr<KeyId>& key, float delayTime, EBlockType damageType) {
  // One blast shares a key across its cells, so a planer hit on two cells loses one piece.
  if (IsSameKey(key)) return false;
  MatchBaseBlock* block = MatchBlock.get();
  if (auto* mid = dynamic_cast<MatchThreeBlock*>(block)) mid->SetCustomAnimation(delayTime);
  const auto members = Referred();
  if (!members.empty()) {
    const std::shared_ptr<BlockObject>& last = members.back();
    const auto property = block ? WrapPuzzlePiece::FindProperty(block->blockType()) : nullptr;
    const EBlockType companion = property ? property->company : EBlockType::None;
    MatchThreeBoard* board = block ? block->board.get() : nullptr;
    if (companion != EBlockType::None && board != nullptr) {
      const PuzzlePiece piece(companion, 0, EColorType::None, ETagType::None, 0, 0);
      const GroupBlockObject ejected(x(), y(), piece, shared_from_this());
      IMatchThreeGame* game = board->Game();
      if (game != nullptr && game->TryFlyingObjectives(piece, ejected, EBlockLayer::Mid, delayTime))
        board->IncClearBlockCount(piece, nullptr, true);
    }
    DestroyMemberObject(last.get(), delayTime);
  }
  // Reached with no members left too, so the base class still sees that hit.
  return GroupBlockObject::TakeDamageWithChild(child, type, key, delayTime, damageType);
}

}  // namespace Harrowind::TQV::MatchThree
