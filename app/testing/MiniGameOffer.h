#pragma once
// Test support for the window tests of the mini-game: the menu's home offering it (five keys, six
// hours left on the server's clock), and its memory board dealt in its scene.
#include "collectibles/MemoryGame.h"
#include "foundation/data/DateUtils.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "session/account/AccountService.h"
#include "session/hub/GameManager.h"
#include "ui/mainmenu/areas/MainMenuHome.h"

namespace Dwimbles::Testing {

// False when the menu's home is not there or does not offer the game.
inline bool OfferTheMiniGame() {
  GameManager* app = GameManager::Instance();
  if (app == nullptr) return false;
  app->miniGameKeys = 5;
  app->miniGameEndTime = DateUtils::ToUnixTime(AccountService::Instance().GetCurrentServerTime()) + 6 * 3600;
  auto* home = Engine::Object::FindObjectOfType<Harrowind::TQV::MainMenuHome>();
  return home != nullptr && home->CheckMiniGame();
}

inline bool MiniGameDealt() {
  const Harrowind::TQV::MemoryGame* game = Harrowind::TQV::MemoryGame::instance.get();
  return Engine::SceneManager::GetActiveScene().name() == "MiniGame" && game != nullptr && game->isCanPlay;
}

}  // namespace Dwimbles::Testing
