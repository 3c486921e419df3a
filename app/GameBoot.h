#pragma once
// What every run does once its engine runtime exists, whichever back end drives the frames: the
// settings folder, the clock and the random seed from the command line, the game's scenes, the scene-load
// lines on standard output, and the first scene.
#include <cstdint>
#include <optional>
#include <string>

#include "app/AppOptions.h"

namespace Dwimbles {

// Where a clock value starts the device clock, in ticks, for a clock now at nowTicks: an ISO UTC
// time, or a whole offset from now in s, m, h or d ("+3d", "-12h"); nothing for any other text.
std::optional<int64_t> ClockStartTicks(const std::string& text, int64_t nowTicks);

void BootGame(const AppOptions& options);

// The log console on an object kept across scenes (once per run); --log-console puts it there.
void InstallLogConsole();

}  // namespace Dwimbles
