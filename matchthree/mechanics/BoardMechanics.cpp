/*
 * Builds the board's mechanics and hands them to it, replacing the handlers it held in those
 * fields before.
 */
#include "matchthree/mechanics/BoardMechanics.h"

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "matchthree/mechanics/generator/BoardGenerator.h"
#include "matchthree/mechanics/groups/GroupBlockFactory.h"
#include "matchthree/mechanics/hints/LevelBuildSupport.h"
#include "matchthree/mechanics/swap/BlockSwapController.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"

namespace Harrowind::TQV::MatchThree {

void InstallBoardMechanics(MatchThreeBoard& board) {
  board.clearHandler = std::make_shared<BlockDamageHandler>(board);
  board.blockGenerator = std::make_shared<BoardGenerator>(board);
  // The travel distance is read once, here, so a board's Setting must be in place before this call
  // to count. A board without one gets the distance of a default MatchThreeGameSetting.
  board.travelController = std::make_shared<BlockTravelController>(
      board, board.Setting ? board.Setting->travelDistance : MatchThreeGameSetting{}.travelDistance);
  BlockSwapControllerPool::Install(board);
  GroupBlockFactory::Install();
  board.hintHandler = std::make_shared<LevelBuildSupport>(board);
}

}  // namespace Harrowind::TQV::MatchThree
