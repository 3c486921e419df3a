#pragma once
// The boosters dropped onto the board as power tiles: those chosen before the level, those earned
// by an advert and those bought with extra moves. Each lands on a reserved target cell while one
// is left, else on a deployable tile, with a short landing animation during which input waits.
#include <cstdint>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "tuning/sheets/BoosterType.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlock;
class MatchThreeBoard;

class BoardBoosterDrops {
 public:
  // Two bombs for the area booster, the rockets and homing bomb for the row-and-column booster.
  static inline const std::vector<EBlockType> RocketList{EBlockType::PowerTileHorizontal, EBlockType::PowerTileVertical,
                                                         EBlockType::PowerTileHomingBomb};
  static inline const std::vector<EBlockType> BombList{EBlockType::PowerTileSmallBomb, EBlockType::PowerTileBigBomb};
  // The landing animation's fade and shrink.
  static constexpr float LandingTime = 0.5f;

  explicit BoardBoosterDrops(MatchThreeBoard& board) : board_(board) {}

  // Regular, destroyable tiles without a front piece, cover or alteration; during a tutorial,
  // none on the tutorial's reserved cells.
  std::vector<MatchThreeBlock*> FetchBlocksForDeploy() const;
  // The pre-level booster lands; false when the board had too few deployable tiles.
  bool PregameBoosters(BoosterType inputBoosterType);
  // The advert's booster lands (a small bomb or a rocket only); always true.
  bool WathcAdPregameBoosters(EBlockType inputBoosterType);
  void EnablePrebooster(int32_t x, int32_t y, BoosterType boosterType, EBlockType powerups);
  void DeployDroppingEffect(int32_t x, int32_t y, EBlockType eblockType);
  // Random regular tiles turn into the power tiles, one per entry, while tiles are left.
  void SetExtramoveBoosters(const std::vector<EBlockType>& inputBoosterTypes);
  void EnableBlockPower(MatchThreeBlock& block, EBlockType boosterType);

 private:
  // The next reserved target cell, else the cell of the deployable block at index.
  bool NextCell(const std::vector<MatchThreeBlock*>& deployable, size_t index, int32_t& x, int32_t& y);

  MatchThreeBoard& board_;
};

}  // namespace Harrowind::TQV::MatchThree
