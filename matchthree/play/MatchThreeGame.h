#pragma once
// The level controller, a scene singleton that loads and runs one level. This holds what the
// board's blocks ask of it: whether a cell may be used now, the finale's state and the armed
// booster.
#include <cstdint>
#include <functional>

#include "foundation/core/SingletonMono.h"
#include "matchthree/board/IMatchThreeGame.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeGame : public Utilities::SingletonMono<MatchThreeGame>, public IMatchThreeGame {
 public:
  bool IsLoadCompleted = false;
  // The legacy popup screen is open.
  bool isPopupScreenOpen = false;
  // Set while a tutorial shows: its answer for a cell.
  std::function<bool(const TileCoordinate&)> tutorialCellCheck;
  // EndGameMode of the running finale; 0 when none runs.
  int32_t finale = 0;
  BoosterType armedBooster = BoosterType::_Count;

  bool CanUseTile(const TileCoordinate& cell) const override;
  int32_t finaleState() const override { return finale; }
  BoosterType boosterClickType() const override { return armedBooster; }
};

}  // namespace Harrowind::TQV::MatchThree
