#pragma once
// The turntable under a square of cells: after a spent move it turns once, carrying the mid and
// back blocks of its cells on its view, and puts each back into the board grids at the cell where
// the turn leaves it. It is never damaged.
#include <cstdint>
#include <memory>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/mechanics/groups/GroupBlockObject.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/Ref.h"
#include "platform/system/Event.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;

class LazySusanBlock : public GroupBlockObject {
 public:
  struct CarriedBlock {
    Engine::Ref<MatchBaseBlock> block;
    Engine::Ref<Engine::Transform> parent;
    EBlockLayer layer = EBlockLayer::Mid;
  };

  LazySusanBlock(int32_t x, int32_t y, const PuzzlePiece& piece);
  LazySusanBlock(const LazySusanBlock& other);

  std::vector<TileCoordinate> targets;
  std::vector<CarriedBlock> matchBlocks;

  int32_t spinDir() const { return blockData.number; }
  bool IsFinish() const { return targets.empty(); }

  bool TakeDamage(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                  EBlockType damageType) override;
  // The cells a turn visits: around the square, clockwise from the top-left for spinDir 0, else
  // counter-clockwise from the top-right; cells without a mid block are left out.
  std::vector<TileCoordinate> SpinCells(const MatchThreeBoard& board) const;
  // Nothing when unlinked.
  void StartSpin(const std::vector<TileCoordinate>& cells);
  void Spin();
  // At the end of the view's "Spin": every carried block goes back into its grid at its new cell.
  void Restore();
  void UpdateTargetRotation(float rotation);
  // Moves every target's mid block one place along the target order.
  void ShiftBlocks();

 private:
  Engine::Transform* TileTransform() const;

  bool listening_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
