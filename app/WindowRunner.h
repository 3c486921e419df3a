#pragma once
// Runs the game in a window in real time. Without a display it draws into memory and keeps going,
// saying so on standard output, so that the same command works on a machine without a screen.
#include "app/AppOptions.h"

namespace Dwimbles {

// The process's exit code: 1 when the screenshot could not be written, else 0.
int RunInWindow(const AppOptions& options);

}  // namespace Dwimbles
