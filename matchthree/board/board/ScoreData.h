#pragma once
// The score a cleared piece is worth, kept on the board's object and read when a tile clears so
// the fade can raise the number over its cell.
#include <cstdint>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"

namespace Harrowind::TQV::MatchThree {

class ScoreData : public Engine::Cloneable<ScoreData, Engine::Component> {
 public:
  int32_t baseTileValue = 10;
  int32_t powerTileCasualtyValue = 250;
  int32_t MudPool = 250;
  int32_t Vine = 30;
  int32_t BlockofIce = 30;
  int32_t CreepingRoot = 30;
  int32_t CursedRoots = 30;
  int32_t Flowers = 100;
  int32_t Mushrooms = 100;
  int32_t PileofLeaves = 100;
  int32_t QuakeTile = 2500;
  int32_t Hourglass = 10;
  int32_t Item = 2500;
  int32_t Firework = 500;
  int32_t PowerTileGen = 500;
  int32_t VantorItem = 2500;
  int32_t CropTile = 100;

  // The value of a cleared mid-layer piece: the row of its kind where one names it, a power
  // tile's casualty value, else the plain tile's.
  int32_t ValueOf(EBlockType type) const;

};

}  // namespace Harrowind::TQV::MatchThree
