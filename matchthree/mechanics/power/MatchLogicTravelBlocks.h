#pragma once
// The match logic of a swap of special tiles: a spell book or rainbow bomb swapped with a tile
// aims at it (or fires a combination with a power tile), two power tiles fire the combination the
// combination sheet gives them, and a single power tile swapped with a tile goes off.
#include <functional>

#include "matchthree/board/matching/BaseMatchLogic.h"
#include "matchthree/board/cells/BoardEnums.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlock;
class MatchThreeBoard;

class MatchLogicTravelBlocks : public BaseMatchLogic {
 public:
  explicit MatchLogicTravelBlocks(MatchThreeBoard& board);

  void OnReset() override {}
  // callbackCombo runs when two power tiles were swapped together.
  bool CheckMatch(const std::function<void()>& callbackCombo) override;

  // Orders a and b so that a is of the type; false when neither is.
  static bool TryGetBlockBetween(EBlockType find, MatchThreeBlock*& a, MatchThreeBlock*& b);
  // What a spell book or rainbow bomb does with its partner (the carrier of a combination is
  // srcBlock when effectOnSrcBlock is set); true when the partner is cleared as well.
  static bool SetRainbowTargetEffect(MatchThreeBlock& srcBlock, MatchThreeBlock& rainbowBlock, bool effectOnSrcBlock);
  // A power tile a is set off with b's type as destroyer.
  void TryClearBlockByPowerTile(MatchThreeBlock& a, const MatchThreeBlock& b);

 private:
  bool SwapBoosterActive() const;
  bool FireCombination(MatchThreeBlock& start, MatchThreeBlock& arrive);

  MatchThreeBoard* owner_;
};

}  // namespace Harrowind::TQV::MatchThree
