#include "matchthree/play/LevelPlayService.h"

#include "matchthree/play/MatchThreeGame.h"

namespace Harrowind::TQV::MatchThree {

void LevelPlayService::LevelFailure() {
  if (MatchThreeGame* game = MatchThreeGame::Instance()) game->LevelFailure();
}

void LevelPlayService::TryAgain() { MatchThreeGame::TryAgain(); }

void LevelPlayService::ReturnToMap(ExitGame reason) {
  MatchThreeGame::ReturnToMap(reason == ExitGame::Quit ? MatchThreeGame::ExitGame::Quit : MatchThreeGame::ExitGame::Fail);
}

}  // namespace Harrowind::TQV::MatchThree
