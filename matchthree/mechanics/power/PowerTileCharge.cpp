/*
 * Runs the meter that turns started effects into thrown rainbow bombs. OnStartEffect works out the
 * points, and AddPowerTileChargePoints sends them off with an orb and counts them when it lands. A
 * full meter is spent by FireSpawnSpellbook, directly or after the throw animation, and
 * SpawnSpellbook then changes tiles on the board. The points are read from the board and changed
 * through its turn, and SendFill reports the new level after a change.
 */
#include "matchthree/mechanics/power/PowerTileCharge.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/data/ListUtils.h"
#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/IBlockEffects.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/PowerMoveEffect.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/power/PowerEffects.h"
#include "matchthree/mechanics/power/PowerSounds.h"
#include "tuning/sheets/DataTable.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using P = ParticleEffectType;

// Any state other than 0 counts as a running finale; without a game there is none.
bool FinaleRuns(const MatchThreeBoard& board) {
  const IMatchThreeGame* game = board.Game();
  return game != nullptr && game->finaleState() != 0;
}

// Only an uncovered, free regular tile may be replaced. The position is tested for null before the
// cover lookup reads it, so that order must stay.
bool IsThrowCandidate(const MatchThreeBoard& board, const MatchThreeBlock& b) {
  return !b.cleared() && !b.IsHold() && !b.IsTargetted() && !b.IsPowerTile() && !b.IsNotAllowedUseToMatch() &&
         b.tilePos() != nullptr && board.GetCoverBlock(b.tilePos()->x(), b.tilePos()->y()) == nullptr &&
         !b.PieceFore && b.blockType() == EBlockType::RegularTile;
}

}  // namespace

float PowerTileCharge::Fill() const {
  const int32_t full = board_->PowerTileChargeFullValue();
  // Guards the division. Otherwise 30 points of 100 give 0.3, and 250 of 100 are held at 1.
  if (full <= 0) return 0.0f;
  return std::clamp(static_cast<float>(board_->PowerTileChargePoints) / static_cast<float>(full), 0.0f, 1.0f);
}

void PowerTileCharge::SendFill() const {
  board_->RaningbowBombChargeListener.Invoke(Fill());
}

void PowerTileCharge::OnStartEffect(const PowerMoveEffect& effect) {
  // Data attached to the effect takes precedence over the sheet's row.
  const auto row = effect.data ? effect.data : DataTable::Get<ParticleEffects::Data>(effect.type);
  if (!row || row->PowerTileChargePoints <= 0 || effect.isNoExtraChargePoint) return;
  const float combo = board_->Setting ? board_->Setting->chargePointComboMultiplyer : 1.0f;
  const float f = combo * board_->PowerTileChargeMultiplier;
  // The product is cut to a whole number: 5 points at a factor of 1.5 give 7. A factor of zero or
  // less keeps the row's points unscaled.
  const int32_t points =
      f > 0.0f ? static_cast<int32_t>(static_cast<float>(row->PowerTileChargePoints) * f) : row->PowerTileChargePoints;
  AddPowerTileChargePoints(points, effect.tilePos, 0.0f);
}

// Works in two passes. With a source cell the points travel on an orb, whose end calls this again
// without a cell, and that second pass does the counting. delayTime only affects the orb.
void PowerTileCharge::AddPowerTileChargePoints(int32_t points, std::optional<TileCoordinate> src, float delayTime) {
  if (const IMatchThreeGame* game = board_->Game(); game != nullptr && game->IsTypeOfBonusLevel()) return;
  if (src) {
    PowerEffects effects(*this);
    if (PowerMoveEffect* orb = effects.At(P::ParticleEffect_SpellbookLightOrb, *src, delayTime)) {
      // The orb flies to the meter; its points count when it lands.
      orb->eEndPos = PowerMoveEffect::EArgs::ValueWithCustom;
      // Passing nullopt makes the landing count the points instead of launching another orb. The
      // listener holds this object, which must live until the orb has landed.
      orb->AddEndListener([this, points](PowerMoveEffect&) { AddPowerTileChargePoints(points, std::nullopt, 0.0f); });
      return;
    }
    // Without effects no orb ever lands: the points count at once.
  }
  // Checked when points are counted, not when the orb sets off, so an orb that lands during the
  // finale adds nothing.
  if (FinaleRuns(*board_)) return;
  // The points go in first, so that SendFill reports the new level.
  board_->turn.AddChargePoints(points);
  PowerTileChargeListener.Invoke(points);
  SendFill();
  chargeSpellbookPower.Invoke();
}

void PowerTileCharge::SpendPowerTileChargePoints(int32_t points) {
  board_->turn.AddChargePoints(-points);
  SendFill();
}

bool PowerTileCharge::CheckFullChargePoint(float /*delayTime*/) const {
  if (FinaleRuns(*board_)) return false;
  const MatchThreeState state = board_->Current();
  // A full meter does not count as full while books are already being spawned.
  if (state == MatchThreeState::Fail || state == MatchThreeState::SpawnSpellbook) return false;
  const int32_t full = board_->PowerTileChargeFullValue();
  return full > 0 && board_->PowerTileChargePoints >= full;
}

