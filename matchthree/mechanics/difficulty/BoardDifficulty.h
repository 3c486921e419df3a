#pragma once
// The board as the difficulty handler reads it: its size, the settled regular tiles, the level's
// and the generator's drop rates, the drop goals and the level's drop patterns.
#include "matchthree/mechanics/difficulty/IDifficultyBoard.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;

class BoardDifficulty : public IDifficultyBoard {
 public:
  explicit BoardDifficulty(MatchThreeBoard& board) : board_(board) {}

  int32_t Width() const override;
  int32_t Height() const override;
  std::optional<EColorType> SettledRegularColor(int32_t x, int32_t y) const override;
  const std::vector<PuzzleRate>& LevelDropRates() const override;
  const std::vector<PuzzleRate>& GeneratorRates() const override;
  std::vector<PuzzlePiece> VictoryDropPieces() const override;
  void LoadDropPatternSet(const std::string& fileName) override;

 private:
  MatchThreeBoard& board_;
  std::vector<PuzzleRate> none_;
};

}  // namespace Harrowind::TQV::MatchThree
