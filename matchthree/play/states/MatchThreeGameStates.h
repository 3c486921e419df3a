#pragma once
// Makes the game state object of a board state, for the board's state factory; nothing for the
// states whose objects the level does not have yet (the board then keeps an inert node there).
#include <memory>

#include "foundation/core/FiniteStateNode.h"
#include "matchthree/board/MatchThreeState.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;

std::shared_ptr<Utilities::FiniteStateNode<MatchThreeState>> MakeGameState(MatchThreeBoard& board,
                                                                           MatchThreeState state);

}  // namespace Harrowind::TQV::MatchThree
