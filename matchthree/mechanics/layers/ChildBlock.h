#pragma once
// A block that belongs to a multi-cell container (a bed slot, a gift item, a palette slot): it
// loses one per hit, shows its hit through its own animation controller and hands the tile
// effects it fires to the container that owns it.
#include <functional>
#include <memory>

#include "matchthree/board/blocks/MatchBaseBlock.h"

namespace Harrowind::TQV::MatchThree {

class ChildBlock : public MatchBaseBlock {
 public:
  // Set by the grid container that owns the child.
  std::function<void(PowerMoveEffect*, BlockAnimationController*)> callbackTileEffect;

  bool Initialize(MatchThreeBoard* owner, std::shared_ptr<BlockObject> pos, const PuzzlePiece& piece) override;
  bool Initialize(MatchThreeBoard* owner, std::shared_ptr<BlockObject> pos, const PuzzlePiece& piece, ELayerZ layerZ);

  // True when the block is destroyed after the hit.
  bool TakeDamage(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                  EBlockType damageType) override;
  bool IsGridType() const override { return false; }
  // Releases the view and destroys the block's object.
  void ResetBlock() override;
  // Whether a delayed hit is pending.
  bool DestroyAnimation(float delayTime, bool isForce) override;
  PowerMoveEffect* OnTileTriggerEvent(const TileEffects::Data* effectInfo,
                                      BlockAnimationController* aniController) override;
};

}  // namespace Harrowind::TQV::MatchThree
