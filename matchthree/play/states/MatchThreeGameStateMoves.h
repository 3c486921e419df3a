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

// The two swap states: the blocks that move and where they started.
class MatchThreeGameStateSwap : public BaseMatchThreeGameState {
 public:
  using BaseMatchThreeGameState::BaseMatchThreeGameState;

  Engine::Ref<MatchThreeBlock> src;
  Engine::Ref<MatchThreeBlock> dest;
  Vector3 srcPos;
  Vector3 destPos;
  float prevMoveTimeElapsed = 0.0f;

  void OnLeave() override {}
};

class MatchThreeGameStateResolveMoves : public MatchThreeGameStateSwap {
 public:
  explicit MatchThreeGameStateResolveMoves(MatchThreeBoard& context)
      : MatchThreeGameStateSwap(context, MatchThreeState::ResolveMoves) {}

  // Two power tiles: the destination stays where it is while the source moves onto it.
  bool isDestHold = false;
  // A fence stands between the two cells: both tiles bump towards each other and back.
  bool hasFence = false;
  // The share of the way a bumping tile goes before it comes back.
  static constexpr float BumpShare = 0.3f;

  void OnEnter() override;
  void OnUpdate() override;
};

class MatchThreeGameStateRevertMoves : public MatchThreeGameStateSwap {
 public:
  explicit MatchThreeGameStateRevertMoves(MatchThreeBoard& context)
      : MatchThreeGameStateSwap(context, MatchThreeState::RevertMoves) {}

  // The revert could not start; the match check runs at once instead.
  bool isError = false;

  void OnEnter() override;
  void OnUpdate() override;
};

}  // namespace Harrowind::TQV::MatchThree
