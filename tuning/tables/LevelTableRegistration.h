#pragma once
// Joins the level tables to the tuning store: the automation lists, the level list, the level
// types, bonus and event levels, the live-event schedule, extra moves, score tuning, end-game-loop versions, dynamic
// difficulty, the habitat server table, the treasure-hunt tuning, the skill score's weights and
// extra moves and the smart hint's thresholds, each under its title-data key.
#include <memory>

#include "platform/system/Event.h"
#include "tuning/tables/EGLVersions.h"

namespace Harrowind::TQV {

class TuningData;

void RegisterLevelTables(TuningData& store);

// Raised each time a load puts a new "EGLVersions" table in use, with that table's current
// end-game-loop version for this application (or nothing). The end-game loop passes it on.
System::Event<const EGLVersions::EGLVersion*>& EGLVersionsUpdated();

}  // namespace Harrowind::TQV
