#pragma once
// Puts the tile-state components a block type needs on the tile view shown for it: a log car's
// collector, a chocolate pie's first-layer guard, and on every view the check that finishes a
// destroy that never started. Called each time a view is handed to a block, so a pooled view
// shown again binds to its new block.
#include "matchthree/board/cells/BoardEnums.h"

namespace Harrowind::TQV::MatchThree {

class TileController;

void AttachTileState(TileController& view, EBlockType type);

}  // namespace Harrowind::TQV::MatchThree
