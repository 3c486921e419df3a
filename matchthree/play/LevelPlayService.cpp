/*
 * Answers the session's questions about the running level and passes its commands on, so callers
 * need not know the game object. Nearly all of it looks up MatchThreeGame::Instance() per call and
 * keeps no state here, so an answer holds only for the moment it is given. Without a running
 * level, queries give a neutral value such as false, zero, null or empty, and commands sent to the
 * instance do nothing.
 */
#include "matchthree/play/LevelPlayService.h"

#include <utility>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/MatchThreeState.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/mechanics/history/LevelHistoryManager.h"
#include "matchthree/mechanics/history/ScoreSystem.h"
#include "matchthree/mechanics/history/SmartHint.h"
#include "matchthree/play/MatchThreeFinale.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/MatchThreeObjectivesManager.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "matchthree/play/camera/MatchThreeCamera.h"
#include "platform/engine/GameObject.h"
#include "session/hub/ArgBundle.h"

namespace Harrowind::TQV::MatchThree {

// False covers both a level still loading and no level at all; IsLevelRunning tells the two apart.
bool LevelPlayService::IsLevelLoadCompleted() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr && game->IsLoadCompleted;
}

void LevelPlayService::OnLevelLoadingScreenHidden() {
  if (MatchThreeGame* game = MatchThreeGame::Instance()) game->OnHideLoadingScreen();
}

bool LevelPlayService::IsHintResetPending() { return SmartHint::IsPendingReset; }

void LevelPlayService::ResetHintFlag() { SmartHint::ResetFlag(SmartHint::Type::None); }

void LevelPlayService::ClearAllHints() { SmartHint::ClearAll(); }

void LevelPlayService::ResetScoreSystem(int32_t level) { ScoreSystem::Instance().Reset(level); }

void LevelPlayService::AddLevelHistoryManager(Engine::GameObject& hub) {
  // The check keeps a repeated call from putting a second manager on the same hub.
  if (!hub.GetComponent<LevelHistoryManager>()) hub.AddComponent<LevelHistoryManager>();
}

void LevelPlayService::LevelFailure() {
  if (MatchThreeGame* game = MatchThreeGame::Instance()) game->LevelFailure();
}

// This and ReturnToMap call static functions of the game, so unlike LevelFailure they go through
// even when no instance exists.
void LevelPlayService::TryAgain() { MatchThreeGame::TryAgain(); }

void LevelPlayService::ReturnToMap(ExitGame reason) {
  // The two ExitGame enums are separate types, so the reason is mapped by hand: Quit stays Quit
  // and any other value becomes Fail. A new reason needs its own case here.
  MatchThreeGame::ReturnToMap(reason == ExitGame::Quit ? MatchThreeGame::ExitGame::Quit : MatchThreeGame::ExitGame::Fail);
}

// Without a game the tally is default-made. With a game but no active level, hasLevel is false and
// the move limit 0, while the counters still come from the game.
Ports::LevelTally LevelPlayService::Tally() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  if (game == nullptr) return {};
  return {.hasLevel = game->activeLevel != nullptr,
          .moveLimit = game->activeLevel ? game->activeLevel->setting.limit : 0,
          .movesUsed = game->movesUsed,
          .movesLeft = game->MovesLeftForResult(),
          .movesAddedOnPurchase = game->movesAddedOnExtramovesPurchase,
          .movesAddedOnVideo = game->movesAddedOnWatchVideo,
          .boostersUsed = game->BoosterUsedCount,
          .boosterNames = game->usedBoosterName,
          .collectedMoons = game->collectedMoons,
          .spellBooksCollected = game->spellBookCollected,
          .wheelOffers = game->dwimbleWheelLevelCount,
          .videosWatched = game->WatchVideoCountForLevel};
}

void LevelPlayService::ShowGoalsToast() {
  if (MatchThreeGame* game = MatchThreeGame::Instance()) game->SetGoalToasty();
}

bool LevelPlayService::IsLevelRunning() { return MatchThreeGame::Instance() != nullptr; }

std::shared_ptr<LevelData> LevelPlayService::ActiveLevel() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr ? game->activeLevel : nullptr;
}

MatchThreeBoard* LevelPlayService::Board() {
  MatchThreeGame* game = MatchThreeGame::Instance();
  // The game keeps ownership of the board, so the pointer must not be deleted or held beyond the
  // level.
  return game != nullptr ? game->board.get() : nullptr;
}

std::string LevelPlayService::LevelName() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr ? game->LevelName : std::string();
}

