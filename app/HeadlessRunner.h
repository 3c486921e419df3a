#pragma once
// Runs the game without a window: frames follow one another as fast as they can on the engine's
// virtual clock, until the game quits or the --frames budget is spent. With --screenshot the frames
// are drawn into memory and the last one is saved; otherwise nothing is drawn. With --autoplay the
// auto-player plays from the main menu and the run ends with its results table.
#include "app/AppOptions.h"
#include "platform/rx/Disposable.h"

namespace Engine {
class HeadlessRuntime;
}

namespace Dwimbles {

// The run's table counts what the backend holds: level results still on their way get a while to
// arrive (those that do not stay stored for the next start).
void WaitForLevelResults(Engine::HeadlessRuntime& runtime);

// Nobody can answer the popup of an unreadable account file in an automated run: while the
// watch lives, such a file ends the run and sets `unreadable`.
Rx::Disposable WatchAccountUnreadable(bool& unreadable);

// The process's exit code: 1 when the screenshot could not be made or the auto-player did not end
// its run, else 0.
int RunHeadless(const AppOptions& options);

}  // namespace Dwimbles
