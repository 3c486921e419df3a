#pragma once
// Makes the game state object of a board state, for the board's state factory; nothing for the
// values that have no state object (Dragging; the board then keeps an inert node there).
//
// One swap, state by state, and the file whose code enters each:
//   Idle          waits for the player          CheckBoardSettle, play/MatchThreeGameTurns.cpp
//   ResolveMoves  the two tiles change places   board/MatchThreeBoardInput.cpp, through StartResolveMoves
//   CheckMatches  matches found, clears queued  states/MatchThreeGameStateMoves.cpp (swap done, or the
//                                               fenced bump back)
//   FadeBlocks    the cleared tiles fade        play/MatchThreeGameTurns.cpp (CheckMatches found a match)
//   PostMatches   pre-fall and refill           states/MatchThreeGameStateResolution.cpp (fade done)
//   Falling       the tiles fall into place     states/MatchThreeGameStateResolution.cpp (refill done)
//   CheckMatches  again, for the cascade        states/MatchThreeGameStateResolution.cpp (all landed)
//   ... FadeBlocks, PostMatches, Falling, CheckMatches while matches are made, then
//   Idle          the board has settled         CheckBoardSettle, play/MatchThreeGameTurns.cpp
//   LazySusan     turntables turn, then Falling states/MatchThreeGameStateMoves.cpp (idle, move spent)
//   SpawnSpellbook a full charge throws, then   states/MatchThreeGameStateMoves.cpp (idle, bar full)
//                 FadeBlocks
// A swap that matches nothing goes CheckMatches -> RevertMoves (play/MatchThreeGameTurns.cpp) ->
// CheckMatches (states/MatchThreeGameStateMoves.cpp, swap undone) -> Idle.
// The end of a round, from Idle: CheckEndRound (play/MatchThreeGameEndRound.cpp) asks for
//   PlayingWinAnimation -> Idle (states/MatchThreeGameStateEnd.cpp) -> the finale, stepped by Idle,
//   asks for Victory (play/MatchThreeFinale.cpp); Fail when the limit is spent; Stalemate when no
//   move is left, which reshuffles into FadeBlocks (states/MatchThreeGameStateStalemate.cpp).
#include <memory>

#include "foundation/core/FiniteStateNode.h"
#include "matchthree/board/MatchThreeState.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;

std::shared_ptr<Utilities::FiniteStateNode<MatchThreeState>> MakeGameState(MatchThreeBoard& board,
                                                                           MatchThreeState state);

}  // namespace Harrowind::TQV::MatchThree
