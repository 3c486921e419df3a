#include "matchthree/play/MatchThreeGame.h"

#include <cstdlib>
#include <utility>

#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "platform/engine/Debug.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/matching/MatchLogicHandler.h"
#include "matchthree/mechanics/bees/Bees.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/states/BaseMatchThreeGameState.h"
#include "matchthree/play/states/MatchThreeGameStates.h"
#include "platform/engine/Time.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {

MatchFXController& MatchThreeGame::FX() {
  if (fxController.get() == nullptr) fxController = gameObject()->AddComponent<MatchFXController>();
  fxController->board = board.get();
  return *fxController;
}

void MatchThreeGame::SpawnHomingBomb(MatchThreeBlock& from, const std::shared_ptr<KeyId>& /*key*/, float delay,
                                     EBlockType attached) {
  FX().SpawnHomingBomb(from, delay, attached);
}

void MatchThreeGame::MoveBees() {
  MatchThreeBoard* on = board.get();
  if (on == nullptr) return;
  StartBeesHops(*on, [this](const TileCoordinate& owner, MatchThreeBlock& target) { FX().SpawnBees(owner, target); });
}
bool MatchThreeGame::CanUseTile(const TileCoordinate& cell) const {
  if (tutorialCellCheck) return tutorialCellCheck(cell);
  return !isPopupScreenOpen;
}

int32_t MatchThreeGame::RemainingLimit() const {
  const bool limited = activeLevel && activeLevel->setting.limitType != ELimitType::NoLimit;
  return limited ? remainingLimit : -1;
}

// ---- level loading

MatchThreeBoard::StateNodeFactory MatchThreeGame::StateFactory() {
  Engine::Ref<MatchThreeGame> self(this);
  return [self](MatchThreeState state) -> std::shared_ptr<MatchThreeBoard::StateMachine::Node> {
    MatchThreeBoard* target = self.get() ? self->board.get() : nullptr;
    return target ? MakeGameState(*target, state) : nullptr;
  };
}

void MatchThreeGame::SetupBoard(MatchThreeBoard& target) {
  if (board.get() == &target) return;
  board = &target;
  target.stateFactory = StateFactory();
  Engine::Ref<MatchThreeGame> self(this);
  target.Initialize(this);
  // The board hears of a change first, then the level controller.
  std::function<void(MatchThreeState)> boardListener = target.ChangeListener;
  target.ChangeListener = [boardListener, self](MatchThreeState state) {
    if (boardListener) boardListener(state);
    if (MatchThreeGame* game = self.get()) game->OnChangeMatchThreeState(state);
  };
}

void MatchThreeGame::LoadLevel(MatchThreeBoard& target, std::shared_ptr<LevelData> level) {
  SetupBoard(target);
  activeLevel = std::move(level);
  target.Create(activeLevel);
  ApplyLoadedLevel();
  IsLoadCompleted = true;
}

void MatchThreeGame::ApplyLoadedLevel() {
  MatchThreeBoard* owner = board.get();
  if (owner == nullptr) return;
  owner->ApplyLoadedLevel();
  remainingLimit = activeLevel ? activeLevel->setting.limit : 0;
  pointsTotal = 0;
  coinsTotal = 0;
  owner->ChangeState(MatchThreeState::PostMatches);
  owner->GenerateLevelBlocks(0);
  owner->RefreshBlockTypeCount(true);
  specialBlocksEarned = 0;
  specialCombosEarned = 0;
  movesUsed = 0;
  totalSpendMoves = 0;
  endLevelSpeedMultiplier = 1.0f;
  noValidMoves = false;
  IsEndRound = false;
  if (!owner->worstHint) owner->ChangeState(MatchThreeState::Stalemate);
}

MatchThreeState MatchThreeGame::moveState() const {
  const MatchThreeBoard* owner = board.get();
  return owner ? owner->Current() : MatchThreeState::None;
}

void MatchThreeGame::OnChangeMatchThreeState(MatchThreeState state) {
  if (state == MatchThreeState::SelectBlock) ClearChainNumber();
}

void MatchThreeGame::Update() {
  if (!IsLoadCompleted) return;
  if (MatchThreeBoard* owner = board.get()) owner->UpdateTasks(Engine::Time::deltaTime());
}

// ---- turns

void MatchThreeGame::StartResolveMoves() {
  hasARootClearedThisRound = false;
  if (MatchThreeBoard* owner = board.get()) owner->ChangeState(MatchThreeState::ResolveMoves, false);
  moveTimeElapsed = 0.0f;
  ClearChainNumber();
}

bool MatchThreeGame::IsMoveLimited() const {
  return activeLevel && activeLevel->setting.limitType == ELimitType::MoveLimit;
}

