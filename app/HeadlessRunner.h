#pragma once
// Runs the game without a window: frames follow one another as fast as they can on the engine's
// virtual clock, until the game quits or the --frames budget is spent.
#include "app/AppOptions.h"

namespace Dwimbles {

// The process's exit code.
int RunHeadless(const AppOptions& options);

}  // namespace Dwimbles
