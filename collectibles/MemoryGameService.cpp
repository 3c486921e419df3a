/*
 * Answers the loading screen from the live MemoryGame instance; without one, loading counts as
 * completed and the hidden signal does nothing.
 */
#include "collectibles/MemoryGameService.h"

#include "collectibles/MemoryGame.h"

namespace Harrowind::TQV {

bool MemoryGameService::IsMemoryGameLoadCompleted() {
  const MemoryGame* game = MemoryGame::instance.get();
  return game == nullptr || game->IsLoadCompleted;
}

void MemoryGameService::OnMemoryGameLoadingScreenHidden() {
  if (MemoryGame* game = MemoryGame::instance.get()) game->StartCreateBoard();
}

}  // namespace Harrowind::TQV
