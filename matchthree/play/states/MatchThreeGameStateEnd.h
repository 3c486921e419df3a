#pragma once
// The end states of a level: PlayingWinAnimation starts the celebration once the goals are met and
// hands the board to the finale; Victory tells the session and the events about the win and hands
// the result to the level-complete popup; Fail offers more moves first and, once the player has
// given up, the try-again screen or a one-time offer.
#include <memory>
#include <optional>

#include "matchthree/play/states/BaseMatchThreeGameState.h"
#include "session/hub/ArgBundle.h"

class LevelInfo;

namespace Harrowind::TQV::MatchThree {

class LevelData;

class MatchThreeGameStatePlayingWinAnimation : public BaseMatchThreeGameState {
 public:
  explicit MatchThreeGameStatePlayingWinAnimation(MatchThreeBoard& context)
      : BaseMatchThreeGameState(context, MatchThreeState::PlayingWinAnimation) {}

  // The celebration has been started in this play of the level; cleared when the board is reset.
  bool isWinAnimationStart = false;

  void OnEnter() override;
  void OnLeave() override {}
  void OnUpdate() override;
  void OnReset() override { isWinAnimationStart = false; }
};

class MatchThreeGameStateVictory : public BaseMatchThreeGameState {
 public:
  explicit MatchThreeGameStateVictory(MatchThreeBoard& context);

  // Engine time at which the board is hidden.
  float timeHideBoard = 0.0f;
  std::shared_ptr<::LevelInfo> levelInfo;
  bool isWaitingForTutorial = false;

  // The level's goals are met on the board.
  static bool checkVictoryConditions(MatchThreeBoard& board, const LevelData& level);
  bool checkVictoryConditions();
  void ShowCompletePopup(bool showPopup, const ArgBundle* bundle);
  void UpdateLevelFinish();

  void OnEnter() override;
  void OnLeave() override;
  void OnUpdate() override;
  void OnReset() override {
    timeHideBoard = 0.0f;
    isWaitingForTutorial = false;
  }
};

class MatchThreeGameStateFail : public BaseMatchThreeGameState {
 public:
  explicit MatchThreeGameStateFail(MatchThreeBoard& context)
      : BaseMatchThreeGameState(context, MatchThreeState::Fail) {}

  // The try-again popup's bundle, built at every entry.
  ArgBundle args;

  // The store's one-time offer, whose close opens the try-again popup; none without an offer.
  std::optional<ArgBundle> CheckOneTimeOffers();
  static void IncreaseEventStepFail();

  void OnEnter() override;
  void OnLeave() override;
  void OnUpdate() override {}
};

}  // namespace Harrowind::TQV::MatchThree
