#pragma once
// The match logics that sweep the whole board in every match-check cycle: delayed gift boxes and
// spell books go off again, a basket next to a flower of its colour collects every flower of that
// colour, and a drop item standing on an exit cell leaves the board.
#include <memory>
#include <vector>

#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "matchthree/board/matching/BaseMatchLogic.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;

class MatchLogicDelayedPowerTiles : public BaseMatchLogic {
 public:
  explicit MatchLogicDelayedPowerTiles(MatchThreeBoard& board);
  void OnReset() override {}
  bool CheckMatch() override;

 private:
  MatchThreeBoard* owner_;
};

class MatchLogicPairOfMusrooms : public BaseMatchLogic {
 public:
  explicit MatchLogicPairOfMusrooms(MatchThreeBoard& board);
  void OnReset() override {}
  bool CheckMatch() override;

 private:
  // The pair's basket is collected when the other is a flower of its colour; true when it was.
  bool CollectPair(const TileCoordinate& first, const TileCoordinate& second, std::shared_ptr<KeyId>& key);

  MatchThreeBoard* owner_;
};

class MatchLogicExitTiles : public BaseMatchLogic {
 public:
  // Finds the level's exit cells, columns first.
  explicit MatchLogicExitTiles(MatchThreeBoard& board);
  void OnReset() override {}
  bool CheckMatch() override;

  std::vector<TileCoordinate> exitList;

 private:
  MatchThreeBoard* owner_;
};

}  // namespace Harrowind::TQV::MatchThree
