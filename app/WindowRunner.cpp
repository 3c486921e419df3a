#include "app/WindowRunner.h"

#include <SDL.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/AutoPlayRun.h"
#include "app/GameBoot.h"
#include "app/HeadlessRunner.h"
#include "platform/engine/Application.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/sdl/SdlWindow.h"

namespace Dwimbles {

namespace {

// No window on a screen: SDL's video never started (the memory canvas draws), or it runs one of
// its drivers that show nothing.
bool Screenless() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver != nullptr ? driver : "";
  return name.empty() || name == "offscreen" || name == "dummy";
}

}  // namespace

int RunInWindow(const AppOptions& options) {
  Engine::Sdl::WindowOptions window;
  window.frames = options.frames;
  window.screenshotPath = options.screenshot;
  window.headlessIfNoDisplay = true;
  // The auto-player in the window: every frame drawn, each a fixed step (1/60 s) on the virtual
  // clock, so that the window plays the levels a headless run of the same step plays.
  std::unique_ptr<Engine::HeadlessRuntime> clock;
  std::unique_ptr<AutoPlayRun> autoPlay;
  AppOptions boot = options;
  bool accountUnreadable = false;
  Rx::Disposable accountFailed;
  int autoPlayExit = 0;
  if (options.autoplay) {
    clock = std::make_unique<Engine::HeadlessRuntime>(options.frameStep.value_or(1.0 / 60.0));
    Engine::Application::SetBatchMode(true);
    autoPlay = std::make_unique<AutoPlayRun>(options, *clock);
    const std::optional<std::string> folder = autoPlay->DataFolder(std::cerr);
    if (!folder) return 1;
    boot.dataDir = *folder;
    accountFailed = WatchAccountUnreadable(accountUnreadable);
    window.virtualClock = clock.get();
    window.beforeFrame = [&autoPlay] { return autoPlay->Step(); };
    window.afterLastFrame = [&] {
      WaitForLevelResults(*clock);
      accountFailed.Dispose();
      autoPlayExit = autoPlay->Finish(std::cout);
    };
  }
  window.boot = [&boot] {
    if (Screenless()) {
      std::cout << "dwimbles: no display, running headless in memory" << std::endl;
    } else {
      Engine::Application::SetURLOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    }
    BootGame(boot);
  };
  const int exitCode = Engine::Sdl::RunWindow(window);
  Engine::Application::SetURLOpener(nullptr);
  // The game has said why it stopped.
  if (Engine::Application::exitCode() != 0) return Engine::Application::exitCode();
  if (accountUnreadable) return 1;
  if (autoPlay && exitCode == 0) return autoPlayExit;
  // The engine's log is off by then, so say it here.
  if (exitCode != 0) std::cerr << "dwimbles: no window could be opened or the screenshot could not be written\n";
  return exitCode;
}

}  // namespace Dwimbles
