#pragma once
// The mini-games port answered by the memory-card game.
#include "session/ports/MiniGamesPort.h"

namespace Harrowind::TQV {

class MemoryGameService : public Ports::IMiniGames {
 public:
  bool IsMemoryGameLoadCompleted() override;
  void OnMemoryGameLoadingScreenHidden() override;
};

}  // namespace Harrowind::TQV
