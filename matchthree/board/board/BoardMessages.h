#pragma once
// The two broker messages of a level that the board's side publishes or hears: a block counted as
// cleared, and an idle frame of the board. The level controller names them as its own
// (MatchThreeGame::TileDestroy, MatchThreeGame::BoardIdle); they live here so that the board's
// statistics and tile views, below the controller, can use them.
#include "matchthree/board/cells/PuzzlePiece.h"

namespace Harrowind::TQV::MatchThree {

class BlockObject;

struct TileDestroy {
  PuzzlePiece puzzlePiece;
  // The cell the piece was cleared from; may be absent.
  const BlockObject* blockObject = nullptr;
};

struct BoardIdle {};

}  // namespace Harrowind::TQV::MatchThree
