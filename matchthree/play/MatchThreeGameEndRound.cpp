// The level controller's end of a round: whether the goals are met, the limit is spent or the round
// goes on, the start of the win celebration, and the result bundle the level-complete popup reads.
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/hints/LevelHintHandler.h"
#include "matchthree/mechanics/spawn/BoardSpawner.h"
#include "matchthree/play/MatchThreeGame.h"

#include "session/hub/TQVObjectiveEvents.h"
#include "matchthree/play/states/MatchThreeGameStateEnd.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/DwimblesData.h"
#include "session/ports/PopupsPort.h"

namespace Harrowind::TQV::MatchThree {
namespace {
// Null when there is no GameData instance, and possibly when there is one, so each caller checks
// the result before using it.
IScaleformUI* Facade() {
  GameData* data = GameData::Instance();
  return data != nullptr ? data->sfUI() : nullptr;
}

// The index is zero-based and -1 stands for no selection. Callers add 1 to get the level's number,
// so with no level selected the number is 0.
int32_t SelectedLevelIndex() {
  GameData* data = GameData::Instance();
  return data != nullptr && data->GetLevelInfo() ? data->GetLevelInfo()->selectedLevelIndex : -1;
}

// False means the popup did not open, so its listeners will not run. A caller that put the next
// step into a listener has to take that step itself.
bool ShowPopup(const std::string& popupClass, const ArgBundle& args) {
  return Ports::Popups().TryShowPopup(popupClass, args);
}

// The level type is tested first, so the table is looked up for boss levels only. A missing table,
// or one without a record for this number, gives false and the win takes the ordinary road.
bool IsBossRescueLevel(const LevelData& level, int32_t levelNumber) {
  if (level.setting.levelType != ELevelType::BossAttack) return false;
  const auto rescued = TuningData::Instance().Get<DwimblesData>();
  return rescued && rescued->GetData(levelNumber) != nullptr;
}
}  // namespace

bool MatchThreeGame::ShouldQuit() const {
  const IScaleformUI* facade = Facade();
  return facade != nullptr && facade->GetShouldQuit();
}

// Const because the flag lives in the facade, not in the controller. Without a facade the value is
// dropped and ShouldQuit goes on reading false.
void MatchThreeGame::SetShouldQuit(bool value) const {
  if (IScaleformUI* facade = Facade()) facade->SetShouldQuit(value);
}

bool MatchThreeGame::IsTypeOfBonusLevel() const { return LevelHelper::IsCurrentBonusLevelData(); }

// A spent limit alone is not a failure: while DynamicObjects is not 0 the answer stays false, and
// a later check can still find the goals met. A level without a limit never fails here.
bool MatchThreeGame::checkFail() const {
  const MatchThreeBoard* owner = board.get();
  const bool limited = activeLevel && activeLevel->setting.limitType != ELimitType::NoLimit;
  return limited && remainingLimit() <= 0 && owner != nullptr && owner->DynamicObjects() == 0;
}

// Victory is tested before failure, so a last move that both meets the goals and spends the limit
// is a win. Only when neither holds do the growth, the forced block and the stalemate check run.
void MatchThreeGame::CheckEndRound() {
  // Set by a win or a failure, this keeps a later call from opening the popups or asking for the
  // end state a second time.
  if (IsEndRound) return;
  MatchThreeBoard* owner = board.get();
  if (owner == nullptr || !activeLevel) return;
  if (MatchThreeGameStateVictory::checkVictoryConditions(*owner, *activeLevel)) {
    IsEndRound = true;
    if (!GameData::IsLevelDesignMode()) {
      const int32_t levelNumber = SelectedLevelIndex() + 1;
      Engine::Debug::Log(System::Format("Rescue Level{0}", levelNumber));
      if (IsBossRescueLevel(*activeLevel, levelNumber)) {
        Engine::Debug::Log("Boos Attack");
        Engine::Debug::Log("Show Dwimble Match");
        // The listeners run after this call has returned, so they hold a Ref and test it instead
        // of keeping the raw owner pointer.
        Engine::Ref<MatchThreeBoard> target(owner);
        // The win goes on from the rescued popup, or at once when a popup of the road cannot show.
        const auto goOn = [target] {
          Engine::Debug::Log("Show Victory");
          if (MatchThreeBoard* b = target.get()) b->ChangeState(MatchThreeState::PlayingWinAnimation, false);
        };
        ArgBundle match;
        match.AddListner("OnClose", [goOn](const ArgBundle&) {
          ArgBundle rescued;
          rescued.AddListner("OnContinue", [goOn](const ArgBundle&) { goOn(); });
          if (!ShowPopup("DwimbleRescuedPopup", rescued)) goOn();
        });
        if (!ShowPopup("DwimbleMatch", match)) goOn();
        // The popups now carry the win forward. Falling through would start the win animation
        // while they are still open.
        return;
      }
      // The result is ignored because the win animation is requested right below in either case.
      if (!LevelHelper::IsTypeOfTreasureHuntEvent()) ShowPopup("DwimbleMatch", ArgBundle());
    }
    owner->ChangeState(MatchThreeState::PlayingWinAnimation, false);
    return;
  }
  if (checkFail()) {
    IsEndRound = true;
    if (IsTypeOfBonusLevel()) ShowPopup("DwimbleMatch", ArgBundle());
    owner->ChangeState(MatchThreeState::Fail, false);
    return;
  }
  // Read and cleared before the test, so a round with a block-clear booster or a reshuffle uses up
  // its pending growth instead of passing it on to the next round.
  const bool grows = roundGrowthPending;
  roundGrowthPending = false;
  if (grows && !usedBlockClearBooster && !reshuffledBoard) {
    BoardSpawner spawner(*owner);
    // Most boards have no roots: one look settles both kinds.
    if (spawner.AnyRootSource()) {
      spawner.RootsSpread(EBlockType::Ants, true);
      if (!hasARootClearedThisRound) spawner.RootsSpread(EBlockType::Flood, true);
    }
    // A root that took a tile may have taken the hinted move, or the board's last move: the
    // stalemate check below must read the board as it now stands.
    owner->turn.SearchWorstHint([owner](HintData& hint) { return owner->hintHandler->FindHintAgain(*owner, hint); });
    // With a limit of 20 the quarter is 5, and the test holds at 15, 10, 5 and 0 left. With a
    // limit of 3 the quarter is 0, which would divide by zero, so only 0 left counts.
    const int32_t quarter = activeLevel->setting.limit / 4;
    const bool onQuarter = quarter == 0 ? remainingLimit() == 0 : remainingLimit() % quarter == 0;
    if (morningSunCount > 0 && onQuarter) {
      owner->AddForcedBlock(PuzzlePiece(EBlockType::PowerTileHorizontal, 0, EColorType::Yellow, ETagType::None, 0, 0),
                            true);
      --morningSunCount;
    }
  }
  // Cleared only after the growth test has read them, so each flag holds growth back for one
  // round.
  usedBlockClearBooster = false;
  reshuffledBoard = false;
  if (!owner->worstHint) owner->ChangeState(MatchThreeState::Stalemate, false);
  if (owner->Setting) owner->turn.ResetInactivityTimer(owner->Setting->inactivityTimerTotal);
  RefreshRandom3BoosterButton();
}

bool MatchThreeGame::PostLevelCelebration() {
  celebrationTime = Engine::Time::time();
  return true;
}

// A limit of 20 with 5 bought and 3 watched moves, less 18 used, gives 10. Without a level the
// limit counts as 0.
int32_t MatchThreeGame::MovesLeftForResult() const {
  const int32_t limit = activeLevel ? activeLevel->setting.limit : 0;
  return limit + movesAddedOnExtramovesPurchase + movesAddedOnWatchVideo - movesUsed;
}

// Takes a snapshot and changes nothing. Missing player data gives 0 for the starting amounts, so
// the bundle has the same keys in every case.
ArgBundle MatchThreeGame::LevelResultBundle() const {
  ArgBundle bundle;
  const GameData* data = GameData::Instance();
  const auto player = data != nullptr ? data->GetPlayerData() : nullptr;
  bundle.PutInt("StartCoins", player ? player->GetCurrencyValue("CO") : 0);
  bundle.PutInt("StartStars", player ? player->GetCurrencyValue("ST") : 0);
  bundle.PutInt("CoinsEarned", FinalCoinRewards);
  const auto* rail = EventSystem::TQVObjectiveEvents::Counter(EventSystem::TQVEventType::CollectObjective);
  // The count needs both a registered counter and an event that is valid in this level. Otherwise
  // 0 is reported, even if the counter still holds a committed count.
  bundle.PutInt("ObjectiveCount", rail && LevelHelper::IsValidEventInLevel(EventSystem::TQVEventType::CollectObjective)
                                      ? rail->CommittedCount()
                                      : 0);
  bundle.PutInt("SpellbooksCount", spellBookCollected);
  bundle.PutInt("CoinsSpent", StartingCoinWallet - CurrentCoinWallet);
  bundle.PutInt("ExtraMovesPurchased", ExtraMovePurchaseCount);
  bundle.PutInt("MovesLeft", MovesLeftForResult());
  const int32_t index = SelectedLevelIndex();
  bundle.PutInt("Level", index + 1);
  bundle.PutString("LevelName", LevelHelper::SelectedLevelName(index));
  bundle.PutBool("UnlimitedLives", UnlimitedLives);
  return bundle;
}

}  // namespace Harrowind::TQV::MatchThree
