#pragma once
// The state entered when the board has no possible move: it deals the tiles out anew until the
// arrangement has a move, lets the old tiles vanish and writes the new arrangement onto the board,
// then asks for a match check. When no arrangement with a move can be found the level is marked
// as having no valid moves.
#include <cstdint>
#include <memory>

#include "matchthree/play/states/BaseMatchThreeGameState.h"

namespace Harrowind::TQV::MatchThree {

class LevelShuffleBoard;

class MatchThreeGameStateStalemate : public BaseMatchThreeGameState {
 public:
  // Stages: 1 search, 2 hide the old tiles, 3 apply, 0 done, -1 failed.
  static constexpr int32_t StageDone = 0;
  static constexpr int32_t StageSearch = 1;
  static constexpr int32_t StageHide = 2;
  static constexpr int32_t StageApply = 3;
  static constexpr int32_t StageFailed = -1;
  // Tries of one search, all within one frame.
  static constexpr int32_t MaxShuffleTries = 100;

  explicit MatchThreeGameStateStalemate(MatchThreeBoard& context);
  ~MatchThreeGameStateStalemate() override;

  // Time left until the dealt tiles arrive.
  float travelTime = 0.0f;
  // The short wait before the old tiles are hidden.
  float timeWait2 = 0.0f;
  std::unique_ptr<LevelShuffleBoard> shuffleBoard;

  int32_t stalemateStage() const { return stalemateStage_; }
  // Sets the stage; -1 also reports the failure.
  void ChageStage(int32_t stage);

  void OnEnter() override;
  void OnLeave() override {}
  void OnUpdate() override;

 private:
  void Search();
  void Hide();
  void Apply();

  int32_t stalemateStage_ = StageDone;
};

}  // namespace Harrowind::TQV::MatchThree
