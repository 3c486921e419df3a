#pragma once
// The refill state of the board: the tiles falling in the current fall, the new tiles dropped per
// column (each queued above the ones before it), the flower colours still waiting for a spore
// basket and the baskets dropped this move, and the pieces the level's goals drop.
#include <cstdint>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlock;

class BoardRefill {
 public:
  const std::vector<Engine::Ref<MatchThreeBlock>>& fallingBlocks() const { return falling_; }
  const std::vector<int32_t>& numBlocksGenerated() const { return generated_; }
  const std::vector<EColorType>& sporeList() const { return spores_; }
  const int32_t& perMove() const { return perMove_; }
  const std::vector<PuzzlePiece>& victoryDropPieces() const { return victoryDrops_; }

  // A new fall over a board of the width: nothing falling, nothing dropped in any column yet.
  void StartFall(int32_t columns);
  void ClearFalling() { falling_.clear(); }
  void AddFalling(MatchThreeBlock* block);
  // Counts one more new tile dropped into column x; returns how many that makes.
  int32_t CountGenerated(int32_t x);

  void ClearSpores() { spores_.clear(); }
  // Listed once per colour.
  void AddSpore(EColorType color);
  void RemoveSpore(EColorType color);
  // A basket dropped this move: it serves the first colour waiting.
  void OnBasketDropped();
  // Counts as a basket dropped this move, without serving a colour.
  void CountBasket() { ++perMove_; }
  void ResetPerMove() { perMove_ = 0; }

  void SetVictoryDropPieces(std::vector<PuzzlePiece> pieces) { victoryDrops_ = std::move(pieces); }

 private:
  std::vector<Engine::Ref<MatchThreeBlock>> falling_;
  std::vector<int32_t> generated_;
  std::vector<EColorType> spores_;
  int32_t perMove_ = 0;
  std::vector<PuzzlePiece> victoryDrops_;
};

}  // namespace Harrowind::TQV::MatchThree
