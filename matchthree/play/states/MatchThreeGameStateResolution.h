#pragma once
// The states that resolve the board after a swap: CheckMatches runs the level controller's match
// check every frame; FadeBlocks lets the cleared tiles fade out; PostMatches drops the tiles above
// into the gaps and gives the new tiles their pieces; Falling moves the falling tiles, in steps no
// longer than the fixed time step, until all have landed.
#include <cstdint>
#include <vector>

#include "matchthree/board/cells/Grid2D.h"
#include "matchthree/play/states/BaseMatchThreeGameState.h"
#include "platform/engine/Vector3.h"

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
  // A falling tile, its cell and where it stands at the start of a step.
  struct FallingTile {
    MatchThreeBlock* block;
    int32_t x;
    int32_t y;
    Engine::Vector3 at;
  };

  // The falling tiles in row order (bottom row first, left to right).
  void CollectFallingTiles(std::vector<FallingTile>& tiles) const;
  // The first of tiles that `block`, standing at own, would run into at (x, y), or null.
  static const FallingTile* FallingTileNear(const std::vector<FallingTile>& tiles, const MatchThreeBlock& block,
                                            const Engine::Vector3& own, float x, float y);
  // Asks a clock that skips frames for the next one when the last falling tile should land.
  void RequestLandingFrame() const;
  // One step; readGrid is false for the later steps of a frame, between which nothing but the
  // falls runs, so the falling tiles are the last step's less the landed ones.
  bool Step(float deltaTime, bool readGrid);
  // Decides anew, for this step, which falling tiles wait behind another.
  void ExamBlockFallingPriorities(float deltaTime, bool readGrid);
  // The last step's list for the next step of the same frame: stuck data cleared, the landed
  // tiles dropped and the positions read again.
  void FollowFallingTiles();
  // Every grasshopper with a settled column below it jumps over the block above it.
  void JumpGrasshoppers();

  uint64_t spendMoveToken_ = 0;
  // This step's falling tiles: nothing moves while the priorities are decided, so one pass over
  // the grid serves every tile's look-ahead and the step's falls.
  std::vector<FallingTile> fallingTiles_;
};

}  // namespace Harrowind::TQV::MatchThree
