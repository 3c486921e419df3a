#pragma once
// The chain of cells the player drags across (the travel chain), and its replay as neighbour swaps
// when the move is resolved or reverted. With the default travel distance of 2 the chain is the
// ordinary two-tile swap. The board owns one; the touch handling builds the chain and the resolve
// and revert states step through it.
#include <cstdint>
#include <vector>

#include "matchthree/board/cells/TileCoordinate.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlock;
class MatchThreeBoard;

class BlockTravelController {
 public:
  enum class State : int32_t { None = 0, Resolving = 1, Reverting = 2 };
  enum class TravelType : int32_t { Swap = 0, MoveOver = 1 };

  Engine::Ref<MatchThreeBoard> board;
  // A resolve or revert step is under way.
  bool IsMoving = false;
  // Steps already carried out while resolving or reverting.
  int32_t moveCount = 0;
  // The chain position of the step being reverted.
  int32_t idx = 0;

  // The chain holds travelDistance cells (none for a distance below 1).
  BlockTravelController(MatchThreeBoard& owner, int32_t travelDistance);

  State Curr() const { return state_; }
  // None also ends any step under way.
  void SetCurr(State value);
  int32_t gridX() const;
  int32_t gridY() const;
  int32_t Length() const { return static_cast<int32_t>(travelBlock_.size()); }

  int32_t dragCount() const { return dragCount_; }
  // A tap ends the chain by its count alone: the first pick stays readable for the double tap.
  void SetDragCount(int32_t count) { dragCount_ = count; }
  // The chain's cell i; null when empty or past the chain's array.
  MatchThreeBlock* travelBlock(int32_t i) const;
  bool IsFull() const;
  void ClearTravelBlocks();
  bool TrySetTravelBlock(int32_t index, MatchThreeBlock* block);
  // The neighbour of the chain's first cell toward (x, y) along the drag's main axis.
  bool GetMovePos(int32_t x, int32_t y, TileCoordinate& movePos) const;
  // The finger entered the block; true when the drag is complete and the move should resolve.
  bool CheckDestination(MatchThreeBlock* block, int32_t travelDistance);
  // The fall takes the block out of the chain.
  void Remove(const MatchThreeBlock* block);

  // The step protocol of the resolve and revert states: the Start calls hand out the two blocks
  // to move, the Finish calls swap them on the board and tell whether the move is complete.
  void StartResolving(MatchThreeBlock*& src, MatchThreeBlock*& dest);
  bool FinishResolving();
  bool StartReverting(MatchThreeBlock*& src, MatchThreeBlock*& dest);
  bool FinishReverting();
  // Swaps the blocks at two chain positions, on the board and in the chain; false, changing
  // nothing, when a position is off the chain or empty.
  bool SwapTravelBlocks(int32_t src, int32_t dest);

 private:
  std::vector<Engine::Ref<MatchThreeBlock>> travelBlock_;
  State state_ = State::None;
  int32_t dragCount_ = 0;
};

}  // namespace Harrowind::TQV::MatchThree
