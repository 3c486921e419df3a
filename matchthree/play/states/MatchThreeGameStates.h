#pragma once
// Makes the game state object of a board state, for the board's state factory; nothing for the
// states whose objects the level does not have yet (the board then keeps an inert node there).
//
// One swap, state by state, and the file whose code enters each:
//   Idle          waits for the player          entered by CheckBoardSettle, play/MatchThreeGame.cpp
//   ResolveMoves  the two tiles change places   board/MatchThreeBoardInput.cpp, through StartResolveMoves
//   CheckMatches  matches found, clears queued  states/MatchThreeGameStateMoves.cpp (swap done)
//   FadeBlocks    the cleared tiles fade        play/MatchThreeGame.cpp (CheckMatches found a match)
//   PostMatches   pre-fall and refill           states/MatchThreeGameStateResolution.cpp (fade done)
//   Falling       the tiles fall into place     states/MatchThreeGameStateResolution.cpp (refill done)
//   CheckMatches  again, for the cascade        states/MatchThreeGameStateResolution.cpp (all landed)
//   ... FadeBlocks, PostMatches, Falling, CheckMatches while matches are made, then
//   Idle          the board has settled         CheckBoardSettle, play/MatchThreeGame.cpp
// A swap that matches nothing goes CheckMatches -> RevertMoves (play/MatchThreeGame.cpp) ->
// CheckMatches (states/MatchThreeGameStateMoves.cpp, swap undone) -> Idle.
#include <memory>

#include "foundation/core/FiniteStateNode.h"
#include "matchthree/board/MatchThreeState.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;

std::shared_ptr<Utilities::FiniteStateNode<MatchThreeState>> MakeGameState(MatchThreeBoard& board,
                                                                           MatchThreeState state);

}  // namespace Harrowind::TQV::MatchThree
