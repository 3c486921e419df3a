/*
 * Connects a pipe on its first hit and leaves the clearing to a callback handed to the owning
 * group. TakeDamage marks the pipe, takes it out of the owner's members and raises
 * "CheckConnections"; the callback clears the owner only once no member is left. SetWater marks
 * the pipe and its view as watered.
 */
#include "matchthree/mechanics/obstacles/PathBlockObject.h"

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchBaseBlock.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/board/views/TileController.h"

namespace Harrowind::TQV::MatchThree {

bool PathBlockObject::TakeDamage(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                                 EBlockType damageType) {
  const std::shared_ptr<BlockObject> owner = Owner();
  if (isDamaged || type == DamageType::Transformed || dynamic_cast<GroupBlockObject*>(owner.get()) == nullptr)
    return false;
  isDamaged = true;
  // Comes before the event, so that the count read in the callback no longer includes this pipe.
  owner->Remove(this);
  std::weak_ptr<BlockObject> self = shared_from_this();
  std::weak_ptr<BlockObject> weakOwner = owner;
  Engine::Ref<MatchThreeBoard> board = MatchBlock ? MatchBlock->board : nullptr;
  owner->OnCustomEvent(
      "CheckConnections", this,
      [self, weakOwner, board, type, key, delayTime, damageType](bool) {
        // Only weak pointers are held, so either object may be gone by now.
        const auto head = std::dynamic_pointer_cast<GroupBlockObject>(weakOwner.lock());
        const auto pipe = std::dynamic_pointer_cast<PathBlockObject>(self.lock());
        if (!head || !pipe || head->ReferCount() > 0) return;
        head->TakeDamage(type, key, delayTime, damageType);
        pipe->Terminate(0.0f);
        if (MatchThreeBoard* b = board.get()) b->ChangeState(MatchThreeState::CheckMatches);
      },
      delayTime);
  return false;
}

void PathBlockObject::SetWater() {
  isWatered = true;
  MatchBaseBlock* block = MatchBlock.get();
  if (block != nullptr && block->blockController)
    if (TileController* view = block->blockController->Owner()) view->SetBool("Water", true);
}

}  // namespace Harrowind::TQV::MatchThree
