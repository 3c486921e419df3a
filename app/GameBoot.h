#pragma once
// What every run does once its engine runtime exists, whichever back end drives the frames: the
// settings folder and the random seed from the command line, the game's scenes, the scene-load
// lines on standard output, and the first scene.
#include "app/AppOptions.h"

namespace Dwimbles {

void BootGame(const AppOptions& options);

}  // namespace Dwimbles
