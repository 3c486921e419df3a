#pragma once
// Makes the mechanics a board asks for once its level is applied: the damage queue, the new-tile
// generator with its refill step, the travel chain of the player's drag and the level-build
// support. The level controller calls it; so do tests that play a board with its mechanics.
namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;

void InstallBoardMechanics(MatchThreeBoard& board);

}  // namespace Harrowind::TQV::MatchThree
