#include "app/WindowRunner.h"

#include <SDL.h>

#include <iostream>
#include <string>

#include "app/GameBoot.h"
#include "platform/engine/Application.h"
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
  window.boot = [&options] {
    if (Screenless()) {
      std::cout << "dwimbles: no display, running headless in memory" << std::endl;
    } else {
      Engine::Application::SetURLOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    }
    BootGame(options);
  };
  const int exitCode = Engine::Sdl::RunWindow(window);
  Engine::Application::SetURLOpener(nullptr);
  // The game has said why it stopped.
  if (Engine::Application::exitCode() != 0) return Engine::Application::exitCode();
  // The engine's log is off by then, so say it here.
  if (exitCode != 0) std::cerr << "dwimbles: no window could be opened or the screenshot could not be written\n";
  return exitCode;
}

}  // namespace Dwimbles
