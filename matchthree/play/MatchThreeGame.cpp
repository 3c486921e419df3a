#include "matchthree/play/MatchThreeGame.h"

#include <cstdlib>
#include <utility>

#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/cells/BoardLog.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/matching/MatchLogicHandler.h"
#include "matchthree/mechanics/BoardMechanics.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "matchthree/play/states/BaseMatchThreeGameState.h"
#include "matchthree/play/states/MatchThreeGameStates.h"
#include "platform/engine/Time.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {
namespace {
int32_t GridTotal(const Grid2D<int32_t>& grid) {
  int32_t total = 0;
  for (int32_t x = 0; x < grid.Width(); ++x)
    for (int32_t y = 0; y < grid.Height(); ++y) total += grid(x, y);
  return total;
}
}  // namespace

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
  target.isLoadCompleted = [self] { return self.get() != nullptr && self->IsLoadCompleted; };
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
  InstallBoardMechanics(*owner);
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
  BoardLog::Log(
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
  IBlockTravelController* travel = owner->travelController.get();
  const bool swapPair = travel != nullptr && travel->IsFull();
  if (successMove) {
    if (IsMoveLimited() && swapPair) SpendMoves();
    if (swapPair) ++movesUsed;
    if (travel != nullptr) travel->ClearTravelBlocks();
    moveTimeElapsed = 0.0f;
    owner->ChangeState(MatchThreeState::FadeBlocks, true);
    ClearHint();
    AddScoreGridToTotalScore();
    AddCoinGridToTotalCoins();
    for (MatchThreeBlock* block : owner->BlockGridAll()) block->SetSelected(false);
    return true;
  }
  const bool revert = owner->Setting && owner->Setting->revertBadMoves;
  const BlockTravelController* chain = TravelControllerOf(*owner);
  if (revert && chain != nullptr && chain->Curr() == BlockTravelController::State::Resolving) {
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
    if (owner->travelController) owner->travelController->SetDragCount(0);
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
  BoardLog::Log(System::Format("Clean Chain number {0}", chainNumber));
}

void MatchThreeGame::AddChainNumber() {
  ++chainNumber;
  BoardLog::Log(System::Format("Added Chain number {0}", chainNumber));
}

void MatchThreeGame::OnEndOfMatchCheck() {
  const MatchThreeState state = moveState();
  BoardLog::Log(System::Format("<color=yellow>EndOfMatchCheck : {0}</color>", state));
  if (state == MatchThreeState::Fail) return;
  const MatchThreeBoard* owner = board.get();
  if (owner == nullptr || !owner->Setting || !activeLevel) return;
  const EBannerPhrases phrase = owner->Setting->GetBannerPhrase(*activeLevel, chainNumber);
  BoardLog::Log(System::Format("ChainBanner : {0},{1}", chainNumber, static_cast<int32_t>(phrase)));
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
  pointsTotal += GridTotal(owner->scoreGrid);
}

void MatchThreeGame::AddCoinGridToTotalCoins() {
  const MatchThreeBoard* owner = board.get();
  if (owner == nullptr || !owner->Setting || !owner->Setting->isCoinDisplay) return;
  coinsTotal += GridTotal(owner->coinGrid);
}

void MatchThreeGame::ClearHint() {
  if (MatchThreeBoard* owner = board.get()) owner->worstHint.reset();
  hintFound = false;
  hintShown = false;
  hintTimer = 0.0f;
}

void MatchThreeGame::OnEventResuffledBoard() { reshuffledBoard = true; }

}  // namespace Harrowind::TQV::MatchThree