// True means that the animation was requested. No points are spent yet: FireSpawnSpellbook does
// that from the callback, after checking the meter again.
bool PowerTileCharge::TriggerSpellBookThrowAnimation(std::function<void()> spawnBookFinished) {
  const int32_t full = board_->PowerTileChargeFullValue();
  if (full <= 0 || board_->PowerTileChargePoints < full) return false;
  IMatchThreeGame* game = board_->Game();
  if (game == nullptr) return false;
  game->ShowSpellBookThrowAnimaton([this, finished = std::move(spawnBookFinished)] { FireSpawnSpellbook(finished, 0.0f); });
  return true;
}

bool PowerTileCharge::FireSpawnSpellbook(std::function<void()> spawnBookFinished, float delayTime) {
  const int32_t full = board_->PowerTileChargeFullValue();
  // A meter without a full value never fills.
  if (full <= 0 || board_->PowerTileChargePoints < full) return false;
  // Whole fills only: 250 points with a full value of 100 give 2 books, spend 200 and leave 50 on
  // the meter.
  const int32_t n = board_->PowerTileChargePoints / full;
  SpendPowerTileChargePoints(n * full);
  SpawnSpellbook(n, delayTime, spawnBookFinished);
  IMatchThreeGame* game = board_->Game();
  if (game != nullptr && game->IsLevelEnabledLeaderboard()) {
    spellBookCollected += n;
    board_->SpellbookCollectListener.Invoke(spellBookCollected);
  }
  if (game != nullptr) game->DispatchParticleEffects();
  return true;
}

// Builds a shuffled list of candidates, moves reserved cells to its front and changes tiles from
// the front until maxNum are done or the list is empty.
void PowerTileCharge::SpawnSpellbook(int32_t maxNum, float delayTime, const std::function<void()>& spawnBookFinished) {
  MatchThreeBoard& board = *board_;
  std::vector<MatchThreeBlock*> candidates;
  for (MatchThreeBlock* b : board.BlockGridAll())
    if (b != nullptr && IsThrowCandidate(board, *b)) candidates.push_back(b);
  ::ListUtils::Shuffle(candidates);

  IMatchThreeGame* game = board.Game();
  if (game != nullptr && game->IsValidEventInLevel(EventSystem::TQVEventType::DailyQuest))
    game->ObjectiveItemCreated(EUIObjectiveTypes::RainbowBomb, maxNum);

  // Reserved cells first, the last one handed out first of all.
  std::pair<int32_t, int32_t> reserved;
  for (int32_t i = 0; i < maxNum && board.TryGetReservedPos(reserved); ++i) {
    MatchThreeBlock* b = board.GetBlock(reserved.first, reserved.second);
    if (b == nullptr) continue;
    // Removing the block first keeps it from being listed twice. Since each goes to the front,
    // cells reserved as A then B are tried as B, A and then the shuffled rest.
    std::erase(candidates, b);
    candidates.insert(candidates.begin(), b);
  }

  PowerEffects effects(*this);
  effects.Sound(PowerSounds::powerSoundTNTFling, delayTime + 0.5f);
  const EffectTiming throwing = EffectTiming::Of(P::ParticleEffect_Throw_Spellbook);
  const float d0 = throwing.delay;
  const float tr = throwing.during;
  if (maxNum < 1 || candidates.empty()) return;

  int32_t left = maxNum;
  while (!candidates.empty()) {
    MatchThreeBlock* b = candidates.front();
    // The tile leaves the list before the check below, so the loop always ends. One that fails the
    // check does not use up a book.
    candidates.erase(candidates.begin());
    const TileCoordinate cell(b->tilePos()->x(), b->tilePos()->y());
    if (!board.IsBlockDestroyableByPowerTile(cell)) continue;
    if (PowerMoveEffect* book = effects.At(P::ParticleEffect_Throw_Spellbook, cell, delayTime + d0)) {
      book->travel = tr;
      book->eStartPos = PowerMoveEffect::EArgs::ValueWithCustom;
      book->eEndPos = PowerMoveEffect::EArgs::ValueWithTile;
      // The callback belongs to a single book's flight, so a throw of two books calls it twice.
      if (spawnBookFinished) book->AddEndListener([spawnBookFinished](PowerMoveEffect&) { spawnBookFinished(); });
    }
    // The tile changes as the book lands: with no extra delay, an effect delay of 0.2 and a flight
    // of 0.6, that is at 0.8. The landing effect uses the same sum, so the two must be changed
    // together.
    b->AlterBlock(EBlockType::PowerTileRainbowBomb, EColorType::None, delayTime + d0 + tr);
    effects.At(P::ParticleEffect_LandingSpellbook, cell, delayTime + d0 + tr);
    if (--left == 0) break;
  }
}

}  // namespace Harrowind::TQV::MatchThree
