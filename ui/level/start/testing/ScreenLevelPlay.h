#pragma once
// Test support: level play as the level's screens read it (the level, its board, its goals and
// its tally), while the hub's start-up and the level's exits stay as a run without a board has
// them.
#include "matchthree/play/LevelPlayService.h"
#include "session/ports/LevelPlayPort.h"

namespace Harrowind::TQV::Testing {

class ScreenLevelPlay : public Ports::WithoutBoardStartUp<MatchThree::LevelPlayService> {};

}  // namespace Harrowind::TQV::Testing
