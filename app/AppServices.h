#pragma once
// Fills the session's seams to the parts of the game above it with the parts this build has: the
// popup framework (back key, top popup, opening a popup by class) and the player's history
// (level history, difficulty modes, skill score, booster hints). Everything else stays empty,
// and the session skips it.
namespace Dwimbles {

void InstallSessionServices();

}  // namespace Dwimbles
