/*
 * Gives the board's game states a common base: the board and game they work on, and an analytics
 * event that describes the selected level. Entering does nothing by default, but the default
 * OnLeave and OnUpdate throw, so a state that can be updated or left has to bring its own.
 */
#include "matchthree/play/states/BaseMatchThreeGameState.h"

#include <map>
#include <stdexcept>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchBaseBlock.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/helpers/LevelHelper.h"

namespace Harrowind::TQV::MatchThree {

// The board is held by address and must outlive the state.
BaseMatchThreeGameState::BaseMatchThreeGameState(MatchThreeBoard& context, MatchThreeState state)
    : FiniteStateNode(state), board_(&context), context_(MatchThreeGame::Instance()), setting_(context.Setting) {}

void BaseMatchThreeGameState::OnEnter() {}

void BaseMatchThreeGameState::SendStateEvent(const std::string& name) const {
  const GameData* data = GameData::Instance();
  // Without game data or level info the index is -1, which is sent as "none"; index 0 is a real
  // level and is sent as "0".
  const int32_t index = data != nullptr && data->GetLevelInfo() ? data->GetLevelInfo()->selectedLevelIndex : -1;
  std::map<std::string, std::string> properties;
  properties["level_idx"] = index >= 0 ? std::to_string(index) : "none";
  properties["level_name"] = LevelHelper::SelectedLevelName(index).value_or("none");
  properties["MatchThreeState"] = std::to_string(static_cast<int32_t>(State));
  Ports::Analytics().LogEventWithinSession(name, properties);
}

void BaseMatchThreeGameState::OnLeave() {
  throw std::logic_error(System::Format("{0}: OnLeave is not implemented", State));
}

void BaseMatchThreeGameState::OnUpdate() {
  throw std::logic_error(System::Format("{0}: OnUpdate is not implemented", State));
}

}  // namespace Harrowind::TQV::MatchThree
