#pragma once
// A container drawn as a grid of slots whose children are hit by colour: a match next to it hits
// the first child of the match's colour, one hit per damage key. A grid with a power-tile effect
// (the gift box) fires it when its block is destroyed.
#include <cstdint>
#include <memory>

#include "matchthree/mechanics/groups/ContainerBlockObject.h"
#include "tuning/sheets/EPowerTileEffectType.h"
#include "tuning/sheets/TileEffects.h"

namespace Harrowind::TQV::MatchThree {

class BlockAnimationController;
class PowerMoveEffect;
class TileGridLayout;

class GridBlockObject : public ContainerBlockObject {
 public:
  GridBlockObject(int32_t x, int32_t y, const PuzzlePiece& piece);
  GridBlockObject(const GridBlockObject& other) = default;

  EPowerTileEffectType powerTileEffect = EPowerTileEffectType::None;
  Engine::Ref<MatchBaseBlock> triggerBlock;
  Engine::Ref<TileGridLayout> grid;

  void OnAttach(MatchBaseBlock* block) override;
  void OnDetatach(MatchBaseBlock* block) override;
  void AddChild(ChildBlock* child) override;
  std::optional<TileCoordinate> FindTargetInside(const TileCoordinate& dest, const MatchThreeBlock* src,
                                                 const std::shared_ptr<KeyId>& key) override;
  bool TakeDamageWithChild(BlockObjectLinked* child, DamageType type, const std::shared_ptr<KeyId>& key,
                           float delayTime, EBlockType damageType) override;
  bool DamageOnOwner(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                     EBlockType damageType) override;
  void Clean(bool root) override;

  void OnTileTriggerEvent(PowerMoveEffect* effect, const TileEffects::Data& data);
  // A child's effect flies to its slot, in the colour the slot's child had.
  void OnChildTriggeredTileEffect(PowerMoveEffect* effect, BlockAnimationController* aniCtrl);
  void ClearTriggerBlock();

 private:
  TileGridLayout* FindLayout() const;
};

}  // namespace Harrowind::TQV::MatchThree
