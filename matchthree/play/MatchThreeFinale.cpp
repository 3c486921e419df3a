/*
 * Plays the end of a level as a state machine: it clears the power tiles left on the board, turns
 * unused moves into new power tiles or fireworks, and finally sends the board to Victory.
 * SetLevelCelebration starts it with a mode and a first state; the state says what is done at each
 * step, the mode where to go once that is finished. Board work goes through the sweeps helper,
 * while counters such as the remaining moves and the generation timer live on the game. The mode
 * also serves as the busy flag, so ResetToNone has to run before another finale can start.
 */
#include "matchthree/play/MatchThreeFinale.h"

#include <vector>

#include "foundation/data/Facade.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/PowerMoveEffect.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "matchthree/mechanics/finale/BoardFinaleSweeps.h"
#include "matchthree/mechanics/power/PowerEffects.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/play/ILevelHud.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/system/Format.h"
#include "tuning/sheets/DataTable.h"

namespace Harrowind::TQV::MatchThree {

namespace {

using FS = FinaleState;
using PE = ParticleEffectType;

}  // namespace

MatchThreeFinale::MatchThreeFinale(MatchThreeGame& owner) : game(&owner) {
  Initialize(FS::None);
  RegisterTransitions();
}

MatchThreeFinale::~MatchThreeFinale() = default;

MatchThreeBoard* MatchThreeFinale::Board() const { return game->board.get(); }

// The helper is bound to one board, so it is built on first use and again when the game has moved
// to another board. It returns null without a board; a non-null result therefore also tells
// callers that Board() is set.
BoardFinaleSweeps* MatchThreeFinale::Sweeps() {
  MatchThreeBoard* board = Board();
  if (board == nullptr) return nullptr;
  if (!sweeps_ || sweepsBoard_ != board) {
    sweeps_ = std::make_unique<BoardFinaleSweeps>(*board);
    sweepsBoard_ = board;
  }
  return sweeps_.get();
}

float MatchThreeFinale::FrameTime() const { return Engine::Time::deltaTime(); }

void MatchThreeFinale::SetFinaleState(FinaleState state) {
  Engine::Debug::Log(System::Format("[ MatchThreeFinale ] OnChangeFinaleState : {0}", state));
  Advance(state);
}

// Changes the mode alone. The state stays as it is and reads the new mode at its next step, which
// is how the handlers below move on one step later.
void MatchThreeFinale::SetEndGameMode(EndGameMode mode) {
  _endGameMode = mode;
  Engine::Debug::Log(System::Format("[ MatchThreeFinale ] OnChangeFinaleMode : {0}", mode));
}

// Lists the permitted moves between states. The first callback is the state's repeated step, the
// second runs on entering. Both firework states reach ClearBlocks by way of FireworkExplode, so
// what they placed is set off first.
void MatchThreeFinale::RegisterTransitions() {
  const auto clearWait = [this] {
    const MatchThreeBoard* board = Board();
    // Restarts the countdown whenever ClearBlocks is entered, so time left over from an earlier
    // visit isn't used. The fallback is 1 second.
    waitTime = board != nullptr && board->Setting ? board->Setting->clearBlocksWaitTime : 1.0f;
  };
  for (FS from : {FS::None, FS::Generation, FS::FireworkExplode, FS::BonusFinale})
    AddTransition(from, FS::ClearBlocks, [this] { ClearPowerTiles(); }, clearWait);
  for (FS from : {FS::None, FS::ClearBlocks})
    AddTransition(from, FS::Generation, [this] { GeneratePowerTiles(); },
                  [] { Engine::Debug::Log("[ MatchThreeFinale ] OnEnterGeneration"); });
  for (FS from : {FS::None, FS::ClearBlocks, FS::FireworkNumBlocks, FS::FireworkAllBlocks})
    AddTransition(from, FS::FireworkExplode, [this] { ExplodeFireworks(); });
  for (FS from : {FS::None, FS::ClearBlocks, FS::FireworkExplode})
    AddTransition(from, FS::FireworkNumBlocks, [this] { FireworksFromMoves(); });
  for (FS from : {FS::None, FS::ClearBlocks}) AddTransition(from, FS::FireworkAllBlocks, [this] { FireworksEverywhere(); });
  AddTransition(FS::None, FS::BonusFinale, [this] { BonusWait(); }, [this] { EnterBonusFinale(); },
                [this] { ShowSkipPanel(false); });
  // Skipping, finishing and resetting must work from wherever the finale stands. The loop runs
  // over the enum's values from 0 to Finish, so a state placed after Finish would get none of
  // these three moves.
  for (int32_t s = 0; s <= static_cast<int32_t>(FS::Finish); ++s) {
    const auto from = static_cast<FS>(s);
    AddTransition(from, FS::SkipFinale, [] {}, [] { Engine::Debug::Log("[ MatchThreeFinale ] OnEnterSkipFinale"); });
    AddTransition(from, FS::Finish, [] {});
    AddTransition(from, FS::None, [] {});
  }
}

void MatchThreeFinale::ShowSkipPanel(bool visible) {
  if (ILevelHud* hud = ILevelHud::Current()) hud->ToggleSkipFinalePanel(visible);
}

void MatchThreeFinale::SetLevelCelebration(EndGameMode mode, FinaleState state) {
  Engine::Debug::Log(System::Format("[ MatchThreeFinale ] SetLevelCelebration {0}, {1}", mode, state));
  // A finale already under way wins: later calls are ignored until ResetToNone clears the mode.
  // SkipFinale and ToVictory leave the mode set, so they don't reopen this.
  if (_endGameMode != EndGameMode::None) return;
  // The bonus finale sets its own skip listener in EnterBonusFinale, where a skip merely ends the
  // wait.
  if (state != FS::BonusFinale) {
    if (BoardFinaleSweeps* sweeps = Sweeps())
      game->numVictoryBombsCount += static_cast<int32_t>(sweeps->FetchExplosionBombBlocks().size());
    if (ILevelHud* hud = ILevelHud::Current()) {
      hud->AddListenerSkipFinale([this] { SkipFinale(); });
      hud->ToggleSkipFinalePanel(true);
    }
  }
  Engine::Debug::Log(System::Format("Finale_Start mode={0} state={1}", mode, state));
  // The mode goes first, because a state's handlers may read it as soon as the state is entered.
  SetEndGameMode(mode);
  SetFinaleState(state);
}

// Passes through SkipFinale to Finish in one call and then puts the board in Victory, without
// waiting for tiles that are still to be cleared.
void MatchThreeFinale::SkipFinale() {
  ShowSkipPanel(false);
  game->SkipFinale();
  SetFinaleState(FS::SkipFinale);
  SetFinaleState(FS::Finish);
  if (MatchThreeBoard* board = Board()) board->ChangeState(MatchThreeState::Victory);
}

void MatchThreeFinale::ResetToNone() {
  _endGameMode = EndGameMode::None;
  isDonePowerBlocks = false;
  waitTime = 0.0f;
  // Goes to Advance directly and skips the call when the state is None already, so a repeated
  // reset is harmless.
  if (GetState() != FS::None) Advance(FS::None);
}

void MatchThreeFinale::ToVictory() {
  game->lastCheckAfterFirework = false;
  if (MatchThreeBoard* board = Board()) board->ChangeState(MatchThreeState::Victory);
  SetFinaleState(FS::Finish);
}

// ---- clearing the power tiles

bool MatchThreeFinale::DoClearPowerBlocks() {
  MatchThreeBoard* board = Board();
  BoardFinaleSweeps* sweeps = Sweeps();
  // With no board there is nothing to wait for, so this reports the work as done and the caller
  // carries on.
  if (board == nullptr || sweeps == nullptr) return true;
  // A block still waiting out a delay may yet change the board, so nothing new is started and the
  // next step asks again.
  if (sweeps->IsDelayedBlock()) return false;
  MatchFXController* fx = MatchFXController::Instance();
  const bool effectsWaiting = fx != nullptr && fx->PendingCount() > 0;
  // Effects still queued count as unfinished work even with no tile left; the loop then does
  // nothing and the board is just sent to check its matches.
  if (sweeps->IsPowerBlocksRemaining() || effectsWaiting) {
    const Vector3 rewards = game->RewardsPosition(0);
    std::vector<MatchThreeBlock*> tiles = sweeps->FetchPowerBlocks();
    // Shuffled so that the tiles go off in random order instead of the order in which the sweep
    // found them.
    Utilities::Facade::Shuffle(tiles);
    const auto coins = DataTable::Get<ParticleEffects::Data>(PE::ParticleEffect_FlyingCoins);
    // Drawn once, so the coins of one sweep share a travel time and arrive spaced as they left.
    const float travel = EffectTiming::Of(PE::ParticleEffect_FlyingCoins).random();
    float t = 0.0f;
    for (MatchThreeBlock* tile : tiles) {
      // Added before use: the first tile clears after one ClearInterval, the third after three.
      // Its coin gets the same delay and so leaves as the tile goes.
      t += ClearInterval;
      const TileCoordinate cell = *tile->tilePos();
      board->PendingClearBlock(cell, KeyId::NewKey(cell), t, tile->blockType(), EColorType::None,
                               PE::ParticleEffect_Destroyed, false);
      if (fx == nullptr) continue;
      PowerMoveEffect* coin = fx->AddParticleEffect(coins, cell, t, std::nullopt, travel, Vector2{rewards.x, rewards.y});
      // Without a record the tile is still cleared, but no coin flies and no reward is counted for
      // it.
      if (coin == nullptr) continue;
      coin->eEndPos = PowerMoveEffect::EArgs::ValueWithCustom;
      MatchThreeGame* owner = game;
      // The reward is counted when the coin starts, not when the tile is scheduled. The listener
      // holds the game and not this finale, so it doesn't depend on the finale's lifetime.
      coin->AddStartListener(tile, [owner](PowerMoveEffect&) { owner->UpdateFinalCoinRewards(nullptr, 1); });
    }
    board->ChangeState(MatchThreeState::CheckMatches);
    return false;
  }
  // The tiles are gone, but blocks may still have to fall. The board is sent to FadeBlocks and the
  // answer stays false until it has come to rest.
  if (!board->hasBlocksSpawnFalling()) return true;
  board->ChangeState(MatchThreeState::FadeBlocks);
  return false;
}

// Does nothing until DoClearPowerBlocks reports a quiet board, then lets the mode choose the next
// state. A mode with a wait counts it down here, so the wait stops whenever the board becomes busy
// again.
void MatchThreeFinale::ClearPowerTiles() {
  if (!DoClearPowerBlocks()) return;
  const MatchThreeBoard* board = Board();
  const float clearWait = board != nullptr && board->Setting ? board->Setting->clearBlocksWaitTime : 1.0f;
  const float bonusWait = board != nullptr && board->Setting ? board->Setting->bonusLevelWaitTime : 10.0f;
  // Runs at the first quiet step of a finale; the flag stays set until ResetToNone. The bonus wait
  // takes off this frame at once and returns, while the other modes go on into the switch in the
  // same step.
  if (!isDonePowerBlocks) {
    isDonePowerBlocks = true;
    if (_endGameMode == EndGameMode::BonusLevelMode) {
      waitTime = bonusWait - FrameTime();
      if (waitTime < 0.0f) SetEndGameMode(EndGameMode::PowerBlockClearMode);
      return;
    }
    waitTime = clearWait;
  }
  switch (_endGameMode) {
    case EndGameMode::PowerBlockClearMode:
      waitTime -= FrameTime();
      // The test is for below zero: a wait of 1 s at 0.25 s a frame reaches exactly 0 on the
      // fourth step and ends on the fifth.
      if (waitTime < 0.0f) ToVictory();
      return;
    case EndGameMode::PowerBlockGenerationMode:
      // With moves left the finale goes back to make more power tiles, and those are cleared here
      // in turn. Once the moves are used up, the mode changes and the closing wait begins.
      if (game->remainingLimit() >= 1) {
        SetFinaleState(FS::Generation);
      } else {
        SetEndGameMode(EndGameMode::PowerBlockClearMode);
      }
      return;
    case EndGameMode::BonusLevelMode:
      waitTime -= FrameTime();
      // The wait is already negative when the mode changes, so the next quiet step goes straight
      // to victory without a second wait.
      if (waitTime < 0.0f) SetEndGameMode(EndGameMode::PowerBlockClearMode);
      return;
    case EndGameMode::FireworkNumBlocksMode:
      SetFinaleState(FS::FireworkNumBlocks);
      return;
    case EndGameMode::FireworkAllBlocksMode:
      SetFinaleState(FS::FireworkAllBlocks);
      return;
    case EndGameMode::None:
      return;
  }
}

// ---- generation and fireworks

void MatchThreeFinale::GeneratePowerTiles() {
  BoardFinaleSweeps* sweeps = Sweeps();
  const MatchThreeBoard* board = Board();
  if (sweeps != nullptr && game->remainingLimit() > 0) {
    // With a tick of 0.25 s and frames of 0.1 s the timer goes 0.15, 0.05, -0.05, and the fourth
    // step acts.
    if (game->generationCountDown > 0.0f) {
      game->generationCountDown -= FrameTime();
      return;
    }
    // The board needs no check of its own, since Sweeps() gives null without one.
    game->generationCountDown = board->Setting ? board->Setting->endLevelGenerationTickCount : 0.25f;
    const std::vector<EBlockType> types(std::begin(GenerationTypes), std::end(GenerationTypes));
    if (sweeps->PowerBlockGeneration(types, GenerationTime)) {
      // The move is taken after the sweep has succeeded, so a failed try costs nothing.
      game->AddMovesRemain(-1, ADD_MOVES::EndMatch);
      ++game->numVictoryBombsCount;
      return;
    }
  }
  SetFinaleState(FS::ClearBlocks);
}

void MatchThreeFinale::FireworksFromMoves() {
  BoardFinaleSweeps* sweeps = Sweeps();
  const MatchThreeBoard* board = Board();
  if (sweeps == nullptr || game->remainingLimit() <= 0) {
    SetFinaleState(FS::FireworkExplode);
    return;
  }
  if (game->generationCountDown > 0.0f) {
    game->generationCountDown -= FrameTime();
    return;
  }
  if (sweeps->FireworkNumBlocks(game->remainingLimit(), FireworkTime)) {
    game->AddMovesRemain(-1, ADD_MOVES::EndMatch);
  } else {
    SetFinaleState(FS::FireworkExplode);
  }
  // Set after a failed try too. The timer is shared with GeneratePowerTiles and outlives the
  // state, so the next round starts with a full tick.
  game->generationCountDown = board->Setting ? board->Setting->endLevelGenerationTickCount : 0.25f;
}

void MatchThreeFinale::FireworksEverywhere() {
  BoardFinaleSweeps* sweeps = Sweeps();
  // Stays in this state for as long as the sweep reports success; no moves are spent here, unlike
  // in FireworksFromMoves.
  if (sweeps == nullptr || !sweeps->FireworkAllBlocks(FireworkTime)) SetFinaleState(FS::FireworkExplode);
}

void MatchThreeFinale::ExplodeFireworks() {
  MatchThreeBoard* board = Board();
  if (board == nullptr) return;
  // While fireworks are being set off, the match sequence runs and the grid's score and coins are
  // added to the totals; the mode isn't looked at until none are left.
  if (board->powrTileHandler->TriggerFireworkBlocks()) {
    board->RequestMatchSequence(false);
    game->AddScoreGridToTotalScore();
    game->AddCoinGridToTotalCoins();
    return;
  }
  // After the last firework the board gets one extra match pass. The flag keeps this from
  // repeating at each step, and ToVictory clears it.
  if (_endGameMode == EndGameMode::FireworkNumBlocksMode && !game->lastCheckAfterFirework) {
    game->lastCheckAfterFirework = true;
    board->RequestMatchSequence(false);
    return;
  }
  switch (_endGameMode) {
    case EndGameMode::FireworkAllBlocksMode:
      // Changed before ClearBlocks is entered, on the next step; with the old mode,
      // ClearPowerTiles would start the fireworks over again.
      SetEndGameMode(EndGameMode::PowerBlockClearMode);
      return;
    case EndGameMode::FireworkNumBlocksMode:
      // Moves left mean another round of fireworks, so this mode swings between the two states
      // until the moves are spent.
      if (game->remainingLimit() > 0) {
        SetFinaleState(FS::FireworkNumBlocks);
      } else {
        SetEndGameMode(EndGameMode::PowerBlockClearMode);
      }
      return;
    case EndGameMode::PowerBlockClearMode:
      SetFinaleState(FS::ClearBlocks);
      return;
    default:
      return;
  }
}

// ---- the bonus level's wait

void MatchThreeFinale::EnterBonusFinale() {
  const MatchThreeBoard* board = Board();
  waitTime = board != nullptr && board->Setting ? board->Setting->bonusLevelWaitTime : 10.0f;
  SetEndGameMode(EndGameMode::BonusLevelMode);
  SetFinaleState(FS::ClearBlocks);
  if (ILevelHud* hud = ILevelHud::Current()) {
    hud->AddListenerSkipFinale([this] {
      SetEndGameMode(EndGameMode::PowerBlockClearMode);
      // A zero wait ends the finale at the next quiet step. If no quiet step has come yet,
      // ClearPowerTiles first sets the wait to the normal clearing time.
      waitTime = 0.0f;
    });
    // Shown after the state change, because leaving BonusFinale is registered with a callback that
    // hides the panel.
    hud->ToggleSkipFinalePanel(true);
  }
}

void MatchThreeFinale::BonusWait() {
  waitTime -= FrameTime();
  if (waitTime < 0.0f) SetEndGameMode(EndGameMode::PowerBlockClearMode);
}

}  // namespace Harrowind::TQV::MatchThree