const std::vector<ObjectiveInfo>* LevelPlayService::LiveObjectives() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  // Null means there is no game or the game gave no list, so callers must test it before reading.
  return game != nullptr ? game->ActiveObjectives() : nullptr;
}

std::string LevelPlayService::ObjectiveText(const ObjectiveInfo& goal) {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  // The objectives manager can be missing while the game exists, so both are checked before the
  // text is asked for.
  if (game == nullptr || game->objectives() == nullptr) return {};
  return game->objectives()->GetObjectiveString(goal, false);
}

std::optional<int32_t> LevelPlayService::BossHealthGoal() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  // A negative index marks a level without a boss objective and gives no value. A boss objective
  // whose goal cannot be found gives 0, so callers can tell "no boss" from "no goal".
  if (game == nullptr || game->BossObjectiveIndex() < 0) return std::nullopt;
  return game->ActiveObjectiveGoal(EUIObjectiveTypes::BossAttack).value_or(0);
}

bool LevelPlayService::IsBoardIdle() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr && game->moveState() == MatchThreeState::Idle;
}

// True once the finale has left None, or already when progress reaches 1.0 while the finale is
// missing or still at None. At progress 0.99 with no finale it is false.
bool LevelPlayService::IsLevelFinishing() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  if (game == nullptr) return false;
  if (game->FinaleStateFSM && game->FinaleStateFSM->finaleState() != FinaleState::None) return true;
  return game->LevelProgress() >= 1.0f;
}

float LevelPlayService::LevelProgress() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr ? game->LevelProgress() : 0.0f;
}

float LevelPlayService::PercentCompleted() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr ? game->PercentCompleted() : 0.0f;
}

bool LevelPlayService::IsBonusLevel() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr && game->IsTypeOfBonusLevel();
}

bool LevelPlayService::IsLeaderboardLevel() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr && game->IsLevelEnabledLeaderboard();
}

bool LevelPlayService::HasUnlimitedLives() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr && game->UnlimitedLives;
}

Rx::Disposable LevelPlayService::WatchCoinReward(std::function<void(int32_t)> changed) {
  MatchThreeGame* game = MatchThreeGame::Instance();
  // With no game the returned handle is empty and changed is never called; a level started later
  // is not picked up, so the caller has to subscribe again.
  if (game == nullptr) return {};
  return game->ActiveCoinRewardProperty.Subscribe([changed = std::move(changed)](const int32_t& coins) { changed(coins); });
}

void LevelPlayService::CountWheelVideo() {
  if (MatchThreeGame* game = MatchThreeGame::Instance()) {
    // One wheel video raises two counters, which Tally reports separately as wheelOffers and
    // videosWatched.
    ++game->dwimbleWheelLevelCount;
    ++game->WatchVideoCountForLevel;
  }
}

// Without a game the answer is false and leave is dropped uncalled, so the caller has to do the
// leaving itself.
bool LevelPlayService::WarnBeforeLeaving(std::function<void()> leave) {
  MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr && game->CheckAndOpenWarningMessageBox(std::move(leave), ArgBundle(), false);
}

void LevelPlayService::LogLevelComplete(const ArgBundle& args) {
  if (MatchThreeGame* game = MatchThreeGame::Instance()) game->LogLevelCompleteAmplitudeEvent(args);
}

void LevelPlayService::SetBoosterFree(BoosterType type, bool free) {
  MatchThreeGame* game = MatchThreeGame::Instance();
  // The booster handler can be absent even while a game runs, and the request is then dropped.
  if (game != nullptr && game->boosterHandler) game->boosterHandler->ToggleFreeBooster(type, free);
}

bool LevelPlayService::ListenForStory(std::function<void(const ArgBundle&)> cue) {
  MatchThreeGame* game = MatchThreeGame::Instance();
  if (game == nullptr) return false;
  // There is a single cue slot, so a new listener replaces the one before it. False tells the
  // caller that no cue was stored.
  game->StoryCheck = std::move(cue);
  return true;
}

void LevelPlayService::StoryEnded() {
  if (MatchThreeGame* game = MatchThreeGame::Instance()) game->isHavingStory = false;
}

void LevelPlayService::HighlightBoard(bool highlighted) {
  // The highlight depends on the camera alone, so it works whether or not a game instance exists.
  if (MatchThreeCamera* camera = MatchThreeCamera::Instance()) camera->ToggleBoardHighlight(highlighted);
}

void LevelPlayService::ResetLevelHistories() {
  // This clears the manager's records but leaves the component that AddLevelHistoryManager added
  // in place.
  if (LevelHistoryManager* histories = LevelHistoryManager::Instance()) histories->Reset();
}

}  // namespace Harrowind::TQV::MatchThree
