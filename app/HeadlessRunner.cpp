#include "app/HeadlessRunner.h"

#include "app/GameBoot.h"
#include "platform/engine/Application.h"
#include "platform/engine/HeadlessRuntime.h"

namespace Dwimbles {

int RunHeadless(const AppOptions& options) {
  Engine::HeadlessRuntime runtime;
  BootGame(options);
  for (int64_t frame = 0; !Engine::Application::quitRequested(); ++frame) {
    if (options.frames && frame >= *options.frames) break;
    runtime.RunFrames(1);
  }
  runtime.Quit();
  return 0;
}

}  // namespace Dwimbles
