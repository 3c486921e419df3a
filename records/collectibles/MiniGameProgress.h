#pragma once
// The player's mini-game counters (plays, skips and replays bought with coins or adverts), kept
// in the player data and saved as user data "MiniGameProgress": the record nested in the
// mini-game's tuning table.
#include "tuning/tables/MiniGameTuning.h"

using MiniGameTuning = Harrowind::TQV::MiniGameTuning;
