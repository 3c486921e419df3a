#pragma once
// The base of the level's game states: each state object knows its board, the level controller
// that was running when it was made, and the board's setting asset; the board's grids are read
// through the board. The states that do nothing of their own derive from it too
// (MatchThreeGameStateNone).
#include <memory>
#include <string>

#include "foundation/core/FiniteStateNode.h"
#include "matchthree/board/MatchThreeState.h"
#include "matchthree/board/cells/Grid2D.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class MatchBaseBlock;
class MatchThreeBlock;
class MatchThreeBoard;
class MatchThreeGame;
class MatchThreeGameSetting;

class BaseMatchThreeGameState : public Utilities::FiniteStateNode<MatchThreeState> {
 public:
  BaseMatchThreeGameState(MatchThreeBoard& context, MatchThreeState state);

  MatchThreeBoard* board() const { return board_.get(); }
  // The level controller; null once it is gone.
  MatchThreeGame* Context() const { return context_.get(); }
  const MatchThreeGameSetting* Setting() const { return setting_.get(); }

  void OnEnter() override;
  // A concrete state that forgets to give its own leave and update steps fails loudly.
  void OnLeave() override;
  void OnUpdate() override;
  void OnReset() override {}

 protected:
  // The analytics event of a state of the level: the level's row and this state's value.
  void SendStateEvent(const std::string& name) const;

 private:
  Engine::Ref<MatchThreeBoard> board_;
  Engine::Ref<MatchThreeGame> context_;
  std::shared_ptr<MatchThreeGameSetting> setting_;
};

// The machine's starting value: does nothing.
class MatchThreeGameStateNone : public BaseMatchThreeGameState {
 public:
  explicit MatchThreeGameStateNone(MatchThreeBoard& context)
      : BaseMatchThreeGameState(context, MatchThreeState::None) {}
  void OnEnter() override {}
  void OnLeave() override {}
  void OnUpdate() override {}
};

}  // namespace Harrowind::TQV::MatchThree
