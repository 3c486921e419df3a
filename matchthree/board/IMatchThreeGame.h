#pragma once
// What the board and its blocks ask of the level controller, which sits above the board and
// implements this: whether a cell may be used now, whether the finale runs, and which booster the
// player has armed.
#include <cstdint>

#include "matchthree/board/cells/TileCoordinate.h"
#include "tuning/sheets/BoosterType.h"

namespace Harrowind::TQV::MatchThree {

class IMatchThreeGame {
 public:
  virtual ~IMatchThreeGame() = default;
  // While a tutorial shows, the tutorial's answer for the cell; otherwise false only while the
  // popup screen is open.
  virtual bool CanUseTile(const TileCoordinate& cell) const = 0;
  // The finale's state; 0 when no finale runs.
  virtual int32_t finaleState() const = 0;
  // The armed booster; _Count when none is armed.
  virtual BoosterType boosterClickType() const = 0;
};

}  // namespace Harrowind::TQV::MatchThree
