/*
 * Completed is called from a routine after a one-frame wait, so Initalize has returned true before
 * completion is reported.
 */
#include "tools/test/UnitTestLoader.h"

namespace Harrowind::TQV::Loader {

bool UnitTestLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  StartRoutine(CompleteNextFrame());
  return true;
}

Engine::Routine UnitTestLoader::CompleteNextFrame() {
  co_await Engine::Wait::NextFrame();
  Completed();
}

}  // namespace Harrowind::TQV::Loader
