#pragma once
// The states in which the player acts or a swap is animated: Idle waits for the player and does
// the round's bookkeeping; ResolveMoves animates the player's swap over the setting's moveTime;
// RevertMoves swaps a swap that made no match back.
#include "matchthree/board/cells/CellVectors.h"
#include "matchthree/play/states/BaseMatchThreeGameState.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class MatchBaseBlock;
class MatchThreeBlock;

class MatchThreeGameStateIdle : public BaseMatchThreeGameState {
 public:
  explicit MatchThreeGameStateIdle(MatchThreeBoard& context)
      : BaseMatchThreeGameState(context, MatchThreeState::Idle) {}

  // The end-of-round check found the round over during this visit.
  bool isCheckedEndRound = false;

  void OnEnter() override;
  void OnLeave() override {}
  void OnUpdate() override;
};

class MatchThreeGameStateResolveMoves : public BaseMatchThreeGameState {
 public:
  explicit MatchThreeGameStateResolveMoves(MatchThreeBoard& context)
      : BaseMatchThreeGameState(context, MatchThreeState::ResolveMoves) {}

  Engine::Ref<MatchThreeBlock> src;
  Engine::Ref<MatchThreeBlock> dest;
  Vector3 srcPos;
  Vector3 destPos;
  float prevMoveTimeElapsed = 0.0f;
  // Two power tiles: the destination stays where it is while the source moves onto it.
  bool isDestHold = false;

  void OnEnter() override;
  void OnLeave() override {}
  void OnUpdate() override;
};

class MatchThreeGameStateRevertMoves : public BaseMatchThreeGameState {
 public:
  explicit MatchThreeGameStateRevertMoves(MatchThreeBoard& context)
      : BaseMatchThreeGameState(context, MatchThreeState::RevertMoves) {}

  Engine::Ref<MatchThreeBlock> src;
  Engine::Ref<MatchThreeBlock> dest;
  Vector3 srcPos;
  Vector3 destPos;
  float prevMoveTimeElapsed = 0.0f;
  // The revert could not start; the match check runs at once instead.
  bool isError = false;

  void OnEnter() override;
  void OnLeave() override {}
  void OnUpdate() override;
};

}  // namespace Harrowind::TQV::MatchThree
