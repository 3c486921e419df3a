#pragma once
// The board's part of the end-of-level finale: the power tiles still standing, turning regular
// tiles into power tiles or fireworks for the moves left, the spawners switched off and the board
// hidden after the win. The finale owns the timing, the mode and the moves.
#include <cstdint>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlock;
class MatchThreeBoard;

class BoardFinaleSweeps {
 public:
  explicit BoardFinaleSweeps(MatchThreeBoard& board) : board_(board) {}

  // Destroyable power tiles, by type or by the type they are turning into.
  std::vector<MatchThreeBlock*> FetchPowerBlocks() const;
  // The same without homing bombs.
  std::vector<MatchThreeBlock*> FetchExplosionBombBlocks() const;
  // The damage queue holds a request, or a power tile is left.
  bool IsPowerBlocksRemaining() const;
  // Some block still has a delayed change pending: a clear, damage or animation, a
  // transformation, a homing bomb's target mark or timed tasks.
  bool IsDelayedBlock() const;
  // A clear for one random power tile; false when there is none.
  bool PowerBlockClear();
  // One random regular tile turns into one of the types after timeEndGame; false without one.
  bool PowerBlockGeneration(const std::vector<EBlockType>& eBlockTypes, float timeEndGame);
  // One random regular tile becomes a firework cleared at timeEndGame; up to num x 8 + 1 tries.
  bool FireworkNumBlocks(int32_t num, float timeEndGame);
  // Another firework while any regular tile is left.
  bool FireworkAllBlocks(float timeEndGame);
  void DisableAllSpawners();
  void HideBoardObjects();

  // The random cells FireworkNumBlocks tried last.
  int32_t lastTries() const { return lastTries_; }

 private:
  static bool Qualifies(const MatchThreeBlock* block);
  void MakeFirework(MatchThreeBlock& block, float timeEndGame);

  MatchThreeBoard& board_;
  int32_t lastTries_ = 0;
};

}  // namespace Harrowind::TQV::MatchThree
