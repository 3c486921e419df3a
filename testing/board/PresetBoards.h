#pragma once
// Small boards of preset colours for the level-play tests, and a record of the states a board
// enters while one plays.
#include <algorithm>
#include <memory>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/levelgen/LevelSource.h"

namespace Harrowind::TQV::MatchThree {

// A board whose swap of (2, 3) and (3, 3) lines up three reds in the top row.
inline LevelData MatchingBoard() {
  return LevelSource::Parse("limit 20\ncolors Red Green Blue Yellow\ngoal Red 10\nboard\n"
                            "R R Y R B\n"
                            "G B G Y G\n"
                            "Y G B Y R\n"
                            "R B R G B\n",
                            "test.txt");
}

// The boss's goal: five hits on the boss piece.
inline VictoryCondition BossGoal() {
  VictoryCondition boss;
  boss.piece = PuzzlePiece(EBlockType::BossAttack, 0, EColorType::None, ETagType::None, 1, 1);
  boss.numValue = 5;
  return boss;
}

// A boss-attack level on a board without a match, with the boss's goal after the level's own.
inline LevelData BossLevel() {
  LevelData level = LevelSource::Parse("limit 20\ncolors Red Green Blue Yellow\ngoal Red 10\nboard\n"
                                       "Y B G R Y\n"
                                       "B G R Y B\n"
                                       "G R Y B G\n"
                                       "R Y B G R\n",
                                       "test.txt");
  level.setting.levelType = ELevelType::BossAttack;
  level.victoryConditions.push_back(BossGoal());
  return level;
}

// Records every state the board enters from now on, after whatever listened before.
inline std::shared_ptr<std::vector<MatchThreeState>> RecordStates(MatchThreeBoard& board) {
  auto entered = std::make_shared<std::vector<MatchThreeState>>();
  auto listener = board.ChangeListener;
  board.ChangeListener = [listener, entered](MatchThreeState state) {
    entered->push_back(state);
    if (listener) listener(state);
  };
  return entered;
}

inline bool Entered(const std::vector<MatchThreeState>& states, MatchThreeState state) {
  return std::find(states.begin(), states.end(), state) != states.end();
}

}  // namespace Harrowind::TQV::MatchThree
