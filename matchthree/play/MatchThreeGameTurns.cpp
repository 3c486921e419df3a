// The level controller's bookkeeping of a turn: the swap's start, the match check, spent moves,
// chains, score and coin totals, hints, the end of an in-level booster and the finale's skip.
#include <algorithm>
#include <optional>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/matching/MatchLogicHandler.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "matchthree/mechanics/targets/BoardTargets.h"
#include "matchthree/play/BoosterAnimationController.h"
#include "matchthree/play/boosters/BaseMatchBooster.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "matchthree/play/ILevelHud.h"
#include "matchthree/play/MatchThreeFinale.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/resources/MatchThreeGameResources.h"
#include "matchthree/play/effects/ChainBanner.h"
#include "matchthree/play/states/MatchThreeGameStateMoves.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/system/Format.h"
#include "platform/tween/Shortcuts.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/ITutorialManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/tables/TitleConstants.h"

namespace Harrowind::TQV::MatchThree {
namespace {
// Null when no hub data exists, so callers have to test the result before using it.
IScaleformUI* Facade() {
  GameData* data = GameData::Instance();
  return data != nullptr ? data->sfUI() : nullptr;
}

// The game's own resources win over the effects controller's. Null means that neither is there,
// and the sounds that depend on them are then skipped.
const MatchThreeGameResources* Resources(const MatchThreeGame& game) {
  if (game.Res) return game.Res.get();
  const MatchFXController* fx = game.fxController.get();
  return fx != nullptr ? fx->Res.get() : nullptr;
}

// The power tile a match made sounds its kind; a plain match its chain's break.
void PlayMatchSound(const MatchThreeGame& game) {
  const MatchThreeGameResources* res = Resources(game);
  if (res == nullptr) return;
  // Left empty by a power move with no case below, in which case nothing plays.
  MatchThreeGameResources::Clip clip;
  if (game.playPowerMatchSound) {
    switch (game.powerMatchSoundType) {
      case PowerMove::FourPerRow:
      case PowerMove::FourPerColumn: clip = res->matchFourSound; break;
      case PowerMove::FiveOrMorePerRow:
      case PowerMove::FiveOrMorePerColumn: clip = res->matchFiveSound; break;
      case PowerMove::Intersection: clip = res->matchIntersectionSound; break;
      default: break;
    }
  } else {
    // During party time the chain is ignored and index 0 is used, so the sound does not climb with
    // chainNumber.
    clip = res->BlockBreakClip(game.isPartyTime ? 0 : game.chainNumber);
  }
  if (clip) MatchFXController::PlayAudio(clip, 0.0f, 1.0f);
}
}  // namespace

MatchThreeFinale& MatchThreeGame::Finale() {
  // Created on first use. HasEndGameMode tests the pointer instead of calling this, so merely
  // asking about the end-game mode does not create a finale.
  if (!FinaleStateFSM) FinaleStateFSM = std::make_shared<MatchThreeFinale>(*this);
  return *FinaleStateFSM;
}

BoosterAnimationController& MatchThreeGame::BoosterHelper() {
  if (!boosterHelper) boosterHelper = gameObject()->AddComponent<BoosterAnimationController>();
  return *boosterHelper;
}

bool MatchThreeGame::HasEndGameMode() const {
  return FinaleStateFSM && FinaleStateFSM->endGameMode() != EndGameMode::None;
}

bool MatchThreeGame::IsMoveLimited() const {
  // With no level loaded this is false, so a match check then spends no move.
  return activeLevel && activeLevel->setting.limitType == ELimitType::MoveLimit;
}

// ---- the state listener

void MatchThreeGame::OnChangeMatchThreeState(MatchThreeState state) {
  IScaleformUI* facade = Facade();
  switch (state) {
    case MatchThreeState::Idle:
      // uiInputEnabled remembers what the facade was last told. Testing it keeps repeated Idle
      // states from enabling input again; any code here that switches input must update the flag
      // too, or the next change is missed.
      if (facade != nullptr && !uiInputEnabled) {
        facade->EnableUIInput(true, IScaleformUI::UIScreen::None);
        uiInputEnabled = true;
      }
      RefreshRandom3BoosterButton();
      break;
    case MatchThreeState::SelectBlock: ClearChainNumber(); break;
    case MatchThreeState::ResolveMoves:
    case MatchThreeState::BoosterAnim:
      // While a popup is up, input and flag both stay as they are. The next Idle then has nothing
      // to restore.
      if (facade != nullptr && !facade->IsPopupActive() && uiInputEnabled) {
        facade->EnableUIInput(false, IScaleformUI::UIScreen::None);
        uiInputEnabled = false;
      }
      break;
    default: break;
  }
}

void MatchThreeGame::RefreshRandom3BoosterButton() {
  MatchThreeBoard* owner = board.get();
  if (owner == nullptr) return;
  const bool hasTargets = BoardTargets(*owner).CheckForLoggartTargets();
  // Only a change of availability is shown; the button itself is the HUD's.
  if (hasTargets != loggartBoosterLocked) return;
  // The flags have opposite senses, so being equal means the stored one is out of date. With
  // targets on the board and locked false they differ and nothing changes; with no targets and
  // locked false they are equal, and locked becomes true.
  loggartBoosterLocked = !hasTargets;
}

// ---- the swap

void MatchThreeGame::StartResolveMoves() {
  hasARootClearedThisRound = false;
  if (MatchThreeBoard* owner = board.get()) owner->ChangeState(MatchThreeState::ResolveMoves, false);
  moveTimeElapsed = 0.0f;
  ClearChainNumber();
}

void MatchThreeGame::RefuseMove(MatchThreeBlock& from, MatchThreeBlock& towards) {
  // One nod at a time: a drag that goes on meanwhile is not answered again.
  if (Engine::Time::time() < refusedMoveUntil_) return;
  const MatchThreeBoard* owner = board.get();
  const float moveTime = owner != nullptr && owner->Setting ? owner->Setting->moveTime : 0.25f;
  // The wait lasts as long as the nod itself. A second nod begun halfway would read a displaced
  // position as its start and leave the block there.
  refusedMoveUntil_ = Engine::Time::time() + moveTime;
  if (const MatchFXController* fx = MatchFXController::Instance(); fx && fx->Res && fx->Res->swipeBad)
    MatchFXController::PlayAudio(fx->Res->swipeBad, moveTime * 0.5f, 1.0f);
  // Both positions are read before either tween starts, because each nod needs the other block's
  // resting place.
  const Vector3 a = from.transform()->position();
  const Vector3 b = towards.transform()->position();
  const auto nod = [moveTime](MatchThreeBlock& block, Vector3 start, Vector3 other) {
    // The block goes BumpShare of the way to its neighbour and back to its start, both legs within
    // one moveTime.
    const Vector3 turn = Vector3::Lerp(start, other, MatchThreeGameStateResolveMoves::BumpShare);
    Tweening::DOPath(block.transform(), {turn, start}, moveTime).SetEase(Tweening::Ease::InOutCubic);
  };
  nod(from, a, b);
  nod(towards, b, a);
}

void MatchThreeGame::BoosterAnim() {
  IScaleformUI* facade = Facade();
  if (facade == nullptr || facade->IsPopupActive()) return;
  // Sent without looking at uiInputEnabled, unlike in the state listener. Clearing the flag
  // afterwards lets the next Idle turn input on again.
  facade->EnableUIInput(false, IScaleformUI::UIScreen::None);
  uiInputEnabled = false;
}

bool MatchThreeGame::isTouchBooster(BoosterType bType) {
  return bType == BoosterType::Tinkerby || bType == BoosterType::Loggart || bType == BoosterType::NibblordCake;
}

// ---- the match check

bool MatchThreeGame::CheckMatches(bool successMove) {
  // True means that something matched and the board went on to FadeBlocks. False covers three
  // outcomes: a popup held the check up, the swap is being reverted, or the board settled to Idle.
  MatchThreeBoard* owner = board.get();
  if (owner == nullptr) return false;
  if (Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log(
        System::Format("[ MatchThreeGame ] CheckMatches >>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>> {0}", successMove));
  owner->ClearBlocksForCheckMatches();
  const IScaleformUI* facade = Facade();
  const bool popup = isPopupScreenOpen || (facade != nullptr && facade->IsPopupActive());
  // A popup stops the check here with the state unchanged, unless a tutorial is showing, whose
  // popup must not block the match it may be waiting for.
  if (popup && ShowingTutorial() == nullptr) return false;
  // The colour of the last power match, for the story check; its bundle is built only when one
  // listens, since a cascade makes matches every few frames.
  std::optional<int32_t> storyColor;
  playPowerMatchSound = false;
  // Both grids start empty, so amounts already added to the totals, as OnEventActivatedBooster
  // does before it asks for a check, are not added a second time below.
  owner->ClearScoreGrid();
  owner->ClearCoinGrid();
  if (owner->matchLogicHandler) {
    MatchCycleArgs args;
    args.successfulMove = successMove;
    args.afterFalling = owner->Previous() == MatchThreeState::Falling;
    args.onCombo = [this] { ++specialCombosEarned; };
    // storyColor is a local captured by reference, so this callback must not be kept beyond this
    // call.
    args.onPowerMove = [this, &storyColor](bool playEffects, PowerMove move, const PuzzleChunk& chunk) {
      // Recorded even when no effects play, so the story check still gets the colour. The sound,
      // the count and the tutorial trigger need playEffects. With several power matches in one
      // cycle the last one's colour and sound win.
      storyColor = static_cast<int32_t>(chunk.color);
      if (!playEffects) return;
      powerMatchSoundType = move;
      playPowerMatchSound = true;
      ++specialBlocksEarned;
      if (ITutorialManager* tutorial = ITutorialManager::Current()) tutorial->Trigger(TutorialTriggerType::matchPowerMove, "");
    };
    powerMatchSoundType = PowerMove::None;
    // The cycle's result replaces the caller's value; without a logic handler the passed value
    // stands.
    successMove = owner->matchLogicHandler->RunMatchCycle(args);
  }
  // Read before the active booster is deactivated below, since that resets which booster is
  // active.
  const bool swapBooster = IsSwapBoosterActive();
  bool matched = successMove || swapBooster;
  if (ActiveBoosterType() != BoosterType::_Count) {
    DeactivateActiveBooster();
    // With a booster active, blocks still spawning or falling count as a match, so the board goes
    // on to FadeBlocks instead of settling under them.
    matched = matched || owner->hasBlocksSpawnFalling();
  }
  BlockTravelController* travel = owner->travelController.get();
  // Read before ClearTravelBlocks empties the pair. It tells a player's swap from a cascade: the
  // swap can cost a move, while the cascades that follow find no pair and cost none.
  const bool swapPair = travel->IsFull();
  if (matched) {
    if (ITutorialManager* tutorial = ITutorialManager::Current()) tutorial->Dismiss(TutorialDismissType::match);
    // A swap made with the swap booster costs no move but still counts in movesUsed. With 10 moves
    // left, a plain matching swap leaves 9 and a boosted one leaves 10; movesUsed rises by one in
    // both cases.
    if (IsMoveLimited() && swapPair && !swapBooster) SpendMoves();
    if (swapPair) ++movesUsed;
    if (StoryCheck) {
      ArgBundle story;
      if (storyColor) story.PutInt("ColorType", *storyColor, true);
      StoryCheck(story);
    }
    travel->ClearTravelBlocks();
    moveTimeElapsed = 0.0f;
    owner->ChangeState(MatchThreeState::FadeBlocks, true);
    PlayMatchSound(*this);
    ClearHint();
    AddScoreGridToTotalScore();
    AddCoinGridToTotalCoins();
    owner->ForEachBlock([](MatchThreeBlock* block) { block->SetSelected(false); });
    return true;
  }
  const bool revert = owner->Setting && owner->Setting->revertBadMoves;
  // Needs a swap still resolving. The end of a cascade has none and falls through to the settling
  // below.
  if (revert && travel->Curr() == BlockTravelController::State::Resolving) {
    owner->ChangeState(MatchThreeState::RevertMoves, true);
    --chainNumber;
    if (const MatchThreeGameResources* res = Resources(*this); res && res->swipeBad)
      MatchFXController::PlayAudio(res->swipeBad, 0.0f, 1.0f);
    return false;
  }
  CheckBoardSettle();
  // The count goes up by one per settled board, however long the chain: chains of 4 and of 7 both
  // add one, a chain of 3 adds none. The finale adds none.
  if (revert && !HasEndGameMode() && chainNumber >= 4 && activeLevel &&
      activeLevel->setting.levelType == ELevelType::TimeAttack)
    ++generateHourGlassCount;
  return false;
}

bool MatchThreeGame::CheckBoardSettle() {
  if (MatchThreeBoard* owner = board.get()) {
    owner->ChangeState(MatchThreeState::Idle, true);
    owner->travelController->SetDragCount(0);
  }
  if (ITutorialManager* tutorial = ITutorialManager::Current()) {
    // The dismissal goes first, so that a tutorial step triggered by this settling is not closed
    // by the same event.
    tutorial->Dismiss(TutorialDismissType::boardSettle);
    tutorial->Trigger(TutorialTriggerType::boardSettle, "");
  }
  return true;
}

void MatchThreeGame::SpendMoves() {
  if (MatchThreeBoard* owner = board.get()) {
    // One lazy susan anywhere in the hidden grid is enough to set the flag. It is not reset here
    // when none is found.
    for (int32_t x = 0; x < owner->HiddenGrid.Width(); ++x)
      for (int32_t y = 0; y < owner->HiddenGrid.Height(); ++y)
        if (const auto& group = owner->HiddenGrid(x, y); group && group->blockType() == EBlockType::LazySusan)
          IsReadyLazySusan = true;
  }
  IsPlayerPuzzleMoved = true;
  roundGrowthPending = true;
  // The move is taken off before onSpendMove runs, so whatever reacts to it sees the lowered
  // count.
  AddMovesRemain(-1, ADD_MOVES::Spend);
  onSpendMove();
}

// ---- chains

void MatchThreeGame::ClearChainNumber() {
  chainCombo = 0;
  chainNumber = 0;
  if (Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log(System::Format("Clean Chain number {0}", chainNumber));
}

void MatchThreeGame::AddChainNumber() {
  ++chainNumber;
  if (Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log(System::Format("Added Chain number {0}", chainNumber));
}

void MatchThreeGame::OnChangedSpellBookCharge(int32_t value) {
  if (value <= 0) return;
  // The combo grows only inside a running chain, while the charger effect plays for any positive
  // charge.
  if (chainNumber > 0) ++chainCombo;
  if (ILevelHud* hud = ILevelHud::Current()) hud->TriggerRainbowChargerFX();
}

void MatchThreeGame::OnEndOfMatchCheck() {
  const MatchThreeState state = moveState();
  if (Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log(System::Format("<color=yellow>EndOfMatchCheck : {0}</color>", state));
  if (isPartyTime || state == MatchThreeState::Fail) return;
  const MatchThreeBoard* owner = board.get();
  if (owner == nullptr || !owner->Setting || !activeLevel) return;
  const EBannerPhrases phrase = owner->Setting->GetBannerPhrase(*activeLevel, chainNumber);
  if (Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log(System::Format("ChainBanner : {0},{1}", chainNumber, static_cast<int32_t>(phrase)));
  // Without a phrase the chain number is kept, so later matches can still lift it to one that
  // earns a banner. Once a phrase is due the chain is cleared, even if the HUD has no banner to
  // play it.
  if (phrase == EBannerPhrases::None) return;
  if (ChainBanner* banner = HudChainBanner()) banner->PlayPhrase(phrase);
  ClearChainNumber();
}

// ---- score and coins

void MatchThreeGame::AddScoreGridToTotalScore() {
  const MatchThreeBoard* owner = board.get();
  // With the score display off, the points are not just hidden but left out of pointsTotal.
  if (owner == nullptr || !owner->Setting || !owner->Setting->isScoreDisplay) return;
  pointsTotal += owner->GetGridTotalScore();
  if (ILevelHud* hud = ILevelHud::Current()) hud->UpdateScore(pointsTotal);
}

void MatchThreeGame::AddCoinGridToTotalCoins() {
  const MatchThreeBoard* owner = board.get();
  if (owner == nullptr || !owner->Setting || !owner->Setting->isCoinDisplay) return;
  const int32_t coins = owner->GetGridTotalCoin();
  coinsTotal += coins;
  // The HUD is given the new total, not the gain: with 30 coins held and 5 on the grid it gets 35.
  // A grid without coins sends nothing.
  if (ILevelHud* hud = ILevelHud::Current(); hud != nullptr && coins > 0) hud->AddCoins(coinsTotal);
}

// ---- hints

void MatchThreeGame::ClearHint() {
  // The board's stored hint and the flags are reset together, as ShowHint tests both. Clearing
  // hintShown also brings back the longer search path in TickHintTimer.
  if (MatchThreeBoard* owner = board.get()) owner->turn.SetWorstHint(std::nullopt);
  hintFound = false;
  hintShown = false;
  hintTimer = 0.0f;
}

void MatchThreeGame::TickHintTimer() {
  MatchThreeBoard* owner = board.get();
  const IScaleformUI* facade = Facade();
  // A popup pauses the timer without resetting it, so the wait resumes where it stopped.
  if (owner == nullptr || facade == nullptr || facade->IsPopupActive() || owner->Current() == MatchThreeState::Fail)
    return;
  const MatchThreeGameSetting* setting = owner->Setting.get();
  if (setting == nullptr) return;
  hintTimer += Engine::Time::deltaTime();
  // There are two phases. With durations of 5 and 3 seconds, say, the search runs just after 5
  // seconds, and the hint found then pulses again about every 3 seconds until ClearHint.
  if (hintShown) {
    if (hintTimer <= setting->hintRepeatTimerDuration) return;
    hintTimer = 0.0f;
    ShowHint();
    return;
  }
  if (hintTimer <= setting->hintTimerDuration) return;
  hintTimer = 0.0f;
  HintData hint;
  // If nothing is found, hintShown stays false and the search is repeated after another full
  // hintTimerDuration.
  hintFound = owner->FindHint(hint);
  owner->turn.SetWorstHint(hintFound ? std::optional<HintData>(hint) : std::nullopt);
  ShowHint();
}

void MatchThreeGame::ShowHint() {
  MatchThreeBoard* owner = board.get();
  if (!hintFound || ShowingTutorial() != nullptr || owner == nullptr || !owner->worstHint) return;
  const GameData* data = GameData::Instance();
  // Missing preferences count as hints being enabled. A refusal here leaves hintShown as it was,
  // so a first hint that is refused is searched for afresh later.
  if (data != nullptr && data->Prefs() && !data->Prefs()->HintEnabled()) return;
  for (const Vector2Int& cell : owner->worstHint->blocks)
    if (MatchThreeBlock* block = owner->GetBlock(cell.x, cell.y)) block->Pulse();
  hintShown = true;
}

// ---- boosters and reshuffles

void MatchThreeGame::OnEventActivatedBooster(BoosterType /*boosterType*/) {
  // The totals are taken before the change to CheckMatches, because the match check empties both
  // grids and these amounts would be lost.
  AddScoreGridToTotalScore();
  AddCoinGridToTotalCoins();
  usedBlockClearBooster = true;
  ClearChainNumber();
  if (MatchThreeBoard* owner = board.get()) owner->ChangeState(MatchThreeState::CheckMatches, false);
}

BoosterType MatchThreeGame::ActiveBoosterType() const {
  // armedBooster stands in only where there is no handler. _Count means that no booster is active.
  return boosterHandler ? boosterHandler->ActiveBoosterType() : armedBooster;
}

void MatchThreeGame::DeactivateActiveBooster() {
  if (boosterHandler) boosterHandler->Deactivate(boosterHandler->ActiveBoosterType(), false);
  armedBooster = BoosterType::_Count;
}

namespace {
// The touch boosters plus the random one. EndActiveBooster returns this answer, and without a
// handler it also decides whether anything is hit.
bool HasEndEffect(BoosterType type) {
  return type == BoosterType::Tinkerby || type == BoosterType::Loggart || type == BoosterType::NibblordCake ||
         type == BoosterType::Random3Booster;
}
}  // namespace

void MatchThreeGame::HitBoosterTarget() {
  MatchThreeBoard* owner = board.get();
  if (owner == nullptr) return;
  // The cast cuts off fractions, so 2.9 would become cell 2. A target outside the grid is dropped
  // without a hit.
  const TileCoordinate cell(static_cast<int32_t>(boosterTargetBlockPosition.x),
                            static_cast<int32_t>(boosterTargetBlockPosition.y));
  if (!owner->isRangeGrid(cell.x(), cell.y())) return;
  if (boosterHandler) {
    // If the handler has no such booster, nothing is hit; the plain hit below is not used as a
    // substitute.
    if (BaseMatchBooster* booster = boosterHandler->Find(boosterHandler->ActiveBoosterType())) booster->OnEnd(cell);
    return;
  }
  // Without a booster handler (a bare board): one hit on the target cell.
  owner->clearHandler->PendingClearBlock(cell, KeyId::NewKey(cell), 0.0f, EBlockType::RegularTile, EColorType::None,
                                         ParticleEffectType::ParticleEffect_Destroyed, false);
}

bool MatchThreeGame::EndActiveBooster() {
  // Read before EndBooster, which may change what the handler reports as active, while the return
  // value depends on the booster that was ended.
  const BoosterType type = ActiveBoosterType();
  if (boosterHandler) {
    boosterHandler->EndBooster();
    return HasEndEffect(type);
  }
  if (!HasEndEffect(type)) return false;
  // The hit is queued first, so that the match check requested by the next call already has it to
  // work with.
  HitBoosterTarget();
  OnEventActivatedBooster(type);
  return true;
}

void MatchThreeGame::OnEventResuffledBoard() {
  reshuffledBoard = true;
  if (const GameData* hub = GameData::Instance(); hub && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_ShuffleBoard);
}

// ---- the finale's skip

void MatchThreeGame::SkipFinale() {
  if (remainingLimit() > 0) {
    // Unused moves are given up together with their victory bombs. The skip reward below takes
    // their place.
    numVictoryBombsCount = 0;
    SetremainingLimit(0);
  }
  // The shared generator, so that a seeded run pays the same skip reward every time.
  const int32_t r = Engine::Random::Range(1, 5);
  SkipCoinRewards = r * GetLevelBombCoinReward();
  // With r at 3 and a bomb reward of 10, the skip is worth 30, so 100 final coins become a
  // candidate of 130. On a bonus level the candidate stays at 100, though SkipCoinRewards still
  // holds 30.
  const int32_t candidate = IsTypeOfBonusLevel() ? FinalCoinRewards : FinalCoinRewards + SkipCoinRewards;
  // The shown reward can only rise. At 120 a candidate of 130 replaces it; at 140 both the
  // property and FinalCoinRewards stay as they are.
  if (ActiveCoinRewardProperty.Value() < candidate) {
    FinalCoinRewards = candidate;
    ActiveCoinRewardProperty.SetValue(candidate);
  }
  lastCheckAfterFirework = false;
  debugNormalCoinRewards = FinalCoinRewards;
}

int32_t MatchThreeGame::GetLevelBombCoinReward() const {
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  // Without the constants table the reward is 0, which makes the skip reward 0 as well.
  const int32_t reward = constants ? constants->NormalLevelBombCoinReward : 0;
  // Integer halving drops the remainder: 25 becomes 12 in the end-game loop event.
  return LevelHelper::IsTypeOfEndGameLoopEvent() ? reward / 2 : reward;
}

}  // namespace Harrowind::TQV::MatchThree