bool MatchThreeGame::CheckMatches(bool successMove) {
  MatchThreeBoard* owner = board.get();
  if (owner == nullptr) return false;
  Engine::Debug::Log(
      System::Format("[ MatchThreeGame ] CheckMatches >>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>> {0}", successMove));
  owner->ClearBlocksForCheckMatches();
  if (isPopupScreenOpen && !tutorialCellCheck) return false;
  playPowerMatchSound = false;
  owner->ClearScoreGrid();
  owner->ClearCoinGrid();
  if (owner->matchLogicHandler) {
    MatchCycleArgs args;
    args.successfulMove = successMove;
    args.afterFalling = owner->Previous() == MatchThreeState::Falling;
    args.onCombo = [this] { ++specialCombosEarned; };
    args.onPowerMove = [this](bool playEffects, PowerMove move, const PuzzleChunk&) {
      if (!playEffects) return;
      powerMatchSoundType = move;
      playPowerMatchSound = true;
      ++specialBlocksEarned;
    };
    powerMatchSoundType = PowerMove::None;
    successMove = owner->matchLogicHandler->RunMatchCycle(args);
  }
  BlockTravelController* travel = owner->travelController.get();
  const bool swapPair = travel->IsFull();
  if (successMove) {
    if (IsMoveLimited() && swapPair) SpendMoves();
    if (swapPair) ++movesUsed;
    travel->ClearTravelBlocks();
    moveTimeElapsed = 0.0f;
    owner->ChangeState(MatchThreeState::FadeBlocks, true);
    ClearHint();
    AddScoreGridToTotalScore();
    AddCoinGridToTotalCoins();
    for (MatchThreeBlock* block : owner->BlockGridAll()) block->SetSelected(false);
    return true;
  }
  const bool revert = owner->Setting && owner->Setting->revertBadMoves;
  if (revert && travel->Curr() == BlockTravelController::State::Resolving) {
    owner->ChangeState(MatchThreeState::RevertMoves, true);
    --chainNumber;
  } else {
    CheckBoardSettle();
  }
  return false;
}

bool MatchThreeGame::CheckBoardSettle() {
  if (MatchThreeBoard* owner = board.get()) {
    owner->ChangeState(MatchThreeState::Idle, true);
    owner->travelController->SetDragCount(0);
  }
  return true;
}

void MatchThreeGame::SpendMoves() {
  IsPlayerPuzzleMoved = true;
  AddMovesRemain(-1, ADD_MOVES::Spend);
  onSpendMove();
}

void MatchThreeGame::AddMovesRemain(int32_t move, ADD_MOVES cause) {
  if (cause == ADD_MOVES::Spend || cause == ADD_MOVES::Cheat) totalSpendMoves += std::abs(move);
  remainingLimit += move;
}

void MatchThreeGame::ClearChainNumber() {
  chainCombo = 0;
  chainNumber = 0;
  Engine::Debug::Log(System::Format("Clean Chain number {0}", chainNumber));
}

void MatchThreeGame::AddChainNumber() {
  ++chainNumber;
  Engine::Debug::Log(System::Format("Added Chain number {0}", chainNumber));
}

void MatchThreeGame::OnEndOfMatchCheck() {
  const MatchThreeState state = moveState();
  Engine::Debug::Log(System::Format("<color=yellow>EndOfMatchCheck : {0}</color>", state));
  if (state == MatchThreeState::Fail) return;
  const MatchThreeBoard* owner = board.get();
  if (owner == nullptr || !owner->Setting || !activeLevel) return;
  const EBannerPhrases phrase = owner->Setting->GetBannerPhrase(*activeLevel, chainNumber);
  Engine::Debug::Log(System::Format("ChainBanner : {0},{1}", chainNumber, static_cast<int32_t>(phrase)));
  if (phrase == EBannerPhrases::None) return;
  // The banner itself is the HUD's; the chain it reported starts again.
  ClearChainNumber();
}

void MatchThreeGame::CheckEndRound() {
  if (IsEndRound) return;
  MatchThreeBoard* owner = board.get();
  if (owner == nullptr) return;
  usedBlockClearBooster = false;
  reshuffledBoard = false;
  if (!owner->worstHint) owner->ChangeState(MatchThreeState::Stalemate, false);
  if (owner->Setting) owner->inactivityTimer = owner->Setting->inactivityTimerTotal;
}

void MatchThreeGame::AddScoreGridToTotalScore() {
  const MatchThreeBoard* owner = board.get();
  if (owner == nullptr || !owner->Setting || !owner->Setting->isScoreDisplay) return;
  pointsTotal += owner->GetGridTotalScore();
}

void MatchThreeGame::AddCoinGridToTotalCoins() {
  const MatchThreeBoard* owner = board.get();
  if (owner == nullptr || !owner->Setting || !owner->Setting->isCoinDisplay) return;
  coinsTotal += owner->GetGridTotalCoin();
}

void MatchThreeGame::ClearHint() {
  if (MatchThreeBoard* owner = board.get()) owner->worstHint.reset();
  hintFound = false;
  hintShown = false;
  hintTimer = 0.0f;
}

void MatchThreeGame::OnEventResuffledBoard() { reshuffledBoard = true; }

}  // namespace Harrowind::TQV::MatchThree
