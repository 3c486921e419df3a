#pragma once
// The cells the random-strike booster may hit: uncleared, destroyable mid blocks that no clear is
// pending on.
#include <optional>

#include "matchthree/board/cells/TileCoordinate.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;

bool CheckForLoggartTargets(const MatchThreeBoard& board);
// A random target, or nothing when the board has none.
std::optional<TileCoordinate> PickLoggartTarget(const MatchThreeBoard& board);

}  // namespace Harrowind::TQV::MatchThree
