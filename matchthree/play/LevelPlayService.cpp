#include "matchthree/play/LevelPlayService.h"

#include "matchthree/board/level/LevelData.h"
#include "matchthree/mechanics/history/LevelHistoryManager.h"
#include "matchthree/mechanics/history/ScoreSystem.h"
#include "matchthree/mechanics/history/SmartHint.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::MatchThree {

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
  if (!hub.GetComponent<LevelHistoryManager>()) hub.AddComponent<LevelHistoryManager>();
}

void LevelPlayService::LevelFailure() {
  if (MatchThreeGame* game = MatchThreeGame::Instance()) game->LevelFailure();
}

void LevelPlayService::TryAgain() { MatchThreeGame::TryAgain(); }

void LevelPlayService::ReturnToMap(ExitGame reason) {
  MatchThreeGame::ReturnToMap(reason == ExitGame::Quit ? MatchThreeGame::ExitGame::Quit : MatchThreeGame::ExitGame::Fail);
}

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
          .spellBooksCollected = game->spellBookCollected};
}

void LevelPlayService::ShowGoalsToast() {
  if (MatchThreeGame* game = MatchThreeGame::Instance()) game->SetGoalToasty();
}

}  // namespace Harrowind::TQV::MatchThree
