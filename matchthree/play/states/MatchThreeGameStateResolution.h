#pragma once
// The states that resolve the board after a swap: CheckMatches runs the level controller's match
// check every frame; FadeBlocks lets the cleared tiles fade out; PostMatches drops the tiles above
// into the gaps and gives the new tiles their pieces; Falling moves the falling tiles, in steps no
// longer than the fixed time step, until all have landed.
#include <cstdint>
#include <vector>

#include "matchthree/board/cells/Grid2D.h"
#include "matchthree/play/states/BaseMatchThreeGameState.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeGameStateCheckMatches : public BaseMatchThreeGameState {
 public:
  explicit MatchThreeGameStateCheckMatches(MatchThreeBoard& context)
      : BaseMatchThreeGameState(context, MatchThreeState::CheckMatches) {}

  void OnEnter() override;
  void OnLeave() override;
  void OnUpdate() override;
};

class MatchThreeGameStateFadeBlocks : public BaseMatchThreeGameState {
 public:
  explicit MatchThreeGameStateFadeBlocks(MatchThreeBoard& context)
      : BaseMatchThreeGameState(context, MatchThreeState::FadeBlocks) {}

  // The cell's fade has been completed during this visit (0 or 1); made at the first entry.
  Grid2D<uint8_t> fadeDone;
  bool hasMoveEffect = false;

  void OnEnter() override;
  void OnLeave() override {}
  void OnUpdate() override;
};

class MatchThreeGameStatePostMatches : public BaseMatchThreeGameState {
 public:
  explicit MatchThreeGameStatePostMatches(MatchThreeBoard& context)
      : BaseMatchThreeGameState(context, MatchThreeState::PostMatches) {}

  // The tiles that receive new pieces; reused at every entry.
  std::vector<MatchThreeBlock*> newDropBlcoks;

  void OnEnter() override;
  void OnLeave() override {}
  void OnUpdate() override {}
  // New tiles never cross while falling: a tile whose cell is higher starts higher.
  void SortBlockByPosition();
};

class MatchThreeGameStateFalling : public BaseMatchThreeGameState {
 public:
  // The longest step of one falling update.
  static constexpr float FixedTimeStep = 0.02f;

  // Listens to the controller's spent moves.
  explicit MatchThreeGameStateFalling(MatchThreeBoard& context);
  ~MatchThreeGameStateFalling() override;
  MatchThreeGameStateFalling(const MatchThreeGameStateFalling&) = delete;
  MatchThreeGameStateFalling& operator=(const MatchThreeGameStateFalling&) = delete;

  // A move has been spent since the last entry: the grasshoppers jump.
  bool isStartMatchTravel = false;
  void OnStartMatchTravel() { isStartMatchTravel = true; }

  void OnEnter() override;
  void OnLeave() override;
  void OnUpdate() override;

  // One step of every falling tile; true when all have landed (the match check is then requested).
  bool UpdateFalling(float deltaTime);
  // The falling tile that `block` would run into at (x, y), or null.
  MatchThreeBlock* LocateFallingBlockAtGivenLocation(const MatchThreeBlock& block, float x, float y) const;

 private:
  // Asks a clock that skips frames for the next one when the last falling tile should land.
  void RequestLandingFrame() const;
  // Decides anew, for this step, which falling tiles wait behind another.
  void ExamBlockFallingPriorities(float deltaTime);
  // Every grasshopper with a settled column below it jumps over the block above it.
  void JumpGrasshoppers();

  uint64_t spendMoveToken_ = 0;
};

}  // namespace Harrowind::TQV::MatchThree
