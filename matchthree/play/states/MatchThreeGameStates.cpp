/*
 * Maps a board state to a newly made object of the class that runs it, handing each one the board
 * it works on. It includes the headers of all the state classes, so a caller needs only the common
 * node type.
 */
#include "matchthree/play/states/MatchThreeGameStates.h"

#include "matchthree/play/states/MatchThreeGameStateEnd.h"
#include "matchthree/play/states/MatchThreeGameStateMoves.h"
#include "matchthree/play/states/MatchThreeGameStateResolution.h"
#include "matchthree/play/states/MatchThreeGameStateSides.h"
#include "matchthree/play/states/MatchThreeGameStateStalemate.h"

namespace Harrowind::TQV::MatchThree {

// Every call makes a new object with its fields at their initial values. What a state remembers
// between visits, such as the spent move noted by Falling, lasts only while the caller keeps the
// same object.
std::shared_ptr<Utilities::FiniteStateNode<MatchThreeState>> MakeGameState(MatchThreeBoard& board,
                                                                           MatchThreeState state) {
  // Each case has to name the class that passes the same state value to its base constructor, or
  // the node would stand for a different state than the one asked for.
  switch (state) {
    case MatchThreeState::None: return std::make_shared<MatchThreeGameStateNone>(board);
    case MatchThreeState::Idle: return std::make_shared<MatchThreeGameStateIdle>(board);
    case MatchThreeState::BoosterAnim: return std::make_shared<MatchThreeGameStateBoosterAnim>(board);
    case MatchThreeState::CheckMatches: return std::make_shared<MatchThreeGameStateCheckMatches>(board);
    case MatchThreeState::PostMatches: return std::make_shared<MatchThreeGameStatePostMatches>(board);
    case MatchThreeState::FadeBlocks: return std::make_shared<MatchThreeGameStateFadeBlocks>(board);
    case MatchThreeState::Fail: return std::make_shared<MatchThreeGameStateFail>(board);
    case MatchThreeState::Falling: return std::make_shared<MatchThreeGameStateFalling>(board);
    case MatchThreeState::PlayingWinAnimation: return std::make_shared<MatchThreeGameStatePlayingWinAnimation>(board);
    case MatchThreeState::ResolveMoves: return std::make_shared<MatchThreeGameStateResolveMoves>(board);
    case MatchThreeState::RevertMoves: return std::make_shared<MatchThreeGameStateRevertMoves>(board);
    case MatchThreeState::SelectBlock: return std::make_shared<MatchThreeGameStateSelectBlock>(board);
    case MatchThreeState::Stalemate: return std::make_shared<MatchThreeGameStateStalemate>(board);
    case MatchThreeState::Victory: return std::make_shared<MatchThreeGameStateVictory>(board);
    case MatchThreeState::LazySusan: return std::make_shared<MatchThreeGameStateLazySusan>(board);
    case MatchThreeState::SpawnSpellbook: return std::make_shared<MatchThreeGameStateSpawnSpellBook>(board);
    // A newly added state value without a case also ends up here and yields null, without the
    // usual compiler warning about an unhandled value.
    default: return nullptr;
  }
}

}  // namespace Harrowind::TQV::MatchThree
