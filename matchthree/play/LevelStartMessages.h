#pragma once
// The broker message that the level may begin: the goals toast closed, or the level has none. The
// in-level HUD accepts input shortly after it.
namespace Harrowind::TQV::MatchThree {

struct GoalsToastyPopupComplete {};

}  // namespace Harrowind::TQV::MatchThree
