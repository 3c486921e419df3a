#pragma once
// The level controller, a scene singleton that loads and runs one level. It binds the board to the
// level's game states, applies a loaded level onto the board, and keeps the bookkeeping of a turn:
// the match check that decides whether the board clears something, the moves spent by player
// swaps, the chain of cascades, the score and coin totals and the board's hint. It also answers
// what the board's blocks ask of it: whether a cell may be used now, the finale's state and the
// armed booster.
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/core/SingletonMono.h"
#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/MatchThreeState.h"
#include "matchthree/board/matching/PowerMove.h"
#include "matchthree/play/ADD_MOVES.h"
#include "platform/engine/Ref.h"
#include "platform/system/Event.h"

namespace Harrowind::TQV::MatchThree {

class LevelData;
class MatchFXController;

class MatchThreeGame : public Utilities::SingletonMono<MatchThreeGame>, public IMatchThreeGame {
 public:
  bool IsLoadCompleted = false;
  // The legacy popup screen is open.
  bool isPopupScreenOpen = false;
  // Set while a tutorial shows: its answer for a cell.
  std::function<bool(const TileCoordinate&)> tutorialCellCheck;
  // EndGameMode of the running finale; 0 when none runs.
  int32_t finale = 0;
  BoosterType armedBooster = BoosterType::_Count;
  // Two quick taps on a power tile fire it.
  bool _isDoubleTouchEnabled = true;

  // ---- the level and its board
  Engine::Ref<MatchThreeBoard> board;
  std::shared_ptr<LevelData> activeLevel;

  // ---- turn bookkeeping
  // Moves (or seconds) left.
  int32_t remainingLimit = 0;
  int32_t totalSpendMoves = 0;
  // Player swaps that ended in a match.
  int32_t movesUsed = 0;
  // Cascades in the current sequence: +1 at every refill, 0 at every new swap, -1 on a revert.
  int32_t chainNumber = 0;
  int32_t chainCombo = 0;
  int32_t pointsTotal = 0;
  int32_t coinsTotal = 0;
  int32_t specialBlocksEarned = 0;
  int32_t specialCombosEarned = 0;
  bool playPowerMatchSound = false;
  PowerMove powerMatchSoundType = PowerMove::None;
  // The shared swap timer of the swap and revert states.
  float moveTimeElapsed = 0.0f;
  // 1 outside the end-of-level celebration.
  float endLevelSpeedMultiplier = 1.0f;
  bool hasARootClearedThisRound = false;
  bool usedBlockClearBooster = false;
  bool reshuffledBoard = false;
  // No reshuffle could give the board a move; the level-end screens read it.
  bool noValidMoves = false;
  // A move was spent since the last idle visit.
  bool IsPlayerPuzzleMoved = false;
  bool IsEndRound = false;
  bool hintFound = false;
  bool hintShown = false;
  float hintTimer = 0.0f;
  // Called after every spent move.
  System::Event<> onSpendMove;

  // ---- what the board's blocks ask
  bool CanUseTile(const TileCoordinate& cell) const override;
  int32_t finaleState() const override { return finale; }
  BoosterType boosterClickType() const override { return armedBooster; }
  bool IsLevelLoaded() const override { return IsLoadCompleted; }
  bool DoubleTouchEnabled() const override { return _isDoubleTouchEnabled; }
  bool IsRoundEnded() const override { return IsEndRound; }
  int32_t RemainingLimit() const override;
  // No screen shows the spell-book throw yet: the books leave at once.
  void ShowSpellBookThrowAnimaton(std::function<void()> throwStart) override {
    if (throwStart) throwStart();
  }
  // The flying homing bomb rides an object of the effects controller.
  void SpawnHomingBomb(MatchThreeBlock& from, const std::shared_ptr<KeyId>& key, float delay,
                       EBlockType attached) override;
  // The level's flying effects; made with the first flyer.
  Engine::Ref<MatchFXController> fxController;
  MatchFXController& FX();
  // Once the move has settled: every bees block hops to a free tile.
  void MoveBees();

  // ---- level loading
  // The board's state factory: the game state object of each state.
  MatchThreeBoard::StateNodeFactory StateFactory();
  // Binds the board to this controller once: its game states, its questions and this
  // controller's state listener (after the board's own).
  void SetupBoard(MatchThreeBoard& target);
  // Creates the board's blocks for the level and applies it; the level is then playing.
  void LoadLevel(MatchThreeBoard& target, std::shared_ptr<LevelData> level);
  // Applies the loaded level: board mechanics, starting tiles, move limit and counters; requests
  // the stalemate when the built board has no move.
  void ApplyLoadedLevel();
  // The board state machine's current state; None without a board.
  MatchThreeState moveState() const;
  void OnChangeMatchThreeState(MatchThreeState state);

  // ---- turns
  // The player swapped two tiles.
  void StartResolveMoves() override;
  // One match check; true when something cleared. While a popup covers the board it does nothing
  // and returns false, and the check state calls it again next frame.
  bool CheckMatches(bool successMove);
  bool CheckBoardSettle();
  void SpendMoves() override;
  void AddMovesRemain(int32_t move, ADD_MOVES cause);
  void ClearChainNumber() override;
  void AddChainNumber();
  void OnEndOfMatchCheck();
  // Once the board is idle: a board without a move is reshuffled.
  void CheckEndRound();
  void AddScoreGridToTotalScore();
  void AddCoinGridToTotalCoins();
  void ClearHint();
  void OnEventResuffledBoard();

 protected:
  // Runs the board's timed tasks at the end of the frame, once the level is loaded.
  void Update() override;

 private:
  bool IsMoveLimited() const;
};

}  // namespace Harrowind::TQV::MatchThree
