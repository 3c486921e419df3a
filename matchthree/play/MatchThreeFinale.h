#pragma once
// The end-of-level celebration after the level's goals are met: the moves left turn into power
// tiles or fireworks, every power tile on the board is set off, and the board is then put into
// Victory. The level controller starts it from its win animation and steps it once per frame from
// its idle state.
#include <cstdint>
#include <memory>

#include "foundation/core/FiniteStateMachine.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {

DW_ENUM(FinaleState, int32_t, None, ClearBlocks, Generation, FireworkExplode, FireworkNumBlocks, FireworkAllBlocks,
        BonusFinale, SkipFinale, Finish)
DW_ENUM(EndGameMode, int32_t, None, PowerBlockClearMode, PowerBlockGenerationMode, BonusLevelMode,
        FireworkNumBlocksMode, FireworkAllBlocksMode)

class BoardFinaleSweeps;
class MatchThreeGame;
class MatchThreeBoard;

class MatchThreeFinale : public Utilities::FiniteStateMachine<FinaleState> {
 public:
  // The tiles the generation turns into, each equally likely.
  static inline const EBlockType GenerationTypes[] = {EBlockType::PowerTileSmallBomb, EBlockType::PowerTileVertical,
                                                      EBlockType::PowerTileHorizontal};
  static constexpr float GenerationTime = 0.2f;
  static constexpr float FireworkTime = 0.6f;
  // The detonations of the power tiles left follow each other this far apart.
  static constexpr float ClearInterval = 0.08f;

  explicit MatchThreeFinale(MatchThreeGame& game);
  ~MatchThreeFinale() override;

  // The end state of the current transition; None before the first start.
  FinaleState finaleState() const { return GetState(); }
  void SetFinaleState(FinaleState state);
  EndGameMode endGameMode() const { return _endGameMode; }
  void SetEndGameMode(EndGameMode mode);

  // Starts the celebration once per level; a second start while a mode is set is ignored.
  void SetLevelCelebration(EndGameMode mode, FinaleState state);
  // Ends the celebration at once with the board in Victory.
  void SkipFinale();
  // One step; the idle state calls it every frame while a mode is set.
  void Step() { Update(); }
  // Back to no finale, when a level is applied.
  void ResetToNone();

 private:
  MatchThreeGame* game;
  float waitTime = 0.0f;
  EndGameMode _endGameMode = EndGameMode::None;
  bool isDonePowerBlocks = false;

  MatchThreeBoard* Board() const;
  BoardFinaleSweeps* Sweeps();
  void RegisterTransitions();
  float FrameTime() const;
  // The transitions' updates.
  void ClearPowerTiles();
  void GeneratePowerTiles();
  void FireworksFromMoves();
  void FireworksEverywhere();
  void ExplodeFireworks();
  void BonusWait();
  void EnterBonusFinale();
  // One clearing round; true once the board is clean.
  bool DoClearPowerBlocks();
  void ToVictory();
  void ShowSkipPanel(bool visible);

  std::unique_ptr<BoardFinaleSweeps> sweeps_;
  MatchThreeBoard* sweepsBoard_ = nullptr;
};

}  // namespace Harrowind::TQV::MatchThree
