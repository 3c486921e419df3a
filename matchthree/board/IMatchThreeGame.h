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

  // The hooks below have do-nothing defaults, so stand-ins answer only what they need.
  // ---- damage over the layers and clears
  // ---- end damage over the layers and clears
  // ---- power tiles made by matches
  // ---- end power tiles made by matches
  // ---- touch input
  // ---- end touch input
  // ---- falling, refill and level build
  // ---- end falling, refill and level build
};

}  // namespace Harrowind::TQV::MatchThree
