#pragma once
// The broker messages of a level's start.
namespace Harrowind::TQV::MatchThree {

// The level may begin: the goals toast closed, or the level has none. The in-level HUD accepts
// input shortly after it.
struct GoalsToastyPopupComplete {};

// The board is about to be dealt for a new attempt, loaded or restarted in place: a run that fixes
// each play's random draws seeds them here.
struct LevelBoardDealing {};

}  // namespace Harrowind::TQV::MatchThree
