#pragma once
// The console's event cheats: "eventcheat <type> <value> [skip]" applies the menu's debug
// adjustment of one live event (forced) and updates its widget; "eglversion <cap>|legacy" moves
// the end-game loop onto that version's leaderboard.
namespace Harrowind::TQV {

void RegisterEventCheatCommands();

}  // namespace Harrowind::TQV
