#include "matchthree/play/states/BaseMatchThreeGameState.h"

#include <stdexcept>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchBaseBlock.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {

BaseMatchThreeGameState::BaseMatchThreeGameState(MatchThreeBoard& context, MatchThreeState state)
    : FiniteStateNode(state), board_(&context), context_(MatchThreeGame::Instance()), setting_(context.Setting) {}

void BaseMatchThreeGameState::OnEnter() {
  if (const MatchThreeBoard* owner = board_.get()) {
    BackGrid = owner->BackGrid;
    BlockGrid = owner->BlockGrid;
  }
}

void BaseMatchThreeGameState::OnLeave() {
  throw std::logic_error(System::Format("{0}: OnLeave is not implemented", State));
}

void BaseMatchThreeGameState::OnUpdate() {
  throw std::logic_error(System::Format("{0}: OnUpdate is not implemented", State));
}

}  // namespace Harrowind::TQV::MatchThree
